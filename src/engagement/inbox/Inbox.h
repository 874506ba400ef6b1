#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engagement/inbox/Reward.h"
#include "engagement/inbox/ServerResponseData.h"
#include "plugins/internet/Timer.h"

namespace KVPlugins::InboxSystem {

/// The client of the inbox service: asks for the current rewards, keeps the last usable reply enciphered
/// on disk, drops expired, deleted and collected rewards, sorts as the service says and loads the
/// pictures. Rewards of a local file join the list. Main thread only.
class Inbox {
public:
    using RewardList = std::vector<std::shared_ptr<Reward>>;
    using RefreshCallback = std::function<void(const std::optional<RewardList>&, bool)>;

    static constexpr const char* FOLDER = "/InboxSystem/";
    static constexpr const char* SERVER_RESPONSE_FILE = "ServerInboxResponse.kv";
    static constexpr const char* LOCAL_INBOX_FILE = "LocalDeveloperRelatedData.kv";
    /// The request's time-out; a setting so that a test can wait less.
    static inline int requestTimeoutSeconds = 20;

    Internet::Timer serverTime;
    std::string filePathServerResponse;
    std::string filePathLocalInbox;
    RewardList serverRewardsList;
    RewardList localRewardList;
    bool shouldAssignImages = false;

    static Inbox& Instance();

    /// Refreshes from the service; the callback always gets true, also when the service failed.
    static void RefreshServerInboxData(RefreshCallback callback, bool shouldAssignImages,
                                       const std::string& language, std::int64_t currentTimeMillis);
    /// The server rewards then the local ones, active only; nothing when both lists are empty.
    static std::optional<RewardList> GetAllRewardList();
    static void GetRewardList(const std::function<void(const std::optional<RewardList>&)>& callback);
    static int GetNewRewardCount();
    static void DestroyRewardListImages();
    static std::int64_t GetCurrentTimeMills();

    /// Reads the saved reply; an absent or unreadable file gives an empty reply.
    ServerResponseData ReadSavedResponse() const;
    std::optional<RewardList> RefreshLocalInbox(std::int64_t currentTimeMillis);

    static void ResetForTests();

private:
    Inbox();
    void RefreshServerInbox(RefreshCallback callback, std::int64_t currentTimeMillis);
    void OnServerReply(const std::optional<std::string>& body, const ServerResponseData& saved,
                       std::int64_t callerTime);
    void SaveServerInboxData(const ServerResponseData& reply);
    void SaveLocalInboxData(const RewardList& list);
    std::optional<RewardList> GetFinalInboxRewardList();

    static std::unique_ptr<Inbox> s_instance;
};

}  // namespace KVPlugins::InboxSystem
