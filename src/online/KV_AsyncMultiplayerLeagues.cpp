// The league side of the online layer: the own league-list service, the backend's league calls and their
// replies, and the player's league membership.
#include <nlohmann/json.hpp>

#include "backend/KSException.h"
#include "backend/KSManager.h"
#include "backend/leagues/KSLeague.h"
#include "core/foundations/TextHelpers.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_Player.h"
#include "online/KV_ProfileScores.h"
#include "online/KV_RunningLeaguesReply.h"
#include "online/KV_ServerLayer.h"
#include "online/KV_Text.h"
#include "plugins/foundation/Debug.h"
#include "plugins/services/NetworkUtil.h"
#include "pvp/KV_League.h"

namespace KV_Async {

namespace {
using Status = KV_AsyncMultiplayer::KV_LeagueStatus;
using LeagueList = std::vector<std::shared_ptr<KV_League>>;

/// Adds the backend's leagues to the player's list; the leagues taken.
LeagueList Take(KV_Player& player, const std::vector<Kestrune::KSLeague>& leagues, Status status) {
    // Holds the same shared records as the player's list, not copies, so a later change to a
    // league shows in both.
    LeagueList taken;
    // Returns before the player's league store is created, so an empty reply leaves a missing
    // store missing.
    if (leagues.empty()) return taken;
    if (!player.leagues) player.leagues = std::make_shared<KV_Leagues>();
    for (const auto& l : leagues) {
        // The result is an index into leagueList; a negative one means the league wasn't added and
        // is left out of the taken list.
        const int i = player.leagues->AddLeague(l, status);
        if (i >= 0) taken.push_back((*player.leagues->leagueList)[static_cast<std::size_t>(i)]);
    }
    return taken;
}
}  // namespace

// ---- own league-list service ----------------------------------------------------------------------

void KV_AsyncMultiplayer::GetRunningLeagues_KV(const std::string& tag) {
    // Needs the service switched on, a logged-in player and all three identity values; otherwise
    // it returns silently, with no request opened and no event raised.
    if (!KV_ServerLayer::bUseRunningLeagues_KV || !LoggedInPlayer()) return;
    if (KV_ServerLayer::gameID.empty() || KV_ServerLayer::deviceID.empty() || KV_ServerLayer::version.empty())
        return;
    // The fallback is fixed before InitialCheck, so the check, the pending tag and the reply all
    // use the same non-empty tag.
    const std::string sendTag = tag.empty() ? "kv_running_league" : tag;
    if (!InitialCheck(sendTag)) return;
    // One pending tag: every reply still to come answers under the latest one.
    for (int i = 0; i < runningLeagueRequestsOpen; ++i) RetagOpen(kv_running_league_tag, sendTag);
    // Counted only after the loop above, which must retag the requests already open and not this
    // one. With two open, two are retagged and the count becomes 3; WWWLoadLeagueData takes one
    // off for each reply.
    ++runningLeagueRequestsOpen;
    kv_running_league_tag = sendTag;
    nlohmann::ordered_json body;
    body["gameId"] = KV_ServerLayer::gameID;
    body["uniqueId"] = KV_ServerLayer::deviceID;
    body["version"] = KV_ServerLayer::version;
    // The key is left out entirely when there are no memberships, whereas criteria below is always
    // present and is null without profile scores.
    if (player->existingLeagues && !player->existingLeagues->empty())
        body["existingLeagues"] = *player->existingLeagues;
    body["criteria"] =
        player->profileScores ? player->profileScores->ToJsonObject() : nlohmann::ordered_json(nullptr);
    // Serialised before the log line, which needs its size, and moved into the routine afterwards;
    // data must not be read after that call.
    std::string data = body.dump();
    // The body carries the device id and the player's scores: in full only under the debug switch.
    Log("data := " + (KVUtils::Diagnostics::Debug::DebugLogEnabled()
                          ? data
                          : "(" + std::to_string(data.size()) + " bytes)"));
    StartCoroutine(WWWLoadLeagueData(KV_ServerLayer::RunningLeaguesUrl_KV(), std::move(data)));
}

// Both strings are taken by value: the routine is suspended while the request runs, so references
// to the caller's locals could dangle.
engine::Routine KV_AsyncMultiplayer::WWWLoadLeagueData(std::string url, std::string body) {
    // The callback writes these two through references. They live in the routine's frame, which
    // stays alive across the co_await, and text without a value afterwards means the request
    // failed.
    std::optional<std::string> text;
    std::string error;
    KVPlugins::NetworkUtil::BytesCallback onReply =
        [&text, &error](const std::optional<KVPlugins::Utilities::Bytes>& bytes,
                        KVPlugins::ResponseHeader header) {
            // Missing bytes mean a failed request; an empty body with bytes present still counts
            // as a reply and is parsed.
            if (bytes)
                text.emplace(bytes->begin(), bytes->end());
            else
                error = header.error.value_or("request failed");
        };
    // The client's time-out bounds the wait; a time-out is a transport error like any other.
    co_await KVPlugins::NetworkUtil::WebRequest(std::move(url), std::move(body),
                                                KV_ServerLayer::runningLeagueTimeoutSec, onReply,
                                                "application/json", KVPlugins::HTTPMethod::POST);
    // Taken off for success and failure alike, and before parsing, so a request started by a
    // handler doesn't count this finished one as open.
    if (runningLeagueRequestsOpen > 0) --runningLeagueRequestsOpen;
    Log("WWWLoadLeagueData " + (text ? *text : error));
    if (text)
        Log("GetRunningLeagues_KV output := " + *text);
    else
        Log("GetRunningLeagues_KV Failure := " + error, 2);
    // The tag is read now and not when the request was sent, to match the retagging in
    // GetRunningLeagues_KV. Error text goes through the same parser as a body, so both outcomes
    // leave by one path.
    _parse_league_data(text ? *text : error, kv_running_league_tag);
}

void KV_AsyncMultiplayer::_parse_league_data(const std::string& text, const std::string& tag) {
    const auto reply = KV_RunningLeaguesReply::Read(text);
    // A parse error is only logged here; whether the request fails is decided by reply.error on
    // the next line.
    if (!reply.parseError.empty()) Log("_parse_league_data " + reply.parseError);
    // The failure handler closes the request and still runs the reward check.
    if (reply.error) return OnRunningLeaguesRequestFailedEvent(*reply.error, tag);
    if (reply.count < 1) {
        // Nothing to report; the request is still closed so the busy count comes back.
        OnSuccess(text, tag);
        return;
    }
    // A skipped league costs only itself; the others in the reply are still added.
    for (const auto& why : reply.skipped) Log("_parse_league_data skipped a league: " + why);
    LeagueList taken;
    if (PlayerPresent()) {
        if (!player->leagues) player->leagues = std::make_shared<KV_Leagues>();
        for (const auto& entry : reply.leagues) {
            const int i = player->leagues->AddLeague(entry.league, KV_LeagueStatus::Started);
            if (i < 0) continue;
            auto record = (*player->leagues->leagueList)[static_cast<std::size_t>(i)];
            // Set on this route only: leagues that come in through Take don't get the flag here.
            record->bIsEligible = true;
            // The type id keys the membership map: a reply without one keeps the one the league had.
            if (!entry.type_id.empty() || record->type_id.empty()) record->type_id = entry.type_id;
            // Moved last, after the record's fields are set, since record is empty from here on.
            taken.push_back(std::move(record));
        }
    }
    // The request is closed even without a player. The player is then tested again before being
    // dereferenced, as OnSuccess has run in between.
    OnSuccess(PlayerPresent() ? player->leagues : nullptr, tag);
    if (!PlayerPresent()) return;
    // Listeners get the whole league list and, beside it, just the leagues this reply added or
    // updated.
    OnGetRunningLeaguesSuccessEvent.Raise(player->leagues, taken, tag);
    // Runs after the list is updated so the check sees the new records; a null list makes it use
    // the player's own leagues, and false lets it ask for unknown ones.
    CheckForLeagueRewards(nullptr, false);
}

// ---- backend league calls -------------------------------------------------------------------------

void KV_AsyncMultiplayer::GetRunningLeagues(const std::string& tag) {
    if (!LoggedInPlayer() || !InitialCheck(tag)) return;
    Kestrune::KSManager::FetchRunningLeagues(currentPlayerUser, tag);
}

void KV_AsyncMultiplayer::GetFutureLeagues(std::uint32_t start, std::uint32_t limit, const std::string& tag) {
    if (!LoggedInPlayer() || !InitialCheck(tag)) return;
    Kestrune::KSManager::FetchFutureLeagues(currentPlayerUser, start, limit, tag);
}

void KV_AsyncMultiplayer::GetLeagueInfo(const std::string& leagueId, const std::string& tag) {
    if (leagueId.empty()) return;
    // Without a tag the league id itself becomes the tag. The reward check passes its own tag,
    // which OnLeagueInfoRetrievedEvent recognises.
    const std::string sendTag = tag.empty() ? leagueId : tag;
    if (!LoggedInPlayer() || !InitialCheck(sendTag)) return;
    Kestrune::KSManager::FetchLeagueDetails(leagueId, sendTag);
}

void KV_AsyncMultiplayer::OnRunningLeaguesRetrievedEvent(const std::vector<Kestrune::KSLeague>& leagues,
                                                         const std::string& tag) {
    Log("OnRunningLeaguesRetrievedEvent  tag " + tag);
    // Filled before OnSuccess and the event, so whatever they run finds the leagues already in the
    // player's list.
    const auto taken = PlayerPresent() ? Take(*player, leagues, KV_LeagueStatus::Started) : LeagueList{};
    OnSuccess(leagues, tag);
    if (!PlayerPresent()) return;
    OnGetRunningLeaguesSuccessEvent.Raise(player->leagues, taken, tag);
    CheckForLeagueRewards(nullptr, false);
}

void KV_AsyncMultiplayer::OnRunningLeaguesRequestFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnRunningLeaguesRequestFailedEvent", e, tag, OnGetRunningLeaguesFailureEvent);
    // Leagues already in the player's list can have completed without a fresh reply, so a failed
    // fetch still leads to a reward check.
    if (PlayerPresent()) CheckForLeagueRewards(nullptr, false);
}

void KV_AsyncMultiplayer::OnFutureLeaguesRetrievedEvent(const std::vector<Kestrune::KSLeague>& leagues,
                                                        const std::string& tag) {
    Log("OnFutureLeaguesRetrievedEvent  tag " + tag);
    // No reward check follows on this path: the leagues enter as UpComing and the check passes
    // over those that aren't Completed.
    const auto taken = PlayerPresent() ? Take(*player, leagues, KV_LeagueStatus::UpComing) : LeagueList{};
    OnSuccess(leagues, tag);
    if (PlayerPresent()) OnGetFutureLeaguesSuccessEvent.Raise(player->leagues, taken, tag);
}

void KV_AsyncMultiplayer::OnFutureLeaguesRequestFailed(const Ex& e, const std::string& tag) {
    Fail("OnFutureLeaguesRequestFailed", e, tag, OnGetFutureLeaguesFailureEvent);
}

void KV_AsyncMultiplayer::OnLeagueInfoRetrievedEvent(const Kestrune::KSLeague& league,
                                                     const std::string& tag) {
    Log("OnLeagueInfoRetrievedEvent  tag " + tag);
    auto record = KV_League::Create(league);
    if (!record) {
        // A league without a start time is not taken; the request still ends.
        OnSuccess(league, tag);
        return;
    }
    record->UpdateStatus();
    // Stored before the reward check, because the entry reply that check may ask for looks its
    // league up in leaguesInfo. Fetching a league twice stores two records; AddRewardedLeagues
    // refuses a second reward with the same league and entry id.
    leaguesInfo.push_back(record);
    OnSuccess(league, tag);
    if (PlayerPresent()) OnGetLeagueInfoSuccessEvent.Raise(record, tag);
    // Leagues fetched for other callers end here; only a rewards tag continues into the reward
    // check.
    if (tag.find(rewardsTag) == std::string::npos) return;
    if (record->Status() == KV_LeagueStatus::Completed) {
        const LeagueList only{record};
        // Unknown leagues must be skipped: this id is still in unKnownLeagues until the erase
        // below, so the check would otherwise request the same league again from inside its own
        // reply.
        CheckForLeagueRewards(&only, true);
    }
    // Removed whatever the status, so the list holds only ids still waiting for an answer.
    std::erase(unKnownLeagues, record->id);
}

void KV_AsyncMultiplayer::OnLeagueInfoRequestFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnLeagueInfoRequestFailedEvent", e, tag, OnGetLeagueInfoFailureEvent);
    if (tag.find(rewardsTag) == std::string::npos) return;
    // A tag from RewardsTag reads rewardsTag;league;board, so parts[1] is the league id; the board
    // part is empty for a league info request.
    const auto parts = TextHelpers::Split(tag, ';');
    if (parts.size() < 2) return;
    // The backend knows no such league for the player any more: it is over.
    if (e.err_code == -60001) SetLeagueOver(parts[1]);
    // Other errors keep the membership, and with the id released a later check can ask for the
    // league again.
    std::erase(unKnownLeagues, parts[1]);
}

// ---- membership -----------------------------------------------------------------------------------

void KV_AsyncMultiplayer::SelectLeague(const std::shared_ptr<KV_League>& league) {
    if (!league || !PlayerPresent()) return;
    // Set only with a player present, unlike in SelectLeagues, where current is taken over even
    // without one.
    currentLeague = league;
    player->AddExistingLeague(league);
}

void KV_AsyncMultiplayer::SelectLeagues(const std::vector<std::shared_ptr<KV_League>>& leagues,
                                        const std::shared_ptr<KV_League>& current) {
    // An empty list ends the call before current is looked at, so this can't be used to change
    // only the current league.
    if (leagues.empty()) return;
    if (current) currentLeague = current;
    if (PlayerPresent()) player->AddExistingLeagues(&leagues);
}

// HandOverRewards calls this before raising its event, so queued leagues have left the membership
// map by the time handlers run.
void KV_AsyncMultiplayer::SetLeaguesOver(const std::vector<std::string>& leagueIds) {
    if (leagueIds.empty() || !PlayerPresent()) return;
    player->RemoveExistingLeagues(&leagueIds);
}

void KV_AsyncMultiplayer::SetLeaguesOver(const std::vector<std::shared_ptr<KV_League>>& leagues) {
    if (leagues.empty() || !PlayerPresent()) return;
    player->RemoveExistingLeagues(&leagues);
}

void KV_AsyncMultiplayer::SetLeagueOver(const std::shared_ptr<KV_League>& league) {
    if (!league || !PlayerPresent()) return;
    player->RemoveExistingLeague(league);
}

// Takes the id alone for the failure paths, where the tag supplies an id but no league record is
// at hand.
void KV_AsyncMultiplayer::SetLeagueOver(const std::string& leagueId) {
    if (leagueId.empty() || !PlayerPresent()) return;
    player->RemoveExistingLeague(leagueId);
}

}  // namespace KV_Async
