/*
 * Runs the inbox against a local service, from the request through filtering, sorting and saving
 * to the flags that a claim leaves behind. A test hands the service a reply, Refresh asks for the
 * rewards and runs frames until the callback comes, and SavedPlain shows what went to disk. The
 * clock stands still at kNow, and the rewards' start and end times are counted from it. A reward's
 * flags are stored in KVPlayerPref under its id, and some are mirrored in a cloud store.
 * RestartGame separates what was only in memory from what was saved.
 */
#include <chrono>
#include <filesystem>

#include "ServiceFake.h"
#include "engagement/inbox/Inbox.h"
#include "engine/core/WallClock.h"
#include "plugins/PictureServer.h"
#include "plugins/PluginsManager.h"
#include "plugins/PluginsTest.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/KVRuntarManager.h"
#include "plugins/foundation/Util.h"
#include "plugins/services/CryptoUtil.h"
#include "plugins/services/KVPlayerPref.h"
#include "plugins/services/PluginsCloudPref.h"
#include "plugins/services/ProjectManager.h"

using namespace KVPlugins::InboxSystem;
using KVPlugins::CryptoUtil;
using KVPlugins::KVPlayerPref;
using Json = nlohmann::json;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Has no behaviour of its own; KVRuntarManager is initialized with a component, and this is the
// one it gets.
class InboxHost : public engine::Behaviour {};
ENGINE_COMPONENT(InboxHost) {}

/// A cloud store that keeps what it is handed, for the mirror of the flags.
class MemoryCloudPref : public KVPlugins::PluginsCloudPref {
public:
    explicit MemoryCloudPref(std::string file) { path = std::move(file); }
    std::map<std::string, std::string> synced;

protected:
    // Replaces the earlier copy as a whole and does not merge, so a flag dropped from the store
    // also disappears from synced. The checks with count() rely on that.
    void SyncDataWithCloudPref(const std::map<std::string, std::string>& v) override { synced = v; }
};

constexpr std::int64_t kNow = 1773144000000;  // 2026-03-10 12:00 UTC
constexpr std::int64_t kHour = 3600000;

// With the defaults a reward began an hour ago and ends in 24 hours, so it is on show unless a
// test changes one of the times. All times are in milliseconds, like kNow.
Json RewardJson(std::int64_t id, int priority = 0, std::int64_t created = kNow - kHour,
                std::int64_t expires = kNow + 24 * kHour) {
    return {{"rwd_id", id},
            {"rwd_name", "Gift " + std::to_string(id)},
            {"rwd_data", "{\"premium\":5}"},
            {"priority", priority},
            {"create_ts", created},
            {"expire_ts", expires}};
}

// Builds the reply in plain form. The version matters beyond this reply: the inbox saves it and
// sends it with later requests.
Json Reply(const std::string& status, Json rewards, const std::string& version = "1.0",
           const std::string& sortBy = "priority") {
    return {{"status", status},
            {"sortBy", sortBy},
            {"rewardVersion", version},
            {"serverTime", kNow},
            {"rewardResponseList", std::move(rewards)}};
}

class InboxTest : public pluginstest::PluginsTest {
protected:
    void SetUp() override {
        PluginsTest::SetUp();
        CryptoUtil::SetBuiltInKeyAndIV("0123456789abcdef0123456789abcdef", "abcdef9876543210");
        // Start and end times are compared with the present, so a running clock would let rewards
        // expire as real time passes.
        engine::WallClock::Freeze(engine::WallClock::TimePoint(std::chrono::milliseconds(kNow)));
        WriteContent(
            "Resources/ZivorivEvedaData/kv_plugins_config_info/kv_game_info.json",
            R"({"platform":1,"gameIdAndroid":"hovren-android","inboxSystemUrl":")" + service.url() + "\"}");
        // Started last, when the key, the clock and the service's address are in place.
        StartHost();
    }
    // A restarted game needs a host of its own, just as the first start got one in SetUp.
    void OnGameStart() override {
        PluginsTest::OnGameStart();
        StartHost();
    }
    static void StartHost() {
        KVPlugins::KVRuntarManager::Initialize(engine::GameObject::Create("Host")->AddComponent<InboxHost>());
    }
    void TearDown() override {
        service.Release();
        // The time-out, the cloud store and the clock are static and outlive the fixture. One test
        // lowers the time-out to a second, which would otherwise carry over into the tests after
        // it.
        Inbox::requestTimeoutSeconds = 20;
        KVPlugins::PluginsCloudPref::instance.reset();
        engine::WallClock::UseSystem();
        PluginsTest::TearDown();
    }
    /// One refresh as the game's inbox system asks for it; the ids of the final list.
    std::vector<std::int64_t> Refresh() {
        // Counts the calls, because the wait below ends at the first one and the answer must come
        // exactly once.
        int calls = 0;
        std::optional<Inbox::RewardList> got;
        Inbox::RefreshServerInboxData(
            [&](const std::optional<Inbox::RewardList>& list, bool ok) {
                ++calls;
                // True is expected even after a bad reply: the inbox then answers with the rewards
                // it has saved, not with a failure.
                EXPECT_TRUE(ok);
                got = list;
            },
            true, "English", kNow);
        EXPECT_TRUE(FramesUntil([&] { return calls > 0; }));
        EXPECT_EQ(calls, 1);
        std::vector<std::int64_t> ids;
        // No list and a list without rewards both come out as no ids.
        if (got)
            for (auto& r : *got) ids.push_back(r->RewardId());
        return ids;
    }
    // Deciphers the saved file with the key from SetUp, which shows what a later start would find.
    std::string SavedPlain() {
        return CryptoUtil::DecryptDataFromFile(Inbox::Instance().filePathServerResponse, "").value_or("");
    }

    // Built with the fixture object and so before SetUp runs, which needs its address for the game
    // info.
    engagementtest::ServiceFake service{"/inbox/"};
};

using Ids = std::vector<std::int64_t>;

TEST_F(InboxTest, ASuccessReplyIsFilteredSortedAndSaved) {
    Json rewards = Json::array({RewardJson(1, 3), RewardJson(2, 1), RewardJson(3, 0, kNow + kHour),
                                RewardJson(4, 0, kNow - kHour, -1), RewardJson(5, 1)});
    // The capitals in OK and PRIORITY are deliberate input: status and sort key are matched
    // without regard to case. Lower priorities come first, so 2 and 5 with priority 1 stand before
    // 1 with priority 3.
    service.Reply(Reply("OK", rewards, "1.0", "PRIORITY"));
    // Not yet started (3) and a service reward with a negative end (4) are left out; equal priorities keep
    // the service's order.
    EXPECT_EQ(Refresh(), (Ids{2, 5, 1}));

    const auto requests = service.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const Json sent = Json::parse(requests[0]);
    // Nothing has been saved yet, and the request says so with version 0.0.
    EXPECT_EQ(sent["rewardVersion"], "0.0");
    EXPECT_EQ(sent["game_id"], "hovren-android");
    EXPECT_EQ(sent["lan"], "English");
    EXPECT_TRUE(sent.contains("unique_id"));
    EXPECT_EQ(service.ContentTypes()[0].rfind("application/json", 0), 0u);
    // Leaving reward 4 out is also recorded in its flags, not just in the list.
    EXPECT_TRUE(KVPlayerPref::GetBool("4_isExpired"));

    const Json saved = Json::parse(SavedPlain());
    EXPECT_EQ(saved["rewardVersion"], "1.0");
    // Five rewards were sent; the expired reward 4 is the one missing from the file.
    EXPECT_EQ(saved["rewardResponseList"].size(), 4u);  // the one not yet started is kept for later

    // The next start sends the saved version.
    RestartGame();
    service.Reply(Reply("ok", rewards, "1.0"));
    Refresh();
    EXPECT_EQ(Json::parse(service.Requests().back())["rewardVersion"], "1.0");
}

TEST_F(InboxTest, TheSortKeyDecidesTheOrder) {
    struct Case {
        const char* sortBy;
        Ids expected;
    };
    // Each key sorts upwards. By create_ts the starts lie 3, 2 and 1 hours back, which gives 3, 1,
    // 2; by expire_ts the ends lie 2, 5 and 9 hours ahead, which gives 2, 3, 1. A key the inbox
    // doesn't know, such as name, keeps the service's order.
    const Case cases[] = {{"create_ts", {3, 1, 2}},
                          {"EXPIRE_TS", {2, 3, 1}},
                          {"Priority", {2, 1, 3}},
                          {"name", {1, 2, 3}},
                          {"", {1, 2, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sortBy);
        RestartGame();
        // The restart clears the memory and this clears the disk. Otherwise a row would begin with
        // the list that the row before it saved under the same ids.
        fs::remove_all(pluginsDir() + "/InboxSystem");
        Json rewards = Json::array({RewardJson(1, 2, kNow - 2 * kHour, kNow + 9 * kHour),
                                    RewardJson(2, 1, kNow - kHour, kNow + 2 * kHour),
                                    RewardJson(3, 3, kNow - 3 * kHour, kNow + 5 * kHour)});
        service.Reply(Reply("ok", rewards, "1.0", c.sortBy));
        EXPECT_EQ(Refresh(), c.expected);
    }
}

TEST_F(InboxTest, ABadReplyKeepsTheSavedRewards) {
    service.Reply(Reply("ok", Json::array({RewardJson(1), RewardJson(2, 1)})));
    ASSERT_EQ(Refresh(), (Ids{1, 2}));
    // Lowered only after the good reply has come in, so that just the bad replies run under the
    // short limit and the held one ends soon.
    Inbox::requestTimeoutSeconds = 1;
    struct Case {
        const char* name;
        std::string body;
        // Keeps the reply back, so that the request ends by its time-out.
        bool hold = false;
    };
    // The rows fail at different stages: deciphering, parsing, member types, status and time. The
    // row with the unknown status is well formed and offers reward 9 under version 2.0, so the
    // unchanged ids and version show that nothing is taken over before the status is accepted.
    const Case cases[] = {
        {"empty", ""},
        {"not enciphered", "{\"status\":\"ok\"}"},
        {"not JSON", *CryptoUtil::EncryptData(std::string("not json"))},
        {"wrong member type",
         engagementtest::ServiceFake::Cipher({{"status", "ok"}, {"rewardResponseList", 7}})},
        {"unknown status",
         engagementtest::ServiceFake::Cipher(Reply("maintenance", Json::array({RewardJson(9)}), "2.0"))},
        {"time-out", "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With the memory gone, rewards 1 and 2 can come only from the saved file.
        RestartGame();
        service.Raw(c.body, c.hold);
        EXPECT_EQ(Refresh(), (Ids{1, 2}));
        EXPECT_EQ(Json::parse(SavedPlain())["rewardVersion"], "1.0");
    }
}

TEST_F(InboxTest, AnEmptySuccessListKeepsTheSavedRewardsAndSavesOnlyOnAChange) {
    service.Reply(Reply("ok", Json::array({RewardJson(1), RewardJson(2, 1)}), "1.0"));
    Refresh();
    EXPECT_EQ(CountLogged("Sved to file"), 2);  // a new version, and a list to keep
    service.Reply(Reply("ok", Json::array({RewardJson(1), RewardJson(2, 1)}), "1.0"));
    Refresh();
    // The version is the same this time, so only the list is written: 2 + 1 = 3.
    EXPECT_EQ(CountLogged("Sved to file"), 3);
    service.Reply(Reply("ok", Json::array(), "1.0"));
    EXPECT_EQ(Refresh(), (Ids{1, 2}));
    // With neither a new version nor a list to keep, nothing is written and the count stays at 3.
    EXPECT_EQ(CountLogged("Sved to file"), 3);
    EXPECT_EQ(Json::parse(SavedPlain())["rewardResponseList"].size(), 2u);
}

TEST_F(InboxTest, AClaimWritesItsFlagsWithTheCloudMirrorAndNeverComesBack) {
    auto cloud = std::make_shared<MemoryCloudPref>(dataDir() + "/cloud.bin");
    // Installed before the refresh and the claim, so that it receives the flags they write.
    KVPlugins::PluginsCloudPref::instance = cloud;
    service.Reply(Reply("ok", Json::array({RewardJson(1), RewardJson(2, 1)})));
    ASSERT_EQ(Refresh(), (Ids{1, 2}));
    EXPECT_EQ(Inbox::GetNewRewardCount(), 2);
    auto list = Inbox::GetAllRewardList();
    (*list)[0]->SetIsRewardCollected(true);
    // The one setter call writes all four flags: a collected reward also counts as visited, no
    // longer new, and deleted.
    EXPECT_EQ(KVPlayerPref::GetString("1_isCollected"), "yes");
    EXPECT_EQ(KVPlayerPref::GetString("1_isVisited"), "yes");
    EXPECT_EQ(KVPlayerPref::GetString("1_isNew"), "no");
    EXPECT_EQ(KVPlayerPref::GetString("1_isDeleted"), "yes");
    EXPECT_EQ(cloud->synced["1_isCollected"], "yes");
    EXPECT_EQ(cloud->synced["1_isDeleted"], "yes");
    // Only part of the flags is mirrored; whether a reward is new stays on this device.
    EXPECT_EQ(cloud->synced.count("1_isNew"), 0u);
    EXPECT_EQ(Inbox::GetNewRewardCount(), 1);
    // The claimed reward leaves the list at once, without another refresh.
    EXPECT_EQ(Inbox::GetAllRewardList()->size(), 1u);

    // The service keeps sending it: the deleted flag drops it, and its cloud flags go with it.
    service.Reply(Reply("ok", Json::array({RewardJson(1), RewardJson(2, 1)})));
    EXPECT_EQ(Refresh(), (Ids{2}));
    EXPECT_EQ(cloud->synced.count("1_isDeleted"), 0u);

    // Collected on another device: the cloud flag alone hides it.
    RestartGame();
    cloud->synced.clear();
    // Reward 2 was never claimed here, so no local flag could hide it in its place.
    KVPlugins::PluginsCloudPref::SetStringInCloud("2_isCollected", "yes");
    service.Reply(Reply("ok", Json::array({RewardJson(2, 1), RewardJson(3)})));
    EXPECT_EQ(Refresh(), (Ids{3}));
}

TEST_F(InboxTest, LocalRewardsWithoutAnEndStayAndExpiredOnesArePruned) {
    // Reward 7 starts in an hour and has no end, reward 8 ended an hour ago. From the service,
    // reward 7 would be left out on both counts; as a local reward it stays.
    Json local =
        Json::array({RewardJson(7, 0, kNow + kHour, -1), RewardJson(8, 0, kNow - 2 * kHour, kNow - kHour)});
    for (auto& r : local) r["isLocal"] = true;
    auto& inbox = Inbox::Instance();
    ASSERT_TRUE(KVPlugins::Utilities::Util::WriteFile(inbox.filePathLocalInbox,
                                                      *CryptoUtil::EncryptData(local.dump()), false, ""));
    service.Raw("");
    // A local reward counts from its start on; only the service's start times gate.
    EXPECT_EQ(Refresh(), (Ids{7}));
    // The refresh also rewrites the file: reward 8 is gone from disk and not just from the answer.
    const Json pruned = Json::parse(*CryptoUtil::DecryptDataFromFile(inbox.filePathLocalInbox, ""));
    ASSERT_EQ(pruned.size(), 1u);
    EXPECT_EQ(pruned[0]["rwd_id"], 7);
    EXPECT_EQ(pruned[0]["expire_ts"], -1);
}

TEST_F(InboxTest, PicturesAreAttachedAndTextsReadWithLineBreaks) {
    pluginstest::PictureServer pictures;
    pictures.Put("reward.png", pluginstest::PictureServer::Png());
    Json r = RewardJson(1);
    r["rwd_img_url"] = pictures.url("reward.png");
    // No picture is stored under this name, so this download has to fail while the other one
    // succeeds.
    r["npc_icon_url"] = pictures.url("missing.png");
    r["rwd_name"] = "A[br]B";
    service.Reply(Reply("ok", Json::array({r})));
    ASSERT_EQ(Refresh(), (Ids{1}));
    auto reward = Inbox::GetAllRewardList()->front();
    // Waits for both downloads: the good picture must be attached and the missing one must at
    // least have been asked for.
    ASSERT_TRUE(
        FramesUntil([&] { return reward->textureReward != nullptr && pictures.Hits("missing.png") > 0; }));
    // The server has seen the request for the missing picture, but its failure may not have been
    // handled yet. Two more frames give it time, so the empty texture below is a result and not a
    // download under way.
    Frames(2);
    EXPECT_FALSE(reward->textureNPCImage);
    EXPECT_EQ(reward->RewardName(), "A\nB");
    PluginsManager::DestroyRewardListImages();  // the plug-in host's entry
    // The test still holds the reward, so this shows that the picture was taken off the reward
    // itself and not just that the list was emptied.
    EXPECT_FALSE(reward->textureReward);
}

TEST_F(InboxTest, ThePlainReplyIsKeptOnlyUnderTheDebugSwitch) {
    const fs::path debugDir = fs::path(pluginsDir()) / "Debug_Data";
    service.Reply(Reply("ok", Json::array({RewardJson(1)})));
    Refresh();
    EXPECT_FALSE(fs::exists(debugDir));
    KVUtils::Diagnostics::Debug::SetDebugLogEnabled(true);
    Refresh();
    // Switched off again right after the refresh, as the switch is static and would stay on for
    // later tests.
    KVUtils::Diagnostics::Debug::SetDebugLogEnabled(false);
    ASSERT_TRUE(fs::exists(debugDir));
    bool found = false;
    for (auto& e : fs::directory_iterator(debugDir))
        found |= e.path().filename().string().rfind("Inbox_ServerResponse_", 0) == 0;
    EXPECT_TRUE(found);
}

}  // namespace
