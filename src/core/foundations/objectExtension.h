#pragma once
#include <string>

#include "core/foundations/binding/BindingValue.h"
#include "core/foundations/binding/MemberInfo.h"

/// Object helpers: plain reference tests, and member lookups on bindable objects.
class objectExtension {
public:
    /// A destroyed engine object still referenced counts as not null.
    template <class T>
    static bool isNull(const T* obj) {
        return obj == nullptr;
    }
    template <class T>
    static bool isNotNull(const T* obj) {
        return obj != nullptr;
    }

    /// The field of the object's class named `name`, else the property of that name, else empty.
    static const MemberInfo* GetMemberInfo(const BindingValue& obj, const std::string& name);
    /// The value at the member path on `obj` (on a scene object through the component its first part
    /// names; a path without "/" names the member itself), or `fallback`.
    static BindingValue GetValue(const BindingValue& obj, const std::string& path,
                                 const BindingValue& fallback);
};
