/*
 * Decides whether a reward may be shown, keeps its flags in the preferences, and handles its
 * pictures and its JSON form. The time checks compare the reward's stamps in milliseconds with
 * Inbox::GetCurrentTimeMills. The collected, visited, new and deleted flags are written through
 * WriteFlag and read through ReadFlag, which agree on the key and on the words. An expiry check is
 * not a pure read: finding a reward expired writes a flag and deletes its stored pictures.
 */
#include "engagement/inbox/Reward.h"

#include <limits>
#include <stdexcept>
#include <type_traits>

#include "engagement/inbox/Inbox.h"
#include "engagement/inbox/ReadMember.h"
#include "plugins/foundation/Debug.h"
#include "plugins/images/KVImageUtil.h"
#include "plugins/services/KVPlayerPref.h"
#include "plugins/services/PluginsCloudPref.h"

namespace KVPlugins::InboxSystem {

using KVUtils::Diagnostics::Debug;
using Utilities::KVImageUtil;

namespace {
// Edits the caller's string in place and returns a copy. With "a[br]b" the match is at 1: the
// bracket becomes the newline, the three characters after it go, and "a\nb" remains. The search
// resumes behind the newline just written.
std::string WithLineBreaks(std::string& text) {
    for (std::size_t at = text.find("[br]"); at != std::string::npos; at = text.find("[br]", at + 1)) {
        text[at] = '\n';
        text.erase(at + 1, 3);
    }
    return text;
}

}  // namespace

bool Reward::IsActive() {
    const bool expired = IsExpired();
    const bool collected = IsRewardCollected();
    bool active = !expired && !collected;
    // The comparison is strict, so a service reward whose start equals the current millisecond is
    // not active yet. Local rewards skip this test.
    if (active && !isLocal) active = createdTimeStamp < Inbox::GetCurrentTimeMills();
    if (Debug::DebugLogEnabled())
        Debug::LogFormat(
            "Reward.IsActive->>id:{0}, created:{1}, expires:{2}, expired:{3}, collected:{4}, active:{5}",
            {rewardId, createdTimeStamp, expiredTimeStamp, expired, collected, active});
    return active;
}

bool Reward::IsExpired() {
    if (isLocal && expiredTimeStamp < 0) return false;
    const std::int64_t remaining = RemainingTime();
    Debug::Log("Reward.IsExpired->>id:" + std::to_string(rewardId) +
               ", remaining hours:" + std::to_string(remaining / 3600000.0));
    // Exactly 0 ms left still counts as live; -1 is the first expired value.
    if (remaining >= 0) return false;
    KVPlayerPref::SetBool(Key(KEY_SUFFIX_IS_EXPIRED), true);
    RemoveTextureFromLocalStorage();
    return true;
}

std::int64_t Reward::RemainingTime() const {
    // Saturates: a service can send any 64-bit end.
    std::int64_t remaining = 0;
    // A subtraction can overflow only when the two operands differ in sign, so the sign of the end
    // stamp tells the direction. The lowest 64-bit end minus a positive clock saturates at the
    // minimum and still reads as long expired, where a wrapped result would look like a distant
    // future.
    if (__builtin_sub_overflow(expiredTimeStamp, Inbox::GetCurrentTimeMills(), &remaining))
        return expiredTimeStamp < 0 ? std::numeric_limits<std::int64_t>::min()
                                    : std::numeric_limits<std::int64_t>::max();
    return remaining;
}

// Id 42 with the suffix "_isNew" is stored under "42_isNew". Local rewards stay out of the cloud
// even when mirroring is asked for.
void Reward::WriteFlag(const char* suffix, bool value, bool mirror) const {
    const std::string key = Key(suffix);
    const char* text = value ? "yes" : "no";
    KVPlayerPref::SetString(key, std::string(text));
    if (mirror && !isLocal) PluginsCloudPref::SetStringInCloud(key, text);
}

// A "yes" in either store wins: the cloud is asked only when the local value is something else, so
// a local "no" does not hide a cloud "yes". The fallback decides what a flag that was never
// written means.
bool Reward::ReadFlag(const char* suffix, const char* fallback, bool withCloud) const {
    const std::string key = Key(suffix);
    if (KVPlayerPref::GetString(key, std::string(fallback)).value_or(fallback) == "yes") return true;
    return withCloud && !isLocal && PluginsCloudPref::GetStringFromCloud(key) == "yes";
}

bool Reward::IsRewardCollected() const {
    return ReadFlag(KEY_SUFFIX_IS_COLLECTED, "no", true);
}
bool Reward::IsDeleted() const {
    return ReadFlag(KEY_SUFFIX_IS_DELETED, "no", true);
}
// A reward without a stored flag counts as new. The cloud is left out because SetNewReward does
// not mirror this flag.
bool Reward::GetRewardNewStatus() const {
    return ReadFlag(KEY_SUFFIX_IS_NEW, "yes", false);
}

void Reward::SetIsRewardCollected(bool value) {
    // Collecting implies visiting, and the visited setter in turn writes the opposite value to the
    // new flag, so this one call touches all three.
    SetIsRewardVisited(value);
    WriteFlag(KEY_SUFFIX_IS_COLLECTED, value, true);
    Debug::Log("key: " + Key(KEY_SUFFIX_IS_COLLECTED) + ", Setting value: " + (value ? "True" : "False"));
    DeleteReward();
    RemoveTextureFromLocalStorage();
}

void Reward::SetIsRewardVisited(bool value) {
    WriteFlag(KEY_SUFFIX_IS_VISITED, value, true);
    Debug::Log("key: " + Key(KEY_SUFFIX_IS_VISITED) + ", Setting value: " + (value ? "True" : "False"));
    SetNewReward(!value);
}

void Reward::SetNewReward(bool value) {
    WriteFlag(KEY_SUFFIX_IS_NEW, value, false);
}

void Reward::DeleteReward() {
    WriteFlag(KEY_SUFFIX_IS_DELETED, true, true);
}

void Reward::RemoveRewardDataFromServerPref() {
    Debug::Log("Reward.RemoveRewardDataFromServerPref->>id:" + std::to_string(rewardId));
    PluginsCloudPref::DeleteKeysContains(std::to_string(rewardId));
}

std::string Reward::RewardName() {
    return WithLineBreaks(rewardName);
}
std::string Reward::Description() {
    return WithLineBreaks(description);
}

void Reward::DownloadImages(bool shouldAssign) {
    // The loader's callback holds only a weak reference, so a pending load does not keep a dropped
    // reward alive. The reward must be owned by a shared_ptr, otherwise this reference is empty
    // and nothing is ever attached.
    std::weak_ptr<Reward> self = weak_from_this();
    for (const std::string& url : {rwdUrl, npc_icon_url}) {
        if (url.empty()) continue;
        // The address is captured by value because the loop's strings are temporary copies that
        // are gone when a later callback runs. It is compared with the fields again on arrival, to
        // choose the slot and to ignore a picture whose address has since changed.
        KVImageUtil::LoadFromUrl(url, [self, url, shouldAssign](std::shared_ptr<engine::Texture2D> texture) {
            auto reward = self.lock();
            if (!reward || !texture || !shouldAssign) return;
            if (url == reward->rwdUrl)
                reward->textureReward = std::move(texture);
            else if (url == reward->npc_icon_url)
                reward->textureNPCImage = std::move(texture);
        });
    }
}

void Reward::RemoveTextureFromLocalStorage() const {
    if (!rwdUrl.empty()) KVImageUtil::DeleteImage(rwdUrl);
    if (!npc_icon_url.empty()) KVImageUtil::DeleteImage(npc_icon_url);
}

void Reward::DestroyTextures() {
    textureReward.reset();
    textureNPCImage.reset();
}

nlohmann::json Reward::ToJson() const {
    // Taken once so that "IsExpired" and "RemainingTime" below describe the same instant. The
    // expiry rule is repeated there because calling IsExpired() would write a flag and delete
    // pictures while merely saving.
    const std::int64_t remaining = RemainingTime();
    return {{"rwd_id", rewardId},
            {"rwd_name", rewardName},
            {"rwd_data", rewardData},
            {"description", description},
            {"rwd_img_url", rwdUrl},
            {"rwd_img", rwdImgName},
            {"npc", npc_name},
            {"npc_icon_url", npc_icon_url},
            {"rwd_icon", npc_icon},
            {"create_ts", createdTimeStamp},
            {"expire_ts", expiredTimeStamp},
            {"priority", priority},
            {"isLocal", isLocal},
            {"uniqueIdForDev", uniqueIdForDev},
            {"IsExpired", !(isLocal && expiredTimeStamp < 0) && remaining < 0},
            {"RewardId", rewardId},
            {"RewardName", rewardName},
            {"RewardData", rewardData},
            {"Description", description},
            {"NpcName", npc_name},
            {"Priority", priority},
            {"RemainingTime", remaining},
            {"IsLocal", isLocal},
            {"CreatedTimeStamp", createdTimeStamp},
            {"ExpiredTimeStamp", expiredTimeStamp}};
}

std::shared_ptr<Reward> Reward::FromJson(const nlohmann::json& j) {
    auto r = std::make_shared<Reward>();
    // ReadMember finds nothing in a value that is not an object, so without this check such an
    // entry would pass as a reward with default fields.
    if (!j.is_object()) throw std::invalid_argument("a reward is not an object");
    ReadMember(j, "rwd_id", r->rewardId);
    ReadMember(j, "rwd_name", r->rewardName);
    ReadMember(j, "rwd_data", r->rewardData);
    ReadMember(j, "description", r->description);
    ReadMember(j, "rwd_img_url", r->rwdUrl);
    ReadMember(j, "rwd_img", r->rwdImgName);
    ReadMember(j, "npc", r->npc_name);
    ReadMember(j, "npc_icon_url", r->npc_icon_url);
    ReadMember(j, "rwd_icon", r->npc_icon);
    ReadMember(j, "create_ts", r->createdTimeStamp);
    // A missing end keeps the default 0, which lies before any present-day clock, so such a reward
    // is expired at its first check.
    ReadMember(j, "expire_ts", r->expiredTimeStamp);
    ReadMember(j, "priority", r->priority);
    ReadMember(j, "isLocal", r->isLocal);
    ReadMember(j, "uniqueIdForDev", r->uniqueIdForDev);
    return r;
}

}  // namespace KVPlugins::InboxSystem
