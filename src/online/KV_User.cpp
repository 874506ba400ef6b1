/*
 * Keeps a player's profile and moves it between the backend's user object and JSON. Copying from
 * the backend merges attributes into the present fields, then applies the user object's own
 * picture, scores and bot mark, and ends by asking for the picture. The JSON side writes a fixed
 * member order and reads it back leniently, member by member. Picture results arrive through a
 * callback that needs the object to be held by a shared pointer.
 */
#include "online/KV_User.h"

#include "backend/users/KSUser.h"
#include "engine/rendering/Texture2D.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_GameData.h"
#include "online/KV_ProfileScores.h"
#include "online/KV_Text.h"
#include "online/KV_WWWRequest.h"

namespace KV_Async {

std::shared_ptr<KV_User> KV_User::Create(const std::shared_ptr<Kestrune::KSUser>& user) {
    if (!user) return nullptr;
    // Must be owned by a shared pointer before the copy, because the copy starts a picture load
    // that takes a weak pointer to the object.
    auto u = std::make_shared<KV_User>();
    u->CopyFrom(user);
    return u;
}

// Works as a merge: an attribute that is absent leaves its field as it was, so a record can be
// refreshed from a partly filled user. One that is present but empty does overwrite the plain text
// fields.
void KV_User::CopyFrom(const std::shared_ptr<Kestrune::KSUser>& user) {
    if (!user) return;
    if (!user->_attribs.empty()) {
        for (const auto& [key, value] : user->_attribs) {
            if (key == "locked")
                bLocked = KV_Text::ReadBool(value);
            else if (key == "first_name")
                firstName = value;
            else if (key == "last_name")
                lastName = value;
            else if (key == "email")
                email = value;
            else if (key == "username")
                userName = value;
            else if (key == "latitude")
                latitude = KV_Text::ReadDouble(value);
            else if (key == "longitude")
                longitude = KV_Text::ReadDouble(value);
            else if (key == "customData")
                customData = value;
            else if (key == "extras")
                extras = value;
            else if (key == "roles")
                roles = value;
            else if (key == "group")
                group = value;
            else if (key == "country")
                country = value;
            else if (key == "language")
                language = value;
            else if (key == "picture_url")
                picUrl = value;
            else if (key == "existingLeagues" && !value.empty()) {
                // The attribute holds JSON text. A valid object replaces the whole map, keeping
                // only its string values; anything else leaves the old map untouched.
                auto j = nlohmann::json::parse(value, nullptr, false);
                if (j.is_object()) {
                    existingLeagues.clear();
                    for (auto it = j.begin(); it != j.end(); ++it)
                        if (it->is_string()) existingLeagues[it.key()] = it->get<std::string>();
                }
            } else if (key.rfind("gameData_", 0) == 0) {
                // The game data object is made on the first such attribute, and the prefix is
                // taken off: "gameData_level" is stored as "level".
                if (!gameData) gameData = std::make_shared<KV_GameData>();
                gameData->SetAttribute(KV_Text::ReplaceAll(key, "gameData_", ""), value);
            }
        }
        // Has to follow the loop, since it combines fields that the attributes may set in any
        // order.
        name = KV_AsyncMultiplayer::GetName(userName, firstName, lastName, email);
    }
    // Comes after the attributes, so a non-empty address from the user object wins over
    // "picture_url".
    if (const auto url = user->picture_url(); !url.empty()) picUrl = url;
    if (user->picture) pic = user->picture;
    // Without roles the guest mark keeps its earlier value. The search is case-sensitive and finds
    // "Guest" anywhere in the text.
    if (!roles.empty()) bIsGuest = KV_Text::Contains(roles, "Guest");
    if (user->profile_scores) {
        // An existing scores object is updated in place, so others who hold it see the new scores.
        if (profileScores)
            profileScores->CopyFrom(user);
        else
            profileScores = KV_ProfileScores::Create(user);
    }
    // The bot mark is optional on the backend user; when unset, the present one stays.
    if (user->is_bot) bIsBot = *user->is_bot;
    // Last, because the request uses the user name, address and picture settled above.
    LoadPicture(false);
}

std::shared_ptr<Kestrune::KSUser> KV_User::GetKSUser() const {
    // The user name identifies the backend user, so without one there is nothing to build. Only
    // the fields set below are carried over; roles, group and game data, for example, are not.
    if (userName.empty()) return nullptr;
    auto u = Kestrune::KSUser::Make("username", userName);
    u->SetAttribute("first_name", firstName);
    u->SetAttribute("last_name", lastName);
    u->SetAttribute("email", email);
    u->SetAttribute("country", country);
    u->SetAttribute("language", language);
    // Coordinates travel as text, in the form that `CopyFrom` reads back with `ReadDouble`.
    u->SetAttribute("longitude", KV_Text::Number(longitude));
    u->SetAttribute("latitude", KV_Text::Number(latitude));
    u->is_bot = bIsBot;
    return u;
}

void KV_User::LoadPicture(bool forced) {
    KV_AsyncMultiplayer::Log("LoadPicture " + userName + " " + picUrl);
    // Holding the user weakly lets it be destroyed while the load is pending; the late texture is
    // then discarded.
    std::weak_ptr<KV_User> weak = weak_from_this();
    KV_WWWRequest::LoadPicture(userName, picUrl, forced, pic, [weak](std::shared_ptr<engine::Texture2D> t) {
        if (auto self = weak.lock()) self->pic = std::move(t);
    });
}

void KV_User::SetPic(const std::shared_ptr<engine::Texture2D>& texture) {
    if (texture) pic = texture;
}

nlohmann::ordered_json KV_User::ToJsonObject() const {
    nlohmann::ordered_json j;
    j["bLocked"] = bLocked;
    j["bIsGuest"] = bIsGuest;
    j["bIsBot"] = bIsBot;
    // An empty map is written as null, not {}. The JSON reader accepts only an object here, so
    // null comes back as an empty map.
    j["existingLeagues"] =
        existingLeagues.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(existingLeagues);
    j["type"] = type;
    j["userName"] = userName;
    j["group"] = group;
    j["roles"] = roles;
    j["firstName"] = firstName;
    j["lastName"] = lastName;
    j["name"] = name;
    j["email"] = email;
    j["country"] = country;
    j["language"] = language;
    j["picUrl"] = picUrl;
    j["latitude"] = latitude;
    j["longitude"] = longitude;
    // An absent part is written as null, so the member is present in every record.
    j["gameData"] = gameData ? gameData->ToJsonObject() : nlohmann::ordered_json(nullptr);
    j["customData"] = customData;
    j["extras"] = extras;
    j["profileScores"] = profileScores ? profileScores->ToJsonObject() : nlohmann::ordered_json(nullptr);
    return j;
}

std::shared_ptr<std::map<std::string, nlohmann::json>> KV_User::ToDictionary() const {
    // Goes through the JSON text, so the dictionary has the same members as the JSON, each still a
    // JSON value. The entries are ordered by key, not in the order written.
    auto j = nlohmann::json::parse(ToJson(), nullptr, false);
    if (!j.is_object()) return nullptr;
    return std::make_shared<std::map<std::string, nlohmann::json>>(
        j.get<std::map<std::string, nlohmann::json>>());
}

std::shared_ptr<KV_User> KV_User::Create(const std::string& json) {
    // A quick test before parsing: the type name must occur somewhere in the text, which turns
    // away JSON of other records. Its position is not checked.
    if (json.empty() || json.find(TypeName) == std::string::npos) return nullptr;
    auto j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object()) return nullptr;
    auto u = std::make_shared<KV_User>();
    // Both helpers leave the default in place when a member is missing or has another type, so one
    // odd member does not spoil the rest.
    auto text = [&](const char* key, std::string& out) {
        if (auto it = j.find(key); it != j.end() && it->is_string()) out = it->get<std::string>();
    };
    auto flag = [&](const char* key, bool& out) {
        if (auto it = j.find(key); it != j.end() && it->is_boolean()) out = it->get<bool>();
    };
    flag("bLocked", u->bLocked);
    flag("bIsGuest", u->bIsGuest);
    flag("bIsBot", u->bIsBot);
    if (auto it = j.find("existingLeagues"); it != j.end() && it->is_object())
        for (auto e = it->begin(); e != it->end(); ++e)
            if (e->is_string()) u->existingLeagues[e.key()] = e->get<std::string>();
    // Pairs each JSON key with the address of its field. The first entry spells out the pair type,
    // which the braced ones after it take on. A new text field needs an entry here and a line in
    // `ToJsonObject`.
    for (auto [key, field] : {std::pair{"userName", &u->userName},
                              {"group", &u->group},
                              {"roles", &u->roles},
                              {"firstName", &u->firstName},
                              {"lastName", &u->lastName},
                              {"name", &u->name},
                              {"email", &u->email},
                              {"country", &u->country},
                              {"language", &u->language},
                              {"picUrl", &u->picUrl},
                              {"customData", &u->customData},
                              {"extras", &u->extras}})
        text(key, *field);
    if (auto it = j.find("latitude"); it != j.end() && it->is_number()) u->latitude = it->get<double>();
    if (auto it = j.find("longitude"); it != j.end() && it->is_number()) u->longitude = it->get<double>();
    // Handed on whenever the key is present, including the null that `ToJsonObject` writes for an
    // absent part.
    if (auto it = j.find("gameData"); it != j.end()) u->gameData = KV_GameData::Create(*it);
    if (auto it = j.find("profileScores"); it != j.end()) u->profileScores = KV_ProfileScores::Create(*it);
    return u;
}

}  // namespace KV_Async
