/*
 * Keeps league records in step with backend data and runs their countdowns. KV_Leagues::AddLeague
 * takes in a backend league: it refreshes the record with the same id, or creates one and keeps it
 * only if its platform entries admit this game and device. From then on Update subtracts elapsed
 * seconds and moves a league from UpComing to Started and on to Completed, with SetStatus raising
 * the event for each step. Records are shared pointers, so a change or a Clear is seen by everyone
 * who holds the league.
 */
#include "pvp/KV_League.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "backend/leagues/KSLeague.h"
#include "core/foundations/TextHelpers.h"
#include "online/KV_Login.h"
#include "online/KV_Player.h"
#include "online/KV_ServerLayer.h"
#include "pvp/KV_GameScore.h"

namespace KV_Async {

namespace {
double Now() {
    return static_cast<double>(KV_AsyncMultiplayer::TimeInSecondsNow());
}
/// Seconds from now to `reference`, with the offset when still ahead.
double Until(std::int64_t reference) {
    const double diff = static_cast<double>(reference) - Now();
    // With an offset of 30, a reference 100 seconds ahead gives 130, while one 5 seconds past
    // gives -5 with no offset.
    return diff > 0 ? diff + static_cast<double>(KV_League::timeOffsetSec) : diff;
}
bool HasStart(const Kestrune::KSLeague& league) {
    return league.start_time != Kestrune::KSLeague::ZeroDate();
}
template <class T>
void Append(KV_League::Configs<T>& list, std::shared_ptr<T> entry) {
    // Create returns null for an empty JSON object, so such an element adds nothing and does not
    // bring a list into being.
    if (!entry) return;
    if (!list) list = std::make_shared<std::vector<std::shared_ptr<T>>>();
    list->push_back(std::move(entry));
}
template <class T>
void Drop(KV_League::Configs<T>& list) {
    // The vector may have other holders, so it is emptied before this reference is let go.
    if (list) list->clear();
    list.reset();
}
}  // namespace

void KV_League::SetStatus(Status_t value) {
    if (value == status) return;
    const auto previous = status;
    // Stored before the event is raised, so a handler that reads Status() already sees the new
    // value.
    status = value;
    if (previous != Status_t::None)
        KV_AsyncMultiplayer::OnLeagueStatusChangedEvent.Raise(this, previous, value, std::string());
}

std::string KV_League::TimeRemainingStr() const {
    // The negated comparison also sends NaN to the empty result.
    if (!(timeRemaining > -1)) return {};
    // A server may count far beyond any league; keep the conversion defined.
    const auto total = static_cast<std::int64_t>(std::min(timeRemaining, 9.0e15));
    char text[96];
    // For example, 90061 seconds gives "01 D:01 H:01 M:01 S". Days can run past two digits; at the
    // cap above they take twelve, which still fits the buffer.
    std::snprintf(text, sizeof text, "%02lld D:%02lld H:%02lld M:%02lld S",
                  static_cast<long long>(total / 86400), static_cast<long long>(total % 86400 / 3600),
                  static_cast<long long>(total % 3600 / 60), static_cast<long long>(total % 60));
    return text;
}

std::shared_ptr<KV_League> KV_League::Create(const Kestrune::KSLeague& league) {
    if (!HasStart(league)) return nullptr;
    auto l = std::make_shared<KV_League>();
    l->CopyFrom(league);
    return l;
}

void KV_League::CopyFrom(const Kestrune::KSLeague& league) {
    if (!HasStart(league)) return;
    id = league.league_id;
    name = league.name;
    description = league.description;
    startTimeStamp = league.start_time_timestamp;
    endTimeStamp = league.end_time_timestamp;
    timeRemaining = static_cast<double>(league.remaining_time);
    // Emptied before the configs are read, so that a refresh replaces the old entries instead of
    // adding to them.
    if (eligiblityConfigs) eligiblityConfigs->clear();
    if (rewardConfigs) rewardConfigs->clear();
    if (customConfigs) customConfigs->clear();
    if (leaderboardConfigs) leaderboardConfigs->clear();
    if (platformConfigs) platformConfigs->clear();
    for (const auto& config : league.configs) {
        // Lower-cased so that the kind matches in any case; elements of an unknown kind are
        // ignored.
        const auto kind = TextHelpers::ToLower(config.config_type);
        for (const auto& element : config.config_data) {
            // Converting anything but a JSON object to a map would throw.
            if (!element.is_object()) continue;
            const auto map = element.get<std::map<std::string, nlohmann::json>>();
            if (kind == "leaderboards") {
                Append(leaderboardConfigs, KV_LeaderboardConfig::Create(&map));
            } else if (kind == "rewards") {
                Append(rewardConfigs, KV_RewardConfig::Create(&map));
            } else if (kind == "eligibility") {
                Append(eligiblityConfigs, KV_EligiblityConfig::Create(&map));
            } else if (kind == "custom") {
                Append(customConfigs, KV_CustomConfig::Create(&map));
            } else if (kind == "platform") {
                auto entry = KV_PlatformConfig::Create(&map);
                // The flag has to be read before std::move empties `entry`.
                if (entry && entry->IsCrossPlatform()) bIsCrossPlatform = true;
                Append(platformConfigs, std::move(entry));
            }
        }
    }
}

bool KV_League::IsValidLeague() const {
    if (!platformConfigs || platformConfigs->empty()) return false;
    std::string loginDevice;
    // The device stays empty without a layer, player or login; the comparison below demands a
    // non-empty device, so then only a cross-platform entry can make the league valid.
    if (auto* layer = KV_AsyncMultiplayer::Instance())
        if (const auto& player = layer->CurrentPlayer(); player && player->login)
            loginDevice = player->login->device;
    for (const auto& p : *platformConfigs) {
        const bool cross = p->IsCrossPlatform();
        KV_AsyncMultiplayer::Log("game_id " + p->game_id + " device " + p->device + " IsCrossPlatform " +
                                 (cross ? "True" : "False"));
        if (cross) return true;
        if (!p->game_id.empty() && !p->device.empty() &&
            TextHelpers::ToLower(p->game_id) == TextHelpers::ToLower(KV_ServerLayer::gameID) &&
            TextHelpers::ToLower(p->device) == TextHelpers::ToLower(loginDevice))
            return true;
    }
    return false;
}

void KV_League::UpdateStatus() {
    if (status != Status_t::None) return;
    if (timeRemaining == -2) {
        // Replaces the -2 marker with real seconds, because Update counts down from this value
        // once the league is UpComing.
        timeRemaining = Until(startTimeStamp);
        SetStatus(Status_t::UpComing);
    } else if (timeRemaining == -1) {
        SetStatus(Status_t::Completed);
    } else if (timeRemaining > 0) {
        SetStatus(Status_t::Started);
    }
}

void KV_League::RefreshTimeRemaining() {
    if (status == Status_t::Started)
        timeRemaining = Until(endTimeStamp);
    else if (status == Status_t::UpComing)
        timeRemaining = Until(startTimeStamp);
}

void KV_League::calculateTimeRemaining() {
    if (status != Status_t::Started || IsEndless()) return;
    const double diff = static_cast<double>(endTimeStamp) - Now();
    // Once the end has passed, the earlier value stays and Update runs it down.
    if (diff > 0) timeRemaining = static_cast<double>(endTimeStamp + timeOffsetSec) - Now();
}

void KV_League::Update(double elapsed) {
    if (status != Status_t::Started && status != Status_t::UpComing) return;
    // An end timestamp of 0 means no end, so a started league of this kind is never counted down
    // to Completed.
    if (status == Status_t::Started && endTimeStamp == 0) return;
    timeRemaining -= elapsed;
    // Exactly 0 still waits: with 0.5 left, a step of 0.5 returns here and the next positive step
    // changes the status.
    if (timeRemaining >= 0) return;
    timeRemaining = 0;
    if (status == Status_t::Started) {
        SetStatus(Status_t::Completed);
    } else {
        // Set before the status changes, so an event handler sees the time of the new phase and
        // not the spent countdown.
        timeRemaining = Until(endTimeStamp);
        SetStatus(Status_t::Started);
    }
    if (auto* layer = KV_AsyncMultiplayer::Instance()) layer->PollNotificationsOnce();
}

void KV_League::Clear() {
    Drop(eligiblityConfigs);
    Drop(rewardConfigs);
    Drop(customConfigs);
    Drop(leaderboardConfigs);
    Drop(platformConfigs);
    type_id.clear();
    // Assigned directly and not through SetStatus, so clearing raises no event.
    status = Status_t::None;
    startTimeStamp = endTimeStamp = -1;
    timeRemaining = -1;
    bIsEligible = bIsCrossPlatform = false;
}

int KV_Leagues::AddLeague(const Kestrune::KSLeague& league, KV_AsyncMultiplayer::KV_LeagueStatus status) {
    if (!HasStart(league)) return -1;
    if (!leagueList) leagueList = std::make_shared<List>();
    std::shared_ptr<KV_League> record;
    int index = -1;
    if (std::find(Ids.begin(), Ids.end(), league.league_id) != Ids.end()) {
        for (std::size_t i = 0; i < leagueList->size(); ++i)
            if ((*leagueList)[i]->id == league.league_id) {
                record = (*leagueList)[i];
                index = static_cast<int>(i);
                break;
            }
        if (!record) return -1;
        record->CopyFrom(league);
        // A known record can raise the status-changed event here, whereas a new one starts at None
        // and takes its first status silently.
        record->SetStatus(status);
    } else {
        record = KV_League::Create(league);
        if (!record) return -1;
        if (!record->IsValidLeague()) {
            record->Clear();
            return -1;
        }
        leagueList->push_back(record);
        count = static_cast<std::int32_t>(leagueList->size());
        Ids.push_back(league.league_id);
        record->SetStatus(status);
        index = count - 1;
    }
    if (status == KV_AsyncMultiplayer::KV_LeagueStatus::Started) {
        // The backend's count gets the offset first, then the clock-based value replaces it if the
        // end is still ahead. With an offset of 30, a count of 100 and an end 90 seconds away,
        // this gives 130 and then 120; with the end already past, 130 stands.
        if (record->timeRemaining > 0) record->timeRemaining += static_cast<double>(KV_League::timeOffsetSec);
        record->calculateTimeRemaining();
    } else if (status == KV_AsyncMultiplayer::KV_LeagueStatus::UpComing && record->timeRemaining == -2) {
        record->timeRemaining = Until(record->startTimeStamp);
    }
    return index;
}

std::shared_ptr<KV_League> KV_Leagues::GetLeague(const std::string& leagueId) const {
    if (leagueId.empty() || !leagueList) return nullptr;
    for (const auto& l : *leagueList)
        if (l->id == leagueId) return l;
    return nullptr;
}

const KV_Leagues::List& KV_Leagues::Select(KV_AsyncMultiplayer::KV_LeagueStatus status, List& out) {
    // `out` is a member list, so the reference a getter returns is refilled by the next call to
    // that getter; copy it to keep a snapshot.
    out.clear();
    if (leagueList)
        for (const auto& l : *leagueList)
            if (l->Status() == status && (!KV_ServerLayer::bUseRunningLeagues_KV || l->IsEndless()))
                out.push_back(l);
    return out;
}

const KV_Leagues::List& KV_Leagues::RunningLeagues() {
    return Select(KV_AsyncMultiplayer::KV_LeagueStatus::Started, runningLeagues);
}

const KV_Leagues::List& KV_Leagues::UpComingLeagues() {
    return Select(KV_AsyncMultiplayer::KV_LeagueStatus::UpComing, upComingLeagues);
}

void KV_Leagues::Update(double elapsed) {
    if (!leagueList) return;
    for (const auto& l : *leagueList) {
        const auto s = l->Status();
        if (s == KV_AsyncMultiplayer::KV_LeagueStatus::Started ||
            s == KV_AsyncMultiplayer::KV_LeagueStatus::UpComing)
            l->Update(elapsed);
    }
}

void KV_Leagues::Clear() {
    // Records are cleared one by one because others may still hold them. The list itself becomes
    // null afterwards, and AddLeague makes it again.
    if (leagueList)
        for (const auto& l : *leagueList) l->Clear();
    leagueList.reset();
    Ids.clear();
    runningLeagues.clear();
    upComingLeagues.clear();
    count = 0;
}

KV_LeagueRewardData::KV_LeagueRewardData(std::shared_ptr<KV_League> l, std::shared_ptr<KV_GameScore> entry)
    : league(std::move(l)), you(std::move(entry)) {
    if (!you) return;
    userName = you->userName;
    if (!league || !league->leaderboardConfigs) return;
    for (const auto& board : *league->leaderboardConfigs) {
        if (!board || board->id != you->id) continue;
        const auto& own = board->you;
        // Only delta, rank and score are compared; a difference in name or picture alone leaves
        // the board's entry in place. A board that already matches is passed over and the search
        // goes on.
        if (!own || own->delta != you->delta || own->rank != you->rank || own->score != you->score) {
            board->you = you;
            break;
        }
    }
}

void KV_LeagueRewardData::Clear() {
    userName.clear();
    // Wipes the shared league itself, so its other holders lose its configuration and status too.
    if (league) league->Clear();
    league.reset();
    you.reset();
    bIsRewarded = false;
}

}  // namespace KV_Async
