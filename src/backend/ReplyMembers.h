#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

namespace Kestrune {

/// A result member of a good reply that is missing or of another kind; names the member.
class ReplyMemberError : public std::runtime_error {
public:
    explicit ReplyMemberError(const std::string& member)
        : std::runtime_error("Missing or mistyped member in output: " + member) {}
};

/// Readers of reply members. A number written without a decimal point is an integer, one with a decimal
/// point floating; a floating read accepts both, an integer read only integers.
class ReplyMembers {
public:
    /// The member, which must be an object / array / text / integer (else ReplyMemberError).
    static const nlohmann::json& Object(const nlohmann::json& j, const char* key);
    static const nlohmann::json& Array(const nlohmann::json& j, const char* key);
    static std::string Text(const nlohmann::json& j, const char* key);
    static std::int64_t Integer(const nlohmann::json& j, const char* key);
    static double Floating(const nlohmann::json& j, const char* key);

    /// The member when present and of that kind; nothing otherwise.
    static std::optional<std::string> OptText(const nlohmann::json& j, const char* key);
    static std::optional<std::int64_t> OptInteger(const nlohmann::json& j, const char* key);
    static std::optional<double> OptFloating(const nlohmann::json& j, const char* key);
    /// Present and not null.
    static bool Has(const nlohmann::json& j, const char* key);

    static bool IsInteger(const nlohmann::json& v) { return v.is_number_integer(); }
    /// A number of either kind as a double.
    static std::optional<double> AsFloating(const nlohmann::json& v);
};

}  // namespace Kestrune
