#include "pvp/KV_SessionUserInfo.h"

void KV_SessionUserInfo::Clear() {
    auto keepId = id;
    auto keepScores = profileScores;
    *this = KV_SessionUserInfo();
    id = std::move(keepId);
    profileScores = std::move(keepScores);
}

nlohmann::json KV_SessionUserInfo::ToJsonObject() const {
    return {{"id", id},
            {"userName", userName},
            {"firstName", firstName},
            {"lastName", lastName},
            {"email", email},
            {"name", name},
            {"leagueId", leagueId},
            {"customData", customData},
            {"gameData", gameData},
            {"profileScores", profileScores},
            {"score", score},
            {"result", static_cast<int>(result)},
            {"picUrl", picUrl},
            {"bIsCreator", bIsCreator}};
}
