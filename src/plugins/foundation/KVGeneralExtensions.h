#pragma once
#include <optional>

namespace KVPlugins {

/// Emptiness tests on collections (an absent collection counts as empty).
class KVGeneralExtensions {
public:
    template <class C>
    static bool IsNullOrEmpty(const C* collection) {
        return !collection || collection->size() < 1;
    }
    template <class C>
    static bool IsNullOrEmpty(const std::optional<C>& collection) {
        return !collection || collection->size() < 1;
    }
    template <class C>
    static bool IsNotNullOrEmpty(const C* collection) {
        return !IsNullOrEmpty(collection);
    }
    template <class C>
    static bool IsNotNullOrEmpty(const std::optional<C>& collection) {
        return !IsNullOrEmpty(collection);
    }
};

}  // namespace KVPlugins
