#include "backend/scores/KSProfileScores.h"

#include <charconv>

#include "backend/ReplyMembers.h"
#include "backend/scores/ProfileScoresRequest.h"
#include "engine/Debug.h"

namespace Kestrune {

std::optional<double> KSProfileScores::ReadNumber(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

void KSProfileScores::set(const nlohmann::json& value) {
    if (!value.is_object()) throw ReplyMemberError("profile_scores");
    OrderedMap<std::string, double> fresh;
    for (auto it = value.begin(); it != value.end(); ++it) {
        auto number = ReplyMembers::AsFloating(it.value());
        if (!number && it.value().is_string()) number = ReadNumber(it.value().get<std::string>());
        if (!number) throw ReplyMemberError("profile_scores." + it.key());
        fresh.Set(it.key(), *number);
    }
    scores = std::move(fresh);
}

bool KSProfileScores::ApplyLocally(const std::string& name, const std::string& text) {
    const bool relative = !text.empty() && (text[0] == '+' || text[0] == '-');
    auto amount = ReadNumber(relative ? text.substr(1) : text);
    if (!amount) return false;
    if (!relative) {
        scores.Set(name, *amount);
        return true;
    }
    const double* current = scores.Find(name);
    scores.Set(name, (current ? *current : 0.0) + (text[0] == '-' ? -*amount : *amount));
    return true;
}

void KSProfileScores::UpdateScores(const OrderedMap<std::string, std::string>& changes,
                                   const std::string& tag) {
    auto user = parent();
    if (!user) {
        engine::Debug::LogError("KSProfileScores: the scores' user is gone; nothing sent");
        return;
    }
    std::make_shared<Internal::Modules::Scores::ProfileScoreUpdateRequest>(user, changes, tag)->Execute();
}

}  // namespace Kestrune
