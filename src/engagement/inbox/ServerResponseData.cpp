/*
 * Turns a reply text into rewards and back, and prepares the list for use. Parse accepts a reply
 * as a whole or not at all. GetServerRewards then filters and sorts the object's own list, so
 * later saves through ToJson carry the reduced, ordered list.
 */
#include "engagement/inbox/ServerResponseData.h"

#include <algorithm>
#include <cctype>

#include "core/foundations/TextHelpers.h"
#include "engagement/inbox/ReadMember.h"

namespace KVPlugins::InboxSystem {

bool ServerResponseData::IsSuccess() const {
    return TextHelpers::ToLower(status) == "ok";
}

void ServerResponseData::FilterOnlyActiveRewards() {
    std::vector<std::shared_ptr<Reward>> kept;
    for (auto& r : rewardsList) {
        // IsExpired itself flags an expired reward, and IsDeleted is then no longer asked.
        if (!r->IsExpired() && !r->IsDeleted()) {
            kept.push_back(r);
            continue;
        }
        r->RemoveRewardDataFromServerPref();
        r->RemoveTextureFromLocalStorage();
    }
    rewardsList = std::move(kept);
}

void ServerResponseData::SortRewadList() {
    if (rewardsList.empty() || sortByKey.empty()) return;
    const std::string key = TextHelpers::ToLower(sortByKey);
    // The lambda is generic because the stamps and the priority have different integer types. The
    // order is ascending: priorities 2, 1, 2 become 1, 2, 2, with the two equal ones still in
    // their earlier order.
    auto by = [this](auto field) {
        std::stable_sort(rewardsList.begin(), rewardsList.end(),
                         [field](const auto& a, const auto& b) { return (*a).*field < (*b).*field; });
    };
    if (key == "create_ts")
        by(&Reward::createdTimeStamp);
    else if (key == "expire_ts")
        by(&Reward::expiredTimeStamp);
    else if (key == "priority")
        by(&Reward::priority);
}

std::vector<std::shared_ptr<Reward>> ServerResponseData::GetServerRewards() {
    FilterOnlyActiveRewards();
    SortRewadList();
    // The returned vector is a copy, but its pointers share the Reward objects with this reply.
    return rewardsList;
}

// The capitalised keys are derived or repeated values that Parse does not read back.
nlohmann::json ServerResponseData::ToJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& r : rewardsList) list.push_back(r->ToJson());
    return {{"status", status},
            {"sortBy", sortByKey},
            {"rewardVersion", rewardVersion},
            {"serverTime", serverTime},
            {"rewardResponseList", std::move(list)},
            {"RewardVersion", rewardVersion},
            {"ServerTime", serverTime},
            {"IsSuccess", IsSuccess()}};
}

std::optional<ServerResponseData> ServerResponseData::Parse(const std::string& text) {
    try {
        const auto j = nlohmann::json::parse(text);
        if (!j.is_object()) return std::nullopt;
        ServerResponseData data;
        ReadMember(j, "status", data.status);
        ReadMember(j, "sortBy", data.sortByKey);
        ReadMember(j, "rewardVersion", data.rewardVersion);
        ReadMember(j, "serverTime", data.serverTime);
        if (auto it = j.find("rewardResponseList"); it != j.end() && !it->is_null()) {
            if (!it->is_array()) return std::nullopt;
            // FromJson throws on a malformed entry, so one bad reward discards the whole reply
            // instead of yielding a partial list.
            for (const auto& r : *it) data.rewardsList.push_back(Reward::FromJson(r));
        }
        return data;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace KVPlugins::InboxSystem
