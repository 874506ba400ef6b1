/*
 * Builds one match with two sides, the creator "from" and the opponent "to", out of a backend
 * session, a history record or saved JSON, and writes it back as JSON. A source first fills the
 * flat from/to fields, custom attributes going through populate, and PopulateSessionUserInfo then
 * copies them into userInfo and oppnInfo. Which side is local is not stored but worked out by
 * comparing userName with from_user and to_user, so those names must be set before a side is asked
 * for. The two side records are snapshots: a field changed later reaches them on the next
 * PopulateSessionUserInfo call.
 */
#include "pvp/KV_Session.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "backend/sessions/KSSession.h"
#include "backend/users/KSHistoryRecord.h"
#include "backend/users/KSUser.h"
#include "core/foundations/TextHelpers.h"
#include "engine/Engine.h"
#include "engine/rendering/Texture2D.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_WWWRequest.h"

namespace {

using Result = KV_Session::Result;
using State = KV_Session::State;

// The enums' names as reports and records spell them, by value; the last is the end marker.
constexpr std::array<const char*, 6> kStateNames = {
    "None", "CanTakeRevenge", "CannotTakeRevenge", "RevengeTaken", "RevengeTakenAgainst", "Max"};
// ParseEnum casts a position in these arrays straight to the enum and NameOf indexes them by
// value, so a new enum value needs its name at the matching position.
constexpr std::array<const char*, 5> kResultNames = {"None", "Win", "Loss", "Tie", "Max"};

// Reads an enum written as a number or as a name in any letter case. With kStateNames, "3" and
// "revengetaken" both give RevengeTaken, while "-1" and "6" give nothing.
template <class E, std::size_t N>
std::optional<E> ParseEnum(const std::string& text, const std::array<const char*, N>& names) {
    int n = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // Only text that is a number to its last character counts as one. "3x" stops early and goes on
    // to the name search, where it matches nothing.
    if (!text.empty() && ec == std::errc() && p == text.data() + text.size())
        return n >= 0 && n < static_cast<int>(N) ? std::optional<E>(static_cast<E>(n)) : std::nullopt;
    int i = 0;
    for (const char* name : names) {
        if (TextHelpers::ToLower(name) == TextHelpers::ToLower(text)) return static_cast<E>(i);
        ++i;
    }
    return std::nullopt;
}

// The last name is the end marker, hence N - 1 as the limit: with the five result names, 3 gives
// "Tie" but 4 gives "?".
template <std::size_t N>
const char* NameOf(const std::array<const char*, N>& names, int value) {
    return value >= 0 && value < static_cast<int>(N) - 1 ? names[static_cast<std::size_t>(value)] : "?";
}

// Stays optional so that populate can tell unreadable text from a real None and keep the state it
// already has.
std::optional<State> ParseState(const std::string& text) {
    return ParseEnum<State>(text, kStateNames);
}

// Unreadable text becomes None, so a result is replaced even when the source spells it in an
// unknown way.
Result ParseResult(const std::string& text) {
    return ParseEnum<Result>(text, kResultNames).value_or(Result::None);
}

// A missing user and a missing attribute both read as empty text, which lets the CopyFrom methods
// pass users on without checking them.
std::string Attr(const Kestrune::KSUser* user, const char* name) {
    if (!user) return {};
    return user->attribs.TryGetValue(name).value_or("");
}

// The user's own picture URL wins; the "picture_url" attribute is the fallback when that is empty.
std::string PicUrl(Kestrune::KSUser* user) {
    if (!user) return {};
    auto url = Attr(user, "picture_url");
    auto own = user->picture_url();
    return own.empty() ? url : own;
}

struct Names {
    std::string user, first, last, email;
};

Names NamesOf(const Kestrune::KSUser* u) {
    return {Attr(u, "username"), Attr(u, "first_name"), Attr(u, "last_name"), Attr(u, "email")};
}

std::string DisplayName(const Names& n) {
    return KV_AsyncMultiplayer::GetName(n.user, n.first, n.last, n.email);
}

/// Game data and profile scores travel as JSON written by another player's client.
bool ParseJson(const std::string& key, const std::string& value, nlohmann::json& out) {
    // With exceptions turned off, bad JSON comes back as a discarded value instead of a throw, and
    // out is assigned only after that check, so the field keeps its former content.
    auto parsed = nlohmann::json::parse(value, nullptr, false);
    if (parsed.is_discarded()) {
        engine::Debug::LogWarning("KV_Session: unreadable " + key + ": " + value);
        return false;
    }
    out = std::move(parsed);
    return true;
}

}  // namespace

// The session has to be owned by a shared_ptr: LoadOppnPicture calls weak_from_this, which yields
// an empty pointer for an object no shared_ptr holds.
std::shared_ptr<KV_Session> KV_Session::Create(const Kestrune::KSSession* session) {
    if (!session) return nullptr;
    auto s = std::make_shared<KV_Session>();
    s->CopyFrom(*session);
    return s;
}

void KV_Session::CopyFrom(const Kestrune::KSSession& s) {
    id = s.sess_id;
    updatedOn = static_cast<std::int64_t>(s.start_time_timestamp);
    // Both attributes feed one field, and leagueName is read second so that it wins when the
    // session carries both.
    if (auto v = s.attribs.Find("gameType")) leagueName = *v;
    if (auto v = s.attribs.Find("leagueName")) leagueName = *v;
    if (s.league_id && !s.league_id->empty()) leagueId = *s.league_id;
    // The creator's identity comes from the initiator and not from the scores, so the "from" names
    // are filled even when the loop below is skipped.
    const auto initiator = s.current_initiator.get();
    const auto creatorNames = NamesOf(initiator.get());
    from_user = creator = creatorNames.user;
    from_firstName = creatorNames.first;
    from_lastName = creatorNames.last;
    from_email = creatorNames.email;
    from_name = creator_name = DisplayName(creatorNames);

    // With no scores, or with more than two, the "to" fields and the result stay as they were,
    // since two sides are all this class can hold.
    if (!s.round_scores.empty() && s.round_scores.size() <= 2) {
        for (const auto& [ref, score] : s.round_scores) {
            if (!score) continue;
            const auto user = ref.get();
            const auto names = NamesOf(user.get());
            // Has to come before the result test below: userName marks which of the scores is the
            // local player's, and it is set only if that player took part.
            if (names.user == KV_AsyncMultiplayer::userName) userName = names.user;
            if (names.user == userName) result = ParseResult(Kestrune::SessionResultName(score->result));
            if (score->result == Kestrune::SessionResult::WIN) {
                winner = names.user;
                winnerName = DisplayName(names);
            }
            // The keys are compared and not the user names, so the side is still known when a user
            // object is absent and its name reads as empty.
            if (ref.key() == s.current_initiator.key()) {
                from_score = score->score;
                // Only the creator's extra data is applied, because populate files its "user_"
                // keys under "from" and its "oppn_" keys under "to".
                if (!score->extra.empty()) populateFrom(score->extra);
                // Runs after populateFrom, so the URL taken from the user object replaces a
                // "fromPicUrl" found in the extra data.
                fromPicUrl = PicUrl(user.get());
                if (user && user->picture) fromPic = user->picture;
            } else {
                toPicUrl = PicUrl(user.get());
                if (user && user->picture) toPic = user->picture;
                to_user = names.user;
                to_score = score->score;
                to_firstName = names.first;
                to_lastName = names.last;
                to_email = names.email;
                to_name = DisplayName(names);
            }
        }
    }
    // Must stay last, as it copies the names, scores and winner set above into the side records.
    PopulateSessionUserInfo();
}

std::shared_ptr<KV_Session> KV_Session::Create(const Kestrune::KSHistoryRecord* record) {
    if (!record) return nullptr;
    auto s = std::make_shared<KV_Session>();
    s->CopyFrom(*record);
    return s;
}

// A record is written from its owner's point of view, so "my" and "oppn" values are turned into
// creator ("from") and other side ("to") here. The owner becomes the local player.
void KV_Session::CopyFrom(const Kestrune::KSHistoryRecord& r) {
    id = r.sess_id;
    updatedOn = static_cast<std::int64_t>(r.start_time_timestamp);
    if (!r.league_id.empty()) leagueId = r.league_id;
    const auto creatorNames = NamesOf(r.creator.get());
    from_user = creator = creatorNames.user;
    result = ParseResult(r.result);
    userName = Attr(r.owner.get(), "username");
    from_firstName = creatorNames.first;
    from_lastName = creatorNames.last;
    from_email = creatorNames.email;
    from_name = creator_name = DisplayName(creatorNames);

    // If A created the match and B owns the record with my_score 30 and oppn_score 50,
    // ownerCreated is false: from_score becomes 50, to_score 30, and toUser is the owner B.
    const bool ownerCreated = from_user == userName;
    Kestrune::KSUser* toUser = ownerCreated ? r.oppn.get() : r.owner.get();
    from_score = ownerCreated ? r.my_score : r.oppn_score;
    to_score = ownerCreated ? r.oppn_score : r.my_score;
    const auto toNames = NamesOf(toUser);
    to_user = toNames.user;
    to_firstName = toNames.first;
    to_lastName = toNames.last;
    to_email = toNames.email;
    to_name = DisplayName(toNames);
    // Takes the creator's custom data whichever side owns the record, since populate reads "user_"
    // keys as the creator's.
    const auto& custom = ownerCreated ? r.my_custom_data : r.oppn_custom_data;
    if (!custom.empty()) populateFrom(custom);

    fromPicUrl = PicUrl(r.creator.get());
    toPicUrl = PicUrl(toUser);
    if (r.creator && r.creator->picture) fromPic = r.creator->picture;
    if (toUser && toUser->picture) toPic = toUser->picture;

    // The winner is derived from the owner's result alone, so one that populateFrom took from the
    // custom data is dropped first. Loss names the opponent and Win the owner. Tie and None leave
    // it empty, which SideResult reports as Tie for both sides.
    winner.clear();
    winnerName.clear();
    if (result == Result::Loss || result == Result::Win) {
        const auto w = NamesOf(result == Result::Loss ? r.oppn.get() : r.owner.get());
        winner = w.user;
        winnerName = DisplayName(w);
    }
    PopulateSessionUserInfo();
    engine::Debug::Log(ToJson());
}

void KV_Session::populateFrom(const std::map<std::string, nlohmann::json>& attributes) {
    for (const auto& [key, value] : attributes) {
        if (value.is_null()) continue;
        // Strings are passed without JSON quotes and other values as their JSON text, so 5 arrives
        // as "5" and an object as text that ParseJson can read again.
        populate(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
}

void KV_Session::populateFrom(const std::map<std::string, std::string>& attributes) {
    for (const auto& [key, value] : attributes) populate(key, value);
}

void KV_Session::populateFrom(const OrderedMap<std::string, std::string>& attributes) {
    for (const auto& [key, value] : attributes) populate(key, value);
}

// Routes one attribute to its field. The keys speak from the creator's side: "user_" means "from"
// and "oppn_" means "to", whoever the local player is. When a map carries both "gameType" and
// "leagueName", the one applied last stays.
void KV_Session::populate(const std::string& key, const std::string& value) {
    engine::Debug::Log("populate " + key + " " + value);
    if (value.empty()) return;
    if (key == "revengeSessionId") {
        revengeSessionId = value;
    } else if (key == "user_gameData") {
        ParseJson(key, value, fromGameData);
    } else if (key == "user_profileScores") {
        ParseJson(key, value, fromProfileScores);
    } else if (key == "user_customData") {
        fromCustomData = value;
    } else if (key == "oppn_gameData") {
        ParseJson(key, value, toGameData);
    } else if (key == "oppn_profileScores") {
        ParseJson(key, value, toProfileScores);
    } else if (key == "oppn_customData") {
        toCustomData = value;
    } else if (key == "leagueName" || key == "gameType") {
        leagueName = value;
    } else if (key == "leagueId") {
        leagueId = value;
    } else if (key == "group") {
        group = value;
    } else if (key == "customData") {
        customData = value;
    } else if (key == "from_state" || key == "to_state") {
        if (auto s = ParseState(value))
            (key == "from_state" ? from_state : to_state) = *s;
        else
            engine::Debug::LogWarning("KV_Session: unreadable " + key + ": " + value);
    } else if (key == "winner") {
        winner = value;
        // The value is a user name, so it serves as display name only while no better one has been
        // worked out.
        if (winnerName.empty()) winnerName = value;
    } else if (key == "fromPicUrl") {
        fromPicUrl = value;
    } else if (key == "toPicUrl") {
        toPicUrl = value;
    }
}

// Copies one side's flat fields into its record. It does not change the session, and the caller
// picks the side.
void KV_Session::FillSide(KV_SessionUserInfo& info, bool to) const {
    info.userName = to ? to_user : from_user;
    info.firstName = to ? to_firstName : from_firstName;
    info.lastName = to ? to_lastName : from_lastName;
    info.email = to ? to_email : from_email;
    info.name = to ? to_name : from_name;
    info.leagueId = leagueId;
    info.id = id;
    // Depends on the winner and on the userName assigned above: an empty winner gives Tie, a match
    // gives Win and anything else Loss.
    info.result = SideResult(info.userName);
    info.score = to ? to_score : from_score;
    info.profileScores = to ? toProfileScores : fromProfileScores;
    info.customData = to ? toCustomData : fromCustomData;
    info.gameData = to ? toGameData : fromGameData;
    info.picUrl = to ? toPicUrl : fromPicUrl;
    // SetPic ignores a null pointer, so refilling a record keeps the picture it had when the
    // session holds none for that side.
    info.SetPic(to ? toPic : fromPic);
    info.bIsCreator = creator == info.userName;
    if (info.name.empty())
        info.name = KV_AsyncMultiplayer::GetName(info.userName, info.firstName, info.lastName, info.email);
    // The name goes into the record's own copy of the scores; fromProfileScores and
    // toProfileScores stay as received. Scores that are null or not an object are left alone, as a
    // key cannot be added to them.
    if (info.profileScores.is_object()) info.profileScores["name"] = info.name;
}

// Reuses existing records, so anyone holding userInfo or oppnInfo sees the new values. With
// userName "b", from_user "a" and to_user "b", userInfo is filled from "to" and oppnInfo from
// "from".
void KV_Session::PopulateSessionUserInfo() {
    if (!userInfo) userInfo = std::make_shared<KV_SessionUserInfo>();
    if (!oppnInfo) oppnInfo = std::make_shared<KV_SessionUserInfo>();
    FillSide(*userInfo, UserIsTo());
    FillSide(*oppnInfo, OppnIsTo());
}

// The picture is stored on the flat side first and then read back through OppnPic, so the session
// and its side record share one texture.
void KV_Session::SetOppnPic(const std::shared_ptr<engine::Texture2D>& pic) {
    if (pic) (OppnIsTo() ? toPic : fromPic) = pic;
    if (oppnInfo) oppnInfo->SetPic(OppnPic());
}

// Tries the cache, then the picture already held, and only then starts a download. The result
// arrives in a callback, so the picture may still be absent when this returns.
void KV_Session::LoadOppnPicture() {
    using Layer = KV_Async::KV_AsyncMultiplayer;
    const std::string key = OppnName();
    // Asked before the URL is looked at, so a cached picture is used even when the session knows
    // no URL.
    if (auto cached = KV_Async::KV_WWWRequest::GetTexture(key)) return SetOppnPic(cached);
    const std::string url = OppnPicUrl();
    Layer::Log("LoadOppnPicture " + url);
    // Without a user name the download would be cached under no one's key.
    if (url.empty() || key.empty()) return;
    // A texture with a zero width or height does not count as loaded and is fetched again.
    if (const auto& held = OppnPic(); held && held->width() > 0 && held->height() > 0) return;
    // The callback holds only a weak pointer, so a pending download does not keep the session
    // alive. If the session is gone by then, the texture is not applied.
    std::weak_ptr<KV_Session> weak = weak_from_this();
    KV_Async::KV_WWWRequest::Make(
        url, key,
        [weak](const KV_Async::KV_WWWRequest::Loaded& loaded) {
            Layer::Log("OnPicSuccess " + loaded.text);
            if (auto self = weak.lock(); self && loaded.texture) self->SetOppnPic(loaded.texture);
        },
        [](const std::string& error) { Layer::Log("OnPicFailure " + error); })
        ->Start();
}

// The local side is found by comparing to_user, whereas SetOppnPic compares from_user, so both
// names need to be in place before either setter is called.
void KV_Session::SetUserPic(const std::shared_ptr<engine::Texture2D>& pic) {
    if (pic) (UserIsTo() ? toPic : fromPic) = pic;
    if (userInfo) userInfo->SetPic(UserPic());
}

// The match itself stays: id, userName, league, result, winner and revenge states are not touched.
// What goes is who played and the data they brought.
void KV_Session::Clear() {
    for (auto* text :
         {&customData, &from_user, &to_user, &from_name, &to_name, &fromCustomData, &toCustomData,
          &from_firstName, &from_lastName, &from_email, &to_firstName, &to_lastName, &to_email})
        text->clear();
    fromProfileScores = toProfileScores = fromGameData = toGameData = nullptr;
    fromPic.reset();
    toPic.reset();
    // The records are emptied before they are released because other holders may share them; those
    // holders then see a cleared side that keeps its id and profile scores.
    if (userInfo) userInfo->Clear();
    if (oppnInfo) oppnInfo->Clear();
    userInfo.reset();
    oppnInfo.reset();
}

std::map<std::string, nlohmann::json> KV_Session::ToDictionary() const {
    return ToJsonObject().get<std::map<std::string, nlohmann::json>>();
}

// The keys are the ones Create(const std::string&) reads back, so a field added here needs its
// line there too. Enums are written as numbers. Pictures and side records are left out; Create
// rebuilds the records from the flat fields.
nlohmann::json KV_Session::ToJsonObject() const {
    nlohmann::json j = {{"type", type},
                        {"id", id},
                        {"userName", userName},
                        {"updatedOn", updatedOn},
                        {"leagueName", leagueName},
                        {"leagueId", leagueId},
                        {"group", group},
                        {"result", static_cast<int>(result)},
                        {"winner", winner},
                        {"winnerName", winnerName},
                        {"customData", customData},
                        {"from_state", static_cast<int>(from_state)},
                        {"to_state", static_cast<int>(to_state)},
                        {"from_user", from_user},
                        {"to_user", to_user},
                        {"from_name", from_name},
                        {"to_name", to_name},
                        {"from_score", from_score},
                        {"to_score", to_score},
                        {"fromPicUrl", fromPicUrl},
                        {"toPicUrl", toPicUrl},
                        {"fromProfileScores", fromProfileScores},
                        {"toProfileScores", toProfileScores},
                        {"fromGameData", fromGameData},
                        {"toGameData", toGameData},
                        {"fromCustomData", fromCustomData},
                        {"toCustomData", toCustomData},
                        {"revengeSessionId", revengeSessionId},
                        {"creator", creator},
                        {"creator_name", creator_name},
                        {"from_firstName", from_firstName},
                        {"from_lastName", from_lastName},
                        {"from_email", from_email},
                        {"to_firstName", to_firstName},
                        {"to_lastName", to_lastName},
                        {"to_email", to_email}};
    return j;
}

// Reads what ToJsonObject wrote. A key that is missing or of the wrong kind leaves the field's
// default in place, so partial records still load.
std::shared_ptr<KV_Session> KV_Session::Create(const std::string& json) {
    // A plain text search made before parsing, so text that does not mention the type name is
    // turned down without a warning.
    if (json.find(TypeName) == std::string::npos) return nullptr;
    auto j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object()) {
        engine::Debug::LogWarning("KV_Session: unreadable record JSON");
        return nullptr;
    }
    auto s = std::make_shared<KV_Session>();
    auto text = [&](const char* k, std::string& out) {
        if (auto it = j.find(k); it != j.end() && it->is_string()) out = it->get<std::string>();
    };
    // Converts to the type of the target, which lets one helper fill the 64-bit time, the double
    // scores and the int enum values.
    auto number = [&](const char* k, auto& out) {
        if (auto it = j.find(k); it != j.end() && it->is_number())
            out = it->get<std::decay_t<decltype(out)>>();
    };
    // Takes a value of whatever kind, null included, because game data and profile scores have no
    // fixed shape here.
    auto value = [&](const char* k, nlohmann::json& out) {
        if (auto it = j.find(k); it != j.end()) out = *it;
    };
    // Pairs each key with a pointer to its string member, so a further text field takes one more
    // row and no extra code.
    for (auto [k, f] : std::initializer_list<std::pair<const char*, std::string KV_Session::*>>{
             {"id", &KV_Session::id},
             {"userName", &KV_Session::userName},
             {"leagueName", &KV_Session::leagueName},
             {"leagueId", &KV_Session::leagueId},
             {"group", &KV_Session::group},
             {"winner", &KV_Session::winner},
             {"winnerName", &KV_Session::winnerName},
             {"customData", &KV_Session::customData},
             {"from_user", &KV_Session::from_user},
             {"to_user", &KV_Session::to_user},
             {"from_name", &KV_Session::from_name},
             {"to_name", &KV_Session::to_name},
             {"fromPicUrl", &KV_Session::fromPicUrl},
             {"toPicUrl", &KV_Session::toPicUrl},
             {"fromCustomData", &KV_Session::fromCustomData},
             {"toCustomData", &KV_Session::toCustomData},
             {"revengeSessionId", &KV_Session::revengeSessionId},
             {"creator", &KV_Session::creator},
             {"creator_name", &KV_Session::creator_name},
             {"from_firstName", &KV_Session::from_firstName},
             {"from_lastName", &KV_Session::from_lastName},
             {"from_email", &KV_Session::from_email},
             {"to_firstName", &KV_Session::to_firstName},
             {"to_lastName", &KV_Session::to_lastName},
             {"to_email", &KV_Session::to_email}})
        text(k, (*s).*f);
    number("updatedOn", s->updatedOn);
    number("from_score", s->from_score);
    number("to_score", s->to_score);
    int r = 0, fs = 0, ts = 0;
    number("result", r);
    number("from_state", fs);
    number("to_state", ts);
    // Checks the number before the cast, so a stored result of 7 becomes 0, which is None. The
    // limits 5 and 6 are the lengths of kResultNames and kStateNames and have to grow with them.
    auto inRange = [](int v, int max) { return v >= 0 && v < max ? v : 0; };
    s->result = static_cast<Result>(inRange(r, 5));
    s->from_state = static_cast<State>(inRange(fs, 6));
    s->to_state = static_cast<State>(inRange(ts, 6));
    value("fromProfileScores", s->fromProfileScores);
    value("toProfileScores", s->toProfileScores);
    value("fromGameData", s->fromGameData);
    value("toGameData", s->toGameData);
    s->PopulateSessionUserInfo();
    return s;
}

const char* KV_Session::ResultName(Result result) {
    return NameOf(kResultNames, static_cast<int>(result));
}

const char* KV_Session::StateName(State state) {
    return NameOf(kStateNames, static_cast<int>(state));
}
