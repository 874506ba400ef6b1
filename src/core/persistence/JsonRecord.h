#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

/// The JSON form of saved and exchanged records. A record declares its members once, as
///   static auto JsonFields() { return std::make_tuple(JsonField("Name", &T::m_name), ...); }
/// and is then written with every declared member, enums as numbers and empty shared records as null;
/// on reading, members missing from the text keep the constructor's values and unknown ones are ignored.
namespace JsonRecord {

template <class T, class M>
struct Field {
    const char* name;
    M T::*member;
};

template <class T>
concept Record = requires {
    T::JsonFields();
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
nlohmann::json Write(const T& value);
template <class T>
void Read(const nlohmann::json& j, T& value);

template <class T>
nlohmann::json Write(const T& value) {
    if constexpr (Record<T>) {
        nlohmann::json j = nlohmann::json::object();
        std::apply([&](const auto&... f) { ((j[f.name] = Write(value.*(f.member))), ...); }, T::JsonFields());
        return j;
    } else if constexpr (IsShared<T>::value) {
        return value ? Write(*value) : nlohmann::json(nullptr);
    } else if constexpr (IsOptional<T>::value) {
        return value ? Write(*value) : nlohmann::json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        nlohmann::json j = nlohmann::json::array();
        for (const auto& e : value) j.push_back(Write(e));
        return j;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else {
        return nlohmann::json(value);
    }
}

/// Throws nlohmann::json::exception when a member has the wrong kind; `DataSaveUtility::Create` turns
/// that into an absent result.
template <class T>
void Read(const nlohmann::json& j, T& value) {
    if constexpr (Record<T>) {
        if (j.is_null()) return;
        if (!j.is_object()) throw nlohmann::json::type_error::create(302, "object expected", &j);
        std::apply(
            [&](const auto&... f) {
                ((j.contains(f.name) ? Read(j.at(f.name), value.*(f.member)) : void()), ...);
            },
            T::JsonFields());
        // A record may restore its invariants (list sizes, members that must not be absent).
        if constexpr (requires { value.OnAfterJsonRead(); }) value.OnAfterJsonRead();
    } else if constexpr (IsShared<T>::value) {
        using E = typename T::element_type;
        if (j.is_null()) {
            value.reset();
            return;
        }
        auto fresh = value ? value : std::make_shared<E>();
        Read(j, *fresh);
        value = fresh;
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            value.reset();
            return;
        }
        typename T::value_type v{};
        Read(j, v);
        value = std::move(v);
    } else if constexpr (IsVector<T>::value) {
        if (j.is_null()) return;
        if (!j.is_array()) throw nlohmann::json::type_error::create(302, "array expected", &j);
        value.clear();
        for (const auto& e : j) {
            typename T::value_type v{};
            Read(e, v);
            value.push_back(std::move(v));
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        // An absent text is kept as the empty text.
        value = j.is_null() ? std::string() : j.get<std::string>();
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(j.get<std::underlying_type_t<T>>());
    } else {
        value = j.get<T>();
    }
}

}  // namespace JsonRecord

/// Declares one member of a record's JSON form.
template <class T, class M>
constexpr JsonRecord::Field<T, M> JsonField(const char* name, M T::*member) {
    return {name, member};
}

/// Records read and written by the JSON library too (content fields, nested values).
template <JsonRecord::Record T>
void from_json(const nlohmann::json& j, T& value) {
    JsonRecord::Read(j, value);
}
template <JsonRecord::Record T>
void to_json(nlohmann::json& j, const T& value) {
    j = JsonRecord::Write(value);
}
