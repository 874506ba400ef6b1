#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/rendering/Texture2D.h"

namespace KVPlugins::InboxSystem {

/// One inbox message or gift, from the service or the local file, with its per-reward flags ("yes"/"no"
/// in the plug-ins' store, keyed by the id; for service rewards the collected, visited and deleted flags are
/// mirrored in the cloud-backed preferences).
class Reward : public std::enable_shared_from_this<Reward> {
public:
    static constexpr const char* KEY_SUFFIX_IS_COLLECTED = "_isCollected";
    static constexpr const char* KEY_SUFFIX_IS_VISITED = "_isVisited";
    static constexpr const char* KEY_SUFFIX_IS_NEW = "_isNew";
    static constexpr const char* KEY_SUFFIX_IS_DELETED = "_isDeleted";
    static constexpr const char* KEY_SUFFIX_IS_EXPIRED = "_isExpired";

    std::int64_t rewardId = 0;
    std::string rewardName;
    std::string rewardData;
    std::string description;
    std::string rwdUrl;
    std::string rwdImgName;
    std::string npc_name;
    std::string npc_icon_url;
    std::string npc_icon;
    std::int64_t createdTimeStamp = 0;
    std::int64_t expiredTimeStamp = 0;
    std::int32_t priority = 0;
    bool isLocal = false;
    std::string uniqueIdForDev;

    std::shared_ptr<engine::Texture2D> textureReward;
    std::shared_ptr<engine::Texture2D> textureNPCImage;

    /// Not expired, not collected and, for a service reward, already started.
    bool IsActive();
    /// A local reward with a negative end never expires; an expired one is flagged and loses its pictures.
    bool IsExpired();
    std::int64_t RemainingTime() const;

    bool IsRewardCollected() const;
    bool IsDeleted() const;
    bool GetRewardNewStatus() const;
    void SetIsRewardCollected(bool value);
    void SetIsRewardVisited(bool value);
    void SetNewReward(bool value);
    void DeleteReward();
    void RemoveRewardDataFromServerPref();

    /// The texts with "[br]" as line breaks (the stored field is changed too).
    std::string RewardName();
    std::string Description();
    const std::string& RewardData() const { return rewardData; }
    const std::string& NpcName() const { return npc_name; }
    std::int64_t RewardId() const { return rewardId; }
    std::int32_t Priority() const { return priority; }
    bool IsLocal() const { return isLocal; }
    std::int64_t CreatedTimeStamp() const { return createdTimeStamp; }
    std::int64_t ExpiredTimeStamp() const { return expiredTimeStamp; }

    /// Loads both pictures; an arriving one is attached only while the reward is still held.
    void DownloadImages(bool shouldAssign);
    void RemoveTextureFromLocalStorage() const;
    void DestroyTextures();

    /// The reward's JSON object, with the read-only values the saved file carries beside the fields.
    nlohmann::json ToJson() const;
    /// Throws on a member of the wrong type.
    static std::shared_ptr<Reward> FromJson(const nlohmann::json& j);

private:
    std::string Key(const char* suffix) const { return std::to_string(rewardId) + suffix; }
    /// A flag written "yes" or "no", mirrored for service rewards when asked.
    void WriteFlag(const char* suffix, bool value, bool mirror) const;
    bool ReadFlag(const char* suffix, const char* fallback, bool withCloud) const;
};

}  // namespace KVPlugins::InboxSystem
