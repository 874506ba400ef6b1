#include "backend/ReplyMembers.h"

namespace Kestrune {

namespace {
const nlohmann::json* Find(const nlohmann::json& j, const char* key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}
}  // namespace

const nlohmann::json& ReplyMembers::Object(const nlohmann::json& j, const char* key) {
    auto* v = Find(j, key);
    if (!v || !v->is_object()) throw ReplyMemberError(key);
    return *v;
}

const nlohmann::json& ReplyMembers::Array(const nlohmann::json& j, const char* key) {
    auto* v = Find(j, key);
    if (!v || !v->is_array()) throw ReplyMemberError(key);
    return *v;
}

std::string ReplyMembers::Text(const nlohmann::json& j, const char* key) {
    auto v = OptText(j, key);
    if (!v) throw ReplyMemberError(key);
    return *v;
}

std::int64_t ReplyMembers::Integer(const nlohmann::json& j, const char* key) {
    auto v = OptInteger(j, key);
    if (!v) throw ReplyMemberError(key);
    return *v;
}

double ReplyMembers::Floating(const nlohmann::json& j, const char* key) {
    auto v = OptFloating(j, key);
    if (!v) throw ReplyMemberError(key);
    return *v;
}

std::optional<std::string> ReplyMembers::OptText(const nlohmann::json& j, const char* key) {
    auto* v = Find(j, key);
    if (!v || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

std::optional<std::int64_t> ReplyMembers::OptInteger(const nlohmann::json& j, const char* key) {
    auto* v = Find(j, key);
    if (!v || !v->is_number_integer()) return std::nullopt;
    return v->is_number_unsigned() ? static_cast<std::int64_t>(v->get<std::uint64_t>())
                                   : v->get<std::int64_t>();
}

std::optional<double> ReplyMembers::OptFloating(const nlohmann::json& j, const char* key) {
    auto* v = Find(j, key);
    return v ? AsFloating(*v) : std::nullopt;
}

std::optional<double> ReplyMembers::AsFloating(const nlohmann::json& v) {
    if (!v.is_number()) return std::nullopt;
    return v.get<double>();
}

bool ReplyMembers::Has(const nlohmann::json& j, const char* key) {
    auto* v = Find(j, key);
    return v && !v->is_null();
}

}  // namespace Kestrune
