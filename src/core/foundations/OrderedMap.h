/*
 * Keeps the entries in a vector for ordered enumeration and a hash index from key to vector
 * position for lookup. Each change must update both, since Find trusts the stored position without
 * checking it.
 */
#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

/// A map that enumerates its entries in the order their keys were first added.
template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;

    /// Adds the key at the end, or replaces its value in place.
    void Set(const K& key, V value) {
        auto it = m_index.find(key);
        if (it != m_index.end()) {
            m_entries[it->second].second = std::move(value);
            return;
        }
        // The size before the append is the position the new entry takes, so this line must come
        // first.
        m_index.emplace(key, m_entries.size());
        m_entries.emplace_back(key, std::move(value));
    }
    // The pointer leads into the vector: adding or removing an entry may invalidate it.
    const V* Find(const K& key) const {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }
    V* Find(const K& key) {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }
    bool Contains(const K& key) const { return m_index.count(key) != 0; }
    bool Remove(const K& key) {
        auto it = m_index.find(key);
        if (it == m_index.end()) return false;
        // Copied out because erasing the index entry invalidates the iterator.
        const std::size_t at = it->second;
        m_index.erase(it);
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(at));
        // Entries behind the gap move down by one: after removing b from a, b, c, the position of
        // c goes from 2 to 1. This visits the whole index, so removal takes linear time.
        for (auto& [k, i] : m_index)
            if (i > at) --i;
        return true;
    }
    void Clear() {
        m_entries.clear();
        m_index.clear();
    }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    // Gives write access to the keys too; change only the values, or the index no longer matches.
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }

private:
    std::vector<value_type> m_entries;
    std::unordered_map<K, std::size_t, Hash> m_index;
};
