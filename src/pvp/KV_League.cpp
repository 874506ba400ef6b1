#include "pvp/KV_League.h"

#include <algorithm>
#include <cctype>

#include "backend/leagues/KSLeague.h"
#include "online/KV_Login.h"
#include "online/KV_Player.h"
#include "online/KV_ServerLayer.h"
#include "pvp/KV_GameScore.h"

namespace KV_Async {

namespace {
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
std::string TextOf(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}
double WithOffset(double diff) {
    return diff > 0 ? diff + static_cast<double>(KV_League::timeOffsetSec) : diff;
}
double Now() {
    return static_cast<double>(KV_AsyncMultiplayer::TimeInSecondsNow());
}
}  // namespace

bool KV_League::PlatformConfig::IsCrossPlatform() const {
    return !game_id.empty() && (device.empty() || Lower(device) == "none");
}

void KV_League::SetStatus(Status_t value) {
    if (value == status) return;
    const auto previous = status;
    status = value;
    if (previous != Status_t::None)
        KV_AsyncMultiplayer::OnLeagueStatusChangedEvent.Raise(this, previous, value, "");
}

std::shared_ptr<KV_League> KV_League::Create(const Kestrune::KSLeague& league) {
    if (league.start_time == Kestrune::KSLeague::ZeroDate()) return nullptr;
    auto l = std::make_shared<KV_League>();
    l->CopyFrom(league);
    return l;
}

void KV_League::CopyFrom(const Kestrune::KSLeague& league) {
    if (league.start_time == Kestrune::KSLeague::ZeroDate()) return;
    id = league.league_id;
    name = league.name;
    description = league.description;
    startTimeStamp = league.start_time_timestamp;
    endTimeStamp = league.end_time_timestamp;
    timeRemaining = static_cast<double>(league.remaining_time);
    if (customConfigs) customConfigs->clear();
    if (leaderboardConfigs) leaderboardConfigs->clear();
    if (platformConfigs) platformConfigs->clear();
    for (const auto& config : league.configs) {
        const auto kind = Lower(config.config_type);
        for (const auto& element : config.config_data) {
            if (!element.is_object() || element.empty()) continue;
            if (kind == "leaderboards") {
                if (!leaderboardConfigs)
                    leaderboardConfigs = std::make_shared<std::vector<LeaderboardConfig>>();
                LeaderboardConfig lb;
                lb.id = TextOf(element, "lb_id");
                if (auto r = element.find("user_rank"); r != element.end() && r->is_object()) {
                    lb.you = std::make_shared<KV_GameScore>();
                    lb.you->id = lb.id;
                    lb.you->userName = KV_AsyncMultiplayer::userName;
                    if (auto v = r->find("rank_global"); v != r->end() && v->is_number_integer())
                        lb.you->rank = v->get<std::int64_t>();
                    if (auto v = r->find("score"); v != r->end() && v->is_number())
                        lb.you->score = v->get<double>();
                    if (auto v = r->find("global_delta"); v != r->end() && v->is_number_integer())
                        lb.you->rankDelta = v->get<std::int64_t>();
                }
                leaderboardConfigs->push_back(std::move(lb));
            } else if (kind == "custom") {
                if (!customConfigs)
                    customConfigs = std::make_shared<std::vector<std::map<std::string, nlohmann::json>>>();
                customConfigs->push_back(element.get<std::map<std::string, nlohmann::json>>());
            } else if (kind == "platform") {
                if (!platformConfigs) platformConfigs = std::make_shared<std::vector<PlatformConfig>>();
                PlatformConfig p{TextOf(element, "game_id"), TextOf(element, "device")};
                if (p.IsCrossPlatform()) bIsCrossPlatform = true;
                platformConfigs->push_back(std::move(p));
            }
        }
    }
}

bool KV_League::IsValidLeague() const {
    if (!platformConfigs || platformConfigs->empty()) return false;
    std::string device;
    if (auto* layer = KV_AsyncMultiplayer::Instance())
        if (auto player = layer->CurrentPlayer(); player && player->login) device = player->login->device;
    for (const auto& p : *platformConfigs) {
        const bool cross = p.IsCrossPlatform();
        KV_AsyncMultiplayer::Log("game_id " + p.game_id + " device " + p.device + " IsCrossPlatform " +
                                 (cross ? "True" : "False"));
        if (cross) return true;
        if (!p.game_id.empty() && !p.device.empty() && Lower(p.game_id) == Lower(KV_ServerLayer::gameID) &&
            Lower(p.device) == Lower(device))
            return true;
    }
    return false;
}

void KV_League::RefreshTimeRemaining() {
    if (status == Status_t::Started)
        timeRemaining = WithOffset(static_cast<double>(endTimeStamp) - Now());
    else if (status == Status_t::UpComing)
        timeRemaining = WithOffset(static_cast<double>(startTimeStamp) - Now());
}

void KV_League::calculateTimeRemaining() {
    if (status != Status_t::Started || IsEndless()) return;
    const double diff = static_cast<double>(endTimeStamp) - Now();
    if (diff > 0) timeRemaining = diff + static_cast<double>(timeOffsetSec);
}

void KV_League::Update(double elapsed) {
    if (status != Status_t::Started && status != Status_t::UpComing) return;
    if (status == Status_t::Started && endTimeStamp == 0) return;
    timeRemaining -= elapsed;
    if (timeRemaining >= 0) return;
    timeRemaining = 0;
    if (status == Status_t::Started) {
        SetStatus(Status_t::Completed);
    } else {
        timeRemaining = WithOffset(static_cast<double>(endTimeStamp) - Now());
        SetStatus(Status_t::Started);
    }
    if (auto* layer = KV_AsyncMultiplayer::Instance()) layer->PollNotificationsOnce();
}

void KV_League::Clear() {
    customConfigs.reset();
    leaderboardConfigs.reset();
    platformConfigs.reset();
    type_id.clear();
    status = Status_t::None;
    startTimeStamp = endTimeStamp = -1;
    timeRemaining = -1;
    bIsEligible = bIsCrossPlatform = false;
}

int KV_Leagues::AddLeague(const Kestrune::KSLeague& league, KV_AsyncMultiplayer::KV_LeagueStatus status) {
    if (league.start_time == Kestrune::KSLeague::ZeroDate()) return -1;
    if (!leagueList) leagueList = std::make_shared<std::vector<std::shared_ptr<KV_League>>>();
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
        if (record->timeRemaining > 0) record->timeRemaining += static_cast<double>(KV_League::timeOffsetSec);
        record->calculateTimeRemaining();
    } else if (status == KV_AsyncMultiplayer::KV_LeagueStatus::UpComing && record->timeRemaining == -2) {
        record->timeRemaining = WithOffset(static_cast<double>(record->startTimeStamp) - Now());
    }
    return index;
}

std::shared_ptr<KV_League> KV_Leagues::GetLeague(const std::string& leagueId) const {
    if (leagueId.empty() || !leagueList) return nullptr;
    for (const auto& l : *leagueList)
        if (l->id == leagueId) return l;
    return nullptr;
}

const std::vector<std::shared_ptr<KV_League>>& KV_Leagues::RunningLeagues() {
    runningLeagues.clear();
    if (leagueList)
        for (const auto& l : *leagueList)
            if (l->Status() == KV_AsyncMultiplayer::KV_LeagueStatus::Started &&
                (!KV_ServerLayer::bUseRunningLeagues_KV || l->IsEndless()))
                runningLeagues.push_back(l);
    return runningLeagues;
}

void KV_Leagues::Update(double elapsed) {
    if (!leagueList) return;
    for (const auto& l : *leagueList) l->Update(elapsed);
}

void KV_Leagues::Clear() {
    if (leagueList)
        for (const auto& l : *leagueList) l->Clear();
    leagueList.reset();
    Ids.clear();
    runningLeagues.clear();
    count = 0;
}

KV_LeagueRewardData::KV_LeagueRewardData(std::shared_ptr<KV_League> l, std::shared_ptr<KV_GameScore> entry)
    : league(std::move(l)), you(std::move(entry)) {
    if (you) userName = you->userName;
}

void KV_LeagueRewardData::Clear() {
    userName.clear();
    if (league) league->Clear();
    league.reset();
    you.reset();
    bIsRewarded = false;
}

}  // namespace KV_Async
