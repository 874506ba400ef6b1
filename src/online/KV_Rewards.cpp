/*
 * Reads rewards from JSON, keeps them in a list created on first use, tracks which are expired or
 * claimed, and writes them back as JSON with a fixed member order. A reward reads its nested data
 * through that data's own reader. The list methods check the index first and then work on the
 * shared reward objects, so a claim or expiry mark shows to every holder of the same reward.
 */
#include "online/KV_Rewards.h"

#include <nlohmann/json.hpp>

#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_Reward.h"
#include "online/KV_RewardData.h"
#include "online/KV_Text.h"

namespace KV_Async {

// Gives null for empty text, broken JSON or a top level that is not an object. Parsing runs with
// exceptions off, so a syntax error yields a discarded value, which fails the object test.
std::shared_ptr<KV_RewardData> KV_RewardData::Create(const std::string& json) {
    if (json.empty()) return nullptr;
    auto j = nlohmann::ordered_json::parse(json, nullptr, false);
    if (!j.is_object()) return nullptr;
    auto d = std::make_shared<KV_RewardData>();
    // The number is read as a double and cut toward zero, so 12.9 becomes 12; a missing or
    // non-numeric member leaves 0.
    if (auto it = j.find("expireOn"); it != j.end() && it->is_number())
        d->expireOn = KV_Text::ToInt64(it->get<double>());
    if (auto it = j.find("customData"); it != j.end()) d->customData = *it;
    return d;
}

nlohmann::ordered_json KV_RewardData::ToJsonObject() const {
    nlohmann::ordered_json j;
    j["type"] = type;
    j["expireOn"] = expireOn;
    j["customData"] = customData;
    return j;
}

bool KV_Reward::IsExpired(std::int64_t now) {
    // The comparison is strict: with expireOn 100 the reward is still valid at 100 and expired at
    // 101. An expireOn of 0 counts as expired at any time. Without reward data the stored flag
    // stands.
    if (rewardData) bExpired = rewardData->expireOn < now || rewardData->expireOn == 0;
    return bExpired;
}

std::shared_ptr<KV_Reward> KV_Reward::Create(const std::string& json) {
    if (json.empty()) return nullptr;
    auto j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object()) return nullptr;
    auto r = std::make_shared<KV_Reward>();
    // Copies a member only when it is present and a string, so the field otherwise keeps its
    // default.
    auto text = [&](const char* key, std::string& out) {
        if (auto it = j.find(key); it != j.end() && it->is_string()) out = it->get<std::string>();
    };
    text("id", r->id);
    text("userName", r->userName);
    text("gameType", r->gameType);
    text("name", r->name);
    if (auto it = j.find("points"); it != j.end() && it->is_number()) r->points = it->get<double>();
    if (auto it = j.find("bExpired"); it != j.end() && it->is_boolean()) r->bExpired = it->get<bool>();
    if (auto it = j.find("bClaimed"); it != j.end() && it->is_boolean()) r->bClaimed = it->get<bool>();
    if (auto it = j.find("rewardData"); it != j.end() && it->is_object())
        r->rewardData = KV_RewardData::Create(it->dump());
    return r;
}

std::string KV_Reward::ToJson() {
    // Writing can change the reward: missing data is created and kept, so the JSON holds an object
    // under "rewardData".
    if (!rewardData) rewardData = std::make_shared<KV_RewardData>();
    nlohmann::ordered_json j;
    j["type"] = type;
    j["id"] = id;
    j["userName"] = userName;
    j["gameType"] = gameType;
    j["name"] = name;
    j["points"] = points;
    j["rewardData"] = rewardData->ToJsonObject();
    j["bExpired"] = bExpired;
    j["bClaimed"] = bClaimed;
    j["IsValid"] = IsValid();
    return j.dump();
}

void KV_Rewards::AddReward(const std::shared_ptr<KV_Reward>& reward) {
    // Null is turned away because the methods that walk the list dereference its elements without
    // a test.
    if (!reward) return;
    if (!rewardList) rewardList = std::make_shared<std::vector<std::shared_ptr<KV_Reward>>>();
    rewardList->push_back(reward);
    count = static_cast<std::int32_t>(rewardList->size());
}

KV_Rewards::Collected KV_Rewards::CollectReward(int index) {
    if (!Inside(index)) return std::string();
    const auto now = KV_AsyncMultiplayer::TimeInSecondsNow();
    auto& r = (*rewardList)[static_cast<std::size_t>(index)];
    if (r->rewardData) r->bExpired = r->rewardData->expireOn < now;
    // A reward pays out once and only with points above 0. The claim is marked before returning,
    // so a second call on the same index gives the empty text.
    if (!r->bClaimed && r->points > 0) {
        r->bClaimed = true;
        return r->rewardData;
    }
    return std::string();
}

void KV_Rewards::CheckForExpiry(std::int64_t now) {
    if (!rewardList) return;
    for (const auto& r : *rewardList) r->IsExpired(now);
}

bool KV_Rewards::IsExpired(int index, std::int64_t now) {
    if (!Inside(index)) return false;
    return (*rewardList)[static_cast<std::size_t>(index)]->IsExpired(now);
}

std::shared_ptr<KV_Reward> KV_Rewards::GetReward(int index) const {
    return Inside(index) ? (*rewardList)[static_cast<std::size_t>(index)] : nullptr;
}

void KV_Rewards::Clear() {
    // Emptying the vector before letting go of it also empties it for others who share the
    // pointer.
    if (rewardList) rewardList->clear();
    rewardList.reset();
    count = 0;
}

std::string KV_Rewards::ToJson() {
    count = rewardList ? static_cast<std::int32_t>(rewardList->size()) : 0;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // Each reward's text is parsed again so that it nests as an object instead of a quoted string;
    // the ordered type keeps its member order.
    if (rewardList)
        for (const auto& r : *rewardList) list.push_back(nlohmann::ordered_json::parse(r->ToJson()));
    nlohmann::ordered_json j;
    j["type"] = type;
    j["id"] = id;
    j["userName"] = userName;
    j["updatedOn"] = updatedOn;
    j["count"] = count;
    j["rewardList"] = list;
    return j.dump();
}

}  // namespace KV_Async
