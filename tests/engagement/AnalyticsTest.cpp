/*
 * Follows analytics data from event objects and start-up settings to the calls that NativePlugins
 * records. Two event types are covered, the game's KVAEvent with eleven slots and the plug-in's
 * KVA::KVAEvent with twenty-six, and both end in a _SendEvent call with five texts. Other tests
 * cover state that outlives a run: the compressed list of device ids and the stored user id. The
 * call record is shared and keeps growing, so a test either resets it before counting or allows
 * for earlier calls.
 */
#include <nlohmann/json.hpp>

#include "engagement/KVAEvent.h"
#include "plugins/KVPluginsManager.h"
#include "plugins/PluginsTest.h"
#include "plugins/foundation/DeviceInfoAndroid.h"
#include "plugins/foundation/DeviceInformation.h"
#include "plugins/kva/KVAEvent.h"
#include "plugins/kva/KVPluginsNativeManager.h"
#include "plugins/services/KVPlayerPref.h"
#include "plugins/services/KVStringExtension.h"
#include "plugins/services/ProjectManager.h"
#include "services/AndroidDevice.h"
#include "services/NativePlugins.h"

using KVPlugins::KVPlayerPref;
using services::NativePlugins;
namespace KVA = KVPlugins::KVA;

namespace {

class AnalyticsTest : public pluginstest::PluginsTest {
protected:
    void SetUp() override {
        PluginsTest::SetUp();
        // Drops whatever has been recorded by now, so that the counts in a test cover its own
        // calls.
        NativePlugins::Reset();
    }
    /// A new run of the app on a device with this id.
    static void DeviceWithId(const std::string& id) {
        services::AndroidDevice::SetDeviceFact("getAndroidId", id);
        // The id is cached, so the new device fact would go unnoticed without this. The saved id
        // list is left alone, just as it would survive a restart.
        KVPlugins::DeviceInformation::ResetCache();
    }
    // Reads back the stored record, a compressed JSON object that maps "1", "2" and so on to ids.
    // Text that cannot be decompressed gives a null value, which equals no expected object, so the
    // comparison fails cleanly.
    static nlohmann::json SavedIds() {
        auto text = KVPlugins::KVStringExtension::DecompressToString(
            KVPlayerPref::GetString(KVA::KVAEvent::DEVICE_ID_KEY));
        return text ? nlohmann::json::parse(*text) : nlohmann::json();
    }
    // Different events share the _SendEvent entry, so they are told apart by their first argument,
    // the event name.
    static std::vector<NativePlugins::Call> DeviceIdEvents() {
        std::vector<NativePlugins::Call> out;
        for (auto& c : NativePlugins::Calls("_SendEvent"))
            if (c.args[0] == "Device_Ids") out.push_back(c);
        return out;
    }
};

// Empty slots keep their separators, so a value can be found by position. With "A" in slot 0 and
// "B" in slot 3, three separators stand between them and seven follow for slots 4 to 10, ten in
// all.
TEST_F(AnalyticsTest, GameEventKeepsElevenSlotsAndSendsItsFiveTexts) {
    struct Case {
        std::function<void(KVAEvent&)> fill;
        std::string subEvent;
    };
    const Case cases[] = {
        {[](KVAEvent&) {}, ";;;;;;;;;;"},
        {[](KVAEvent& e) {
             e.Param_0 = "A";
             e.Param_3 = "B";
         },
         "A;;;B;;;;;;;"},
        {[](KVAEvent& e) { e.Param_10 = "last"; }, ";;;;;;;;;;last"},
        // A separator inside a value must not shift the later slots.
        {[](KVAEvent& e) {
             e.Param_1 = "a;b";
             e.Param_2 = "c";
         },
         ";a,b;c;;;;;;;;"},
    };
    for (const auto& c : cases) {
        NativePlugins::Reset();
        KVAEvent e;
        e.EventName = "Global_Menu";
        c.fill(e);
        EXPECT_EQ(e.GetSubEvent(), c.subEvent);
        e.SendEvent();
        auto sent = NativePlugins::Calls("_SendEvent");
        ASSERT_EQ(sent.size(), 1u);
        // The order is event name, joined slots, currency, amount and balance. Unset currency
        // fields go out as empty texts, so the count stays at five.
        EXPECT_EQ(sent[0].args, (std::vector<std::string>{"Global_Menu", c.subEvent, "", "", ""}));
    }
    KVAEvent spend;
    spend.EventName = "Store";
    spend.currencyID = "GRIND";
    spend.currencyAmount = "50";
    spend.accountBalance = "950";
    spend.SendEvent();
    // The record still holds the event from the last loop pass, so the newest call is the one to
    // look at.
    EXPECT_EQ(NativePlugins::Calls("_SendEvent").back().args,
              (std::vector<std::string>{"Store", ";;;;;;;;;;", "GRIND", "50", "950"}));
}

TEST_F(AnalyticsTest, NothingReachesTheLibraryInTheEditor) {
    KVUtils::Diagnostics::Debug::SetIsEditor(true);
    KVAEvent e;
    e.EventName = "Global_Menu";
    e.SendEvent();
    KVA::KVAEvent p;
    p.name = "Player_Data";
    p.Send();
    // Without a name, Calls returns the calls of every entry, so this also catches an event
    // leaving by some other route.
    EXPECT_TRUE(NativePlugins::Calls().empty());
}

TEST_F(AnalyticsTest, PluginEventHasTwentySixSlots) {
    KVA::KVAEvent e;
    e.name = "X";
    e.param_2 = "v";
    // Slot 0 belongs to subEvent and slots 1 to 25 to the numbered params. A value in param_2
    // therefore has two separators before it and 23 after it, 25 in all.
    EXPECT_EQ(e.AppendSemiColonsInSubEvent(), ";;v" + std::string(23, ';'));
    EXPECT_EQ(e.subEventName, ";;v" + std::string(23, ';'));
    e.param_25 = "z";
    e.subEvent = "s";
    // The text is built afresh on each call. Had it been added to the earlier subEventName, the
    // first "v" and its separators would appear twice.
    EXPECT_EQ(e.AppendSemiColonsInSubEvent(), "s;;v" + std::string(23, ';') + "z");
    // The network state travels only in the JSON form.
    auto json = nlohmann::json::parse(e.ToJsonString());
    // The test does not set the network state, so either value is accepted.
    EXPECT_TRUE(json["networkState"] == "online" || json["networkState"] == "offline");
    e.Send();
    EXPECT_EQ(NativePlugins::Calls("_SendEvent").back().args.size(), 5u);
}

TEST_F(AnalyticsTest, DeviceIdsAreKeptAndAChangeIsReportedOnce) {
    DeviceWithId("A");
    KVA::KVAEvent::CheckDeviceIdAndSend();
    EXPECT_EQ(SavedIds(), nlohmann::json({{"1", "A"}}));
    // The first id ever seen is stored silently, as there is no earlier one it could differ from.
    EXPECT_TRUE(DeviceIdEvents().empty());

    DeviceWithId("B");
    KVA::KVAEvent::CheckDeviceIdAndSend();
    EXPECT_EQ(SavedIds(), nlohmann::json({{"1", "A"}, {"2", "B"}}));
    auto events = DeviceIdEvents();
    ASSERT_EQ(events.size(), 1u);
    // The event carries the whole list, not just the new id: slot 0 stays empty, and the ids
    // numbered 1 and 2 go into param_1 and param_2.
    EXPECT_EQ(events[0].args[1], ";A;B" + std::string(23, ';'));

    DeviceWithId("A");  // an id seen before
    KVA::KVAEvent::CheckDeviceIdAndSend();
    // The record was not reset, so a count of 1 is still the event for "B". Going back to a known
    // id adds neither an event nor an entry.
    EXPECT_EQ(DeviceIdEvents().size(), 1u);
    EXPECT_EQ(SavedIds().size(), 2u);
}

TEST_F(AnalyticsTest, AnUndecodableListStartsAgainWithoutAnEvent) {
    // Blanks and exclamation marks are outside the Base64 alphabet, so decoding fails. The list is
    // then treated as absent: "C" becomes number 1 and, like any first id, is not reported.
    KVPlayerPref::SetString(KVA::KVAEvent::DEVICE_ID_KEY, "not base64 !!");
    DeviceWithId("C");
    KVA::KVAEvent::CheckDeviceIdAndSend();
    EXPECT_EQ(SavedIds(), nlohmann::json({{"1", "C"}}));
    EXPECT_TRUE(DeviceIdEvents().empty());
}

TEST_F(AnalyticsTest, TwentyFiveIdsFillTheRecordAndATwentySixthSendsNothingButIsKept) {
    // Ids have slots 1 to 25. With 24 saved, the new one takes the last slot; with 25 saved, it
    // becomes number 26, for which there is no param, so the event is withheld while the list
    // still grows.
    for (int before : {24, 25}) {
        SCOPED_TRACE(before);
        NativePlugins::Reset();
        nlohmann::json saved = nlohmann::json::object();
        // The JSON object sorts its keys as text, which puts "10" before "2". The text expected
        // below runs in numeric order, so it matches only if the slot follows the number in the
        // key and not the place in the object.
        for (int i = 1; i <= before; ++i) saved[std::to_string(i)] = "id" + std::to_string(i);
        KVPlayerPref::SetString(KVA::KVAEvent::DEVICE_ID_KEY,
                                KVPlugins::KVStringExtension::CompressToString(saved.dump()));
        // The name differs from all saved ids, so it counts as a change.
        DeviceWithId("new" + std::to_string(before));
        KVA::KVAEvent::CheckDeviceIdAndSend();
        EXPECT_EQ(SavedIds().size(), static_cast<std::size_t>(before + 1));
        auto events = DeviceIdEvents();
        if (before == 24) {
            ASSERT_EQ(events.size(), 1u);
            std::string expected;  // the empty sub-event slot, then id1..id24 and the new id in slot 25
            for (int i = 1; i <= 24; ++i) expected += ";id" + std::to_string(i);
            expected += ";new24";
            EXPECT_EQ(events[0].args[1], expected);
        } else {
            EXPECT_TRUE(events.empty());
            EXPECT_TRUE(Logged("Device_Ids has no field param_26"));
        }
    }
}

TEST_F(AnalyticsTest, AnalyticsStartUpPassesConfigurationHeadersAndAddresses) {
    // Has to be in place before the start-up, which takes the game id, both addresses and the
    // headers from it.
    WriteContent(
        "Resources/ZivorivEvedaData/kv_plugins_config_info/kv_game_info.json",
        R"({"gameIdAndroid":"g-1","kvaCheckUrl":"http://127.0.0.1/check",)"
        R"("kvaSendUrlDefaultAndroid":"http://127.0.0.1/send","customHeadersForAlibaba":[{"k":"v"}]})");
    KVPluginsManager::Initialize();
    ASSERT_NE(KVPluginsNativeManager::Instance(), nullptr);
    EXPECT_EQ(NativePlugins::Calls("_InitializePluginsManagerWithBlockedDevices").size(), 1u);
    EXPECT_EQ(NativePlugins::Calls("_SetDebugFlag").size(), 1u);

    // An unset variable gives an empty text. A set one loses all its backslashes, those before the
    // quotes as well as the four between b and c. The unset case must come first, because the loop
    // never takes the variable back.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, ""}, {R"({\"a\":\"b\\\\c\"})", R"({"a":"bc"})"}};
    for (const auto& [value, expected] : cases) {
        // Clears the calls of the start-up above and of the previous pass, so each entry is
        // expected exactly once.
        NativePlugins::Reset();
        if (value) PluginsManager::SetGameVariables({{"KV_PLUGINS_KVA_CONFIG_DATA", *value}});
        KVPluginsManager::InitializeKVAnalytics();
        auto headers = NativePlugins::Calls("_SetCustomHeadersForKVA");
        ASSERT_EQ(headers.size(), 1u);
        // Both sides are parsed so that spacing in the passed text does not matter.
        EXPECT_EQ(nlohmann::json::parse(headers[0].args[0]), nlohmann::json::parse(R"([{"k":"v"}])"));
        auto init = NativePlugins::Calls("_InitializeKVA");
        ASSERT_EQ(init.size(), 1u);
        EXPECT_EQ(init[0].args, (std::vector<std::string>{"g-1", "http://127.0.0.1/check",
                                                          "http://127.0.0.1/send", expected}));
        // Headers go before the start.
        auto all = NativePlugins::Calls();
        EXPECT_EQ(all[0].entry, "_SetCustomHeadersForKVA");
    }
}

TEST_F(AnalyticsTest, UserIdIsStoredAndPassedOnButNotWhenEmpty) {
    // An empty id must neither reach the library nor create the key, which a later start would
    // read back.
    KVPluginsManager::SetKSUserId("");
    EXPECT_FALSE(KVPlayerPref::HasKey(KVPluginsNativeManager::KS_USER_ID_KEY));
    EXPECT_TRUE(NativePlugins::Calls("_SetKSUserId").empty());
    KVPluginsManager::SetKSUserId("u-7");
    EXPECT_EQ(KVPlayerPref::GetString(KVPluginsNativeManager::KS_USER_ID_KEY), "u-7");
    // A later creation of the bridge hands the saved id to the library.
    NativePlugins::Reset();
    // The record was just cleared, so the single call found below comes from this creation, and
    // its id can only be the stored one.
    KVPluginsNativeManager::Initialize();
    auto calls = NativePlugins::Calls("_SetKSUserId");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[0], "u-7");
}

TEST_F(AnalyticsTest, HostForwardsPauseResumeQuitAndSendsPlayerData) {
    KVPluginsManager::Initialize();
    auto* bridge = KVPluginsNativeManager::Instance();
    ASSERT_NE(bridge, nullptr);
    // The flag picks the entry: true leads to _OnPause and false to _OnResume.
    bridge->OnApplicationPause(true);
    bridge->OnApplicationPause(false);
    bridge->OnApplicationQuit();
    EXPECT_EQ(NativePlugins::Calls("_OnPause").size(), 1u);
    EXPECT_EQ(NativePlugins::Calls("_OnResume").size(), 1u);
    EXPECT_EQ(NativePlugins::Calls("_OnApplicationQuit").size(), 1u);
    // Counts over the whole record, which is not reset in this test, so the numbers below are
    // running totals.
    auto playerData = [] {
        int n = 0;
        for (auto& c : NativePlugins::Calls("_SendEvent")) n += c.args[0] == "Player_Data";
        return n;
    };
    Frames(60, 0.05);  // 3 s
    EXPECT_EQ(playerData(), 0);
    // Player data is due somewhere after 3 s and by 6 s of frames, and by then it must have gone
    // out exactly once.
    Frames(60, 0.05);
    EXPECT_EQ(playerData(), 1);
}

}  // namespace
