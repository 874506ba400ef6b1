/*
 * Follows inbox rewards from a loopback service's JSON answer through the plug-in and
 * InboxSystemManager into containers, and from there through claim, delete and the popup screens.
 * The service's reply has to be queued before anything sends the request; the tests then run
 * frames until the ready event or a log line shows that the answer has been handled. Results are
 * read from the wallet, the notification badge, the recorded native analytics calls and the popup
 * widgets. The clock is frozen at kNow, so creation and expiry times keep a fixed distance from
 * the present.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "MenuFixture.h"
#include "arsenal/ConsumableData.h"
#include "arsenal/MGWeaponData.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/TextHelpers.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/ServiceFake.h"
#include "engagement/inbox/Inbox.h"
#include "engagement/inbox/Reward.h"
#include "engine/content/Resources.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Application.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "menu/inbox/InboxScreenController.h"
#include "menu/inbox/InboxSystemManager.h"
#include "menu/inbox/RewardOpenScreenState.h"
#include "menu/inbox/RewardPanelData.h"
#include "menu/services/NotificationManager.h"
#include "plugins/foundation/KVRuntarManager.h"
#include "plugins/services/CryptoUtil.h"
#include "plugins/services/KVPlayerPref.h"
#include "services/NativePlugins.h"

using namespace KVPlugins::InboxSystem;
using Json = nlohmann::json;

namespace {

// An empty component that gives the plug-in's runtime manager an object in the scene to be
// initialised with.
class InboxHost : public engine::Behaviour {};
ENGINE_COMPONENT(InboxHost) {}

constexpr std::int64_t kNow = 1773144000000;  // 2026-03-10 12:00 UTC
// One hour in milliseconds, the unit of kNow and of the timestamps in the rewards.
constexpr std::int64_t kHour = 3600000;

// Builds one reward as the service sends it. The item list travels as a string in rwd_data, so it
// is JSON inside JSON and can be malformed while the outer answer stays valid. The creation time
// lies id hours back, so reward 3 is three hours old, and the expiry a day ahead keeps every
// reward valid under the frozen clock.
Json RewardJson(std::int64_t id, const std::string& data) {
    return {{"rwd_id", id},
            {"rwd_name", "Gift " + std::to_string(id)},
            {"rwd_data", data},
            {"description", "From HQ"},
            {"npc", "Bozo"},
            {"create_ts", kNow - kHour * id},
            {"expire_ts", kNow + 24 * kHour}};
}

// Wraps the items in the container object and turns it into text, ready to be passed to RewardJson
// as its data.
std::string Items(const Json& items) {
    return Json{{"m_rewardItemList", items}}.dump();
}

/// The game state with a small catalogue, the inbox plug-in over a loopback inbox service, and the
/// analytics events sent.
class InboxScreenTest : public menutest::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // Clears the recorded native calls, so that Events() counts just those of the current
        // test.
        services::NativePlugins::Reset();
        KVPlugins::CryptoUtil::SetBuiltInKeyAndIV("0123456789abcdef0123456789abcdef", "abcdef9876543210");
        engine::WallClock::Freeze(engine::WallClock::TimePoint(std::chrono::milliseconds(kNow)));
        // Points the plug-in at the loopback service. The file has to be in place before the
        // runtime manager is initialised below.
        WriteContent(
            "Resources/ZivorivEvedaData/kv_plugins_config_info/kv_game_info.json",
            R"({"platform":1,"gameIdAndroid":"hovren-android","inboxSystemUrl":")" + service.url() + "\"}");
        auto* host = engine::GameObject::Create("Host");
        engine::Object::DontDestroyOnLoad(host);
        KVPlugins::KVRuntarManager::Initialize(host->AddComponent<InboxHost>());
        auto weapon = std::make_shared<MGWeaponData>();
        // The catalogue holds one weapon and one consumable; a reward that names another weapon
        // key counts as an invalid item.
        weapon->m_key = "mg_1_normal";
        warehouse.m_weaponDataManager.m_allMGWeapons.push_back(weapon);
        warehouse.m_weaponDataManager.RefreshWeaponData();
        auto missile = std::make_shared<ConsumableData>();
        missile->m_key = "HA_MISSILEDAMAGE_0";
        missile->m_myType = TypeInfoScript::ConsumableType::HA_MISSILEDAMAGE;
        warehouse.m_consumableDataManager.m_allConsumables.push_back(missile);
        gm = engine::GameObject::Create("GM")->AddComponent<GlobalManager>();
        engine::Object::DontDestroyOnLoad(gm->gameObject());
        gm->m_dataWarehouse = &warehouse;
        gm->m_playerProfile = std::make_shared<PlayerProfile>();
        gm->m_notificationManager = std::make_shared<NotificationManager>();
        // Both notification flags start on, so a test can see the badge go out when the last new
        // reward is collected.
        gm->m_notificationManager->m_itemsOnOffer[NotificationManager::Inbox] = true;
        gm->m_notificationManager->m_newItemsOnOffer[NotificationManager::Inbox] = true;
        MessageManagerScript::InboxInitialisedEventList.Subscribe(this, &InboxScreenTest::Ready);
    }
    void TearDown() override {
        // The event list is static, so a handler left in it would be called on a fixture that no
        // longer exists.
        MessageManagerScript::InboxInitialisedEventList.Unsubscribe(this, &InboxScreenTest::Ready);
        service.Release();
        // The frozen clock is global too and would otherwise carry over into later tests.
        engine::WallClock::UseSystem();
        MenuTest::TearDown();
    }
    void Ready() { ++raised; }

    /// The inbox system after one refresh against the service's rewards.
    std::shared_ptr<InboxSystemManager> Refreshed(const Json& rewards) {
        // The reply is queued first, because Initialize() below leads to the request that consumes
        // it.
        service.Reply({{"status", "OK"},
                       {"sortBy", "priority"},
                       {"rewardVersion", "1.0"},
                       {"serverTime", kNow},
                       {"rewardResponseList", rewards}});
        auto inbox = std::make_shared<InboxSystemManager>();
        // The manager is also stored in the game state, where it replaces the one from an earlier
        // call; a test that refreshes twice reads the new one from there.
        gm->m_inboxSystemMgr = inbox;
        // Compared with the count before the call and not with zero, since a test may refresh more
        // than once.
        const int before = raised;
        inbox->Initialize();
        EXPECT_TRUE(FramesUntil([&] { return raised > before; }));
        return inbox;
    }
    // Returns the full argument lists of the native calls with this event name, in the order they
    // were sent. Index 0 is the name, index 1 the parameters joined by semicolons, and further
    // arguments follow from index 2.
    static std::vector<std::vector<std::string>> Events(const std::string& name) {
        std::vector<std::vector<std::string>> out;
        for (auto& c : services::NativePlugins::Calls("_SendEvent"))
            if (!c.args.empty() && c.args[0] == name) out.push_back(c.args);
        return out;
    }
    // Picks the n-th parameter, counted from 0, out of the joined string. A missing argument or an
    // index out of range gives an empty string, so a short event fails the comparison and does not
    // crash the test.
    static std::string Param(const std::vector<std::string>& event, int n) {
        const auto parts = TextHelpers::Split(event.size() > 1 ? event[1] : "", ';');
        return n >= 0 && n < static_cast<int>(parts.size()) ? parts[n] : std::string();
    }
    InboxScreenController* Screen() {
        return engine::GameObject::Create("Inbox")->AddComponent<InboxScreenController>();
    }
    /// The shipped popup templates, copied into the test's content, join the menu's.
    void Shipped(const std::vector<std::string>& names) {
        // Each template is written into the test's content first and then loaded from there by its
        // resource path. Adding it to the popup list is what lets ActivatePopup find it by name.
        // Service() is the menu's popup service, not the fixture's inbox service, whose name
        // differs only in its first letter.
        for (const auto& name : names) {
            std::ifstream in(engine::Application::streamingAssetsPath() + "/Resources/Prefabs/Menu/" + name +
                             ".json");
            std::stringstream text;
            text << in.rdbuf();
            WriteContent("Resources/Prefabs/Menu/" + name + ".json", text.str());
            Service().m_Popups.push_back(engine::Resources::Load<engine::GameObject>("Prefabs/Menu/" + name));
        }
    }
    // Asks the notification manager, so the answer combines its flags as the menu would see them.
    bool Badge() const {
        return gm->m_notificationManager->ShouldShowNotification(NotificationManager::Inbox);
    }

    engagementtest::ServiceFake service{"/inbox/"};
    WarehouseData warehouse;
    GlobalManager* gm = nullptr;
    int raised = 0;
};

TEST_F(InboxScreenTest, RewardsBecomeContainersInThePluginsOrderAndBadTextsAreLeftOut) {
    const Json grind = Json::array({{{"ItemType", 3}, {"ItemKey", "GRIND"}, {"ItemCount", 500}}});
    // Rewards 2 to 4 drop out for different reasons: the text is no JSON, the item list is empty,
    // and the JSON is an array instead of an object. The good ones on either side show that a bad
    // one does not end the loop.
    auto inbox = Refreshed(Json::array({RewardJson(1, Items(grind)), RewardJson(2, "not a container"),
                                        RewardJson(3, Items(Json::array())), RewardJson(4, "[1,2]"),
                                        RewardJson(5, Items(grind))}));
    EXPECT_EQ(raised, 1) << "one event after the whole list";
    ASSERT_TRUE(inbox->m_rewardsContainerList);
    const auto& list = *inbox->m_rewardsContainerList;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->m_reward->RewardId(), 1);
    EXPECT_EQ(list[1]->m_reward->RewardId(), 5);
    EXPECT_EQ(list[0]->m_Sender, "Bozo");
    EXPECT_EQ(list[0]->m_rewardMessage, "Gift 1");
    EXPECT_EQ(list[0]->m_rewardDescription, "From HQ");
    // A float holds a time of this size only in steps of 131072 ms, a little over two minutes, so
    // the expected value goes through the same conversion. The hour between kNow and the sending
    // time is still far larger than that step.
    EXPECT_FLOAT_EQ(list[0]->m_sentTime, static_cast<float>(kNow - kHour));
    ASSERT_EQ(list[0]->m_rewardItemList.size(), 1u);
    EXPECT_EQ(list[0]->m_rewardItemList[0].ItemType(), TypeInfoScript::eItemType::Currency);
    EXPECT_EQ(list[0]->m_rewardItemList[0].ItemKey(), "GRIND");
    EXPECT_EQ(list[0]->m_rewardItemList[0].ItemCount(), 500);
    EXPECT_EQ(inbox->newRewardCount, 5) << "as the plug-in counts them, readable or not";

    // A second answer of the plug-in without a new request fetches nothing.
    inbox->OnInboxSystemInitialized(true);
    EXPECT_EQ(raised, 1);
}

TEST_F(InboxScreenTest, AnEmptyInboxStillAnnouncesItsList) {
    auto inbox = Refreshed(Json::array());
    EXPECT_EQ(raised, 1);
    // The event is raised but the list pointer stays null, so a listener must test the pointer
    // before it looks at the size.
    EXPECT_FALSE(inbox->m_rewardsContainerList);
}

TEST_F(InboxScreenTest, AClaimGrantsEachCheckedItemOnceAndDropsTheBadge) {
    // Three grantable items are mixed with four that must be passed over: an unknown weapon key,
    // two currency names in small letters, one of them with a negative count, and an item type
    // that cannot be granted. Order matters, as the events below are matched by index.
    const Json items = Json::array({{{"ItemType", 0}, {"ItemKey", "mg_1_normal"}, {"ItemCount", 1}},
                                    {{"ItemType", 3}, {"ItemKey", "GRIND"}, {"ItemCount", 500}},
                                    {{"ItemType", 2}, {"ItemKey", "HA_MISSILEDAMAGE_0"}, {"ItemCount", 2}},
                                    {{"ItemType", 0}, {"ItemKey", "no_such_gun"}, {"ItemCount", 1}},
                                    {{"ItemType", 3}, {"ItemKey", "gold"}, {"ItemCount", 50}},
                                    {{"ItemType", 3}, {"ItemKey", "premium"}, {"ItemCount", -5}},
                                    {{"ItemType", 6}, {"ItemKey", "ENERGY"}, {"ItemCount", 1}}});
    auto inbox = Refreshed(Json::array({RewardJson(1, Items(items))}));
    ASSERT_TRUE(inbox->m_rewardsContainerList && inbox->m_rewardsContainerList->size() == 1);
    auto container = inbox->m_rewardsContainerList->front();
    auto& wallet = *gm->m_playerProfile->Wallet();
    // A balance other than zero tells the amount before the grant (100) from the amount after it
    // (600) in the event.
    wallet.m_grindCurrency = 100;
    auto* screen = Screen();
    screen->m_inboxSystemMgr = inbox;
    // Makes sure the badge is lit to begin with; otherwise its absence after the claim would prove
    // nothing.
    ASSERT_TRUE(Badge());

    screen->ClaimReward(container);
    const auto claims = Events("Inbox_Reward_Claim");
    // Items that turn out to be invalid are reported as well, so all seven appear and not just the
    // three granted.
    ASSERT_EQ(claims.size(), items.size()) << "one event per item, before its grant";
    EXPECT_EQ(Param(claims[0], 0), "Weapon");
    EXPECT_EQ(Param(claims[0], 1), "mg_1_normal");
    EXPECT_EQ(Param(claims[1], 0), "Currency");
    EXPECT_EQ(Param(claims[1], 10), "Source");
    EXPECT_EQ(claims[1][2], "1");
    EXPECT_EQ(claims[1][3], "500");
    EXPECT_EQ(claims[1][4], "100") << "the balance before the grant";
    EXPECT_EQ(claims[4][2], "") << "only the three currency names in capitals fill the currency fields";
    EXPECT_EQ(wallet.m_grindCurrency, 600);
    EXPECT_EQ(wallet.m_premiumCurrency, 0) << "a count below 1 grants nothing";
    EXPECT_TRUE(gm->m_playerProfile->IsWeaponBought("mg_1_normal"));
    EXPECT_EQ(gm->m_playerProfile->GetConsumableCount(TypeInfoScript::ConsumableType::HA_MISSILEDAMAGE), 2);
    EXPECT_TRUE(Logged("Invalid Item Found : no_such_gun"));
    EXPECT_TRUE(Logged("Invalid Item Found : gold"));
    EXPECT_TRUE(Logged("Invalid Item Found : ENERGY"));
    EXPECT_TRUE(container->m_isClaimed);
    EXPECT_TRUE(container->m_reward->IsRewardCollected());
    EXPECT_FALSE(Badge()) << "no new reward is left";
    // The grant is in the stored profile too, not only in memory.
    PlayerProfile stored;
    stored.LoadPlayerData();
    EXPECT_EQ(stored.Wallet()->m_grindCurrency, 600);
    EXPECT_TRUE(stored.IsWeaponBought("mg_1_normal"));
    EXPECT_EQ(stored.GetConsumableCount(TypeInfoScript::ConsumableType::HA_MISSILEDAMAGE), 2);

    // The claimed mark on the container stops the second call before both the grant and the
    // analytics, so neither the balance nor the number of events changes.
    screen->ClaimReward(container);
    EXPECT_EQ(wallet.m_grindCurrency, 600) << "a container is granted once";
    EXPECT_EQ(Events("Inbox_Reward_Claim").size(), items.size());

    // The next opening no longer lists the collected reward.
    Refreshed(Json::array({RewardJson(1, Items(items))}));
    EXPECT_FALSE(gm->m_inboxSystemMgr->m_rewardsContainerList);
}

TEST_F(InboxScreenTest, ADeleteGrantsNothingButCollectsTheReward) {
    const Json grind = Json::array({{{"ItemType", 3}, {"ItemKey", "GRIND"}, {"ItemCount", 500}}});
    auto inbox = Refreshed(Json::array({RewardJson(1, Items(grind)), RewardJson(2, Items(grind))}));
    ASSERT_EQ(inbox->m_rewardsContainerList->size(), 2u);
    auto* screen = Screen();
    screen->m_inboxSystemMgr = inbox;
    screen->DeleteReward(inbox->m_rewardsContainerList->front());
    EXPECT_EQ(gm->m_playerProfile->Wallet()->m_grindCurrency, 0);
    // The deleted reward stays in the list and is only marked collected, so the positions of the
    // others do not shift.
    EXPECT_TRUE(inbox->m_rewardsContainerList->front()->m_reward->IsRewardCollected());
    EXPECT_TRUE(Badge()) << "one new reward is left";
    EXPECT_TRUE(Events("Inbox_Reward_Claim").empty());
}

TEST_F(InboxScreenTest, TheListOpensMessagesAndTheDetailStepsThroughThem) {
    const Json grind = Json::array({{{"ItemType", 3}, {"ItemKey", "GRIND"}, {"ItemCount", 500}}});
    // A message with nothing to grant: its single item makes the list offer Open where a currency
    // reward offers Claim.
    const Json note = Json::array({{{"ItemType", 5}, {"ItemKey", "NEWS"}, {"ItemCount", 1}}});
    LoadMenu();
    Shipped({"InboxClosedPopup", "InboxOpenPopup", "DoneButtonPopup", "RevengeLoading"});
    // Queued before the popup opens, because here the screen itself starts the refresh; no test
    // code calls Initialize().
    service.Reply(
        {{"status", "OK"},
         {"sortBy", "priority"},
         {"rewardVersion", "1.0"},
         {"serverTime", kNow},
         {"rewardResponseList", Json::array({RewardJson(1, Items(note)), RewardJson(2, Items(grind)),
                                             RewardJson(3, Items(grind))})}});
    gm->m_inboxSystemMgr = std::make_shared<InboxSystemManager>();
    Service().ActivatePopup("InboxClosedPopup");
    // The log line comes after the entries have been built, so from here on the children can be
    // counted.
    ASSERT_TRUE(FramesUntil([&] { return Logged("inbox: 3 messages listed"); }));
    Frames(2);
    EXPECT_EQ(OpenCopies(), std::vector<std::string>{"InboxClosedPopup(Clone)"})
        << "the loading popup closed";
    auto* list = engine::GameObject::Find("/Canvas/Viewport/InboxClosedPopup(Clone)/Content");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->transform()->childCount(), 4) << "three messages and the closing entry";
    // Looks the entry up by its position on each call. Indices 0 to 2 are messages; index 3 is the
    // closing entry.
    auto entry = [&](int i) { return list->transform()->GetChild(i)->GetComponent<RewardPanelData>(); };
    auto label = [&](int i) {
        return entry(i)->m_claimButton->GetComponentInChildren<engine::Text>()->text();
    };
    EXPECT_EQ(label(0), "KEY_open");
    EXPECT_EQ(label(1), "key_claim");
    EXPECT_EQ(list->transform()->GetChild(3)->gameObject()->name(), "NoNewMessages(Clone)");
    // False as well when the entry has no call-to-action or no tween, so a positive result proves
    // that the animation exists and runs.
    auto pulsing = [&](int i) {
        auto* cta = entry(i)->m_closedCTA.get();
        return cta && cta->tween && cta->tween->IsPlaying();
    };
    Frames(1);
    EXPECT_TRUE(pulsing(0) && pulsing(1) && pulsing(2)) << "each unopened entry calls for a press";

    entry(0)->m_claimButton->Press();
    EXPECT_FALSE(pulsing(0)) << "an opened entry stops calling";
    EXPECT_TRUE(pulsing(1));
    EXPECT_EQ(Events("Inbox_Menu").size(), 1u);
    EXPECT_EQ(Param(Events("Inbox_Menu")[0], 0), "Open");
    EXPECT_FALSE(entry(0)->m_claimButton->interactable()) << "used once per opening";
    // The detail screen opens on the message whose entry was pressed, so its counter starts at 1
    // of 3.
    auto* detail = engine::GameObject::Find("InboxOpenPopup(Clone)")->GetComponent<RewardOpenScreenState>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->m_messageCount->text(), "1/");
    EXPECT_EQ(detail->m_totMessageCount->text(), "3");
    // At the first message there is nothing to step back to, and after two steps the next button
    // disappears in the same way.
    EXPECT_FALSE(detail->m_prevMessageButton->gameObject()->activeSelf());
    EXPECT_TRUE(detail->m_nextMessageButton->gameObject()->activeSelf());
    EXPECT_FALSE(detail->m_claimButton->gameObject()->activeSelf())
        << "a plain message is opened, not claimed";
    detail->m_nextMessageButton->Press();
    detail->m_nextMessageButton->Press();
    EXPECT_EQ(detail->m_messageCount->text(), "3/");
    EXPECT_FALSE(detail->m_nextMessageButton->gameObject()->activeSelf());
    // The third message carries currency, so the claim button that was hidden for the first one is
    // back.
    EXPECT_TRUE(detail->m_claimButton->gameObject()->activeSelf());

    // Kept before the delete, so the same container can be checked after the button has been
    // handled.
    auto third = (*gm->m_inboxSystemMgr->m_rewardsContainerList)[2];
    detail->m_deleteButton->Press();
    EXPECT_TRUE(third->m_reward->IsRewardCollected());
    EXPECT_EQ(gm->m_playerProfile->Wallet()->m_grindCurrency, 0) << "a delete grants nothing";
    EXPECT_FALSE(entry(2)->m_claimButton->interactable()) << "its entry is greyed";
    // The latest event is the one that counts, as earlier presses may have sent events of the same
    // name.
    EXPECT_EQ(Param(Events("Message_Menu").back(), 1), "Delete");

    // Claims straight from the list, without going through the detail screen; the 500 can come
    // from this message alone, since the deleted one granted nothing.
    entry(1)->m_claimButton->Press();
    EXPECT_EQ(gm->m_playerProfile->Wallet()->m_grindCurrency, 500);
    EXPECT_EQ(Events("Inbox_Reward_Claim").size(), 1u);
    // The confirmation popup appears some frames after the claim.
    Frames(30);
    auto* done = engine::GameObject::Find("DoneButtonPopup(Clone)");
    ASSERT_NE(done, nullptr) << "the claim is confirmed";
    auto* title = done->transform()->Find("Title");
    ASSERT_NE(title, nullptr);
    // Compared with the translation of the key and not with fixed words, so the check does not
    // depend on the language data.
    EXPECT_EQ(title->GetComponent<engine::Text>()->text(),
              LocalizationManager::GetTranslation("key_inbox_claimedpopup_head"));
    EXPECT_EQ(done->transform()->Find("Body")->GetComponent<engine::Text>()->text(),
              LocalizationManager::GetTranslation("key_inbox_claimedpopup_body"));
}

TEST_F(InboxScreenTest, AnEmptyListStillShowsTheClosingEntry) {
    LoadMenu();
    // Only the list's template is added this time, so there is no loading popup that could open
    // over it or be closed afterwards.
    Shipped({"InboxClosedPopup"});
    // This answer also leaves out sortBy and serverTime, and the empty list is still handled.
    service.Reply({{"status", "OK"}, {"rewardVersion", "1.0"}, {"rewardResponseList", Json::array()}});
    gm->m_inboxSystemMgr = std::make_shared<InboxSystemManager>();
    Service().ActivatePopup("InboxClosedPopup");
    ASSERT_TRUE(FramesUntil([&] { return Logged("inbox: 0 messages listed"); }));
    EXPECT_EQ(OpenCopies(), std::vector<std::string>{"InboxClosedPopup(Clone)"})
        << "without a loading popup the list stays open";
    auto* list = engine::GameObject::Find("/Canvas/Viewport/InboxClosedPopup(Clone)/Content");
    ASSERT_EQ(list->transform()->childCount(), 1);
}

}  // namespace
