#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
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
/// A number outside its member's range keeps the member's value, with a logged line.
namespace JsonRecord {

/// Logs that the member `name` kept its value because `value` does not fit it.
void ReportOutOfRange(const char* name, const nlohmann::json& value);
/// A single-precision value as the saved text writes it: 7 significant digits when they read back to
/// the same value, 9 otherwise; a whole value ends in ".0".
std::string FloatText(float value);

/// Whether the JSON number fits the arithmetic type without an undefined or wrapping conversion.
template <class T>
bool Fits(const nlohmann::json& j) {
    using L = std::numeric_limits<T>;
    if (j.is_number_float()) {
        const double d = j.get<double>();
        if (!std::isfinite(d)) return false;
        if constexpr (std::is_floating_point_v<T>) {
            return std::fabs(d) <= static_cast<double>(L::max());
        } else {
            // Truncation toward zero must land inside the type.
            return d > static_cast<double>(L::lowest()) - 1.0 && d < static_cast<double>(L::max()) + 1.0;
        }
    }
    if constexpr (std::is_floating_point_v<T>) {
        return true;
    } else if (j.is_number_unsigned()) {
        return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(L::max());
    } else if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if constexpr (std::is_signed_v<T>)
            return v >= static_cast<std::int64_t>(L::lowest()) && v <= static_cast<std::int64_t>(L::max());
        else
            return v >= 0 && static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(L::max());
    }
    return true;  // not a number: the library's own type error applies
}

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
void Read(const nlohmann::json& j, T& value, const char* name = "");
template <class T>
void WriteText(const T& value, std::string& out);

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
void Read(const nlohmann::json& j, T& value, const char* name) {
    if constexpr (Record<T>) {
        if (j.is_null()) return;
        if (!j.is_object()) throw nlohmann::json::type_error::create(302, "object expected", &j);
        std::apply(
            [&](const auto&... f) {
                ((j.contains(f.name) ? Read(j.at(f.name), value.*(f.member), f.name) : void()), ...);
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
        Read(j, *fresh, name);
        value = fresh;
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            value.reset();
            return;
        }
        typename T::value_type v{};
        Read(j, v, name);
        value = std::move(v);
    } else if constexpr (IsVector<T>::value) {
        if (j.is_null()) return;
        if (!j.is_array()) throw nlohmann::json::type_error::create(302, "array expected", &j);
        value.clear();
        for (const auto& e : j) {
            typename T::value_type v{};
            Read(e, v, name);
            value.push_back(std::move(v));
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        // An absent text is kept as the empty text.
        value = j.is_null() ? std::string() : j.get<std::string>();
    } else if constexpr (std::is_enum_v<T>) {
        if (!Fits<std::underlying_type_t<T>>(j)) return ReportOutOfRange(name, j);
        value = static_cast<T>(j.get<std::underlying_type_t<T>>());
    } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        if (j.is_null()) return;  // how a non-finite value is written
        if (!Fits<T>(j)) return ReportOutOfRange(name, j);
        value = j.get<T>();
    } else {
        value = j.get<T>();
    }
}

/// The record as compact JSON text: members in declaration order, single-precision values by
/// `FloatText`; values of other types as the JSON library writes them.
template <class T>
void WriteText(const T& value, std::string& out) {
    if constexpr (Record<T>) {
        out += '{';
        bool first = true;
        std::apply(
            [&](const auto&... f) {
                ((out += first ? "\"" : ",\"", first = false, out += f.name,
                  out += "\":", WriteText(value.*(f.member), out)),
                 ...);
            },
            T::JsonFields());
        out += '}';
    } else if constexpr (IsShared<T>::value || IsOptional<T>::value) {
        if (value)
            WriteText(*value, out);
        else
            out += "null";
    } else if constexpr (IsVector<T>::value) {
        out += '[';
        bool first = true;
        for (const auto& e : value) {
            if (!first) out += ',';
            first = false;
            WriteText(e, out);
        }
        out += ']';
    } else if constexpr (std::is_same_v<T, float>) {
        out += FloatText(value);
    } else {
        out += Write(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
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
