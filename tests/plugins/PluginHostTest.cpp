/*
 * Checks the host object that ties the plug-ins to the engine: how it is made, how messages sent
 * to it by method name reach static callbacks and events, and how the lookups behave before it
 * exists. KVPluginsManager::Initialize makes the host, and each test begins without one. The last
 * test covers the backup of the plug-ins' data folder, which a flag in the given text turns on.
 */
#include <filesystem>
#include <fstream>

#include "PluginsTest.h"
#include "engine/platform/Application.h"
#include "plugins/KVPluginsManager.h"
#include "plugins/PluginsManager.h"
#include "plugins/foundation/AndroidUtil.h"
#include "plugins/push/KVPushNotification.h"
#include "services/AndroidDevice.h"

namespace fs = std::filesystem;

namespace {

class PluginHostTest : public pluginstest::PluginsTest {
protected:
    void TearDown() override {
        // Tests set this static callback to a lambda that holds a reference to a local variable,
        // so it must not outlive the test.
        KVPlugins::AndroidUtil::callback = nullptr;
        PluginsTest::TearDown();
    }
};

TEST_F(PluginHostTest, ALaunchLinkIsRaisedDuringCreationAndLaterLinksToo) {
    // The link comes before there is a host or a subscriber, so it has to be kept until the host
    // is made.
    engine::Application::ActivateDeepLink("hovren://launch");
    std::vector<std::string> links;
    // Starts as true, so the check below passes only if the handler ran and saw false.
    bool initialisedAtLaunchLink = true;
    PluginsManager::onDeepLinkActivated.Subscribe(nullptr, 1, [&](std::string link) {
        // Sampled for the first link alone, since the list is empty only until the push below.
        if (links.empty()) initialisedAtLaunchLink = PluginsManager::hasInitilized;
        links.push_back(std::move(link));
    });
    KVPluginsManager::Initialize();
    ASSERT_EQ(links, std::vector<std::string>{"hovren://launch"});
    EXPECT_FALSE(initialisedAtLaunchLink);
    engine::Application::ActivateDeepLink("hovren://later");
    EXPECT_EQ(links.size(), 2u);
    EXPECT_EQ(links.back(), "hovren://later");
}

TEST_F(PluginHostTest, PhoneMessagesReachTheDialogCallbackAndTheGameServicesEvent) {
    KVPluginsManager::Initialize();
    auto* host = PluginsManager::GetKVPluginManager();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->name(), "KVPluginManager");
    EXPECT_NE(host->GetComponent<KVPlugins::KVPushNotification>(), nullptr);
    KVPlugins::AndroidUtil::DialogButton pressed = KVPlugins::AndroidUtil::DialogButton::NONE;
    KVPlugins::AndroidUtil::callback = [&](KVPlugins::AndroidUtil::DialogButton b) { pressed = b; };
    // No frame is run: the message is handled inside the call, and the lower-case text becomes the
    // enum value.
    host->SendMessage("OnAndroidNativeDialogClicked", std::string("negative"));
    EXPECT_EQ(pressed, KVPlugins::AndroidUtil::DialogButton::NEGATIVE);
    std::string info;
    PluginsManager::onGPGSUserInfoFetched.Subscribe(nullptr, 1, [&](std::string t) { info = std::move(t); });
    host->SendMessage("OnGPGSUserInfoFetched", std::string("{\"id\":1}"));
    EXPECT_EQ(info, "{\"id\":1}");
    // The push class is told the game is in front when the host is made.
    EXPECT_GE(services::AndroidDevice::CountCalls("setIsGameInBackground"), 1);
    EXPECT_FALSE(services::AndroidDevice::GameInBackground());
}

TEST_F(PluginHostTest, WithoutAHostTheLookupsLogAnError) {
    EXPECT_EQ(PluginsManager::GetKVPluginManager(), nullptr);
    EXPECT_EQ(PluginsManager::GetManagerScript(), nullptr);
    EXPECT_TRUE(Logged("Please add Corvane Games Plugin Manager from ZivorivEveda Menu option"));
    auto* made = KVPluginsManager::AddZivorivEvedaPluginManager();
    // Adding the manager twice gives back the same object, and so does asking for a scene object
    // by its name, so no second host appears.
    EXPECT_EQ(KVPluginsManager::AddZivorivEvedaPluginManager(), made);
    EXPECT_EQ(PluginsManager::GetManagerScript(), KVPluginsManager::Instance());
    EXPECT_EQ(KVPluginsManager::CreateSceneObjectInScene("KVPluginManager"), made);
}

TEST_F(PluginHostTest, BackupCopiesThePluginDataOnlyWhenAsked) {
    KVPluginsManager::Initialize();
    const std::string data = PluginsManager::GetKVPluginsDataFolderPath();
    // The file sits one folder down, so the backup must copy subfolders to pass.
    fs::create_directories(data + "/sub");
    std::ofstream(data + "/sub/a.txt") << "kept";
    // The data is already there, so the empty result comes from the text, which lacks the backup
    // flag.
    EXPECT_EQ(PluginsManager::BackupKVPluginsData(std::string("{\"flags\":\"kvpluginslogs\"}")), "");
    const std::string target = PluginsManager::BackupKVPluginsData(std::string("kvpluginsdatabackup"));
    // With an empty target the path below would start at the root of the file system.
    ASSERT_FALSE(target.empty());
    std::ifstream copied(target + "/ManagedData/sub/a.txt");
    std::string text;
    // If the copy is missing the read fails, the text stays empty and the comparison reports it.
    copied >> text;
    EXPECT_EQ(text, "kept");
}

}  // namespace
