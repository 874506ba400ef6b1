/*
 * Turns the JSON of a league's reward content into pop-up, prize, milestone and rule structures.
 * The section readers unwrap their value with Value or Array, look up members with Find, and fill
 * a default-built structure through ReadWhole, ReadText and Items. A section that fails as a whole
 * comes back as none, while a bad field inside it only leaves that field at its default. No state
 * is kept between calls.
 */
#include "pvp/PVPLeagueContent.h"

#include <cmath>
#include <limits>

#include "core/foundations/TextHelpers.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/Util.h"

namespace {
using Log = KVUtils::Diagnostics::Debug;
using json = nlohmann::json;

void Skip(std::string_view what, const std::string& why) {
    Log::Log("PVPLeagueData: " + std::string(what) + " is left out: " + why);
}

// Names are matched in exact case first, then the text is tried as a number against the same
// table. A number that belongs to no listed type fails too, and out is written only on success.
bool ParseRewardType(const std::string& text, PVPRewardType& out) {
    static const std::vector<std::pair<std::string, PVPRewardType>> names{
        {"Weapon", PVPRewardType::Weapon},
        {"Vehicle", PVPRewardType::Vehicle},
        {"Consumable", PVPRewardType::Consumable},
        {"Currency", PVPRewardType::Currency},
        {"Energy", PVPRewardType::Energy},
        {"League", PVPRewardType::League},
        {"URL", PVPRewardType::URL}};
    for (const auto& [name, value] : names)
        if (name == text) {
            out = value;
            return true;
        }
    if (auto n = KVPlugins::Utilities::Util::TryConvertStringTo<int>(text))
        for (const auto& [name, value] : names)
            if (static_cast<int>(value) == *n) {
                out = value;
                return true;
            }
    return false;
}

}  // namespace

std::optional<json> PVPLeagueContent::Value(const json& value, std::string_view what) {
    if (!value.is_string()) return value;
    // With exceptions switched off, bad text gives a discarded value instead of throwing, so one
    // broken piece cannot stop the rest from being read.
    auto parsed = json::parse(value.get<std::string>(), nullptr, false);
    if (parsed.is_discarded()) {
        Skip(what, "not JSON");
        return std::nullopt;
    }
    // Only one layer of text is unwrapped. A text that holds another quoted text comes back as a
    // string, which the callers' object and list checks then turn away.
    return parsed;
}

// The pointer refers into object, so object must outlive it. Members are visited in sorted key
// order, so if both "TEXT" and "Text" are present, "TEXT" is found, as capitals sort first.
const json* PVPLeagueContent::Find(const json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (TextHelpers::EqualsIgnoreCase(it.key(), key)) return &it.value();
    return nullptr;
}

std::string PVPLeagueContent::Text(const json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::optional<int> PVPLeagueContent::Whole(const json& value, std::string_view what) {
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
            return static_cast<int>(n);
    } else if (value.is_number_float()) {
        const double d = value.get<double>();
        // The range is tested before the cast because converting a double that does not fit an int
        // is undefined. So 3.0 gives 3, while 3.5 falls through to the log line.
        if (std::isfinite(d) && d == std::trunc(d) && d >= std::numeric_limits<int>::min() &&
            d <= std::numeric_limits<int>::max())
            return static_cast<int>(d);
    } else if (value.is_string()) {
        if (auto n = KVPlugins::Utilities::Util::TryConvertStringTo<int>(value.get<std::string>())) return n;
    }
    Skip(what, "not a whole number: " + Text(value));
    return std::nullopt;
}

// An absent key is silent and an unreadable value is logged by Whole. In both cases out keeps its
// value, which is how the defaults of the structures survive.
void PVPLeagueContent::ReadWhole(const json& object, std::string_view key, int& out) {
    if (const json* v = Find(object, key))
        if (auto n = Whole(*v, key)) out = *n;
}

void PVPLeagueContent::ReadText(const json& object, std::string_view key, std::string& out) {
    if (const json* v = Find(object, key)) out = Text(*v);
}

// Failure gives an empty list rather than none, so unlike the section readers the caller cannot
// tell an unreadable list from an empty one.
std::vector<std::shared_ptr<PVPRewardItem>> PVPLeagueContent::Items(const json& value,
                                                                    std::string_view what) {
    std::vector<std::shared_ptr<PVPRewardItem>> items;
    auto list = Value(value, what);
    if (!list) return items;
    if (!list->is_array()) {
        Skip(what, "not a list");
        return items;
    }
    for (const auto& entry : *list) {
        if (!entry.is_object()) {
            Skip(what, "an item that is not an object");
            continue;
        }
        auto item = std::make_shared<PVPRewardItem>();
        if (const json* type = Find(entry, "ItemType")) {
            PVPRewardType parsed{};
            // An unknown type does not drop the item; it stays in the list with the type it was
            // built with.
            if (ParseRewardType(Text(*type), parsed))
                item->SetItemType(parsed);
            else
                Skip("ItemType", "names no reward type: " + Text(*type));
        }
        if (const json* key = Find(entry, "ItemKey")) item->SetItemKey(Text(*key));
        // Starting from the item's own count means that a missing or unreadable ItemCount writes
        // the default back unchanged.
        int count = item->ItemCount();
        ReadWhole(entry, "ItemCount", count);
        item->SetItemCount(count);
        items.push_back(std::move(item));
    }
    return items;
}

// The outer value, its "Array" member and each entry may all be JSON or text holding JSON, so
// Value is applied at three levels. None means the list could not be read; an empty vector means
// it was read and had no usable entries.
std::optional<std::vector<json>> PVPLeagueContent::Array(const json& value, std::string_view what) {
    auto outer = Value(value, what);
    if (!outer) return std::nullopt;
    const json* array = Find(*outer, "Array");
    if (!array) {
        Skip(what, "no Array");
        return std::nullopt;
    }
    // The array pointer refers into outer, which therefore has to stay alive until this copy is
    // made.
    auto list = Value(*array, what);
    if (!list) return std::nullopt;
    if (!list->is_array()) {
        Skip(what, "Array is not a list");
        return std::nullopt;
    }
    std::vector<json> entries;
    for (auto& entry : *list) {
        // An entry whose text does not parse was already logged by Value, so only a parsed value
        // of the wrong kind is logged below.
        if (auto object = Value(entry, what); object && object->is_object())
            entries.push_back(std::move(*object));
        else if (object)
            Skip(what, "an entry that is not an object");
    }
    return entries;
}

std::optional<PVPLeaguePopUpData> PVPLeagueContent::Popup(const json& value) {
    auto object = Value(value, "POPUP");
    if (!object) return std::nullopt;
    if (!object->is_object()) {
        Skip("POPUP", "not an object");
        return std::nullopt;
    }
    PVPLeaguePopUpData popup;
    ReadText(*object, "Text", popup.Text);
    if (const json* icons = Find(*object, "iconString")) popup.iconString = Items(*icons, "POPUP iconString");
    return popup;
}

// List order is kept, and PVPLeagueData::GetUserReward depends on it by taking the first band that
// fits a rank.
std::optional<std::vector<PVPLeaguePrizeReward>> PVPLeagueContent::Prizes(const json& value) {
    auto entries = Array(value, "PRIZES");
    if (!entries) return std::nullopt;
    std::vector<PVPLeaguePrizeReward> bands;
    for (const auto& e : *entries) {
        PVPLeaguePrizeReward band;
        ReadWhole(e, "index", band.index);
        ReadWhole(e, "startRank", band.startRank);
        ReadWhole(e, "endRank", band.endRank);
        ReadText(e, "rewardName", band.rewardName);
        if (const json* items = Find(e, "RewardArray"))
            band.RewardArray = Items(*items, "PRIZES RewardArray");
        bands.push_back(std::move(band));
    }
    return bands;
}

// The order matters here as well: the milestone lookup takes the first match and GetMaxMileStoneVP
// reads the last entry.
std::optional<std::vector<PVPLeagueMilestoneReward>> PVPLeagueContent::Milestones(const json& value) {
    auto entries = Array(value, "MILESTONEREWARDS");
    if (!entries) return std::nullopt;
    std::vector<PVPLeagueMilestoneReward> milestones;
    for (const auto& e : *entries) {
        PVPLeagueMilestoneReward milestone;
        ReadWhole(e, "index", milestone.index);
        ReadWhole(e, "MileStoneVP", milestone.MileStoneVP);
        ReadText(e, "rewardName", milestone.rewardName);
        if (const json* items = Find(e, "RewardArray"))
            milestone.RewardArray = Items(*items, "MILESTONEREWARDS RewardArray");
        milestones.push_back(std::move(milestone));
    }
    return milestones;
}

std::optional<std::vector<PVPLeagueRule>> PVPLeagueContent::Rules(const json& value) {
    auto entries = Array(value, "RULES");
    if (!entries) return std::nullopt;
    std::vector<PVPLeagueRule> rules;
    for (const auto& e : *entries) {
        PVPLeagueRule rule;
        ReadText(e, "titleText", rule.titleText);
        ReadText(e, "bodyText", rule.bodyText);
        if (const json* icons = Find(e, "iconString")) rule.iconString = Items(*icons, "RULES iconString");
        rules.push_back(std::move(rule));
    }
    return rules;
}
