/*
 * Checks when a game update is offered, by putting JSON text into the game variable
 * "forceUpdateConfig" and reading IsVersionChanged from the record that CheckForGameUpdate
 * returns. The player's country and a skipped version come from stored preferences, so they are
 * set before the check. The fixture clears the manager's static record after a test.
 */
#include "PluginsTest.h"
#include "plugins/PluginsManager.h"
#include "plugins/country/KVCountryUtil.h"
#include "plugins/foundation/DeviceInfoManager.h"
#include "plugins/gamevariables/GameVariableAPI.h"
#include "plugins/services/KVPlayerPref.h"
#include "plugins/update/GameUpdateConfigData.h"
#include "plugins/update/KVGameUpdateManager.h"

using namespace KVPlugins::GameUpdate;

namespace {

class KVGameUpdateManagerTest : public pluginstest::PluginsTest {
protected:
    void TearDown() override {
        // Static state outlives a test, so it is cleared for the next one to start without a
        // record.
        KVGameUpdateManager::configData.reset();
        PluginsTest::TearDown();
    }
};

TEST_F(KVGameUpdateManagerTest, UpdateIsOfferedByVersionCountryAndExclusions) {
    struct Case {
        const char* json;
        const char* country;
        bool offered;
    };
    // A differing version is enough, higher or not: 1.1.9 is offered to 1.2.0. Case is ignored, so
    // 1.3.0-rc equals 1.3.0-RC. In the fifth to eighth rows the versions differ, so the refusal
    // comes from the country, the exclusion, the switch or the absent store address.
    const Case cases[] = {
        {R"({"CurrentBuildVersion":"1.2.0","NewVersion":"1.2.0","IsSDKEnable":true,"AppStoreUrlAndroid":"u"})",
         "", false},
        {R"({"CurrentBuildVersion":"1.2.0","NewVersion":"1.1.9","IsSDKEnable":true,"AppStoreUrlAndroid":"u"})",
         "", true},
        {R"({"CurrentBuildVersion":"1.3.0-rc","NewVersion":"1.3.0-RC","IsSDKEnable":true,"AppStoreUrlAndroid":"u"})",
         "", false},
        {R"({"CurrentBuildVersion":"1","NewVersion":"2","IsSDKEnable":true,"AppStoreUrlAndroid":"u","EligibleCountry":["India"]})",
         "India", true},
        {R"({"CurrentBuildVersion":"1","NewVersion":"2","IsSDKEnable":true,"AppStoreUrlAndroid":"u","EligibleCountry":["India"]})",
         "", false},
        {R"({"CurrentBuildVersion":"1","NewVersion":"2","IsSDKEnable":true,"AppStoreUrlAndroid":"u","ExcludedVersions":["1"]})",
         "", false},
        {R"({"CurrentBuildVersion":"1","NewVersion":"2","IsSDKEnable":false,"AppStoreUrlAndroid":"u"})", "",
         false},
        {R"({"CurrentBuildVersion":"1","NewVersion":"2","IsSDKEnable":true})", "", false},
        {R"({not json)", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // Written even when empty: otherwise India from the fourth row would remain stored and the
        // fifth, with the same JSON, would be offered.
        KVPlugins::KVPlayerPref::SetString(KVPlugins::KVCountryUtil::NAME_KEY, std::string(c.country));
        PluginsManager::SetGameVariables({{"forceUpdateConfig", c.json}});
        auto record = KVGameUpdateManager::CheckForGameUpdate();
        // Text that cannot be parsed still gives a record, not null.
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->IsVersionChanged, c.offered);
    }
}

TEST_F(KVGameUpdateManagerTest, MissingVariableGivesAFreshRecordAndNoStorePage) {
    KVGameUpdateManager::OpenAppStore();
    EXPECT_TRUE(Logged("Not Supportted to Current Platform, or url is empty"));
    PluginsManager::SetGameVariables({});
    auto record = KVGameUpdateManager::CheckForGameUpdate();
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->IsVersionChanged);
    EXPECT_FALSE(record->IsForceUpdate);
    // Without a configuration the current version is the device's own, or empty text when the
    // device reports none.
    EXPECT_EQ(record->CurrentBuildVersion, KVPlugins::DeviceInfoManager::GetBuildVersion().value_or(""));
}

TEST_F(KVGameUpdateManagerTest, ASkippedVersionIsNotOffered) {
    // The skipped value is matched with NewVersion; the configuration otherwise meets the
    // conditions of the table above, so the skip alone refuses it.
    KVPlugins::KVPlayerPref::SetString(GameUpdateConfigData::SKIP_VERSION_KEY, "2");
    PluginsManager::SetGameVariables(
        {{"forceUpdateConfig",
          R"({"CurrentBuildVersion":"1","NewVersion":"2","IsSDKEnable":true,"AppStoreUrlAndroid":"u"})"}});
    EXPECT_FALSE(KVGameUpdateManager::CheckForGameUpdate()->IsVersionChanged);
}

}  // namespace
