/*
 * Checks local reminders and push registration against a fake device, AndroidDevice, which records
 * scheduled notifications and calls instead of raising them. Most reminder tests go one way: a
 * timer or setting is put in place, LocalPushNotificationManager turns it into a
 * PushNotificationData record, and the record is read back from the device as JSON with a delay in
 * milliseconds. The last two tests go through KVPluginsManager instead and follow the permission,
 * the token and the pause and resume signals. Much of the state is static or held by singletons,
 * so the fixture clears it before and after each test.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "core/foundations/LocalizationManager.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/TimerManager.h"
#include "engagement/LocalPushNotificationManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "online/account/AsyncController.h"
#include "plugins/KVPluginsManager.h"
#include "plugins/PluginsManager.h"
#include "plugins/PluginsTest.h"
#include "plugins/foundation/DeviceInfoManager.h"
#include "plugins/push/KVPushNotification.h"
#include "plugins/push/PushNotificationData.h"
#include "services/AndroidDevice.h"

using KVPlugins::KVPushNotification;
using KVPlugins::PushNotificationData;
using services::AndroidDevice;
using Json = nlohmann::json;

namespace {

class NotificationsTest : public pluginstest::PluginsTest {
protected:
    // The base fixture goes first, then saved settings are wiped, so no flag such as the
    // return-day switch carries over. The texts and the timer manager are in place before the
    // component is created, so it finds both from its first moment.
    void SetUp() override {
        PluginsTest::SetUp();
        KVPushNotification::onPushNotificationRegistration.Clear();
        KVPushNotification::onNotificationOpened.Clear();
        engine::PlayerPrefs::DeleteAll();
        LocalizationManager::UpdateSources();
        // Sources()[0] is indexed without a check, so UpdateSources must have left at least one
        // source. The table has no row for the 72-hour first-launch key on purpose, because one
        // test needs a missing text. R1 ends in a space here but is expected without it, and %a
        // marks where a timer's name goes.
        LocalizationManager::Sources()[0]->ImportCSV(
            "Key,English\n"
            "key_LPN_FirstLaunch6hr,Six\n"
            "key_LPN_WeaponupgradeComplete,%a is ready\n"
            "key_LPN_BaseupgradeComplete,Base done\n"
            "key_LPN_ReturndayMsg1,R1 \n"
            "key_LPN_ReturndayMsg2,R2\n"
            "key_LPN_ReturndayMsg3,R3\n"
            "key_LPN_ReturndayMsg4,R4\n"
            "key_LPN_ReturndayMsg5,R5\n");
        // The fixture holds its own pointer to the manager, so Countdown goes on working after a
        // test resets the controller's pointer.
        timers = std::make_shared<TimerManager>(engine::WallClock::Now());
        AsyncController::Instance().m_timeManager = timers;
        lpn = engine::GameObject::Create("LPN")->AddComponent<LocalPushNotificationManager>();
    }
    // Subscribers in these tests capture local variables by reference, so the static events must
    // be cleared before another test can raise them.
    void TearDown() override {
        AsyncController::Instance().m_timeManager.reset();
        KVPushNotification::onPushNotificationRegistration.Clear();
        KVPushNotification::onNotificationOpened.Clear();
        engine::PlayerPrefs::DeleteAll();
        PluginsTest::TearDown();
    }
    // Adds a running timer whose callback does nothing, since only its key and remaining time
    // matter here. The part of the key before the first "|" chooses the kind of reminder.
    void Countdown(const std::string& key, float seconds) {
        timers->RegisterTimeEvent(key, std::function<void()>([] {}), TimerManager::eUnitType::SECONDS,
                                  seconds, true);
    }
    // An id that is not scheduled gives a null Json instead of an exception, so a check can tell a
    // missing reminder from a wrong one.
    static Json Scheduled(int id) {
        auto all = AndroidDevice::ScheduledNotifications();
        auto it = all.find(id);
        return it == all.end() ? Json() : Json::parse(it->second.json);
    }
    // Throws through at() when the id is missing, which fails the test at once.
    static std::int64_t DelayOf(int id) { return AndroidDevice::ScheduledNotifications().at(id).delayMs; }
    std::shared_ptr<TimerManager> timers;
    LocalPushNotificationManager* lpn = nullptr;
};

// The comparison is on the exact string, so the order of the fields is fixed too. An empty
// pushData is still written, while url, which was never set, is left out. The local flag has to
// appear under both spellings.
TEST_F(NotificationsTest, RecordJsonLeavesOutAbsentTextsAndReadsBack) {
    PushNotificationData d("", true);
    d.pnid = 2001;
    d.title = "Six";
    d.message = "Coins|200";
    d.channelName = "ZivorivEveda";
    EXPECT_EQ(
        d.ToJsonString(),
        R"({"pnid":2001,"pushData":"","title":"Six","message":"Coins|200","channelName":"ZivorivEveda",)"
        R"("isLocalNotification":true,"isOpenedFromPush":false,"DataForDeveloper":"","IsLocalNotification":true})");
    // ParseJson takes an array of records, hence the added brackets. The second record shows that
    // missing fields stay unset and do not spoil the parse.
    auto back = PushNotificationData::ParseJson("[" + d.ToJsonString() + R"(,{"pnid":7,"url":"u"}])");
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[0].title, "Six");
    EXPECT_TRUE((*back)[0].isLocalNotification);
    EXPECT_EQ((*back)[1].url, "u");
    EXPECT_FALSE((*back)[1].pushData);
    // One wrong part rejects the whole text: cut-off JSON, an object in place of the array, an
    // element that is no object, or a field of the wrong type all give no result instead of a
    // partial list.
    for (const char* bad : {"", "{", "{}", "[1]", R"([{"title":3}])", R"([{"pnid":"x"}])"})
        EXPECT_FALSE(PushNotificationData::ParseJson(std::string(bad))) << bad;
    EXPECT_FALSE(PushNotificationData::ParseJson(std::nullopt));
}

TEST_F(NotificationsTest, FirstLaunchRemindersCarryTheirTitlesMessagesAndDelays) {
    lpn->SetFirstLaunchLocalPushNotification();
    // The delays are 6, 24 and 72 hours in milliseconds, for example 6 * 3600 * 1000 = 21'600'000.
    EXPECT_EQ(DelayOf(2001), 21'600'000);
    EXPECT_EQ(DelayOf(2002), 86'400'000);
    EXPECT_EQ(DelayOf(2003), 259'200'000);
    const Json first = Scheduled(2001);
    EXPECT_EQ(first["title"], "Six");
    EXPECT_EQ(first["message"], "Coins|200");
    EXPECT_EQ(first["channelName"], "ZivorivEveda");
    EXPECT_EQ(first["isLocalNotification"], true);
    EXPECT_FALSE(first.contains("url"));
    EXPECT_EQ(Scheduled(2002)["message"], "Missile|shot|2");
    EXPECT_EQ(Scheduled(2003)["title"], "key_LPN_FirstLaunch72hr");  // no text: the key stands
}

TEST_F(NotificationsTest, CountdownRemindersKeepTheLatestOfEachKind) {
    // Both Weapon timers compete for one notification id, and the one that ends later wins: 90.7 s
    // beats 50 s. Its title takes the name between the "|" and the first comma, so
    // "Weapon|cannon_1_normal,2,Damage" becomes "cannon_1_normal is ready". The last two keys give
    // no reminder at all.
    Countdown("Weapon|mg_1_normal,1,Damage", 50.0f);
    Countdown("Weapon|cannon_1_normal,2,Damage", 90.7f);
    Countdown("Base|EconomyUp_1_1", 300.0f);
    Countdown("IntelGeneration|tick", 60.0f);
    Countdown("NoSeparator", 60.0f);
    lpn->SetReturnDaysLocalPushNotification();
    auto all = AndroidDevice::ScheduledNotifications();
    EXPECT_EQ(all.size(), 2u);  // return-day reminders are off while "ReturDayLPN" is unset
    // The fraction is dropped before the change to milliseconds: 90.7 s becomes 90 s and so
    // 90'000, not 90'700.
    EXPECT_EQ(DelayOf(LocalPushNotificationManager::Weapon), 90'000);
    EXPECT_EQ(Scheduled(LocalPushNotificationManager::Weapon)["title"], "cannon_1_normal is ready");
    EXPECT_EQ(DelayOf(LocalPushNotificationManager::Base), 300'000);
    EXPECT_FALSE(all.count(LocalPushNotificationManager::IntelGenrator));

    // Coming back cancels them; nothing stays scheduled on the device.
    lpn->CancelReturnDayLocalPushNotification();
    EXPECT_TRUE(AndroidDevice::ScheduledNotifications().empty());
}

TEST_F(NotificationsTest, ReturnDayTitlesUseEachNumberOnce) {
    DataSaveUtility::Instance().SetBool(LocalPushNotificationManager::RETURN_DAY_PREF, true);
    lpn->SetReturnDaysLocalPushNotification();
    // Which title goes with which day is random, so the titles are gathered in a set and compared
    // as a whole. A repeated title would leave the set one short.
    std::set<std::string> titles;
    // The delays stand for 1, 3, 6, 10 and 15 days.
    const std::pair<int, std::int64_t> days[] = {{2005, 86'400'000},
                                                 {2006, 259'200'000},
                                                 {2007, 518'400'000},
                                                 {2008, 864'000'000},
                                                 {2009, 1'296'000'000}};
    for (auto [id, delay] : days) {
        EXPECT_EQ(DelayOf(id), delay);
        titles.insert(Scheduled(id)["title"].get<std::string>());
    }
    EXPECT_EQ(titles, (std::set<std::string>{"R1", "R2", "R3", "R4", "R5"}));
    // Repeated because the order is random. The set proves that both ends of the range, 1 and 5,
    // are included, and the size proves that no number came twice, which a set alone would hide.
    for (int i = 0; i < 20; ++i) {
        auto seq = LocalPushNotificationManager::GetRandomSequence(1, 5);
        EXPECT_EQ(std::set<int>(seq.begin(), seq.end()), (std::set<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(seq.size(), 5u);
    }
}

TEST_F(NotificationsTest, NoTimerManagerSchedulesNoCountdownReminder) {
    Countdown("Base|x", 30.0f);
    // The timer still exists in the fixture's manager, but the controller no longer leads to it,
    // so the scheduling has to do nothing and must not fail.
    AsyncController::Instance().m_timeManager.reset();
    lpn->SetLPNforRemainingTimers();
    EXPECT_TRUE(AndroidDevice::ScheduledNotifications().empty());
    // Only the second segment is returned: "Base|x|y" gives "x", and a key with no "|" gives an
    // empty string.
    EXPECT_EQ(LocalPushNotificationManager::GetKeyRemovingLPNtype("Base|x|y"), "x");
    EXPECT_EQ(LocalPushNotificationManager::GetKeyRemovingLPNtype("Base"), "");
    EXPECT_EQ(LocalPushNotificationManager::GetKeyRemovingLPNtype(""), "");
}

TEST_F(NotificationsTest, ShortDelaysAreNotScheduled) {
    PushNotificationData d("", true);
    d.pnid = 9;
    // The limit lies between 0 and 1 ms: zero and negative delays are dropped silently, and 1 is
    // scheduled unchanged.
    KVPushNotification::ScheduleLocalNotification(d, 0);
    KVPushNotification::ScheduleLocalNotification(d, -5);
    EXPECT_TRUE(AndroidDevice::ScheduledNotifications().empty());
    KVPushNotification::ScheduleLocalNotification(d, 1);
    EXPECT_EQ(DelayOf(9), 1);
}

TEST_F(NotificationsTest, RegistrationAsksPermissionAndTheTokenReachesTheAccountController) {
    WriteContent(
        "Resources/ZivorivEvedaData/kv_plugins_config_info/kv_game_info.json",
        R"({"gameIdAndroid":"g-1","androidProjectId":"p-9","pushNotificationUrl":"http://127.0.0.1/push"})");
    // The raw string keeps its backslashes, so the setting arrives with escaped quotes. The device
    // must receive it unescaped, as {"from":22}.
    PluginsManager::SetGameVariables({{"kv_night_push_config_data", R"({\"from\":22})"}});
    KVPluginsManager::Initialize();
    std::string token;
    KVPushNotification::onPushNotificationRegistration.Subscribe(
        nullptr, 1, [&](std::string t) { token = std::move(t); });
    // With the permission refused, the device is still told that notifications are on and gets the
    // configuration, but no registration is made and no token arrives.
    AndroidDevice::SetPermissionGranted(KVPushNotification::PERMISSION, false);
    KVPluginsManager::RegisterKVPushNotification();
    Frames(3);
    EXPECT_EQ(AndroidDevice::CountCalls("registerForGCM"), 0);
    EXPECT_TRUE(token.empty());
    EXPECT_TRUE(AndroidDevice::PushNotificationsEnabled());
    EXPECT_EQ(AndroidDevice::PushConfigData(), R"({"from":22})");

    // Asking again after the permission is granted must register exactly once, so the refused
    // attempt leaves nothing behind that would count twice.
    AndroidDevice::SetPermissionGranted(KVPushNotification::PERMISSION, true);
    KVPluginsManager::RegisterKVPushNotification();
    Frames(3);
    ASSERT_EQ(AndroidDevice::CountCalls("registerForGCM"), 1);
    for (auto& c : AndroidDevice::Calls())
        if (c.method == "registerForGCM") {
            // The arguments are told apart by position alone: project id, game id, then address,
            // each as written in the settings above.
            EXPECT_EQ(std::get<std::string>(c.args[1]), "p-9");
            EXPECT_EQ(std::get<std::string>(c.args[2]), "g-1");
            EXPECT_EQ(std::get<std::string>(c.args[3]), "http://127.0.0.1/push");
        }
    EXPECT_EQ(token, AndroidDevice::kPushToken);
}

TEST_F(NotificationsTest, PauseAndResumeSetTheBackgroundFlagAndHandOverOpenedPayloads) {
    KVPluginsManager::Initialize();
    auto* push =
        engine::GameObject::Find(PluginsManager::NAME_KV_PLUGINS_MANAGER)->GetComponent<KVPushNotification>();
    ASSERT_NE(push, nullptr);
    int opened = 0;
    // An empty optional adds nothing, so the count covers only records that really came with a
    // payload.
    KVPushNotification::onNotificationOpened.Subscribe(
        nullptr, 1,
        [&](std::optional<std::vector<PushNotificationData>> d) { opened += d ? int(d->size()) : 0; });
    push->OnApplicationPause(true);
    EXPECT_TRUE(AndroidDevice::GameInBackground());
    // Stored while the game is paused, as after a tap on a notification; the resume has to pick it
    // up and raise the event once for its single record.
    AndroidDevice::SetSavedPushPayload(R"([{"pnid":2001,"pushData":"x","isLocalNotification":true}])");
    push->OnApplicationPause(false);
    EXPECT_FALSE(AndroidDevice::GameInBackground());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(AndroidDevice::CountCalls("clearNotifications"), 1);
    // Quitting counts as going to the background, so the flag that the resume cleared is set
    // again.
    push->OnApplicationQuit();
    EXPECT_TRUE(AndroidDevice::GameInBackground());
}

}  // namespace
