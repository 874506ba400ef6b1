// What the online layer's features call of matches, opponents, leaderboards and leagues, in least form:
// the history and opponent answers, the leaderboard and league handlers, the own league-list service and
// the league reward check. The picture download routine lives here too.
#include <cmath>

#include "backend/KSException.h"
#include "backend/leaderboards/KSLeaderboard.h"
#include "backend/leagues/KSLeague.h"
#include "backend/sessions/KSSession.h"
#include "backend/sessions/SessionResult.h"
#include "backend/users/KSHistoryRecord.h"
#include "backend/users/KSUser.h"
#include "engine/rendering/Texture2D.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_Http.h"
#include "online/KV_Player.h"
#include "online/KV_ProfileScores.h"
#include "online/KV_ServerLayer.h"
#include "online/KV_User.h"
#include "online/KV_WWWRequest.h"
#include "pvp/KV_GameScore.h"
#include "pvp/KV_League.h"
#include "pvp/KV_Session.h"
#include "pvp/KV_Sessions.h"

namespace KV_Async {

namespace {
std::shared_ptr<KV_GameScore> EntryOf(const Kestrune::LBEntry& e, const std::string& boardId) {
    auto s = std::make_shared<KV_GameScore>();
    s->id = boardId;
    if (e.user) {
        const auto* n = e.user->_attribs.Find("username");
        s->userName = n ? *n : e.user->id;
    }
    s->score = e.score;
    s->rank = static_cast<std::int64_t>(e.rank);
    s->rankDelta = e.pos_delta;
    return s;
}
void Fill(std::vector<std::shared_ptr<KV_GameScore>>& out,
          const std::shared_ptr<Kestrune::KSLeaderboard>& board) {
    out.clear();
    if (!board) return;
    for (const auto& e : board->entries) out.push_back(EntryOf(e, board->lb_id.value_or("")));
}
}  // namespace

// ---- pictures -------------------------------------------------------------------------------------

engine::Routine KV_AsyncMultiplayer::WWWLoadData(std::shared_ptr<KV_WWWRequest> request) {
    services::HttpRequest http;
    http.url = request->url;
    auto reply = std::make_shared<services::HttpResponse>();
    co_await HttpExchange(std::move(http), reply);
    Log("WWWLoadData " + std::to_string(reply->body.size()) + " bytes");
    if (!reply->ok) {
        if (auto* layer = Instance()) layer->loaded.reset();
        request->Failure(reply->error.empty() ? "download failed" : reply->error);
        co_return;
    }
    KV_WWWRequest::Loaded loaded;
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    if (texture->LoadImage(std::vector<std::uint8_t>(reply->body.begin(), reply->body.end())))
        loaded.texture = texture;
    else
        loaded.text = reply->body;
    if (auto* layer = Instance()) layer->loaded = loaded;
    request->Success(loaded);
}

// ---- history and opponents ------------------------------------------------------------------------

void KV_AsyncMultiplayer::GetSessions(int limit, const std::string& tag) {
    if (!LoggedInPlayer() || !InitialCheck(tag)) return;
    currentPlayerUser->FetchHistory(0, limit, Kestrune::SortOrder::SORT_DESC, tag);
}

void KV_AsyncMultiplayer::OnHistoryRetrievedEvent(const std::shared_ptr<Kestrune::KSUser>&,
                                                  const std::vector<Kestrune::KSHistoryRecord>& records,
                                                  std::int64_t, const std::string& tag) {
    Log("OnHistoryRetrievedEvent tag " + tag);
    if (PlayerPresent()) {
        if (!player->sessions) player->sessions = std::make_shared<KV_Sessions>();
        for (const auto& r : records) {
            const int index = player->sessions->AddSession(&r, -1);
            if (index >= 0)
                (*player->sessions->sessionList)[static_cast<std::size_t>(index)]->LoadOppnPicture();
        }
        player->sessions->CheckForRevengeTaken();
    }
    OnSuccess(records, tag);
    if (PlayerPresent())
        OnGetSessionsSuccessEvent.Raise(player->sessions, player->sessions->RecentSessions(), tag);
}

void KV_AsyncMultiplayer::OnHistoryRequestFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnHistoryRequestFailedEvent", e, tag, OnGetSessionsFailureEvent);
}

void KV_AsyncMultiplayer::GetUsers(int limit, const OrderedMap<std::string, std::string>& customQueries,
                                   const std::string& tag) {
    if (!PlayerPresent() || !currentPlayerUser || !InitialCheck(tag)) return;
    if (!currentPlayerUser->FindRandomOpponents(Kestrune::LobbyFilter::LEVEL, 3.0f, 5.0f, limit, false, false,
                                                customQueries, tag))
        CloseUnsent("GetUsers: a custom query bears a fixed field's name", tag, OnGetUsersFailureEvent);
}

void KV_AsyncMultiplayer::OnRandomOppnsFoundEvent(const std::vector<std::shared_ptr<Kestrune::KSUser>>& users,
                                                  const std::string& tag) {
    Log("OnRandomOppnsFoundEvent tag " + tag);
    matchMakingUsers.clear();
    for (const auto& u : users)
        if (auto record = KV_User::Create(u)) matchMakingUsers.push_back(record);
    OnSuccess(users, tag);
    OnGetUsersSuccessEvent.Raise(matchMakingUsers, tag);
}

void KV_AsyncMultiplayer::OnRandomOppnSearchFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnRandomOppnSearchFailedEvent", e, tag, OnGetUsersFailureEvent);
}

void KV_AsyncMultiplayer::SelectOpponent(const std::shared_ptr<KV_User>& user,
                                         const std::shared_ptr<KV_Session>& revenge,
                                         const std::shared_ptr<KV_League>& league, const std::string& tag) {
    opponent = user;
    revengeSession = revenge;
    if (league) currentLeague = league;
    if (!user) {
        OnOpponentSelectedFailureEvent.Raise(0, std::string("Opps Something Went Wrong!"), tag);
        return;
    }
    OnOpponentSelectedSuccessEvent.Raise(currentSession, user, tag);
}

void KV_AsyncMultiplayer::OnNewCompletedSessionSentEvent(const std::shared_ptr<Kestrune::KSSession>& session,
                                                         const std::shared_ptr<Kestrune::KSUser>&,
                                                         Kestrune::SessionResult, bool,
                                                         const std::string& tag) {
    Log("OnNewCompletedSessionSentEvent tag " + tag);
    int index = -1;
    std::shared_ptr<KV_Session> record;
    if (PlayerPresent() && session) {
        if (!player->sessions) player->sessions = std::make_shared<KV_Sessions>();
        index = player->sessions->AddSession(session.get(), 0);
        if (index >= 0) record = (*player->sessions->sessionList)[static_cast<std::size_t>(index)];
    }
    OnSuccess(session, tag);
    if (PlayerPresent()) OnSendSessionSuccessEvent.Raise(record, index, tag);
}

void KV_AsyncMultiplayer::OnNewCompletedSessionFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnNewCompletedSessionFailedEvent", e, tag, OnSendSessionFailureEvent);
}

// ---- leaderboards ---------------------------------------------------------------------------------

void KV_AsyncMultiplayer::OnGlobalLBRetrievedEvent(const std::shared_ptr<Kestrune::KSLeaderboard>& board,
                                                   const std::string& tag) {
    gameScores = std::make_shared<KV_GameScores>();
    if (board) {
        gameScores->id = board->lb_id.value_or("");
        gameScores->totalEntries = board->total_entries;
        Fill(gameScores->global, board);
    }
    OnSuccess(board, tag);
    if (PlayerPresent()) OnGetGameScoresSuccessEvent.Raise(gameScores, tag);
}

void KV_AsyncMultiplayer::OnGlobalLBFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnGlobalLBFailedEvent", e, tag, OnGetGameScoresFailureEvent);
}

void KV_AsyncMultiplayer::OnUserLBRetrievedEvent(const std::shared_ptr<Kestrune::LBEntry>& entry,
                                                 const std::shared_ptr<Kestrune::KSLeaderboard>& global,
                                                 const std::shared_ptr<Kestrune::KSLeaderboard>& friends,
                                                 const std::string& tag) {
    gameScores = std::make_shared<KV_GameScores>();
    const std::string id = global && global->lb_id ? *global->lb_id : std::string();
    gameScores->id = id;
    if (entry) gameScores->you = EntryOf(*entry, id);
    Fill(gameScores->global, global);
    Fill(gameScores->friends, friends);
    OnSuccess(global, tag);
    if (PlayerPresent()) OnGetGameScoresSuccessEvent.Raise(gameScores, tag);
}

void KV_AsyncMultiplayer::OnUserLBFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnUserLBFailedEvent", e, tag, OnGetGameScoresFailureEvent);
}

void KV_AsyncMultiplayer::OnUserLBEntryRetrievedEvent(const std::shared_ptr<Kestrune::LBEntry>& entry,
                                                      const std::string& boardId, const std::string& tag) {
    gameScore = entry ? EntryOf(*entry, boardId) : nullptr;
    OnSuccess(entry, tag);
    OnGetMyGameScoreSuccessEvent.Raise(gameScore, tag);
}

void KV_AsyncMultiplayer::OnUserLBEntryFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnUserLBEntryFailedEvent", e, tag, OnGetMyGameScoreFailureEvent);
}

void KV_AsyncMultiplayer::OnUserLBNearbyEntriesRetrieved(
    const std::shared_ptr<Kestrune::LBEntry>& entry, const std::shared_ptr<Kestrune::KSLeaderboard>& top,
    const std::shared_ptr<Kestrune::KSLeaderboard>& nearby, const std::string& tag) {
    gameScores = std::make_shared<KV_GameScores>();
    const std::string id = top && top->lb_id ? *top->lb_id : std::string();
    gameScores->id = id;
    if (entry) gameScores->you = EntryOf(*entry, id);
    Fill(gameScores->global, top);
    Fill(gameScores->nearby, nearby);
    OnSuccess(top, tag);
    OnGetNearByGameScoresSuccessEvent.Raise(gameScores, tag);
}

void KV_AsyncMultiplayer::OnUserLBNearbyEntriesFailed(const Ex& e, const std::string& tag) {
    Fail("OnUserLBNearbyEntriesFailed", e, tag, OnGetNearByGameScoresFailureEvent);
}

// ---- leagues --------------------------------------------------------------------------------------

void KV_AsyncMultiplayer::OnRunningLeaguesRetrievedEvent(const std::vector<Kestrune::KSLeague>& leagues,
                                                         const std::string& tag) {
    std::vector<std::shared_ptr<KV_League>> added;
    if (PlayerPresent()) {
        if (!player->leagues) player->leagues = std::make_shared<KV_Leagues>();
        for (const auto& l : leagues) {
            const int i = player->leagues->AddLeague(l, KV_LeagueStatus::Started);
            if (i >= 0) added.push_back((*player->leagues->leagueList)[static_cast<std::size_t>(i)]);
        }
    }
    OnSuccess(leagues, tag);
    if (PlayerPresent()) OnGetRunningLeaguesSuccessEvent.Raise(player->leagues, added, tag);
    CheckForLeagueRewards();
}

void KV_AsyncMultiplayer::OnRunningLeaguesRequestFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnRunningLeaguesRequestFailedEvent", e, tag, OnGetRunningLeaguesFailureEvent);
    CheckForLeagueRewards();
}

void KV_AsyncMultiplayer::OnFutureLeaguesRetrievedEvent(const std::vector<Kestrune::KSLeague>& leagues,
                                                        const std::string& tag) {
    std::vector<std::shared_ptr<KV_League>> added;
    if (PlayerPresent()) {
        if (!player->leagues) player->leagues = std::make_shared<KV_Leagues>();
        for (const auto& l : leagues) {
            const int i = player->leagues->AddLeague(l, KV_LeagueStatus::UpComing);
            if (i >= 0) added.push_back((*player->leagues->leagueList)[static_cast<std::size_t>(i)]);
        }
    }
    OnSuccess(leagues, tag);
    if (PlayerPresent()) OnGetFutureLeaguesSuccessEvent.Raise(player->leagues, added, tag);
}

void KV_AsyncMultiplayer::OnFutureLeaguesRequestFailed(const Ex& e, const std::string& tag) {
    Fail("OnFutureLeaguesRequestFailed", e, tag, OnGetFutureLeaguesFailureEvent);
}

void KV_AsyncMultiplayer::OnLeagueInfoRetrievedEvent(const Kestrune::KSLeague& league,
                                                     const std::string& tag) {
    std::shared_ptr<KV_League> record;
    if (PlayerPresent()) {
        if (!player->leagues) player->leagues = std::make_shared<KV_Leagues>();
        record = player->leagues->GetLeague(league.league_id);
        if (record)
            record->CopyFrom(league);
        else
            record = KV_League::Create(league);
    }
    OnSuccess(league, tag);
    if (PlayerPresent()) OnGetLeagueInfoSuccessEvent.Raise(record, tag);
    CheckForLeagueRewards();
}

void KV_AsyncMultiplayer::OnLeagueInfoRequestFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnLeagueInfoRequestFailedEvent", e, tag, OnGetLeagueInfoFailureEvent);
}

void KV_AsyncMultiplayer::GetRunningLeagues_KV(const std::string& tag) {
    const std::string sendTag = tag.empty() ? "kv_running_league" : tag;
    if (!KV_ServerLayer::bUseRunningLeagues_KV || !PlayerPresent() || !bIsLoggedIn) return;
    if (KV_ServerLayer::gameID.empty() || KV_ServerLayer::deviceID.empty() || KV_ServerLayer::version.empty())
        return;
    const std::string url = KV_ServerLayer::RunningLeaguesUrl_KV();
    if (url.empty() || !InitialCheck(sendTag)) return;
    nlohmann::ordered_json body;
    body["gameId"] = KV_ServerLayer::gameID;
    body["uniqueId"] = KV_ServerLayer::deviceID;
    body["version"] = KV_ServerLayer::version;
    if (player->existingLeagues && !player->existingLeagues->empty())
        body["existingLeagues"] = *player->existingLeagues;
    body["criteria"] =
        player->profileScores ? player->profileScores->ToJsonObject() : nlohmann::ordered_json(nullptr);
    kv_running_league_tag = sendTag;
    StartCoroutine(RunningLeaguesRequest(url, body.dump(), sendTag));
}

engine::Routine KV_AsyncMultiplayer::RunningLeaguesRequest(std::string url, std::string body,
                                                           std::string tag) {
    services::HttpRequest http;
    http.method = "POST";
    http.url = std::move(url);
    http.body = std::move(body);
    http.headers["Content-Type"] = "application/json";
    auto reply = std::make_shared<services::HttpResponse>();
    co_await HttpExchange(std::move(http), reply);
    auto j = reply->ok ? nlohmann::json::parse(reply->body, nullptr, false) : nlohmann::json();
    if (!j.is_object() || j.value("status", "") != "ok") {
        const Ex e(-20, "E_SERVER_ERROR", reply->ok ? "unreadable league list" : reply->error);
        OnFaliure(e, e.err_code, e.err_str, tag);
        OnGetRunningLeaguesFailureEvent.Raise(e.err_code, e.err_str, tag);
        CheckForLeagueRewards();
        co_return;
    }
    std::vector<std::shared_ptr<KV_League>> added;
    if (PlayerPresent()) {
        if (!player->leagues) player->leagues = std::make_shared<KV_Leagues>();
        auto list = j.find("leagues");
        if (list != j.end() && list->is_array()) {
            for (const auto& element : *list) {
                Kestrune::KSLeague league;
                try {
                    league.Update(element);
                } catch (const std::exception&) {
                    continue;
                }
                const int i = player->leagues->AddLeague(league, KV_LeagueStatus::Started);
                if (i < 0) continue;
                auto record = (*player->leagues->leagueList)[static_cast<std::size_t>(i)];
                record->bIsEligible = true;
                record->type_id = element.is_object() ? element.value("type_id", "") : "";
                added.push_back(record);
            }
        }
    }
    OnSuccess(j, tag);
    if (PlayerPresent()) OnGetRunningLeaguesSuccessEvent.Raise(player->leagues, added, tag);
    CheckForLeagueRewards();
}

void KV_AsyncMultiplayer::CheckForLeagueRewards(const std::vector<std::shared_ptr<KV_League>>* leagues,
                                                bool) {
    if (!PlayerPresent() || !player->leagues || !player->leagues->leagueList) return;
    for (std::size_t i = rewardedLeagues.size(); i-- > 0;)
        if (rewardedLeagues[i] && rewardedLeagues[i]->bIsRewarded)
            rewardedLeagues.erase(rewardedLeagues.begin() + static_cast<std::ptrdiff_t>(i));
    std::vector<std::shared_ptr<KV_LeagueRewardData>> queued;
    const auto& list = leagues ? *leagues : *player->leagues->leagueList;
    for (const auto& l : list) {
        if (!l || l->Status() != KV_LeagueStatus::Completed || !l->leaderboardConfigs) continue;
        for (const auto& board : *l->leaderboardConfigs) {
            if (!board.you || !board.you->DidPlayed()) continue;
            bool known = false;
            for (const auto& r : rewardedLeagues)
                if (r && r->league == l) known = true;
            if (known) continue;
            auto reward = std::make_shared<KV_LeagueRewardData>(l, board.you);
            rewardedLeagues.push_back(reward);
            queued.push_back(reward);
        }
    }
    if (!queued.empty()) OnCanProcessLeagueRewards.Raise(queued);
}

}  // namespace KV_Async
