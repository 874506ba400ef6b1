#pragma once
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/foundations/OrderedMap.h"

namespace Kestrune {

/// A read-only view of a map: reads see the wrapped map's current content; there is no changing operation.
template <class K, class V>
class ReadOnlyDictionary {
public:
    explicit ReadOnlyDictionary(const OrderedMap<K, V>& dictionaryToWrap) : m_map(&dictionaryToWrap) {}

    std::size_t Count() const { return m_map->size(); }
    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const auto& [k, v] : *m_map) keys.push_back(k);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        for (const auto& [k, v] : *m_map) values.push_back(v);
        return values;
    }
    /// The value of the key; std::out_of_range when the key is absent.
    const V& operator[](const K& key) const {
        const V* v = m_map->Find(key);
        if (!v) throw std::out_of_range("key not in dictionary");
        return *v;
    }
    bool ContainsKey(const K& key) const { return m_map->Contains(key); }
    bool Contains(const std::pair<K, V>& item) const {
        const V* v = m_map->Find(item.first);
        return v && *v == item.second;
    }
    std::optional<V> TryGetValue(const K& key) const {
        const V* v = m_map->Find(key);
        return v ? std::optional<V>(*v) : std::nullopt;
    }
    bool IsReadOnly() const { return true; }
    bool IsSynchronized() const { return false; }
    auto begin() const { return m_map->begin(); }
    auto end() const { return m_map->end(); }

private:
    const OrderedMap<K, V>* m_map;
};

}  // namespace Kestrune
