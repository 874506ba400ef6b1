/*
 * Offers one side of a match as a KV_User or as JSON. KV_Session fills the fields, and GetUser
 * turns them into a cached user object that is brought up to date on each call made while the side
 * has a user name. Clear drops that cached user with the rest, so the next one is built anew.
 */
#include "pvp/KV_SessionUserInfo.h"

#include "online/KV_ProfileScores.h"

std::shared_ptr<KV_User> KV_SessionUserInfo::GetUser() {
    if (userName.empty()) return user;
    if (!user) user = std::make_shared<KV_User>();
    user->userName = userName;
    user->name = name;
    user->picUrl = picUrl;
    user->firstName = firstName;
    user->lastName = lastName;
    user->email = email;
    user->name = KV_AsyncMultiplayer::GetName(user->userName, user->firstName, user->lastName, user->email);
    // Without scores, the user keeps the ones it has, or gets a placeholder that carries just the
    // names. With scores, the object is replaced on each call, so a pointer to the old one goes
    // stale.
    if (profileScores.is_null()) {
        if (!user->profileScores) {
            user->profileScores = std::make_shared<KV_Async::KV_ProfileScores>();
            user->profileScores->userName = userName;
            user->profileScores->name = name;
        }
    } else {
        user->profileScores = KV_Async::KV_ProfileScores::Create(profileScores);
        if (profileScores.is_object()) {
            // Country and position change only when the scores hold them in the right kind;
            // otherwise the user's earlier values stay.
            if (auto c = profileScores.find("country"); c != profileScores.end() && c->is_string())
                user->country = c->get<std::string>();
            if (auto v = profileScores.find("latitude"); v != profileScores.end() && v->is_number())
                user->latitude = v->get<double>();
            if (auto v = profileScores.find("longitude"); v != profileScores.end() && v->is_number())
                user->longitude = v->get<double>();
        }
    }
    return user;
}

std::map<std::string, nlohmann::json> KV_SessionUserInfo::ToDictionary() const {
    return ToJsonObject().get<std::map<std::string, nlohmann::json>>();
}

void KV_SessionUserInfo::Clear() {
    // Both values must be copied out first, because the assignment below resets the whole object,
    // picture and cached user included.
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
