/*
 * Fetches the reward inbox from a server, merges it with a local one and answers queries about
 * both. A refresh reads the saved response and posts a request; the reply handler updates
 * serverRewardsList and the clock, then reloads the local file and passes on the merged active
 * rewards. Both files are encrypted, and when the server gives nothing usable, the saved response
 * fills an empty list. The static methods share one instance, made on first use.
 */
#include "engagement/inbox/Inbox.h"

#include <chrono>

#include "engagement/inbox/ServerRequestData.h"
#include "engine/core/MonotonicClock.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "plugins/PluginsManager.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/DeviceInfoManager.h"
#include "plugins/foundation/KVRuntarManager.h"
#include "plugins/foundation/Util.h"
#include "plugins/services/CryptoUtil.h"
#include "plugins/services/NetworkUtil.h"
#include "plugins/services/ProjectManager.h"

namespace KVPlugins::InboxSystem {

using KVUtils::Diagnostics::Debug;
using Utilities::Util;

std::unique_ptr<Inbox> Inbox::s_instance;

namespace {
std::int64_t DeviceMillis() {
    return Util::GetMilliSeconds(
        std::chrono::time_point_cast<std::chrono::milliseconds>(engine::WallClock::UtcNow()));
}
/// Whole milliseconds since `start`: the span is truncated, not the two instants, so equal spans log alike.
std::int64_t MillisSince(engine::MonotonicClock::TimePoint start) {
    return static_cast<std::int64_t>(engine::MonotonicClock::MillisSince(start));
}
std::optional<std::string> Encrypted(const std::string& plain) {
    auto cipher = CryptoUtil::EncryptData(plain);
    // An empty cipher counts as failure too, so a caller does not replace its file with nothing.
    if (!cipher || cipher->empty()) return std::nullopt;
    return cipher;
}
}  // namespace

Inbox::Inbox() {
    const std::string folder = KVRuntarManager::GetKVPluginsDataFolderPath() + FOLDER;
    filePathServerResponse = folder + SERVER_RESPONSE_FILE;
    filePathLocalInbox = folder + LOCAL_INBOX_FILE;
}

Inbox& Inbox::Instance() {
    if (!s_instance) s_instance.reset(new Inbox());
    return *s_instance;
}

std::int64_t Inbox::GetCurrentTimeMills() {
    // Tests the pointer instead of calling Instance, so asking for the time does not create the
    // inbox. The device clock answers until the server clock gives a value above 0.
    if (s_instance) {
        const std::int64_t now = s_instance->serverTime.CurrentMilliSeconds();
        if (now > 0) return now;
    }
    return DeviceMillis();
}

// ---- the service ----

void Inbox::RefreshServerInboxData(RefreshCallback callback, bool shouldAssignImages,
                                   const std::string& language, std::int64_t currentTimeMillis) {
    // Set before the refresh starts, because the request reads its language from there.
    DeviceInfoManager::language = language;
    auto& inbox = Instance();
    // Kept in a member that the reply handler reads later, so the latest call decides for a reply
    // still under way.
    inbox.shouldAssignImages = shouldAssignImages;
    inbox.RefreshServerInbox(std::move(callback), currentTimeMillis);
}

ServerResponseData Inbox::ReadSavedResponse() const {
    const auto plain =
        CryptoUtil::DecryptDataFromFile(filePathServerResponse, "InboxSystem.ReadSavedResponse->>");
    // Here and after a failed parse the caller gets a default response, so a refresh goes on
    // without the file.
    if (!plain) return {};
    auto parsed = ServerResponseData::Parse(*plain);
    if (!parsed) {
        Debug::Log("InboxSystem.ReadSavedResponse->>Saved response is unreadable, ignoring it");
        return {};
    }
    return *parsed;
}

void Inbox::RefreshServerInbox(RefreshCallback callback, std::int64_t currentTimeMillis) {
    const auto start = engine::MonotonicClock::Now();
    Debug::Log("InboxSystem.RefreshServerInbox->>Start");
    auto saved = std::make_shared<ServerResponseData>(ReadSavedResponse());
    Debug::Log("InboxSystem.RefreshServerInbox->>Saved response read in (millis): " +
               std::to_string(MillisSince(start)));

    ServerRequestData request;
    request.deviceId = DeviceInfoManager::GetDeviceUniqueIdentifier();
    auto project = ProjectManager::GetInstance();
    if (project) request.gameId = project->GameId();
    request.version = DeviceInfoManager::GetBuildVersion();
    request.language = DeviceInfoManager::language;
    // Tells the server which reward version is already held; with none saved it is "0.0".
    request.rewardVersion = saved->rewardVersion.empty() ? "0.0" : saved->rewardVersion;
    const std::string url = project ? project->inboxSystemUrl : std::string();

    NetworkUtil::WebRequest_Post(
        url, request.ToJson().dump(), requestTimeoutSeconds,
        [this, saved, callback, currentTimeMillis, start](const std::optional<std::string>& body,
                                                          ResponseHeader) {
            // Comes first because it may set the server clock, which GetCurrentTimeMills then
            // prefers over the device's when the local inbox is refreshed.
            OnServerReply(body, *saved, currentTimeMillis);
            for (auto& r : serverRewardsList) r->DownloadImages(shouldAssignImages);
            // Gives the merged list of both inboxes, not only the local rewards.
            auto list = RefreshLocalInbox(GetCurrentTimeMills());
            if (callback) callback(list, true);
            Debug::Log("InboxSystem.RefreshServerInbox->>TimeTaken in Operation (millis): " +
                       std::to_string(MillisSince(start)));
        },
        "InboxSystem.RefreshServerInbox->>", "application/json");
}

void Inbox::OnServerReply(const std::optional<std::string>& body, const ServerResponseData& saved,
                          std::int64_t callerTime) {
    // Fills in from the saved response only while serverRewardsList is empty, so rewards from an
    // earlier refresh in this run stay.
    auto useSaved = [&] {
        if (!serverRewardsList.empty()) return;
        ServerResponseData copy = saved;
        serverRewardsList = copy.GetServerRewards();
    };
    if (!body || body->empty()) {
        Debug::Log("InboxSystem.RefreshServerInbox->>server response is null or empty");
        return useSaved();
    }
    const auto plain = CryptoUtil::DecryptData(*body);
    if (!plain) {
        Debug::Log("InboxSystem.RefreshServerInbox->>Unable to decrypt server response, Data: " + *body);
        return useSaved();
    }
    Debug::SaveServerResponse("Inbox_ServerResponse", *plain);
    auto reply = ServerResponseData::Parse(*plain);
    if (!reply) {
        Debug::Log("InboxSystem.RefreshServerInbox->>Unable to parse srever data: " + *plain);
        return useSaved();
    }
    // A reply whose time is below 1 takes the caller's: serverTime 0 with callerTime 5000 gives
    // 5000.
    const std::int64_t time = reply->serverTime < 1 ? callerTime : reply->serverTime;
    serverTime.UpdateIfAccepted(time);
    if (reply->IsSuccess()) {
        serverRewardsList = reply->GetServerRewards();
        // A new version is saved even when the reply carries no rewards.
        if (reply->rewardVersion != saved.rewardVersion) {
            Debug::Log("InboxSystem.RefreshServerInbox->>Saving server response as reward version changed");
            SaveServerInboxData(*reply);
        }
        // With an unchanged version, an empty reply leaves the file alone, so its rewards remain
        // for the fallback below and for later refreshes.
        if (!serverRewardsList.empty()) SaveServerInboxData(*reply);
    }
    // Covers a reply that is no success or that carries no rewards.
    useSaved();
}

void Inbox::SaveServerInboxData(const ServerResponseData& reply) {
    const std::string text = reply.ToJson().dump();
    const auto cipher = Encrypted(text);
    if (!cipher) return;
    const bool ok =
        Util::WriteFile(filePathServerResponse, *cipher, false, "InboxSystem.SaveServerInboxData->>");
    Debug::Log(std::string("InboxSystem.SaveServerInboxData->>Sved to file, result: ") +
               (ok ? "True" : "False"));
}

// ---- the local file ----

std::optional<Inbox::RewardList> Inbox::RefreshLocalInbox(std::int64_t currentTimeMillis) {
    const auto start = engine::MonotonicClock::Now();
    // A clock already set, for example by the server reply, is kept; otherwise a time below 1 is
    // replaced by the current time.
    if (!serverTime.IsInitialized())
        serverTime.SetServerTimeInMillis(currentTimeMillis < 1 ? GetCurrentTimeMills() : currentTimeMillis,
                                         false);
    // Stays unset when the file cannot be decrypted, parsed or read as an array, which leaves
    // localRewardList as it was in memory.
    std::optional<RewardList> saved;
    if (const auto plain =
            CryptoUtil::DecryptDataFromFile(filePathLocalInbox, "InboxSystem.RefreshLocalInbox->>")) {
        try {
            const auto j = nlohmann::json::parse(*plain);
            if (j.is_array()) {
                RewardList list;
                // The list moves to saved only after the loop, so an exception from one reward
                // drops the whole file instead of keeping part of it.
                for (const auto& r : j) list.push_back(Reward::FromJson(r));
                saved = std::move(list);
            }
        } catch (const std::exception& e) {
            Debug::Log(std::string("InboxSystem.RefreshLocalInbox->>Unreadable local inbox: ") + e.what());
        }
    }
    if (saved && !saved->empty()) {
        RewardList kept;
        for (auto& r : *saved) {
            // Expired or deleted rewards lose their stored image along with their place in the
            // list.
            if (!r->IsExpired() && !r->IsDeleted())
                kept.push_back(r);
            else
                r->RemoveTextureFromLocalStorage();
        }
        localRewardList = kept;
        SaveLocalInboxData(kept);
    }
    Debug::Log("InboxSystem.RefreshLocalInbox->>Time taken (millis): " + std::to_string(MillisSince(start)));
    return GetFinalInboxRewardList();
}

void Inbox::SaveLocalInboxData(const RewardList& list) {
    // An empty list is not written, so the file keeps its earlier rewards and they are filtered
    // again on the next read.
    if (list.empty()) {
        Debug::Log("InboxSystem.SaveLocalInboxData->>Unbale to save, local reward list is null or empty");
        return;
    }
    nlohmann::json j = nlohmann::json::array();
    for (const auto& r : list) j.push_back(r->ToJson());
    const std::string text = j.dump();
    Debug::SaveServerResponse("Inbox_LocalData", text);
    const auto cipher = Encrypted(text);
    if (!cipher) {
        Debug::Log("InboxSystem.SaveLocalInboxData->>Unbale to Encrypt, data: " + text);
        return;
    }
    const bool ok = Util::WriteFile(filePathLocalInbox, *cipher, false, "InboxSystem.SaveLocalInboxData->>");
    Debug::Log(std::string("InboxSystem.SaveLocalInboxData->>Saved to file, result: ") +
               (ok ? "True" : "False"));
}

// ---- the lists ----

std::optional<Inbox::RewardList> Inbox::GetFinalInboxRewardList() {
    // Two empty lists give nullopt, while rewards of which none is active give an empty list. With
    // 3 server rewards, 1 of them active, and 2 active local ones, the result holds 3, the
    // server's first.
    if (serverRewardsList.empty() && localRewardList.empty()) return std::nullopt;
    RewardList list;
    for (const auto* source : {&serverRewardsList, &localRewardList})
        for (const auto& r : *source)
            if (r->IsActive()) list.push_back(r);
    return list;
}

std::optional<Inbox::RewardList> Inbox::GetAllRewardList() {
    // Works from memory without reading a file, so before the first refresh it gives nullopt.
    return Instance().GetFinalInboxRewardList();
}

void Inbox::GetRewardList(const std::function<void(const std::optional<RewardList>&)>& callback) {
    if (callback) callback(GetAllRewardList());
}

int Inbox::GetNewRewardCount() {
    auto& inbox = Instance();
    // Sums over the full lists, so inactive rewards are asked as well, unlike in the merged list.
    int count = 0;
    for (const auto* source : {&inbox.serverRewardsList, &inbox.localRewardList})
        for (const auto& r : *source) count += r->GetRewardNewStatus();
    return count;
}

void Inbox::DestroyRewardListImages() {
    auto& inbox = Instance();
    // The rewards themselves stay in both lists.
    for (const auto* source : {&inbox.serverRewardsList, &inbox.localRewardList})
        for (const auto& r : *source) r->DestroyTextures();
    Debug::Log("InbosSystem.DestroyRewardListImages->>Successfully Deleted Reward Images from Reward List");
}

void Inbox::ResetForTests() {
    s_instance.reset();
}

namespace {
// Module state goes with the world, so every new world starts clean.
const engine::WorldHook kResetWithWorld(engine::World::Phase::Reset, [] { Inbox::ResetForTests(); });
}  // namespace

}  // namespace KVPlugins::InboxSystem

// Lets callers release the images through PluginsManager without including the inbox.
void PluginsManager::DestroyRewardListImages() {
    KVPlugins::InboxSystem::Inbox::DestroyRewardListImages();
}
