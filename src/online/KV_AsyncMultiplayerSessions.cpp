// The online layer's match operations: the opponent search, choosing an opponent and building the local
// match record, reporting a finished attack with its revenge states, revenge and the match history.
#include <cctype>
#include <nlohmann/json.hpp>

#include "backend/KSException.h"
#include "backend/sessions/KSSession.h"
#include "backend/sessions/SessionResult.h"
#include "backend/users/KSHistoryRecord.h"
#include "backend/users/KSUser.h"
#include "core/foundations/TextHelpers.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_GameData.h"
#include "online/KV_Player.h"
#include "online/KV_ProfileScores.h"
#include "online/KV_User.h"
#include "pvp/KV_League.h"
#include "pvp/KV_Session.h"
#include "pvp/KV_Sessions.h"

namespace KV_Async {

namespace {
using State = KV_AsyncMultiplayer::KV_Session_State;
using Result = KV_AsyncMultiplayer::KV_Result_Type;

/// Who a backend user is, for the log: its user name, else its id; never its other attributes.
std::string WhoIs(const std::shared_ptr<Kestrune::KSUser>& u) {
    // A null user gives an empty text, so callers may log an opponent or sender that could not be
    // resolved.
    if (!u) return {};
    const auto* name = u->_attribs.Find("username");
    return name && !name->empty() ? *name : u->id;
}
// The text is used twice: in the log and as the input of SessionResultFromName in SendSession, so
// changing a name here can stop a report from being sent.
const char* ResultName(Result r) {
    switch (r) {
        case Result::Win:
            return "Win";
        case Result::Loss:
            return "Loss";
        case Result::Tie:
            return "Tie";
        default:
            return "None";
    }
}
// Stands in for missing scores, so a report carries a score object with the user name for both
// sides.
std::string EmptyScores(const std::string& user) {
    KV_ProfileScores scores;
    scores.userName = user;
    return scores.ToJson();
}
// CreateSession stores JSON null where a user has no game data, and this is how SendSession
// recognises it.
bool Present(const nlohmann::json& v) {
    return !v.is_null();
}
}  // namespace

// ---- opponent search ------------------------------------------------------------------------------

void KV_AsyncMultiplayer::GetUsers(int limit, const OrderedMap<std::string, std::string>& customQueries,
                                   const std::string& tag) {
    if (!LoggedInPlayer() || !InitialCheck(tag)) return;
    // A false return means that no search was started and no answer will follow, so the request
    // accepted by InitialCheck is closed here with a failure.
    if (!currentPlayerUser->FindRandomOpponents(Kestrune::LobbyFilter::LEVEL, 3.0f, 5.0f, limit, false, false,
                                                customQueries, tag))
        CloseUnsent("GetUsers: a custom query bears a fixed field's name", tag, OnGetUsersFailureEvent);
}

void KV_AsyncMultiplayer::OnRandomOppnsFoundEvent(const std::vector<std::shared_ptr<Kestrune::KSUser>>& users,
                                                  const std::string& tag) {
    Log("OnRandomOppnsFoundEvent  tag " + tag);
    // A reply without users keeps the previous candidates, which the event then carries.
    if (!users.empty()) {
        // The chosen opponent came from the old candidates and is dropped with them. Users from
        // which no record can be created are skipped, so the new list may be shorter than the
        // reply.
        opponent.reset();
        matchMakingUsers.clear();
        for (const auto& u : users)
            if (auto record = KV_User::Create(u)) matchMakingUsers.push_back(record);
    }
    OnSuccess(users, tag);
    if (PlayerPresent()) OnGetUsersSuccessEvent.Raise(matchMakingUsers, tag);
}

void KV_AsyncMultiplayer::OnRandomOppnSearchFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnRandomOppnSearchFailedEvent", e, tag, OnGetUsersFailureEvent);
}

// ---- choosing an opponent -------------------------------------------------------------------------

void KV_AsyncMultiplayer::SelectOpponent(const std::string& oppnName,
                                         const std::shared_ptr<KV_League>& league, const std::string&) {
    if (oppnName.empty()) return;
    std::shared_ptr<KV_User> user;
    for (const auto& candidate : matchMakingUsers)
        if (candidate && candidate->userName == oppnName) {
            user = candidate;
            break;
        }
    if (user) {
        user->name = GetName(user->userName, user->firstName, user->lastName, user->email);
    } else {
        // A name outside the search results is still accepted, with a minimal record that knows
        // only the name and has fresh scores. Whether such a user exists is not checked here.
        user = std::make_shared<KV_User>();
        user->userName = oppnName;
        user->name = GetName(oppnName, "", "", "");
        user->profileScores = std::make_shared<KV_ProfileScores>();
        user->profileScores->userName = user->userName;
        user->profileScores->name = user->name;
    }
    SelectOpponent(user, nullptr, league, "");
}

void KV_AsyncMultiplayer::SelectOpponent(const std::shared_ptr<KV_User>& oppn,
                                         const std::shared_ptr<KV_Session>& revenge,
                                         const std::shared_ptr<KV_League>& league, const std::string& tag) {
    // Set on each call from the argument, so an ordinary selection turns the revenge mode off
    // again.
    bTakeRevenge = revenge != nullptr;
    const std::string oppnName = oppn ? oppn->userName : std::string();
    Log("SelectOpponent " + oppnName);
    if (!oppnName.empty() && PlayerPresent()) {
        // Kept for SendSession, which takes the backend user from this record when the names
        // match.
        opponent = oppn;
        CreateSession(oppn, revenge, league);
    }
    // The return value of CreateSession is not read. Success means that the current session names
    // this opponent, so choosing oneself normally ends in the failure event, because CreateSession
    // refuses it and leaves the session as it was.
    if (currentSession && oppn && currentSession->to_user == oppnName)
        OnOpponentSelectedSuccessEvent.Raise(currentSession, oppn, tag);
    else
        OnOpponentSelectedFailureEvent.Raise(0, std::string("Opps Something Went Wrong!"), tag);
}

// Fills the match record with a snapshot of both sides. The scores and game data are turned into
// JSON here, so later changes to the player do not reach the record. Returns null, with
// currentSession untouched, if a side is missing or both have the same name.
std::shared_ptr<KV_Session> KV_AsyncMultiplayer::CreateSession(const std::shared_ptr<KV_User>& oppnUser,
                                                               const std::shared_ptr<KV_Session>& revenge,
                                                               const std::shared_ptr<KV_League>& league) {
    if (!oppnUser || oppnUser->userName.empty() || !PlayerPresent()) return nullptr;
    const auto& me = *player;
    auto& oppn = *oppnUser;
    if (oppn.userName == me.userName) return nullptr;
    // The existing record is reused only for an ordinary attack between the same two users, and is
    // then reset in place, visible to everyone holding it. A revenge always gets a new object.
    if (revenge || !currentSession || currentSession->from_user != me.userName ||
        currentSession->to_user != oppn.userName)
        currentSession = std::make_shared<KV_Session>();
    auto& s = *currentSession;
    s.userName = s.from_user = me.userName;
    s.to_user = oppn.userName;
    s.from_name = me.name;
    s.to_name = oppn.name;
    s.fromPicUrl = me.picUrl;
    s.SetFromPic(me.pic);
    s.toPicUrl = oppn.picUrl;
    s.SetToPic(oppn.pic);
    s.fromProfileScores = me.profileScores ? nlohmann::json(me.profileScores->ToJsonObject()) : nullptr;
    s.fromGameData = me.gameData ? nlohmann::json(me.gameData->ToJsonObject()) : nullptr;
    s.fromCustomData = me.customData;
    // The opponent's own record is completed too, not just the session, so it has scores from here
    // on.
    if (!oppn.profileScores) {
        oppn.profileScores = std::make_shared<KV_ProfileScores>();
        oppn.profileScores->userName = oppn.userName;
    }
    s.toProfileScores = nlohmann::json(oppn.profileScores->ToJsonObject());
    s.toGameData = oppn.gameData ? nlohmann::json(oppn.gameData->ToJsonObject()) : nullptr;
    s.toCustomData = oppn.customData;
    // Without a league both fields become empty, which also clears those of a reused record, and
    // SendSession then leaves them out of the report.
    s.leagueName = league ? league->name : std::string();
    s.leagueId = league ? league->id : std::string();
    s.group.clear();
    s.customData.clear();
    s.result = Result::None;
    s.winner.clear();
    s.winnerName.clear();
    if (revenge) {
        // The sides swap, because the defender of the old match now attacks. If the old match was
        // won, it holds from CannotTakeRevenge and to CanTakeRevenge; the new one starts with from
        // CanTakeRevenge, which is how SendSession recognises a revenge attack.
        s.from_state = revenge->to_state;
        s.to_state = revenge->from_state;
        s.revengeSessionId = revenge->id;
    } else {
        s.from_state = s.to_state = State::None;
        s.revengeSessionId.clear();
    }
    s.from_score = s.to_score = 0;
    // Has to follow the name, picture and score assignments and precede the two blocks below,
    // which write into the side views read back from the session.
    s.PopulateSessionUserInfo();
    // The report's league deduction compares both sides' memberships and skips bots, so the side views
    // carry what the two users hold.
    if (auto view = s.UserInfo() ? s.UserInfo()->GetUser() : nullptr) {
        view->existingLeagues =
            me.existingLeagues ? *me.existingLeagues : std::map<std::string, std::string>();
        view->bIsBot = me.bIsBot;
    }
    if (auto view = s.OppnInfo() ? s.OppnInfo()->GetUser() : nullptr) {
        view->existingLeagues = oppn.existingLeagues;
        view->bIsBot = oppn.bIsBot;
    }
    return currentSession;
}

// ---- reporting a finished attack ------------------------------------------------------------------

void KV_AsyncMultiplayer::SendSession(const std::shared_ptr<KV_Session>& session, const std::string& tag) {
    const auto record = session ? session : currentSession;
    if (!record) return;
    auto& s = *record;
    if (s.to_user.empty() || s.result == Result::None || !PlayerPresent()) return;
    s.from_user = player->userName;
    if (s.from_user == s.to_user || !InitialCheck(tag)) return;

    // Read before the switch, which overwrites from_state.
    const bool revengeAttack = s.from_state == State::CanTakeRevenge;
    switch (s.result) {
        case Result::Win:
            s.winner = s.from_user;
            s.winnerName = s.from_name;
            if (revengeAttack) {
                s.from_state = s.to_state = State::RevengeTaken;
            } else if (s.from_state == State::None) {
                // A first win gives the defender the right to strike back. If from_state is
                // already something else, for example because the record was reported before,
                // neither branch applies and the states stay, so sending again does not grant a
                // second revenge.
                s.from_state = State::CannotTakeRevenge;
                s.to_state = State::CanTakeRevenge;
            }
            break;
        case Result::Loss:
            s.winner = s.to_user;
            s.winnerName = s.to_name;
            // A lost revenge uses up the chance just as a won one does. A lost ordinary attack
            // leaves nothing to avenge on either side.
            if (revengeAttack)
                s.from_state = s.to_state = State::RevengeTaken;
            else if (s.from_state == State::None)
                s.from_state = s.to_state = State::CannotTakeRevenge;
            break;
        default:  // a tie avenges nothing, also in a revenge attack
            s.winner.clear();
            s.winnerName.clear();
            s.from_state = s.to_state = State::CannotTakeRevenge;
            break;
    }

    const auto sender = GetUser(KV_Login_Type::UserName, s.from_user);
    std::shared_ptr<Kestrune::KSUser> oppnUser;
    // The opponent chosen last is used only if it is the one in this record, since the session
    // passed in may concern somebody else.
    if (opponent && !opponent->userName.empty() && opponent->userName == s.to_user)
        oppnUser = opponent->GetKSUser();
    // Otherwise a backend user is built from the user name alone, with the login type in lower
    // case as its network.
    if (!oppnUser)
        oppnUser =
            Kestrune::KSUser::Make(TextHelpers::ToLower(LoginTypeName(KV_Login_Type::UserName)), s.to_user);

    Kestrune::KSSession::TextMap attribs;
    // Empty texts are left out of the attributes altogether, while the scores, states and picture
    // addresses are set in every report.
    auto setIf = [&](const char* key, const std::string& value) {
        if (!value.empty()) attribs.Set(key, value);
    };
    setIf("revengeSessionId", s.revengeSessionId);
    if (Present(s.fromGameData)) attribs.Set("user_gameData", s.fromGameData.dump());
    attribs.Set("user_profileScores",
                Present(s.fromProfileScores) ? s.fromProfileScores.dump() : EmptyScores(s.from_user));
    setIf("user_customData", s.fromCustomData);
    if (Present(s.toGameData)) attribs.Set("oppn_gameData", s.toGameData.dump());
    attribs.Set("oppn_profileScores",
                Present(s.toProfileScores) ? s.toProfileScores.dump() : EmptyScores(s.to_user));
    setIf("oppn_customData", s.toCustomData);
    setIf("leagueName", s.leagueName);
    setIf("leagueId", s.leagueId);
    setIf("group", s.group);
    setIf("customData", s.customData);
    // The states travel as the numbers of the enum, so reordering its values would change the
    // meaning of matches already stored.
    attribs.Set("from_state", std::to_string(static_cast<int>(s.from_state)));
    attribs.Set("to_state", std::to_string(static_cast<int>(s.to_state)));
    setIf("winner", s.winner);
    attribs.Set("fromPicUrl", s.fromPicUrl);
    attribs.Set("toPicUrl", s.toPicUrl);

    const bool isReply = s.from_state == State::CanTakeRevenge;
    const std::string sendTag = tag.empty() ? (isReply ? "True" : "False") : tag;
    // InitialCheck saw the caller's tag, but an empty one is replaced for sending, so the open
    // request is moved to the tag that the answer will bear.
    RetagOpen(tag, sendTag);

    // Built only for the log line below; the ordered type keeps the attributes in the sequence in
    // which the map yields them.
    nlohmann::ordered_json attribsJson = nlohmann::ordered_json::object();
    for (const auto& [k, v] : attribs) attribsJson[k] = v;
    // The users' attribute maps hold names and e-mail addresses: the log names the users only.
    Log("sender := " + WhoIs(sender));
    Log("oppn := " + WhoIs(oppnUser));
    Log("my_score := " + std::to_string(s.from_score));
    Log("oppn_score := " + std::to_string(s.to_score));
    Log(std::string("result := ") + ResultName(s.result));
    Log("league_id := " + s.leagueId);
    Log(std::string("is_reply := ") + (isReply ? "True" : "False"));
    Log("custom_attribs := " + attribsJson.dump());
    Log("send_notification := True");

    // The result must convert before it is dereferenced, which the short circuit guarantees. If
    // the conversion or the call itself fails, nothing was sent and the request is closed with a
    // failure.
    const auto result = Kestrune::SessionResultFromName(ResultName(s.result));
    if (!result ||
        !Kestrune::KSSession::NewCompletedSession(sender, oppnUser, s.from_score, s.to_score, *result,
                                                  s.leagueId, isReply, attribs, true, sendTag))
        CloseUnsent("SendSession: the report could not be framed", sendTag, OnSendSessionFailureEvent);
}

void KV_AsyncMultiplayer::OnNewCompletedSessionSentEvent(const std::shared_ptr<Kestrune::KSSession>& session,
                                                         const std::shared_ptr<Kestrune::KSUser>& user,
                                                         Kestrune::SessionResult, bool,
                                                         const std::string& tag) {
    Log("OnNewCompletedSessionSentEvent  tag " + tag);
    // These defaults remain if the answer concerns another user or the session cannot be added,
    // and the success event then carries a null record with index -1.
    int index = -1;
    std::shared_ptr<KV_Session> record;
    if (PlayerPresent() && session && user && UserNameOf(user) == player->userName) {
        if (!player->sessions) player->sessions = std::make_shared<KV_Sessions>();
        index = player->sessions->AddSession(session.get(), 0);
        if (index >= 0) record = (*player->sessions->sessionList)[static_cast<std::size_t>(index)];
        // Both states at RevengeTaken mean that this match was the revenge. The older match
        // remembered by TakeRevenge is then marked as answered, so the local history shows it
        // without a new fetch.
        if (record && record->from_state == State::RevengeTaken && record->to_state == State::RevengeTaken &&
            revengeSession)
            revengeSession->from_state = revengeSession->to_state = State::RevengeTakenAgainst;
        // The answer may bring updated scores for the player; without them the local scores stay
        // as they are.
        if (user->profile_scores) {
            if (!player->profileScores) player->profileScores = std::make_shared<KV_ProfileScores>();
            player->profileScores->CopyFrom(user);
        }
        if (record) record->LoadOppnPicture();
    }
    OnSuccess(session, tag);
    if (PlayerPresent()) OnSendSessionSuccessEvent.Raise(record, record ? index : -1, tag);
}

void KV_AsyncMultiplayer::OnNewCompletedSessionFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnNewCompletedSessionFailedEvent", e, tag, OnSendSessionFailureEvent);
}

// ---- revenge and history --------------------------------------------------------------------------

void KV_AsyncMultiplayer::TakeRevenge(const std::shared_ptr<KV_Session>& revenge, const std::string& tag) {
    if (!revenge || revenge->from_user.empty() || revenge->to_user.empty() || !PlayerPresent()) return;
    if (!InitialCheck(tag, true)) return;
    if (revenge->OppnName() == player->userName) return;
    bTakeRevenge = true;
    revengeSession = revenge;
    Log("revengeSession " + revenge->id);
    GetProfile(revenge->OppnName(), tag.empty() ? revenge->id : tag);
}

// Asks for the newest matches first, starting at offset 0, so limit bounds how far back the
// history reaches.
void KV_AsyncMultiplayer::GetSessions(int limit, const std::string& tag) {
    if (!LoggedInPlayer() || !InitialCheck(tag)) return;
    currentPlayerUser->FetchHistory(0, limit, Kestrune::SortOrder::SORT_DESC, tag);
}

void KV_AsyncMultiplayer::OnHistoryRetrievedEvent(const std::shared_ptr<Kestrune::KSUser>& user,
                                                  const std::vector<Kestrune::KSHistoryRecord>& records,
                                                  std::int64_t, const std::string& tag) {
    Log("OnHistoryRetrievedEvent  tag " + tag);
    if (PlayerPresent() && user && UserNameOf(user) == player->userName) {
        if (!player->sessions) player->sessions = std::make_shared<KV_Sessions>();
        // Records are added to the existing list, which is not emptied first. A negative index
        // means there is no entry for which to load a picture.
        for (const auto& r : records) {
            const int index = player->sessions->AddSession(&r, -1);
            if (index >= 0)
                (*player->sessions->sessionList)[static_cast<std::size_t>(index)]->LoadOppnPicture();
        }
        // Runs once after the loop, when the whole batch is in the list, so a match and its
        // revenge can be matched whatever their order in the reply.
        player->sessions->CheckForRevengeTaken();
    }
    OnSuccess(records, tag);
    if (PlayerPresent()) {
        // The list is created here as well, because the block above is skipped when the answer
        // belongs to another user, and the event below dereferences it.
        if (!player->sessions) player->sessions = std::make_shared<KV_Sessions>();
        OnGetSessionsSuccessEvent.Raise(player->sessions, player->sessions->RecentSessions(), tag);
    }
}

void KV_AsyncMultiplayer::OnHistoryRequestFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnHistoryRequestFailedEvent", e, tag, OnGetSessionsFailureEvent);
}

}  // namespace KV_Async
