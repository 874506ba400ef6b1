#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

/// A reference to an engine object that tests empty once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : m_ptr(p), m_life(p ? static_cast<const Object*>(p)->lifeToken() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : m_ptr(other.raw()), m_life(other.life()) {}

    /// The object, or nullptr when unset or destroyed.
    T* get() const { return (m_life && m_life->alive) ? m_ptr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    /// The pointer as stored, even when the object is gone (identity only; never dereference).
    T* raw() const { return m_ptr; }
    const std::shared_ptr<LifeToken>& life() const { return m_life; }
    void reset() {
        m_ptr = nullptr;
        m_life.reset();
    }

    template <class U>
    bool operator==(const Ref<U>& o) const {
        return get() == o.get();
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    // A template, so that a plain pointer matches it exactly: otherwise it ties with the built-in comparison
    // through the conversion to T*, which clang rejects as ambiguous.
    template <class P, class = std::enable_if_t<std::is_pointer_v<P> && std::is_convertible_v<P, const T*>>>
    bool operator==(P p) const {
        return get() == p;
    }

private:
    T* m_ptr = nullptr;
    std::shared_ptr<LifeToken> m_life;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& r) const { return std::hash<T*>()(r.raw()); }
};
