#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "backend/sessions/KSUserRef.h"

namespace Kestrune {

/// An insertion-ordered map keyed by user object identity: two objects for one person are two keys.
template <class V>
class KSUserMap {
public:
    using value_type = std::pair<KSUserRef, V>;

    /// Adds the key at the end, or replaces the value of the same object in place.
    void Set(KSUserRef key, V value) {
        if (auto* v = Find(key.key())) {
            *v = std::move(value);
            return;
        }
        m_entries.emplace_back(std::move(key), std::move(value));
    }
    V* Find(const KSUser* user) {
        for (auto& e : m_entries)
            if (user && e.first.key() == user) return &e.second;
        return nullptr;
    }
    const V* Find(const KSUser* user) const { return const_cast<KSUserMap*>(this)->Find(user); }
    void Clear() { m_entries.clear(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }

private:
    std::vector<value_type> m_entries;
};

}  // namespace Kestrune
