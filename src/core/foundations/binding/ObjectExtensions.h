#pragma once
#include <string>

#include "core/foundations/binding/BindableType.h"
#include "core/foundations/binding/BindingValue.h"

/// Cache files rewritten only when their object has changed.
class ObjectExtensions {
public:
    /// Writes `obj` to the cache file `name` when the digest of its XML form differs from the one kept
    /// under the preference key `name`, then keeps the new digest. A failed write keeps the old digest,
    /// so that the next call tries again.
    static void CheckHASHAndUpdateObjectInCache(const BindingValue& obj, const std::string& name,
                                                const BindableType& type);
    template <class T>
    static void CheckHASHAndUpdateObjectInCache(const T& obj, const std::string& name) {
        CheckHASHAndUpdateObjectInCache(binding::Bind<T>::ToValue(obj), name, *binding::Bind<T>::Type());
    }
    /// MD5 of the text, as Base64.
    static std::string Digest(const std::string& text);
};
