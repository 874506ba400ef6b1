// What the online layer's features call of leagues, in least form: the league handlers, the own league-list
// service and the league reward check. The picture download routine lives here too.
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
            if (!board || !board->you || !board->you->DidPlayed()) continue;
            bool known = false;
            for (const auto& r : rewardedLeagues)
                if (r && r->league == l) known = true;
            if (known) continue;
            auto reward = std::make_shared<KV_LeagueRewardData>(l, board->you);
            rewardedLeagues.push_back(reward);
            queued.push_back(reward);
        }
    }
    if (!queued.empty()) OnCanProcessLeagueRewards.Raise(queued);
}

}  // namespace KV_Async
