#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace KVPlugins {

/// One value of a stored object graph, keeping its kind: nothing, text, 32- and 64-bit integers,
/// 32- and 64-bit floats, bool, a dictionary keyed by text (in insertion order) or a list.
class KVStorageValue {
public:
    using Dict = std::vector<std::pair<std::string, KVStorageValue>>;
    using List = std::vector<KVStorageValue>;
    using Data = std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, double, bool,
                              Dict, List>;

    KVStorageValue() = default;
    KVStorageValue(std::string v) : m_data(std::move(v)) {}
    KVStorageValue(const char* v) : m_data(std::string(v)) {}
    KVStorageValue(std::int32_t v) : m_data(v) {}
    KVStorageValue(std::int64_t v) : m_data(v) {}
    KVStorageValue(float v) : m_data(v) {}
    KVStorageValue(double v) : m_data(v) {}
    KVStorageValue(bool v) : m_data(v) {}
    KVStorageValue(Dict v) : m_data(std::move(v)) {}
    KVStorageValue(List v) : m_data(std::move(v)) {}

    const Data& data() const { return m_data; }
    Data& data() { return m_data; }
    bool isNull() const { return std::holds_alternative<std::monostate>(m_data); }
    template <class T>
    const T* get() const {
        return std::get_if<T>(&m_data);
    }
    bool operator==(const KVStorageValue&) const = default;

    /// A self-describing byte form of one graph.
    std::string Encode() const;
    /// Reads one graph from the start of `bytes`; trailing bytes are ignored. Nothing when damaged.
    static std::optional<KVStorageValue> Decode(const std::string& bytes);

private:
    Data m_data;
};

}  // namespace KVPlugins
