#pragma once
#include <any>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

/// A map that content can store: the entries live in `dictionary` and are mirrored into the parallel
/// lists `keys` and `values` before the object is written and rebuilt from them after it is read.
template <class K, class V>
class UDictionary {
public:
    std::vector<K> keys;
    std::vector<V> values;

    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [k, v] : dictionary) {
            keys.push_back(k);
            values.push_back(v);
        }
    }
    /// Throws std::invalid_argument for a key listed twice, std::out_of_range for a short value list.
    void OnAfterDeserialize() {
        dictionary.clear();
        for (std::size_t i = 0; i < keys.size(); ++i) Add(keys[i], values.at(i));
    }

    V& operator[](const K& key) { return dictionary[key]; }
    /// Throws std::out_of_range for a missing key.
    const V& at(const K& key) const { return dictionary.at(key); }
    std::vector<K> Keys() const {
        std::vector<K> out;
        for (const auto& e : dictionary) out.push_back(e.first);
        return out;
    }
    std::vector<V> Values() const {
        std::vector<V> out;
        for (const auto& e : dictionary) out.push_back(e.second);
        return out;
    }
    bool ContainsKey(const K& key) const { return dictionary.count(key) != 0; }
    /// Throws std::invalid_argument for a key already present.
    void Add(const K& key, const V& value) {
        if (!dictionary.emplace(key, value).second)
            throw std::invalid_argument("an item with the same key was already added");
    }
    void Add(const std::pair<K, V>& item) { Add(item.first, item.second); }
    bool Remove(const K& key) { return dictionary.erase(key) != 0; }
    /// Removes the pair's key whatever its value.
    bool Remove(const std::pair<K, V>& item) { return Remove(item.first); }
    bool TryGetValue(const K& key, V& value) const {
        auto it = dictionary.find(key);
        if (it == dictionary.end()) return false;
        value = it->second;
        return true;
    }
    bool Contains(const std::pair<K, V>& item) const {
        auto it = dictionary.find(item.first);
        return it != dictionary.end() && it->second == item.second;
    }
    std::size_t Count() const { return dictionary.size(); }
    bool IsReadOnly() const { return false; }
    bool IsFixedSize() const { return false; }
    bool IsSynchronized() const { return false; }
    void Clear() { dictionary.clear(); }
    /// The entries, for enumeration.
    const std::unordered_map<K, V>& Entries() const { return dictionary; }

    // Untyped access: keys or values of another type are ignored.
    std::optional<V> Get(const std::any& key) const {
        const K* k = std::any_cast<K>(&key);
        if (!k) return std::nullopt;
        auto it = dictionary.find(*k);
        if (it == dictionary.end()) return std::nullopt;
        return it->second;
    }
    void Set(const std::any& key, const std::any& value) {
        const K* k = std::any_cast<K>(&key);
        const V* v = std::any_cast<V>(&value);
        if (k && v) dictionary[*k] = *v;
    }
    bool Contains(const std::any& key) const {
        const K* k = std::any_cast<K>(&key);
        return k && ContainsKey(*k);
    }
    void Add(const std::any& key, const std::any& value) {
        const K* k = std::any_cast<K>(&key);
        const V* v = std::any_cast<V>(&value);
        if (k && v) Add(*k, *v);
    }
    void Remove(const std::any& key) {
        if (const K* k = std::any_cast<K>(&key)) Remove(*k);
    }

    /// Content form: {"keys": [...], "values": [...]}; a key listed twice or a short value list fails the
    /// read.
    friend void from_json(const nlohmann::json& j, UDictionary& d) {
        d.keys = j.value("keys", std::vector<K>{});
        d.values = j.value("values", std::vector<V>{});
        d.OnAfterDeserialize();
    }
    friend void to_json(nlohmann::json& j, const UDictionary& d) {
        UDictionary copy = d;
        copy.OnBeforeSerialize();
        j = nlohmann::json{{"keys", copy.keys}, {"values", copy.values}};
    }

private:
    std::unordered_map<K, V> dictionary;
};
