/*
 * Drives the configuration reader and its debug override with JSON files placed under a content
 * root, and checks the parsed fields, the chosen platform and the log lines. A test writes its
 * file before it first asks for the instance, because later requests hand back the same object.
 * The debug settings are a layer on top: they parse only in a debug build, and copy their staging
 * addresses over the configuration when SetStagingUrls is called. Missing or broken configuration
 * gives a null result and a log line instead of an exception.
 */
#include "PluginsTest.h"
#include "engine/platform/Application.h"
#include "plugins/foundation/Util.h"
#include "plugins/services/KVDebugConfigData.h"
#include "plugins/services/ProjectManager.h"

using namespace KVPlugins;

namespace {

class ConfigurationTest : public pluginstest::PluginsTest {
protected:
    void WriteConfig(const std::string& json) {
        WriteContent("Resources/ZivorivEvedaData/kv_plugins_config_info/kv_game_info.json", json);
    }
};

TEST_F(ConfigurationTest, TheShippedSamplePointsEveryServiceAtLoopback) {
    // The root moves to the shipped assets, so the sample itself is read here and not a file
    // written by the fixture.
    engine::Resources::SetRoot(engine::Application::streamingAssetsPath() + "/Resources");
    auto config = ProjectManager::GetInstance();
    ASSERT_TRUE(config);
    EXPECT_TRUE(Logged("FileName: kv_game_info"));
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the address begins with the loopback prefix. An empty address fails too, with npos.
    for (const std::string* url :
         {&config->kvaCheckUrl, &config->pricingToolUrl, &config->pricingToolUrl_v2,
          &config->gameVariableApiUrl, &config->inboxSystemUrl, &config->redeemRewardUrl,
          &config->deleteAccountUrl, &config->countryUrl, &config->newsFeedPluginUrl, &config->currencyUrl,
          &config->pushNotificationUrl, &config->liveEventsUrl, &config->baseCDNUrlForImages})
        EXPECT_EQ(url->rfind("http://127.0.0.1", 0), 0u) << *url;
    EXPECT_EQ(config->GameId(), "hovren-android");
    EXPECT_TRUE(ProjectManager::originalJsonData);
}

TEST_F(ConfigurationTest, PlatformIsTheRunningOneAndTheLastMatchingFileWins) {
    WriteContent("Resources/ZivorivEvedaData/kv_plugins_config_info/a_kv_game_info.json",
                 R"({"gameIdAndroid":"first"})");
    // The capitals show that keys match in any case. The platform in the file does not survive
    // loading: the expected value is the running platform.
    WriteConfig(R"({"GAMEIDANDROID":"second","platform":2})");
    auto config = ProjectManager::GetInstance();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->platform, Plateform::Android);
    EXPECT_EQ(config->GameId(), "second");
    EXPECT_EQ(ProjectManager::GetInstance(), config);
}

TEST_F(ConfigurationTest, MissingOrBrokenConfiguration) {
    EXPECT_FALSE(ProjectManager::GetInstance());
    EXPECT_TRUE(Logged("Game Id and Urls json file in not properly placed inside resource folder"));
    EXPECT_FALSE(ProjectManager::ReadJsonData("{not json"));
    EXPECT_TRUE(Logged("Exception:"));
}

TEST_F(ConfigurationTest, DefaultAnalyticsAddress) {
    auto config = ProjectManager::ReadJsonData(R"({"kvaSendUrlDefaultAndroid":"http://127.0.0.1:9/kva"})");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->GetDefaultUrlToSendKVA(), "http://127.0.0.1:9/kva");
    // The same object walks through the branches: Android used the address from the file, Amazon
    // appends a script name to the base, and TIZEN gets the bare base.
    config->platform = Plateform::Amazon;
    EXPECT_EQ(config->GetDefaultUrlToSendKVA(), ProjectManager::defaultKvaBaseUrl + "data_amazon1.0.php");
    config->platform = Plateform::TIZEN;
    EXPECT_EQ(config->GetDefaultUrlToSendKVA(), ProjectManager::defaultKvaBaseUrl);
    EXPECT_EQ(config->GameId(), "");
    config->platform = Plateform::None;
    EXPECT_EQ(config->GameId(), "");
    EXPECT_TRUE(Logged("Please assign Plateform in KVPluginManager Script"));
}

TEST_F(ConfigurationTest, DebugFileFlagsAndStagingAddresses) {
    engine::Application::SetIsDebugBuild(true);
    WriteConfig(R"({"countryUrl":"http://127.0.0.1:1/country","currencyUrl":"http://127.0.0.1:1/currency"})");
    auto debug = KVDebugConfigData::ParseJsonData(
        std::string(R"({"debugFlags":["KVPluginsLogs"],"stagingCountryUrl":"http://127.0.0.1:2/country",)"
                    R"("stagingCurrencyUrl":""})"));
    ASSERT_TRUE(debug);
    EXPECT_TRUE(debug->IsLogEnabled());
    EXPECT_TRUE(debug->IsDebugFlagExist("KVPLUGINSLOGS"));
    EXPECT_FALSE(debug->IsDebugFlagExist(""));
    EXPECT_FALSE(debug->ShouldBackupKVPluginsPrefData());
    // An empty staging address leaves the configured one alone, so countryUrl moves to port 2
    // while currencyUrl stays on port 1.
    debug->SetStagingUrls();
    EXPECT_EQ(ProjectManager::GetInstance()->countryUrl, "http://127.0.0.1:2/country");
    EXPECT_EQ(ProjectManager::GetInstance()->currencyUrl, "http://127.0.0.1:1/currency");
    // A second parse gives back the first object, although its own flag list is empty.
    EXPECT_EQ(KVDebugConfigData::ParseJsonData(std::string(R"({"debugFlags":[]})")), debug);
}

TEST_F(ConfigurationTest, DebugFileIsIgnoredOutsideDebugBuilds) {
    engine::Application::SetIsDebugBuild(false);
    EXPECT_FALSE(KVDebugConfigData::ParseJsonData(std::string(R"({"debugFlags":["kvpluginslogs"]})")));
    EXPECT_FALSE(KVDebugConfigData::Current());
    EXPECT_FALSE(Logged("kvpluginslogs"));
}

TEST_F(ConfigurationTest, FlagsWithoutAList) {
    engine::Application::SetIsDebugBuild(true);
    auto debug = KVDebugConfigData::ParseJsonData(std::string("{}"));
    ASSERT_TRUE(debug);
    EXPECT_FALSE(debug->IsLogEnabled());
    // This runs after a successful parse, so it shows only that absent text does not turn the
    // result into null at that point.
    EXPECT_FALSE(KVDebugConfigData::ParseJsonData(std::optional<std::string>()) == nullptr);
}

}  // namespace
