// The account controller's side of a PvP attack: opponent search, the opponent's profile and scores, the
// match report with the defender's losses, the player's own scores and the charge at login.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

#include "core/persistence/CurrencyItem.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/Engine.h"
#include "engine/platform/PlayerPrefs.h"
#include "missions/MissionManagerScript.h"
#include "missions/TutorialManager.h"
#include "online/KV_GameData.h"
#include "online/KV_Player.h"
#include "online/KV_ProfileScores.h"
#include "online/KV_User.h"
#include "online/account/AsyncController.h"
#include "pvp/KV_GameScore.h"
#include "pvp/KV_League.h"
#include "pvp/KV_Session.h"
#include "pvp/KV_SessionUserInfo.h"
#include "pvp/KV_Sessions.h"
#include "pvp/LeagueReward.h"
#include "pvp/PVPLeagueData.h"
#include "pvp/PVPMatchMakingAlgorithm.h"

namespace {
using Log = KVUtils::Diagnostics::Debug;
// An empty part is found in every text, so a tag check built on a name says something only when
// the name is not empty.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}
bool LoggedIn() {
    auto* layer = KV_AsyncMultiplayer::Instance();
    return layer && layer->IsUserLoggedIn();
}
/// The default decimal text of a number: whole numbers without a fractional part.
std::string NumberText(double v) {
    // Below 1e15 a whole double is exact and fits a long long, so 1500.0 gives "1500". Fractions,
    // larger numbers and non-finite values go to the general format, so 2.5 gives "2.5".
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15)
        return std::to_string(static_cast<long long>(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}
/// An id no other attack shares, from any device: what makes a report sent again the same report.
std::string NewAttackId() {
    // Four 32-bit values make 32 hex digits, which fit the buffer with the closing zero.
    std::random_device random;
    char id[40];
    std::snprintf(id, sizeof id, "%08x%08x%08x%08x", random(), random(), random(), random());
    return id;
}
/// The whole part, held inside the integers (a server may hold any number).
int Whole(double v) {
    // Converting NaN or infinity to an int is undefined, so both become 0. Finite values are cut
    // toward zero and then limited: -2.7 gives -2 and 3e9 gives 2147483647.
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::clamp(std::trunc(v), static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}
}  // namespace

// ---- opponent search
// ---------------------------------------------------------------------------------------

void AsyncController::FindMatch(int limit) {
    // The tutorial's search step skips both the list and the server search and goes to the
    // stand-by opponent, so limit has no effect there.
    if (auto* tutorial = TutorialManager::Get();
        tutorial && tutorial->CurrentState() == TutorialManager::S6_FIND_MATCH)
        return Create_HAck_KV_User();
    // Candidates already fetched are used up before the server is asked for more.
    if (!OpponentUsersList.empty()) return GetOpponentInList(limit);
    if (auto* layer = Layer::Instance()) layer->GetUsers(limit, {});
}

// Moves on to the next candidate. With A and B listed and A current, A is erased and B's base is
// fetched. With A alone the list runs empty and FindMatch asks the server for new users; the empty
// list keeps the two methods from calling each other again.
void AsyncController::GetOpponentInList(int limit) {
    if (currentOpponentuser) std::erase(OpponentUsersList, currentOpponentuser);
    if (OpponentUsersList.empty()) {
        ClearOpponentList();
        currentOpponentuser.reset();
        return FindMatch(limit);
    }
    currentOpponentuser = OpponentUsersList.front();
    FetchCandidate(currentOpponentuser);
}

// The user name goes into the tag so that the answer can be matched to the candidate.
// OnOpponentSavedData and OnOpponentSavedDataMissing use it to tell an answer for the current
// candidate from one for a candidate already replaced.
void AsyncController::FetchCandidate(const std::shared_ptr<KV_Async::KV_User>& user) {
    if (auto* layer = Layer::Instance(); layer && user)
        layer->GetUserSavedData(user->userName, std::nullopt,
                                std::string(FindMatchTag) + "_" + user->userName);
}

// Erases by the current opponent's pointer and leaves the other candidates for the next search.
// With an empty list nothing changes, and currentOpponentuser stays set.
void AsyncController::RemoveCurrentOpponentUserInList() {
    if (OpponentUsersList.empty() || !currentOpponentuser) return;
    std::erase(OpponentUsersList, currentOpponentuser);
    currentOpponentuser.reset();
}

// The sign is checked before the cast, because a negative index would turn into a huge unsigned
// one. An index out of range gives an empty name, which Create_HAck_KV_User takes as no opponent.
std::string AsyncController::StandByUserName() const {
    return hackIndex >= 0 && static_cast<std::size_t>(hackIndex) < hackusernames.size()
               ? hackusernames[static_cast<std::size_t>(hackIndex)]
               : std::string();
}

// Asks for the scores first. Their answer, recognised by HackScoresTag, runs SelectHAckOpponent,
// which then fetches the base.
void AsyncController::Create_HAck_KV_User() {
    const std::string name = StandByUserName();
    if (name.empty()) {
        engine::Debug::LogError("AsyncController: no stand-by opponent at index " +
                                std::to_string(hackIndex) + "; no match");
        // Raised with null session and profile, so whoever waits for the search learns that it
        // ended without a match.
        return OnMatchFoundEvent.Raise(nullptr, nullptr, HackScoresTag);
    }
    if (auto* layer = Layer::Instance()) layer->GetProfileScores(name, HackScoresTag);
}

// Builds the user here, since the stand-by opponent does not come from a user search. The names
// are written into the shared scores object too: UpdateOpponentPlayerProfile compares its userName
// before it lowers anything.
void AsyncController::SelectHAckOpponent(const std::shared_ptr<KV_Async::KV_ProfileScores>& scores) {
    currentOpponentProfileScore = scores;
    auto user = std::make_shared<KV_Async::KV_User>();
    user->userName = StandByUserName();
    user->name = Layer::GetName(user->userName, "", "", "");
    if (scores) {
        scores->userName = user->userName;
        scores->name = user->name;
        user->profileScores = scores;
    }
    currentOpponentuser = user;
    // This user is not added to OpponentUsersList. OnOpponentSavedDataMissing relies on that to
    // recognise the stand-by opponent.
    FetchCandidate(user);
}

void AsyncController::GetUserProfile(const std::string& userName, const std::string& tag) {
    if (auto* layer = Layer::Instance()) layer->GetUserSavedData(userName, std::nullopt, tag);
}

// Gives null when the user, the game data or the packed attribute is missing, so callers must test
// the result before use.
std::shared_ptr<PlayerProfile> AsyncController::GetUserProfile(
    const std::shared_ptr<KV_Async::KV_User>& user) {
    if (!user || !user->gameData) return nullptr;
    auto packed = user->gameData->GetAttribute(constPlayerData);
    return packed ? DecompressDataObject<PlayerProfile>(*packed) : nullptr;
}

void AsyncController::GetProfileScores(const std::string& userName, const std::string& tag) {
    if (auto* layer = Layer::Instance()) layer->GetProfileScores(userName, tag + "_" + userName);
}

void AsyncController::OnGetUsersSuccessEvent(const std::vector<std::shared_ptr<KV_Async::KV_User>>& users,
                                             const std::string& tag) {
    // An empty answer counts as a finished search without a match, the same outcome as a failed
    // request.
    if (users.empty()) return OnMatchFoundEvent.Raise(nullptr, nullptr, tag);
    for (const auto& u : users)
        Log::Log("MATCH-MAKING-OPPONENT-" + u->userName + "-BOT = " + (u->bIsBot ? "True" : "False") +
                 "-BASETR =  " + NumberText(u->profileScores ? u->profileScores->x2 : 0));
    OpponentUsersList = users;
    // The first user becomes the candidate but stays in the list. GetOpponentInList or
    // RemoveCurrentOpponentUserInList takes it out later.
    currentOpponentuser = users.front();
    FetchCandidate(currentOpponentuser);
}

void AsyncController::OnGetUsersFailureEvent(int, const std::string&, const std::string& tag) {
    OnMatchFoundEvent.Raise(nullptr, nullptr, tag);
}

void AsyncController::OnOpponentSavedData(const std::shared_ptr<KV_Async::KV_User>& user,
                                          const std::shared_ptr<SavedMap>& saved, const std::string& tag) {
    const std::string* packed = saved ? saved->Find(constPlayerData) : nullptr;
    // Both the search tag and the current candidate's name must be in the tag, so a late answer
    // for an earlier candidate cannot replace the profile of the one now being tried.
    if (Contains(tag, FindMatchTag) && currentOpponentuser && Contains(tag, currentOpponentuser->userName)) {
        if (!packed) return;
        // The profile is stored before SelectOpponent is called, because
        // OnOpponentSelectedSuccessEvent passes currentOpponentprofile on to the listeners.
        currentOpponentprofile = DecompressDataObject<PlayerProfile>(*packed);
        Log::Log("AsyncController: opponent " + currentOpponentuser->userName + " chosen");
        if (auto* layer = Layer::Instance())
            layer->SelectOpponent(currentOpponentuser, nullptr, layer->CurrentLeague());
    } else if (Contains(tag, "BATTLELOGOPPPROFILE")) {
        // Here the profile is just handed out for viewing. The current opponent stays as it is,
        // unlike in the revenge branch below, where the user becomes the opponent to attack.
        if (packed) ProfileReceviedEvent.Raise(DecompressDataObject<PlayerProfile>(*packed), tag);
    } else if (Contains(tag, "REVENGE TAG")) {
        if (!packed) return;
        currentOpponentuser = user;
        ProfileReceviedEvent.Raise(DecompressDataObject<PlayerProfile>(*packed), tag);
    }
}

void AsyncController::OnOpponentSavedDataMissing(int, const std::string&, const std::string& tag) {
    if (!Contains(tag, FindMatchTag) || !currentOpponentuser || !Contains(tag, currentOpponentuser->userName))
        return;
    // The name alone is not enough: a user with that name who came from the search is in the list
    // and is handled like any other candidate, with the next one tried.
    if (currentOpponentuser->userName == StandByUserName() &&
        std::find(OpponentUsersList.begin(), OpponentUsersList.end(), currentOpponentuser) ==
            OpponentUsersList.end()) {
        // The tutorial's search has no one else to try: going on would ask for the stand-by opponent again.
        Log::Log("AsyncController: the stand-by opponent has no saved base; no match");
        currentOpponentuser.reset();
        return OnMatchFoundEvent.Raise(nullptr, nullptr, tag);
    }
    Log::Log("AsyncController: " + currentOpponentuser->userName + " has no saved base; trying the next one");
    auto* gm = GlobalManager::Get();
    // Without the matchmaking algorithm the search falls back to asking for 10 users.
    const int limit = gm && gm->m_PVPmatchmakingalgorithm ? gm->GetMatchMakingFetchUsersCount() : 10;
    // The candidate without a base is dropped before the search goes on.
    GetOpponentInList(limit);
}

void AsyncController::OnGetProfileSuccessEvent(const std::shared_ptr<KV_Async::KV_User>& user,
                                               const std::string& tag) {
    auto profile = GetUserProfile(user);
    // Any other tag, or a profile that is missing or does not unpack, leaves the current opponent
    // and profile untouched.
    if (!Contains(tag, FindMatchTag) || !profile) return;
    currentOpponentuser = user;
    currentOpponentprofile = profile;
    if (auto* layer = Layer::Instance()) layer->SelectOpponent(user, nullptr, layer->CurrentLeague());
}

void AsyncController::OnOpponentSelectedSuccessEvent(const std::shared_ptr<KV_Session>& session,
                                                     const std::shared_ptr<KV_Async::KV_User>& user,
                                                     const std::string& tag) {
    currentSession = session;
    // The session's own opponent info comes first and the selected user is the fallback. With
    // neither, the name is empty.
    const std::string opponent = session && session->OppnInfo() ? session->OppnInfo()->userName
                                 : user                         ? user->userName
                                                                : std::string();
    GetProfileScores(opponent, opponentprofileScoreFetch);
    // The match is announced without waiting for the scores requested just above. They arrive
    // during the attack and are needed only when its result is settled.
    OnMatchFoundEvent.Raise(session, currentOpponentprofile, tag);
}

void AsyncController::OnOpponentSelectedFailureEvent(int, const std::string&, const std::string& tag) {
    OnMatchFoundEvent.Raise(nullptr, nullptr, tag);
}

void AsyncController::OnGetProfileScoreFailedEvent(int code, const std::string& error,
                                                   const std::string& tag) {
    // A failed score request for an ordinary opponent does not end the match, so it is ignored
    // here.
    if (!Contains(tag, HackScoresTag)) return;
    // Without the stand-by opponent's scores the tutorial's search has no one to offer.
    Log::Log("AsyncController: the stand-by opponent's scores failed (" + std::to_string(code) + " " + error +
             "); no match");
    OnMatchFoundEvent.Raise(nullptr, nullptr, tag);
}

// The same answer serves two purposes. For an opponent already selected the scores are just kept;
// for the stand-by opponent they are the step that lets the selection go on.
void AsyncController::OnGetProfileScoreSuccessEvent(const std::shared_ptr<KV_Async::KV_ProfileScores>& scores,
                                                    const std::string& tag) {
    if (Contains(tag, opponentprofileScoreFetch))
        currentOpponentProfileScore = scores;
    else if (Contains(tag, HackScoresTag))
        SelectHAckOpponent(scores);
}

// ---- match report
// ------------------------------------------------------------------------------------------

namespace {
/// Both sides belong to the session's league: an entry of the player's map names it, and the opponent's map
/// holds the same league type with the same league.
bool SameLeague(KV_Session& session) {
    // With a session league of L7, maps holding type A with L7 on both sides agree. If the
    // opponent holds L7 under type B instead, they do not. When either user is unknown the answer
    // is false, and SendSession then leaves to_score alone.
    auto mine = session.UserInfo() ? session.UserInfo()->GetUser() : nullptr;
    auto theirs = session.OppnInfo() ? session.OppnInfo()->GetUser() : nullptr;
    if (!mine || !theirs) return false;
    for (const auto& [type, league] : mine->existingLeagues) {
        if (league != session.leagueId) continue;
        auto it = theirs->existingLeagues.find(type);
        if (it != theirs->existingLeagues.end() && it->second == league) return true;
    }
    return false;
}
}  // namespace

void AsyncController::SendSession(std::shared_ptr<PlayerProfile> opponent, Result result,
                                  bool premiumWeaponUsed, bool perfectWin) {
    m_sentSessions.push_back({opponent, result, premiumWeaponUsed, perfectWin});
    // Removed before it may be added again, so repeated calls while offline leave one subscription
    // and the report is not triggered several times when the network returns.
    OnNetworkEventTrigger.Unsubscribe(this, &AsyncController::SendSessionWhileNetworkConnected);
    if (!IsNetworkAvailable()) {
        Log::Log("AsyncController: no network; the match report waits for it");
        OnNetworkEventTrigger.Subscribe(this, &AsyncController::SendSessionWhileNetworkConnected);
        return;
    }
    // currentOpponentuser is cleared at the end of a report when candidates are still listed, so a
    // second call for the same match then stops here.
    if (!currentSession || !currentOpponentuser) {
        Log::Log("AsyncController::SendSession: no match session is open; nothing is reported");
        return;
    }
    auto* gm = GlobalManager::Get();
    currentSession->result = result;
    // The name also serves as the tag of the request. OnSendSessionSuccessEvent and
    // OnSendSessionFailureEvent compare it with their tag to recognise the answer to this report,
    // so it must be set before sending.
    sendingsessionOppUser =
        currentSession->OppnInfo() ? currentSession->OppnInfo()->userName : currentSession->OppnName();
    // Worked out for any result and set back to 0 below when the attack was not won.
    intelgained = gm ? gm->PlayerWinIntelReward(opponent.get()) : 0;
    intelopplost = 0;
    if (result == Result::Win) {
        intelopplost = gm ? gm->OpponentLostIntelDeduction(opponent.get()) : 0;
        if (currentleaguedata && gm) {
            currentSession->from_score = gm->PlayerWinVictoryPoints();
            const bool bot = currentSession->OppnInfo() && currentSession->OppnInfo()->GetUser() &&
                             currentSession->OppnInfo()->GetUser()->bIsBot;
            // A bot, or an opponent outside the session's league, loses no victory points:
            // to_score then keeps the value the session already had.
            if (!bot && SameLeague(*currentSession))
                currentSession->to_score = -gm->OpponentLostVictoryPointsDeduction();
        }
    } else {
        intelgained = 0;
    }
    // Both sides get the same text. A perfect win without a premium weapon that costs the defender
    // 120 intel reads "False_True_120".
    const std::string custom = std::string(premiumWeaponUsed ? "True" : "False") + "_" +
                               (perfectWin ? "True" : "False") + "_" + std::to_string(intelopplost);
    currentSession->fromCustomData = custom;
    currentSession->toCustomData = custom;
    // The report is kept until the backend confirms it and sent again at the next sign-in under the same
    // attack id (its session-wide custom data): an answer lost after the backend recorded it neither loses
    // the defender's loss nor records the attack twice.
    m_reportAttackId = NewAttackId();
    currentSession->customData = m_reportAttackId;
    Log::Log("AsyncController: reporting the match against " + sendingsessionOppUser);
    // The session is turned to JSON after its result, scores, custom data and attack id are filled
    // in, because SendPendingMatchReports rebuilds the whole report from that text.
    if (gm && gm->m_playerProfile) {
        gm->m_playerProfile->m_matchReportsPending.push_back(
            {m_reportAttackId, sendingsessionOppUser, intelopplost, currentSession->ToJson()});
        // Saved in the same commit as the report: once the attack stands, its prize is owed.
        const bool prizePaid = m_prizePaidSession.lock() == currentSession;
        const int points = result == Result::Win ? gm->PlayerWinVictoryPoints() : 0;
        // A lost attack owes nothing, since both amounts are 0. For a won one the entry is skipped
        // when the prize of this very session was already paid.
        if (!prizePaid && (intelgained > 0 || points > 0))
            gm->m_playerProfile->m_attackPrizesOwed.push_back({m_reportAttackId, intelgained, points});
        gm->m_playerProfile->SavePvpData();
        engine::PlayerPrefs::SetInt(HAS_LOCAL_MODIFICATIONS, 1);
        // Committed before the report goes out: the backend may record the attack in the moment the game
        // is killed, and a report not in the store then would be neither sent again nor paid.
        gm->m_playerProfile->SavePlayerData();
        engine::PlayerPrefs::Save();
    }
    // When the layer cannot send yet, the pending entry saved above remains, and
    // SendPendingMatchReports can send it later.
    if (layerCalls.SendSession)
        layerCalls.SendSession(currentSession, sendingsessionOppUser);
    else
        Log::Log("AsyncController::SendSession: the online layer cannot report matches yet");
    RemoveCurrentOpponentUserInList();
}

// Sends the current session again as it stands, without a new attack id or pending entry. The tag
// is the other side's name: to_user when this player is from_user, otherwise from_user.
void AsyncController::SendSession() {
    if (!currentSession || !layerCalls.SendSession) return;
    const std::string& me = Layer::UserName();
    layerCalls.SendSession(currentSession, currentSession->from_user == me ? currentSession->to_user
                                                                           : currentSession->from_user);
}

void AsyncController::SendSessionWhileNetworkConnected(NETWORK_SERVER_STATUS status) {
    // Other status changes keep the subscription, so the report goes on waiting until the status
    // is ONLINE.
    if (status != NETWORK_SERVER_STATUS::ONLINE) return;
    OnNetworkEventTrigger.Unsubscribe(this, &AsyncController::SendSessionWhileNetworkConnected);
    auto* gm = GlobalManager::Get();
    using State = MissionManagerScript::MissionState;
    // The result is worked out again from the last mission's state. Both completed states count as
    // a win; everything else, and a missing manager, counts as a loss.
    const bool won =
        gm && (gm->lastmissionState == State::Completed || gm->lastmissionState == State::Completed_Survival);
    SendSession(gm ? gm->m_currentOpponentProfile : nullptr, won ? Result::Win : Result::Loss, false, false);
}

void AsyncController::dummysessions(const std::string& opponentUserName) {
#ifdef NDEBUG
    (void)opponentUserName;
    Log::Log("AsyncController::dummysessions is a developer aid of debug builds");
#else
    static std::mt19937 random{std::random_device{}()};
    auto session = std::make_shared<KV_Session>();
    session->userName = session->from_user = Layer::UserName();
    session->to_user = opponentUserName;
    session->from_score = std::uniform_int_distribution<int>(100, 999)(random);
    // The result follows from the random score: 499 is a loss and 500 a win.
    session->result = session->from_score < 500 ? Result::Loss : Result::Win;
    session->PopulateSessionUserInfo();
    if (layerCalls.SendSession) layerCalls.SendSession(session, opponentUserName);
#endif
}

void AsyncController::OnSendSessionSuccessEvent(const std::shared_ptr<KV_Session>& session, int,
                                                const std::string& tag) {
    Log::Log("AsyncController: match reported, league " + (session ? session->leagueId : std::string()));
    // Reports repeated by SendPendingMatchReports carry this prefix and the attack id. They return
    // here, because the fields read below belong to the attack reported last and may describe
    // another opponent.
    if (tag.rfind(MatchReportTag, 0) == 0) {
        SettleMatchReport(tag.substr(std::strlen(MatchReportTag)), true);
        Log::Log("OnSendSessionSuccessEvent" + tag);
        return;
    }
    if (tag == sendingsessionOppUser) {
        // The loss goes out below, with the victory points: the pending report is only dropped.
        const std::string id =
            session && !session->customData.empty() ? session->customData : m_reportAttackId;
        auto* gm = GlobalManager::Get();
        if (gm && gm->m_playerProfile) {
            auto& pending = gm->m_playerProfile->m_matchReportsPending;
            // Matched by attack id, not by opponent, so an older pending report against the same
            // player stays. The profile is saved only if an entry was really removed.
            if (std::erase_if(pending, [&](const auto& p) { return p.m_attackId == id; }) > 0) {
                gm->m_playerProfile->SavePvpData();
                engine::PlayerPrefs::SetInt(HAS_LOCAL_MODIFICATIONS, 1);
            }
        }
    }
    if (session && tag == sendingsessionOppUser && session->result == Result::Win) {
        auto* gm = GlobalManager::Get();
        // A won attack lowers the defender's scores with the intel amount worked out in
        // SendSession. Without the matchmaking algorithm 2 victory points are taken.
        UpdateOpponentPlayerProfile(
            sendingsessionOppUser, intelopplost,
            gm && gm->m_PVPmatchmakingalgorithm ? gm->OpponentLostVictoryPointsDeduction() : 2);
        // Nothing is deducted here. The call brings the player's own ratings and victory points on
        // the server up to date after the win.
        UpdatePlayerProfileScores(0, 0, session->result);
        if (currentleaguedata) currentleaguedata->GetMyScore();
    }
    Log::Log("OnSendSessionSuccessEvent" + tag);
}

void AsyncController::OnSendSessionFailureEvent(int, const std::string&, const std::string& tag) {
    // A report the backend refused is dropped, not repeated; one that got no answer stays pending.
    if (tag.rfind(MatchReportTag, 0) == 0)
        SettleMatchReport(tag.substr(std::strlen(MatchReportTag)), false);
    else if (tag == sendingsessionOppUser)
        SettleMatchReport(m_reportAttackId, false);
    Log::Log("OnSendSessionFailureEvent" + tag);
}

void AsyncController::SendPendingMatchReports() {
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_playerProfile || !layerCalls.SendSession || !LoggedIn()) return;
    // A copy is walked, because SettleMatchReport erases from the stored list inside the loop and
    // would invalidate the iteration.
    const auto pending = gm->m_playerProfile->m_matchReportsPending;
    for (const auto& report : pending) {
        auto session = KV_Session::Create(report.m_session);
        // A report that cannot be rebuilt, or that names no defender, would fail at every sign-in,
        // so it is settled as refused.
        if (!session || session->to_user.empty()) {
            Log::Log("AsyncController: a pending match report does not read; it is dropped");
            SettleMatchReport(report.m_attackId, false);
            continue;
        }
        session->customData = report.m_attackId;
        session->PopulateSessionUserInfo();
        Log::Log("AsyncController: reporting again the match against " + report.m_userName);
        // The tag carries the attack id instead of the opponent's name, so the answer finds its
        // own entry even when several reports against one player are under way.
        layerCalls.SendSession(session, MatchReportTag + report.m_attackId);
    }
}

void AsyncController::SettleMatchReport(const std::string& attackId, bool confirmed) {
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_playerProfile || attackId.empty()) return;
    auto& profile = *gm->m_playerProfile;
    auto it = std::find_if(profile.m_matchReportsPending.begin(), profile.m_matchReportsPending.end(),
                           [&](const auto& p) { return p.m_attackId == attackId; });
    // An attack id that is no longer pending changes nothing, so a second answer for the same
    // attack cannot make the defender owe the loss twice.
    if (it == profile.m_matchReportsPending.end()) return;
    // Copied out before the erase, which invalidates the iterator.
    const PlayerProfile::DefenderLossOwed owed{it->m_userName, it->m_intel};
    profile.m_matchReportsPending.erase(it);
    // A confirmed report turns into a loss still owed to the server; a refused one just
    // disappears. The owed entry is stored before SendDefenderLoss runs, so its acknowledgement
    // has an entry to remove.
    if (confirmed && owed.m_intel > 0) profile.m_defenderLossesOwed.push_back(owed);
    profile.SavePvpData();
    engine::PlayerPrefs::SetInt(HAS_LOCAL_MODIFICATIONS, 1);
    if (confirmed && owed.m_intel > 0) SendDefenderLoss(owed, {});
}

void AsyncController::UpdateOpponentPlayerProfile(const std::string& opponentUserName, int intel,
                                                  int victoryPoints) {
    // Only the scores fetched for this opponent may be lowered: a failed fetch leaves an earlier one's.
    if (!currentOpponentProfileScore || currentOpponentProfileScore->userName != opponentUserName) {
        Log::Log("AsyncController: no scores held for " + opponentUserName +
                 "; the defender's loss is not sent");
        return;
    }
    auto& s = *currentOpponentProfileScore;
    // The held copy is lowered as well, so another attack settled with the same scores starts from
    // the new value. With 1 point held and 2 to take, the result is 0, not -1. The total is sent
    // for rp, while x3 is sent as a change.
    s.rp -= victoryPoints;
    if (s.rp < 0) s.rp = 0;
    s.x3 += intel;
    OrderedMap<std::string, std::string> scores;
    scores.Set("rp", NumberText(s.rp));
    auto* gm = GlobalManager::Get();
    if (intel > 0 && gm && gm->m_playerProfile) {
        // The loss is owed until the server confirms it: a failed or lost update goes out again at the
        // next sign-in, so the attack never stands without its loss.
        auto& profile = *gm->m_playerProfile;
        profile.m_defenderLossesOwed.push_back({opponentUserName, intel});
        profile.SavePvpData();
        engine::PlayerPrefs::SetInt(HAS_LOCAL_MODIFICATIONS, 1);
        SendDefenderLoss(profile.m_defenderLossesOwed.back(), scores);
        return;
    }
    // Used when there is no intel to take or no profile to keep the debt in. The change is sent
    // without an owed entry, and with no intel it is "+0".
    scores.Set("x3", "+" + std::to_string(intel));
    if (auto* layer = Layer::Instance()) layer->UpdateProfileScores(opponentUserName, scores);
}

void AsyncController::SendDefenderLoss(const PlayerProfile::DefenderLossOwed& owed,
                                       OrderedMap<std::string, std::string> scores) {
    auto* layer = Layer::Instance();
    if (!layer) return;
    // The change is sent, not the total: attacks at once each add their loss to the server's value.
    scores.Set("x3", "+" + std::to_string(owed.m_intel));
    // The tag repeats the amount and the name, for example 120 and then the user after an
    // underscore, so OnLossScoreAcknowledged can find the owed entry. The amount comes first
    // because a user name may itself hold underscores.
    layer->UpdateProfileScores(owed.m_userName, scores,
                               DefenderLossTag + std::to_string(owed.m_intel) + "_" + owed.m_userName);
}

void AsyncController::SendOwedDefenderLosses() {
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_playerProfile) return;
    // Each entry stays in the list after sending. OnLossScoreAcknowledged takes it out when the
    // server confirms it.
    for (const auto& owed : gm->m_playerProfile->m_defenderLossesOwed) SendDefenderLoss(owed, {});
}

// With 120 charged and a server score of 150, "-120" leaves 30 for the next login. The charged
// amount stays recorded until the answer arrives, and the tag carries it so that the same amount
// is taken off then.
void AsyncController::ClearChargedLoss() {
    auto* gm = GlobalManager::Get();
    auto* layer = Layer::Instance();
    if (!gm || !gm->m_playerProfile || !layer || !LoggedIn()) return;
    const int charged = gm->m_playerProfile->m_lossChargeUnacknowledged;
    if (charged <= 0) return;
    // By the amount charged, not to 0: an attack landing meanwhile keeps its loss for the next login.
    OrderedMap<std::string, std::string> scores;
    scores.Set("x3", "-" + std::to_string(charged));
    layer->UpdateProfileScores(m_Username, scores, LossChargeTag + std::to_string(charged));
}

void AsyncController::RaiseLossScoreToZero(int read) {
    auto* layer = Layer::Instance();
    if (!layer || !LoggedIn()) return;
    // By the amount read, not set to 0, so an attack landing meanwhile keeps its loss. Never sent again
    // on its own: the next login reads the score afresh and raises what is still below zero.
    OrderedMap<std::string, std::string> scores;
    // Widened before the sign is changed, because the smallest int has no positive counterpart. A
    // score of -40 sends "+40".
    scores.Set("x3", "+" + std::to_string(-static_cast<long long>(read)));
    Log::Log("AsyncController: the loss score stood at " + std::to_string(read) + "; raised back to 0");
    layer->UpdateProfileScores(m_Username, scores);
}

// The result says whether the tag belonged to a loss score, not whether anything changed: a known
// tag gives true even when the profile or the owed entry is missing.
bool AsyncController::OnLossScoreAcknowledged(const std::string& tag) {
    auto* gm = GlobalManager::Get();
    auto amount = [&](std::size_t from) {
        // Reading stops at the first character that is not a digit, so "120_name" gives 120.
        return static_cast<int>(std::strtol(tag.c_str() + from, nullptr, 10));
    };
    if (tag.rfind(LossChargeTag, 0) == 0) {
        if (gm && gm->m_playerProfile) {
            auto& profile = *gm->m_playerProfile;
            // Only the confirmed amount is taken off. With 300 recorded and 120 confirmed, 180
            // still waits for its own clearing. The floor of 0 covers an answer that arrives after
            // the record was already reset.
            profile.m_lossChargeUnacknowledged =
                std::max(0, profile.m_lossChargeUnacknowledged - amount(std::strlen(LossChargeTag)));
            profile.SavePvpData();
            engine::PlayerPrefs::SetInt(HAS_LOCAL_MODIFICATIONS, 1);
            UpdatePlayerGameData();
        }
        return true;
    }
    if (tag.rfind(DefenderLossTag, 0) != 0) return false;
    const auto from = std::strlen(DefenderLossTag);
    const auto separator = tag.find('_', from);
    if (separator == std::string::npos || !gm || !gm->m_playerProfile) return true;
    const int intel = amount(from);
    const std::string user = tag.substr(separator + 1);
    auto& owed = gm->m_playerProfile->m_defenderLossesOwed;
    // One acknowledgement removes one entry, so two equal losses owed to the same user need two
    // answers.
    auto it = std::find_if(owed.begin(), owed.end(),
                           [&](const auto& o) { return o.m_userName == user && o.m_intel == intel; });
    if (it != owed.end()) {
        owed.erase(it);
        gm->m_playerProfile->SavePvpData();
        engine::PlayerPrefs::SetInt(HAS_LOCAL_MODIFICATIONS, 1);
    }
    return true;
}

// Works out the current ratings and passes them to the fuller overload. The attack rating is the
// sum over the two equipped vehicles; an empty slot, an unknown vehicle key or a missing warehouse
// adds 0.
void AsyncController::UpdatePlayerProfileScores(int intelDeduction, int vpDeduction, Result result) {
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_playerProfile) return;
    int attack = 0;
    if (gm->m_dataWarehouse)
        for (const auto& loadout :
             {gm->m_playerProfile->EquippedHAVehicle(), gm->m_playerProfile->EquippedLAVehicle()})
            if (loadout)
                if (auto vehicle =
                        gm->m_dataWarehouse->m_vehicleDataManager.GetVehicleForKey(loadout->VehicleKey))
                    attack += gm->GetThreatRatingForLoadout(vehicle.get(), false);
    UpdatePlayerProfileScores(0, attack, gm->GetPlayerPVPBaseThreatRating(), intelDeduction, vpDeduction,
                              result);
}

// The last two arguments are ignored. Victory points are read from the profile, so any deduction
// must already be in m_pvpVictoryPoints before the call.
void AsyncController::UpdatePlayerProfileScores(int xp, int attackRating, int baseRating, int intelDeduction,
                                                int, Result) {
    auto* layer = Layer::Instance();
    if (!layer || !LoggedIn() || !layer->CurrentPlayer()) return;
    auto held = layer->CurrentPlayer()->profileScores;
    // Stands in when the player has no scores yet, so the comparisons below need no null checks.
    KV_Async::KV_ProfileScores none;
    const auto& now = held ? *held : none;
    auto* gm = GlobalManager::Get();
    auto data = gm && gm->m_playerProfile ? gm->m_playerProfile->PlayerData() : nullptr;
    OrderedMap<std::string, std::string> scores;
    auto add = [&](const char* key, double value, double current, const std::string& text) {
        // Compared as text, so an unchanged number is not sent whether it is held as an int or as
        // a double.
        if (NumberText(value) != NumberText(current)) scores.Set(key, text);
    };
    add("xp", xp, now.xp, std::to_string(xp));
    // Below level 3, or without player data, the attack rating is reported as 0.
    const bool low = !data || data->Level() < 3;
    add("x1", attackRating, now.x1, low ? "0" : std::to_string(attackRating));
    add("x2", baseRating, now.x2, std::to_string(baseRating));
    // Lowered by the deduction, never set: attackers raise x3 while this request is under way.
    if (intelDeduction > 0) scores.Set("x3", "-" + std::to_string(intelDeduction));
    if (gm && gm->m_PVPmatchmakingalgorithm) {
        const int skill = gm->GetCurrentSkillLevel();
        add("x5", skill, now.x5, std::to_string(skill));
    }
    const int vp = gm && gm->m_playerProfile ? gm->m_playerProfile->m_pvpVictoryPoints : 0;
    // The server's value is cut to a whole number before the comparison, so a fractional part
    // alone does not cause an update. With equal points the request still goes out if any other
    // score changed.
    if (vp != Whole(now.rp))
        scores.Set("rp", std::to_string(vp));
    else if (scores.empty()) {
        Log::Log("No changes in Profile scores ");
        return;
    }
    layer->UpdateProfileScores(m_Username, scores);
}

// Settles at login what happened while the player was away: charges the intel lost, lowers the
// victory points, saves, then refreshes the server's scores and sends what is still owed. If a
// needed manager part is not ready, it waits for pvpObjectReadyEvent and runs again.
void AsyncController::SetPlayerProfileScore(const std::shared_ptr<KV_Async::KV_ProfileScores>& scores) {
    auto* gm = GlobalManager::Get();
    if (gm && gm->m_PVPmatchmakingalgorithm && gm->m_dataWarehouse && gm->m_playerProfile) {
        auto& profile = *gm->m_playerProfile;
        // Without scores nothing is charged, but saving, refreshing and sending the owed entries
        // still go ahead.
        if (scores) {
            const int read = Whole(scores->x3);
            // Attackers only raise x3 and only this player's clears lower it, so a score below what the
            // last clear took means the clear was applied and only its answer was lost: sent again, it
            // would be taken twice and hide the attacks landing after it.
            if (read < profile.m_lossChargeUnacknowledged) profile.m_lossChargeUnacknowledged = 0;
            if (read < 0) RaiseLossScoreToZero(read);
            // A negative loss would be a gift: it is not charged. What an earlier login charged and the
            // server has not yet cleared is still in x3: not charged again.
            const int held = std::max(0, read);
            // With 300 read and 120 still recorded, 180 is new and is charged, and the record
            // rises to 300. Reading 300 again before the clear then charges 0.
            const int lost = std::max(0, held - profile.m_lossChargeUnacknowledged);
            if (lost > 0) profile.ChargeLostToAttacks(CurrencyItem(eCurrencyType::INTEL, lost));
            profile.m_lossChargeUnacknowledged = static_cast<int>(
                std::min<long long>(std::numeric_limits<int>::max(),
                                    static_cast<long long>(profile.m_lossChargeUnacknowledged) + lost));
            // The subtraction is done in 64 bits and held at 0 or above: 10 points less 12 gives
            // 0.
            profile.m_pvpVictoryPoints = static_cast<int>(
                std::clamp<long long>(static_cast<long long>(profile.m_pvpVictoryPoints) - Whole(scores->x4),
                                      0, std::numeric_limits<int>::max()));
            Log::Log("AsyncController: lost to attacks while away: " + std::to_string(lost) + " intel");
        }
        profile.SavePvpData();
        if (profile.m_lossChargeUnacknowledged > 0) {
            // The cloud copy takes the charge before the server's loss score is cleared: cleared with the
            // cloud still holding the intel, the next login that plays the cloud profile would give it back.
            engine::PlayerPrefs::SetInt(HAS_LOCAL_MODIFICATIONS, 1);
            if (LoggedIn()) UpdatePlayerGameData(LossChargeTag);
        }
        // Runs after the victory points were lowered, because the update sends the profile's total
        // as rp. The intel deduction is 0 here, since clearing x3 is left to ClearChargedLoss.
        UpdatePlayerProfileScores(0, 0, Result::Win);
        // Old debts go first. A confirmed report adds a new debt and sends it itself, so in the
        // other order a quick answer could have its loss sent a second time from this list.
        SendOwedDefenderLosses();
        SendPendingMatchReports();
        return;
    }
    // Removing the handler first leaves a single subscription, however often the scores arrive
    // before the object is ready.
    PVPMatchMakingAlgorithm::pvpObjectReadyEvent.Unsubscribe(
        this, &AsyncController::LaunchUpdatePlayerProfileScores);
    PVPMatchMakingAlgorithm::pvpObjectReadyEvent.Subscribe(this,
                                                           &AsyncController::LaunchUpdatePlayerProfileScores);
}

// Unsubscribes so that one event gives one run. The scores are read from the current player now,
// not remembered from the first try, and SetPlayerProfileScore subscribes again if something is
// still missing.
void AsyncController::LaunchUpdatePlayerProfileScores() {
    PVPMatchMakingAlgorithm::pvpObjectReadyEvent.Unsubscribe(
        this, &AsyncController::LaunchUpdatePlayerProfileScores);
    auto* layer = Layer::Instance();
    SetPlayerProfileScore(layer && layer->CurrentPlayer() ? layer->CurrentPlayer()->profileScores : nullptr);
}

// The points go out as a plain number without a sign, unlike the x3 changes, and replace what
// ResetLeagueVP wrote to the same score. Without a sign-in nothing is sent or kept.
void AsyncController::SendGlobalEventVP(int victoryPoints) {
    auto* layer = Layer::Instance();
    if (!layer || !LoggedIn()) return;
    OrderedMap<std::string, std::string> scores;
    scores.Set("hp", std::to_string(victoryPoints));
    layer->UpdateProfileScores(m_Username, scores);
}

void AsyncController::OnGetSessionsSuccessEvent(const std::shared_ptr<KV_Sessions>& sessions,
                                                const std::vector<std::shared_ptr<KV_Session>>&,
                                                const std::string&) {
    // Listeners get a bare pointer while the sessions object keeps ownership, so they should not
    // hold it after the event and should expect null when there is no list.
    if (sessions) OnGetBattleLogSessionsEvent.Raise(sessions->sessionList.get());
}

void AsyncController::OnGetMyGameScoreSuccessEvent(const std::shared_ptr<KV_Async::KV_GameScore>& entry,
                                                   const std::string& tag) {
    if (!entry) return;
    const int vp = Whole(entry->score);
    if (tag == MilestoneTag && currentleaguedata) {
        auto reached = currentleaguedata->GetUserMileStoneRewardItem(vp);
        currentleaguedata->SetMileStoneRewardVP(vp);
        const auto& league = currentleaguedata->currentSelectedleague;
        // A milestone is put in the reward box only while the selected league still has time left;
        // after its end the score is recorded without a reward.
        if (reached && league && league->timeRemaining > 0) {
            if (!rewardBoxList)
                rewardBoxList = std::make_shared<std::vector<std::shared_ptr<LeagueReward>>>();
            // There is no league reward data for a milestone, so null is passed and the victory
            // points identify it.
            rewardBoxList->push_back(
                std::make_shared<LeagueReward>(LeagueReward::MILESTONE_REWARD, nullptr, vp));
        }
    }
    // Sent for any tag, not just the milestone one, as long as league data is held.
    if (currentleaguedata) SendGlobalEventVP(vp);
}
