/*
 * Chooses a league from a list, reads its reward content and custom settings, and answers
 * questions about prizes, milestones and scores. ProcessLeagueData stores the league, fills the
 * pop-up, prize, milestone and rule containers through PVPLeagueContent, and then builds
 * customConfigdata. Several lookups return pointers into those containers or into the league, so
 * they hold only until another league is processed. The progress through the milestones is kept in
 * PlayerPrefs, not in the object. Score requests go out through AsyncController, whose
 * currentleaguedata also supplies the text of the menu event.
 */
#include "pvp/PVPLeagueData.h"

#include "engagement/KVAEvent.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/rendering/Sprite.h"
#include "online/account/AsyncController.h"
#include "plugins/foundation/Util.h"
#include "pvp/KV_League.h"
#include "pvp/PVPLeagueContent.h"
#include "pvp/PVPRewardPictures.h"

namespace {
using Log = KVUtils::Diagnostics::Debug;
using json = nlohmann::json;

// Only the first reward config counts. The pointer refers into the league, and a null result is
// also what makes IsValidLeague reject it.
const json* FirstRewardContent(const KV_Async::KV_League* league) {
    if (!league || !league->rewardConfigs || league->rewardConfigs->empty()) return nullptr;
    const auto& first = league->rewardConfigs->front();
    if (!first) return nullptr;
    auto it = first->data.find("content");
    return it == first->data.end() ? nullptr : &it->second;
}

// Only items of type URL have a picture to fetch; null entries are passed over. A null logPrefix
// means fetching without a log line.
void FetchUrlPictures(const std::vector<std::shared_ptr<PVPRewardItem>>& items, const char* logPrefix) {
    for (const auto& item : items) {
        if (!item || item->ItemType() != PVPRewardType::URL) continue;
        if (logPrefix) Log::Log(logPrefix + item->ItemKey());
        item->FetchURLTexture(KV_AsyncMultiplayer::Instance());
    }
}

template <class E>
E ParsedSetting(const PVPLeagueData::League& league, const char* key, E fallback) {
    auto text = PVPLeagueData::GetCurrentSelectedLeagueCustomData(league, key);
    E value = fallback;
    // A missing or empty setting gives the fallback silently. A text that Parse refuses is logged
    // and gives the fallback too, because Parse leaves value untouched on failure.
    if (text && !text->empty() && !PVPLeagueCustomConfig::Parse(*text, value))
        Log::Log(std::string("PVPLeagueData: ") + key + " names no member: " + *text);
    return value;
}

}  // namespace

PVPLeagueData::PVPLeagueData(League league) {
    ProcessLeagueData(std::move(league));
}

// A global event ends the search, while a league open by victory points is read and the search
// goes on. With A by LIFE_TIME_VP, B global and C behind it, A is read first, B then takes its
// place and C is never looked at. With two leagues by victory points and no global event, the
// later one stays selected.
PVPLeagueData::PVPLeagueData(const std::vector<League>& leagues) {
    bool read = false;
    for (const auto& league : leagues) {
        if (!league || !IsValidLeague(league)) continue;
        if (IsGlobalEvent(league.get())) {
            ProcessLeagueData(league);
            read = true;
            break;
        }
        const auto eligibility = GetEligiblityType(league);
        if (eligibility && (*eligibility == "LIFE_TIME_VP" || *eligibility == "GLOBAL_EVENT_VP")) {
            ProcessLeagueData(league);
            read = true;
        }
    }
    isNeweleague = read;
}

void PVPLeagueData::ProcessLeagueData(League league) {
    // The league is stored before anything is read, since SetCustomDataconfig works from the
    // stored one.
    currentSelectedleague = std::move(league);
    const auto* l = currentSelectedleague.get();
    // A league without reward configs stays selected, but its custom settings are not read into
    // customConfigdata.
    if (!l || !l->rewardConfigs || l->rewardConfigs->empty()) return;
    if (const json* content = FirstRewardContent(l)) {
        auto object = PVPLeagueContent::Value(*content, "content");
        if (object && !object->is_object()) {
            Log::Log("PVPLeagueData: content is left out: not an object");
            object.reset();
        }
        if (object) {
            // Each section is assigned only after it was read in full, so a missing or unreadable
            // one leaves its container as it was and does not hold up the other sections.
            if (const json* v = PVPLeagueContent::Find(*object, "POPUP"))
                if (auto popup = PVPLeagueContent::Popup(*v)) {
                    eventStartPopUpdata = std::move(*popup);
                    Log::Log("eventStartPopUpdata:" + eventStartPopUpdata.Text);
                    FetchUrlPictures(eventStartPopUpdata.iconString, "eventStartPopUpdata.URL:");
                }
            if (const json* v = PVPLeagueContent::Find(*object, "PRIZES"))
                if (auto prizes = PVPLeagueContent::Prizes(*v)) prizeContainer = std::move(*prizes);
            if (const json* v = PVPLeagueContent::Find(*object, "MILESTONEREWARDS"))
                if (auto milestones = PVPLeagueContent::Milestones(*v))
                    milestoneContainer = std::move(*milestones);
            if (const json* v = PVPLeagueContent::Find(*object, "RULES"))
                if (auto rules = PVPLeagueContent::Rules(*v)) {
                    rulesContianer = std::move(*rules);
                    // Pop-up and rule pictures are requested as soon as the content is read; prize
                    // and milestone items are not fetched at this point.
                    for (const auto& rule : rulesContianer) FetchUrlPictures(rule.iconString, nullptr);
                }
        }
    }
    SetCustomDataconfig();
}

void PVPLeagueData::SetCustomDataconfig() {
    if (!currentSelectedleague) return;
    // Work starts from a fresh config and replaces the member as a whole at the end, so a setting
    // this league lacks falls back to its default and not to the value of the league before.
    PVPLeagueCustomConfig config;
    const auto& league = currentSelectedleague;
    config.EventType = ParsedSetting(league, "EventType", config.EventType);
    config.EligiblityType = ParsedSetting(league, "EligiblityType", config.EligiblityType);
    config.LeagueType = ParsedSetting(league, "LeagueType", config.LeagueType);
    if (auto key = GetCurrentSelectedLeagueCustomData("EligibilityKey")) config.EligibilityKey = *key;
    // Absent or empty settings keep the default silently; a text that is no whole number keeps it
    // with a log line.
    auto whole = [&](const char* key, int& out) {
        auto text = GetCurrentSelectedLeagueCustomData(key);
        if (!text || text->empty()) return;
        if (auto n = KVPlugins::Utilities::Util::TryConvertStringTo<int>(*text))
            out = *n;
        else
            Log::Log(std::string("PVPLeagueData: ") + key + " is not a whole number: " + *text);
    };
    whole("EligiblityCurrencyType", config.EligiblityCurrencyType);
    whole("EligibilityAmount", config.EligibilityAmount);
    whole("RewardExpiryTimeInDays", config.RewardExpiryTimeInDays);
    customConfigdata = config;
}

std::optional<std::string> PVPLeagueData::GetCurrentSelectedLeagueCustomData(const std::string& key) const {
    return GetCurrentSelectedLeagueCustomData(currentSelectedleague, key);
}

// Only the first custom config is consulted. The value comes back as text whatever its JSON type,
// so the number 5 gives "5", and none means the setting is absent, as opposed to an empty text.
std::optional<std::string> PVPLeagueData::GetCurrentSelectedLeagueCustomData(const League& league,
                                                                             const std::string& key) {
    if (!league || !league->customConfigs || league->customConfigs->empty()) return std::nullopt;
    const auto& first = league->customConfigs->front();
    if (!first) return std::nullopt;
    auto it = first->data.find(key);
    if (it == first->data.end()) return std::nullopt;
    return PVPLeagueContent::Text(it->second);
}

std::string PVPLeagueData::GetEventName() const {
    return currentSelectedleague ? currentSelectedleague->name : std::string();
}

EVENT_TYPE PVPLeagueData::GetEventType(const League& league) {
    return ParsedSetting(league, "EventType", EVENT_TYPE::GLOBAL_EVENT);
}

LEAGUE_TYPE PVPLeagueData::GetLeagueType(const League& league) {
    return ParsedSetting(league, "LeagueType", LEAGUE_TYPE::BRONZE_LEAGUE);
}

bool PVPLeagueData::IsValidLeague(const League& league) {
    return FirstRewardContent(league.get()) != nullptr;
}

// The setting is compared as written, and a league without one is not global here, whereas
// GetEventType answers GLOBAL_EVENT for that same league.
bool PVPLeagueData::IsGlobalEvent(const KV_Async::KV_League* league) {
    if (!league || !league->customConfigs || league->customConfigs->empty() ||
        !league->customConfigs->front())
        return false;
    const auto& data = league->customConfigs->front()->data;
    auto it = data.find("EventType");
    if (it == data.end()) return false;
    const std::string value = PVPLeagueContent::Text(it->second);
    Log::Log("**************EVENT TYPE :" + value);
    return value == "GLOBAL_EVENT";
}

std::optional<std::string> PVPLeagueData::GetEligiblityType(const League& league) {
    return GetCurrentSelectedLeagueCustomData(league, "EligiblityType");
}

// Both ends of a band belong to it. With bands 1 to 1 and 2 to 10, rank 10 gets the second and
// rank 11 gets null. Where bands overlap, the earlier one wins.
const PVPLeaguePrizeReward* PVPLeagueData::GetUserReward(int rank) const {
    for (const auto& band : prizeContainer)
        if (band.startRank <= rank && rank <= band.endRank) return &band;
    return nullptr;
}

const std::vector<std::shared_ptr<PVPRewardItem>>* PVPLeagueData::GetUserRewardItem(int rank) const {
    const auto* band = GetUserReward(rank);
    return band ? &band->RewardArray : nullptr;
}

// Gives one milestone per call, the first in list order that lies beyond the last given index and
// is within the points. With milestones 1, 2 and 3 at 100, 200 and 300 points, 350 points and last
// given index 1, the answer is 2. The same one is returned again until
// SetLastGivenMileStoneRewardVPindex moves the index on.
const PVPLeagueMilestoneReward* PVPLeagueData::GetUserMileStoneRewardItem(int victoryPoints) const {
    const int given = GetLastGivenMileStoneRewardVPindex();
    for (const auto& milestone : milestoneContainer)
        if (milestone.index > given && milestone.MileStoneVP <= victoryPoints) return &milestone;
    return nullptr;
}

// Reads the last entry instead of searching, so it is the maximum only when the list rises by
// points.
int PVPLeagueData::GetMaxMileStoneVP() const {
    return milestoneContainer.empty() ? 0 : milestoneContainer.back().MileStoneVP;
}

void PVPLeagueData::SetMileStoneRewardVP(int victoryPoints) {
    engine::PlayerPrefs::SetInt(GIVENMILESTONEREWARDVP, victoryPoints);
    engine::PlayerPrefs::Save();
}

int PVPLeagueData::GetMileStoneRewardVP() {
    return engine::PlayerPrefs::GetInt(GIVENMILESTONEREWARDVP, 0);
}

void PVPLeagueData::SetLastGivenMileStoneRewardVPindex(int index) {
    engine::PlayerPrefs::SetInt(GIVENMILESTONEREWARDVPindex, index);
    engine::PlayerPrefs::Save();
}

int PVPLeagueData::GetLastGivenMileStoneRewardVPindex() {
    // With nothing stored the index is 0, so a milestone needs an index of at least 1 to pass the
    // lookup.
    return engine::PlayerPrefs::GetInt(GIVENMILESTONEREWARDVPindex, 0);
}

// Reads the league's own text and not customConfigdata, where an absent setting would show as 0;
// here it gives the constant instead.
int PVPLeagueData::GetRewardExpiryTimeInDays() const {
    auto text = GetCurrentSelectedLeagueCustomData("RewardExpiryTimeInDays");
    if (!text) return RewardExpiryTimeInDaysconst;
    if (auto days = KVPlugins::Utilities::Util::TryConvertStringTo<int>(*text)) return *days;
    Log::Log("PVPLeagueData: RewardExpiryTimeInDays is not a whole number: " + *text);
    return RewardExpiryTimeInDaysconst;
}

const std::string* PVPLeagueData::FirstLeaderboardId() const {
    const auto* league = currentSelectedleague.get();
    if (!league || !league->leaderboardConfigs || league->leaderboardConfigs->empty()) return nullptr;
    const auto& board = league->leaderboardConfigs->front();
    return board ? &board->id : nullptr;
}

void PVPLeagueData::GetTopNearleaderboard(int topCount, int countAbove, int countBelow) const {
    const auto* board = FirstLeaderboardId();
    if (!board) return;
    // A board id is found only when a league is selected, so currentSelectedleague can be
    // dereferenced without a further test.
    AsyncController::layerCalls.GetNearByGameScores(*board, topCount, countAbove, countBelow,
                                                    currentSelectedleague->id);
}

void PVPLeagueData::GetMyScore() const {
    const auto* board = FirstLeaderboardId();
    if (!board) return;
    AsyncController::layerCalls.GetMyGameScore(*board, AsyncController::MilestoneTag);
}

engine::Sprite* PVPLeagueData::SetItemImages(PVPRewardItem& item) const {
    // Only catalogue items and currencies have pictures here; the rest go the way of an unknown type.
    if (item.ItemType() > PVPRewardType::Currency) {
        // The test relies on the order of the enum: a type with a value above Currency is logged
        // and gets the picture looked up for a consumable.
        Log::Log("Invalid Item Found : " + item.ItemKey());
        return PVPRewardPictures::Consumable(item.ItemKey());
    }
    return PVPRewardPictures::For(item, "UIIcons/WeaponsIcon/", "");
}

// The event is sent even when no league is current; Param_1 is then empty.
void PVPLeagueData::SendLeagueKVA(const std::string& panelName) {
    KVAEvent e;
    e.EventName = "Live_Event_Menu";
    e.Param_0 = panelName;
    e.Param_1 = GetKVAEventString();
    e.SendEvent();
}

// Works from the controller's current league data, not from a particular object. The parts are
// joined by underscores: event name, event label and, for league events only, the tier label.
std::string PVPLeagueData::GetKVAEventString() {
    const auto& data = AsyncController::Instance().currentleaguedata;
    if (!data || !data->currentSelectedleague) return {};
    const auto& config = data->customConfigdata;
    std::string text = data->GetEventName() + "_" + config.GetEventTypeName();
    if (config.EventType == EVENT_TYPE::LEAGUE_EVENT) text += "_" + config.GetLeagueTypeName();
    return text;
}
