#include <filesystem>
#include <fstream>
#include <regex>

#include "PluginsTest.h"
#include "engine/platform/Application.h"
#include "plugins/foundation/AndroidNativeManager.h"
#include "plugins/foundation/AndroidUtil.h"
#include "plugins/foundation/DeviceInfoAndroid.h"
#include "plugins/foundation/DeviceInfoManager.h"
#include "plugins/foundation/KVAndroidNativeManager.h"
#include "plugins/foundation/KVRuntarManager.h"
#include "plugins/foundation/KV_ExternDeclarations.h"
#include "services/AndroidDevice.h"

using namespace KVPlugins;
using services::AndroidDevice;

namespace {

class BridgeTest : public pluginstest::PluginsTest {};

TEST_F(BridgeTest, EditorHasNoPhoneClasses) {
    engine::Application::SetIsEditor(true);
    AndroidNativeManager::CallStatic(AndroidNativeManager::CLASS_UTIL, "openAppSettings", {});
    // The call must stop before the device: nothing is recorded, and the form that returns a value
    // gives an empty optional instead of throwing.
    EXPECT_EQ(AndroidDevice::CountCalls("openAppSettings"), 0);
    auto dir = AndroidNativeManager::CallStatic<std::optional<std::string>>(AndroidNativeManager::CLASS_UTIL,
                                                                            "getAppDataDir", {});
    EXPECT_FALSE(dir);
    EXPECT_TRUE(Logged("ClassNotFoundException"));
}

TEST_F(BridgeTest, ToastIgnoresItsPositionAndOneHandlePerClass) {
    AndroidUtil::ShowToast("key_backkey_block", AndroidUtil::ToastDuration::LENGTH_SHORT,
                           AndroidUtil::ToastPosition::CENTER_TOP);
    AndroidUtil::ShowToast("key_backkey_block", AndroidUtil::ToastDuration::LENGTH_SHORT,
                           AndroidUtil::ToastPosition::CENTER_BOTTOM);
    auto calls = AndroidDevice::Calls();
    std::vector<services::NativeCall> toasts;
    // The recorded list can hold other calls too, so the toasts are picked out by method name. The
    // two differ only in position, so equal argument lists show that the position is not passed
    // on.
    for (auto& c : calls)
        if (c.method == "showToast") toasts.push_back(c);
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0].args, toasts[1].args);
    EXPECT_EQ(std::get<int>(toasts[0].args[2]), 0);
    // the player class for the activity and the utility class: one handle each
    EXPECT_EQ(KVAndroidNativeManager::CachedClassCount(), 2u);
}

TEST_F(BridgeTest, DialogButtonsAndAssetFolder) {
    EXPECT_EQ(AndroidUtil::ParseStringToDialogButton("positive"), AndroidUtil::DialogButton::POSITIVE);
    EXPECT_EQ(AndroidUtil::ParseStringToDialogButton("neutral"), AndroidUtil::DialogButton::NEUTRAL);
    // Matching is case-sensitive: a capital P is enough to turn POSITIVE into NONE.
    EXPECT_EQ(AndroidUtil::ParseStringToDialogButton("Positive"), AndroidUtil::DialogButton::NONE);

    testsupport::TempDir assets("assets");
    std::filesystem::create_directories(assets.path() / "pics");
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is read. The bytes above 127 check that the data comes back unsigned and unchanged, as 255
    // and 128.
    std::ofstream(assets.path() / "pics/a.bin", std::ios::binary) << std::string("\x01\xff\x80", 3);
    AndroidDevice::SetAssetFolder(assets.str());
    EXPECT_TRUE(AndroidUtil::IsFileExistInAssetFolder("pics/a.bin"));
    EXPECT_FALSE(AndroidUtil::IsFileExistInAssetFolder("a.bin"));
    // A path ending in a slash is refused without asking the device, so the count taken here must
    // not move.
    int before = AndroidDevice::CountCalls("isFileExistsInAssetFolder");
    EXPECT_FALSE(AndroidUtil::IsFileExistInAssetFolder("pics/"));
    EXPECT_EQ(AndroidDevice::CountCalls("isFileExistsInAssetFolder"), before);
    auto bytes = AndroidUtil::ReadFileBytesFromAndroidAssetFolder("pics/a.bin");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{1, 255, 128}));
    EXPECT_FALSE(AndroidUtil::ReadFileBytesFromAndroidAssetFolder("pics/missing.bin"));
}

/// A game started without the phone's device information installed.
class DeviceFactsTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        RestartGame();
    }
    // Replaces the base start-up without calling it. DeviceInfoAndroid::Initialize is left out on
    // purpose of this sequence, so a test can see the answers given before it and then call it
    // itself.
    void OnGameStart() override {
        engine::Application::SetDataFolder(dataDir());
        KVPlugins::KVAndroidNativeManager::Initilize();
    }
};

TEST_F(DeviceFactsTest, DeviceFactsAreCachedAndIdsCut) {
    // Before DeviceInfoAndroid::Initialize each question has a fallback: the text "null", an empty
    // optional, None or English.
    EXPECT_EQ(DeviceInfoManager::GetBuildVersion(), "null");
    EXPECT_FALSE(DeviceInfoManager::GetDeviceUniqueIdentifier());
    EXPECT_EQ(DeviceInfoManager::GetPlatform(), Plateform::None);
    EXPECT_EQ(DeviceInfoManager::GetLanguage(), "English");

    engine::Application::SetVersion("1.2.3");
    // An id of 61 characters comes back with 59, while the one of 60 further down passes whole:
    // the cut length is not the longest length allowed.
    AndroidDevice::SetDeviceFact("getAndroidId", std::string(61, 'a'));
    DeviceInfoAndroid::Initialize();
    EXPECT_EQ(DeviceInfoManager::GetBuildVersion(), "1.2.3");
    EXPECT_EQ(DeviceInfoManager::GetDeviceUniqueIdentifier()->size(), 59u);
    EXPECT_TRUE(Logged("Build Version: 1.2.3"));
    int asked = AndroidDevice::CountCalls("getBuildVersion");
    // The answer is dropped because only the call count matters: a cached version must not reach
    // the device again.
    DeviceInfoManager::GetBuildVersion();
    EXPECT_EQ(AndroidDevice::CountCalls("getBuildVersion"), asked);

    DeviceInformation::ResetCache();
    AndroidDevice::SetDeviceFact("getAndroidId", std::string(60, 'b'));
    EXPECT_EQ(DeviceInfoManager::GetDeviceUniqueIdentifier()->size(), 60u);
}

TEST_F(BridgeTest, EachDataFolderIsADeviceOfItsOwnWithAnIdKeptInTheFolder) {
    // Asks the device directly, not through DeviceInfoManager, so no answer cached there can hide
    // a change of folder. An answer that is not a string becomes empty text, which fails the form
    // check instead of throwing.
    auto idIn = [](const testsupport::TempDir& folder) {
        AndroidDevice::SetAppDataDir(folder.str());
        auto answer = AndroidDevice::CallStatic(AndroidDevice::kDeviceUtilityClass, "getAndroidId",
                                                {services::JavaObject{"activity"}});
        EXPECT_TRUE(answer.ok) << answer.error;
        auto* id = std::get_if<std::string>(&answer.value);
        return id ? *id : std::string();
    };
    const std::regex form("desktop-[0-9a-f]{16}");
    testsupport::TempDir a("device-a"), b("device-b");
    const std::string first = idIn(a);
    EXPECT_TRUE(std::regex_match(first, form)) << first;
    EXPECT_NE(idIn(b), first);
    // A later start in the same folder is the same device.
    AndroidDevice::Reset();
    EXPECT_EQ(idIn(a), first);
    std::ifstream kept(a.path() / AndroidDevice::kDeviceIdFile);
    std::string line;
    std::getline(kept, line);
    EXPECT_EQ(line, first);
    // A fresh folder at the same path is the same device again, so runs of one seed repeat.
    std::filesystem::remove(a.path() / AndroidDevice::kDeviceIdFile);
    EXPECT_EQ(idIn(a), first);

    // A damaged file gives way to a new id, kept from then on.
    for (const char* bad : {"", "desktop-0123", "desktop-0123456789ABCDEF", "phone-0123456789abcdef"}) {
        // The bad texts include one with too few digits, one with capital hex digits and one with
        // another prefix. Truncating replaces the id kept by the round before.
        std::ofstream(a.path() / AndroidDevice::kDeviceIdFile, std::ios::trunc) << bad;
        const std::string fresh = idIn(a);
        // Only the form is checked here, not that the id differs from the first one; the next line
        // checks that it stays the same.
        EXPECT_TRUE(std::regex_match(fresh, form)) << bad << " -> " << fresh;
        EXPECT_EQ(idIn(a), fresh) << bad;
    }

    // A test's own id wins over the folder's.
    AndroidDevice::SetDeviceFact("getAndroidId", std::string("staged"));
    EXPECT_EQ(idIn(a), "staged");
}

TEST_F(BridgeTest, MissingDeviceClassGivesNothingAndIsAskedAgain) {
    AndroidDevice::RemoveClass(DeviceInfoAndroid::CLASS_DEVICE_UTILITY);
    EXPECT_FALSE(DeviceInfoManager::GetAdvertiserId());
    EXPECT_FALSE(DeviceInfoManager::GetAdvertiserId());
    // Two questions must leave two log lines. If the failed lookup were cached, the second would
    // be silent and the count would be 1.
    EXPECT_EQ(CountLogged("ClassNotFoundException: com.zivoriveveda.plugins.utilities.DeviceUtility"), 2);
}

TEST_F(BridgeTest, PlatformMapping) {
    struct Case {
        engine::RuntimePlatform engine;
        bool editor;
        Plateform expected;
    } cases[] = {
        {engine::RuntimePlatform::Android, false, Plateform::Android},
        {engine::RuntimePlatform::WindowsEditor, true, Plateform::Android},
        {engine::RuntimePlatform::OSXEditor, true, Plateform::IOS},
        {engine::RuntimePlatform::IPhonePlayer, false, Plateform::IOS},
        {engine::RuntimePlatform::tvOS, false, Plateform::TVOS_IOS},
        {engine::RuntimePlatform::TizenPlayer, false, Plateform::TIZEN},
        {engine::RuntimePlatform::LinuxPlayer, false, Plateform::None},
    };
    for (auto& c : cases) {
        // Both settings are written for every row, so no case inherits the platform or editor flag
        // of the one before.
        engine::Application::SetPlatform(c.engine);
        engine::Application::SetIsEditor(c.editor);
        EXPECT_EQ(DeviceInfoManager::GetPlatform(), c.expected) << int(c.engine);
    }
}

TEST_F(BridgeTest, DataFolderFollowsThePlatformsStorageRoot) {
    testsupport::TempDir appData("appdata");
    AndroidDevice::SetAppDataDir(appData.str());
    EXPECT_EQ(KVRuntarManager::GetKVPluginsDataFolderPath(), appData.str() + "/windlecote");

    // The folder is found once a run: each case is a new start.
    const auto noStorageRoot = [] {
        AndroidDevice::SetAppDataDir("");
        AndroidDevice::RemoveClass(AndroidNativeManager::CLASS_UTIL);
    };
    RestartGame();
    // Runs after the restart and before the path is asked for, because the first answer holds for
    // the whole run. Without the utility class the expected path is the plugins' own folder, here
    // and on LinuxPlayer.
    noStorageRoot();
    EXPECT_EQ(KVRuntarManager::GetKVPluginsDataFolderPath(), pluginsDir());

    RestartGame();
    noStorageRoot();
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(KVRuntarManager::GetKVPluginsDataFolderPath(), pluginsDir());
}

TEST_F(BridgeTest, NativeLogOnlyInDebugBuilds) {
    engine::Application::SetIsDebugBuild(false);
    // Even an Error is dropped in a release build, while a Warning passes in a debug one: the
    // build flag decides, not the severity. It is read at each call, so no restart is needed
    // between the two.
    KV_ExternDeclarations::NativeLog("release line", KV_ExternDeclarations::LogType::Error);
    EXPECT_FALSE(Logged("release line"));
    engine::Application::SetIsDebugBuild(true);
    KV_ExternDeclarations::NativeLog("debug line", KV_ExternDeclarations::LogType::Warning);
    EXPECT_TRUE(Logged("debug line"));
}

}  // namespace
