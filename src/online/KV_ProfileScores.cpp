/*
 * Moves a user's scores between the backend's tables, this record and JSON. Create and CopyFrom
 * fill the record from a KSUser, ToJsonObject and the JSON form of Create carry it to text and
 * back, and GetUser presents it as a KV_User. The keys must match on the writing and reading side,
 * because a key that is not found silently leaves its field at the default.
 */
#include "online/KV_ProfileScores.h"

#include <cmath>

#include "backend/scores/KSProfileScores.h"
#include "backend/users/KSUser.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_Text.h"
#include "online/KV_User.h"

namespace KV_Async {

namespace {
// A missing attribute gives an empty string, so CopyFrom overwrites an old name or e-mail instead
// of keeping it.
std::string ScoresAttr(const std::shared_ptr<Kestrune::KSUser>& user, const char* name) {
    const auto* v = user->_attribs.Find(name);
    return v ? *v : std::string();
}
}  // namespace

// loggedInOn is set here, not in CopyFrom, so refreshing a record keeps it.
std::shared_ptr<KV_ProfileScores> KV_ProfileScores::Create(const std::shared_ptr<Kestrune::KSUser>& user) {
    if (!user || !user->profile_scores) return nullptr;
    auto s = std::make_shared<KV_ProfileScores>();
    s->CopyFrom(user);
    s->loggedInOn = KV_AsyncMultiplayer::PlayerLoggedInOn();
    return s;
}

// Can refresh a record in place: userName, country, coordinates and scores keep their old value
// when the backend has none.
void KV_ProfileScores::CopyFrom(const std::shared_ptr<Kestrune::KSUser>& user) {
    if (!user || !user->profile_scores) return;
    if (const auto* u = user->_attribs.Find("username")) userName = name = *u;
    if (const auto* c = user->_attribs.Find("country")) country = *c;
    // Read before the scores, so a score of the same name wins: attribute 10.5 and score 11 end as
    // 11.
    if (const auto* v = user->_attribs.Find("latitude")) latitude = KV_Text::ReadDouble(*v);
    if (const auto* v = user->_attribs.Find("longitude")) longitude = KV_Text::ReadDouble(*v);
    firstName = ScoresAttr(user, "first_name");
    lastName = ScoresAttr(user, "last_name");
    email = ScoresAttr(user, "email");
    // Needs the four fields above, and replaces the userName put into name earlier.
    name = KV_AsyncMultiplayer::GetName(userName, firstName, lastName, email);
    // Counters go through ToInt32, the other values stay double, and unknown keys are ignored. The
    // backend's active_wins becomes aWins, which is also its JSON key.
    for (const auto& [key, value] : user->profile_scores->scores) {
        const auto whole = KV_Text::ToInt32(value);
        if (key == "level")
            level = whole;
        else if (key == "rank")
            rank = whole;
        else if (key == "wins")
            wins = whole;
        else if (key == "losses")
            losses = whole;
        else if (key == "played")
            played = whole;
        else if (key == "active_wins")
            aWins = whole;
        else if (key == "active_losses")
            aLosses = whole;
        else if (key == "passive_wins")
            pWins = whole;
        else if (key == "passive_losses")
            pLosses = whole;
        else if (key == "xp")
            xp = value;
        else if (key == "hp")
            hp = value;
        else if (key == "rp")
            rp = value;
        else if (key == "latitude")
            latitude = value;
        else if (key == "longitude")
            longitude = value;
        else if (key == "x1")
            x1 = value;
        else if (key == "x2")
            x2 = value;
        else if (key == "x3")
            x3 = value;
        else if (key == "x4")
            x4 = value;
        else if (key == "x5")
            x5 = value;
    }
}

// Without a userName nothing is built and the current view is returned, null in a new record.
// Otherwise one KV_User is reused, so earlier pointers see the new values.
std::shared_ptr<KV_User> KV_ProfileScores::GetUser() {
    if (userName.empty()) return user;
    if (!user) user = std::make_shared<KV_User>();
    user->userName = userName;
    user->firstName = firstName;
    user->lastName = lastName;
    user->email = email;
    user->name = KV_AsyncMultiplayer::GetName(userName, firstName, lastName, email);
    user->country = country;
    user->latitude = latitude;
    user->longitude = longitude;
    // A copy without the view: the view holding these very scores would make an ownership cycle.
    auto copy = std::make_shared<KV_ProfileScores>(*this);
    copy->user.reset();
    // A snapshot per call: if wins then goes from 4 to 5, the user still shows 4 until GetUser
    // runs again.
    user->profileScores = std::move(copy);
    return user;
}

// firstName, lastName and email come back empty after a round trip. A NaN or infinite double is
// dumped as null, which Create skips, leaving 0.
nlohmann::ordered_json KV_ProfileScores::ToJsonObject() const {
    nlohmann::ordered_json j;
    j["type"] = type;
    j["userName"] = userName;
    j["loggedInOn"] = loggedInOn;
    j["name"] = name;
    j["rank"] = rank;
    j["level"] = level;
    j["wins"] = wins;
    j["losses"] = losses;
    j["played"] = played;
    j["aWins"] = aWins;
    j["aLosses"] = aLosses;
    j["pWins"] = pWins;
    j["pLosses"] = pLosses;
    j["country"] = country;
    j["latitude"] = latitude;
    j["longitude"] = longitude;
    j["xp"] = xp;
    j["hp"] = hp;
    j["rp"] = rp;
    j["x1"] = x1;
    j["x2"] = x2;
    j["x3"] = x3;
    j["x4"] = x4;
    j["x5"] = x5;
    return j;
}

std::shared_ptr<std::map<std::string, nlohmann::json>> KV_ProfileScores::ToDictionary() const {
    auto j = nlohmann::json::parse(ToJson(), nullptr, false);
    if (!j.is_object()) return nullptr;
    return std::make_shared<std::map<std::string, nlohmann::json>>(
        j.get<std::map<std::string, nlohmann::json>>());
}

// Fields that are absent or of the wrong kind keep their defaults, so an empty object gives a
// zeroed record, not null.
std::shared_ptr<KV_ProfileScores> KV_ProfileScores::Create(const nlohmann::json& j) {
    if (!j.is_object()) return nullptr;
    auto s = std::make_shared<KV_ProfileScores>();
    auto text = [&](const char* key, std::string& out) {
        if (auto it = j.find(key); it != j.end() && it->is_string()) out = it->get<std::string>();
    };
    // Read as double so that 3 and 3.0 both pass, then narrowed.
    auto integer = [&](const char* key, std::int32_t& out) {
        if (auto it = j.find(key); it != j.end() && it->is_number())
            out = KV_Text::ToInt32(it->get<double>());
    };
    auto real = [&](const char* key, double& out) {
        if (auto it = j.find(key); it != j.end() && it->is_number()) out = it->get<double>();
    };
    text("userName", s->userName);
    text("loggedInOn", s->loggedInOn);
    text("name", s->name);
    integer("rank", s->rank);
    integer("level", s->level);
    integer("wins", s->wins);
    integer("losses", s->losses);
    integer("played", s->played);
    integer("aWins", s->aWins);
    integer("aLosses", s->aLosses);
    integer("pWins", s->pWins);
    integer("pLosses", s->pLosses);
    text("country", s->country);
    real("latitude", s->latitude);
    real("longitude", s->longitude);
    real("xp", s->xp);
    real("hp", s->hp);
    real("rp", s->rp);
    real("x1", s->x1);
    real("x2", s->x2);
    real("x3", s->x3);
    real("x4", s->x4);
    real("x5", s->x5);
    return s;
}

// With exceptions off, broken text parses to a discarded value, which the object overload rejects.
std::shared_ptr<KV_ProfileScores> KV_ProfileScores::Create(const std::string& json) {
    if (json.empty()) return nullptr;
    return Create(nlohmann::json::parse(json, nullptr, false));
}

}  // namespace KV_Async
