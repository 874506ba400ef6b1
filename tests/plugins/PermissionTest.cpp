#include <fstream>

#include "PluginsTest.h"
#include "engine/platform/Application.h"
#include "plugins/foundation/Util.h"
#include "plugins/services/AndroidPermissionUtil.h"
#include "services/AndroidDevice.h"

using namespace KVPlugins;
using services::AndroidDevice;

namespace {

class PermissionTest : public pluginstest::PluginsTest {
protected:
    std::vector<bool> answers;
    void SetUp() override {
        PluginsTest::SetUp();
        // The callback is static but captures this fixture, so each test has to set it anew. It
        // follows the base SetUp, which prepares the plug-ins' state.
        AndroidPermissionUtil::onAllRequiredPermissionGrantedCallback = [this](bool ok) {
            answers.push_back(ok);
        };
    }
};

TEST_F(PermissionTest, StartUpWithEverythingGrantedAnswersAtOnce) {
    AndroidPermissionUtil::AskAndroidPermissionsOnStart();
    // Comparing the whole list checks two things: the answer is true, and it came exactly once
    // without a frame being run.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(AndroidDevice::CountCalls("askPermissions"), 0);
    EXPECT_FALSE(AndroidPermissionUtil::instance);
}

TEST_F(PermissionTest, StartUpAnswerComesByMessageAndTheObjectGoes) {
    AndroidDevice::SetPermissionRequired(AndroidPermissionUtil::PERMISSION_WRITE_EXTERNAL_STORAGE, true);
    AndroidDevice::SetPermissionGranted(AndroidPermissionUtil::PERMISSION_WRITE_EXTERNAL_STORAGE, false);
    AndroidDevice::SetStartupAnswer("Denied");
    AndroidPermissionUtil::AskAndroidPermissionsOnStart();
    // The list must still be empty here, which shows that the answer does not arrive inside the
    // call. Until it does, the named object has to exist to receive it.
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(engine::GameObject::Find(AndroidPermissionUtil::GAME_OBJECT_NAME));
    Frames(2);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(Logged("AndroidPermissionUtil.OnAllRequiredPermissionGrantedCallback()->>Called"));
    EXPECT_FALSE(engine::GameObject::Find(AndroidPermissionUtil::GAME_OBJECT_NAME));
    EXPECT_FALSE(AndroidPermissionUtil::instance);
}

TEST_F(PermissionTest, OptionalRequestSkipsWhatIsGrantedOrRefusedForGood) {
    // Camera is neither granted nor askable, and audio is still granted from the defaults. Both
    // drop out for different reasons, nothing is left to ask, and the callback gets true although
    // camera stays refused.
    AndroidDevice::SetPermissionGranted(AndroidPermissionUtil::PERMISSION_CAMERA, false);
    AndroidDevice::SetCanAskPermission(AndroidPermissionUtil::PERMISSION_CAMERA, false);
    AndroidPermissionUtil::AskOnlyOptionalPermissions(std::vector<std::string>{
        AndroidPermissionUtil::PERMISSION_CAMERA, AndroidPermissionUtil::PERMISSION_RECORD_AUDIO});
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(AndroidDevice::CountCalls("askOnlyOptionalPermissions"), 0);
    EXPECT_TRUE(Logged("Removing: android.permission.CAMERA"));
    EXPECT_TRUE(Logged("AndroidPermissionUtil.AskOnlyOptionalPermissions()->>Already Asked Once"));

    // With camera askable again the filtered list keeps one entry, so this time the request does
    // reach the device.
    AndroidDevice::SetCanAskPermission(AndroidPermissionUtil::PERMISSION_CAMERA, true);
    AndroidPermissionUtil::AskOnlyOptionalPermissions(
        std::vector<std::string>{AndroidPermissionUtil::PERMISSION_CAMERA});
    auto calls = AndroidDevice::Calls();
    // This must stop the test on a mismatch, because the arguments read next belong to this method
    // alone and std::get throws on another type.
    ASSERT_EQ(calls.back().method, "askOnlyOptionalPermissions");
    EXPECT_EQ(std::get<std::string>(calls.back().args[1]), "[\"android.permission.CAMERA\"]");
    EXPECT_EQ(std::get<bool>(calls.back().args[2]), true);
}

TEST_F(PermissionTest, SelectiveAnswers) {
    // The optional keeps "no list at all" apart from "an empty list"; the outer vector gains one
    // entry per answer.
    std::vector<std::optional<std::vector<PermissionData>>> got;
    AndroidPermissionUtil::RequestSelectiveAndroidPermission("why", "settings",
                                                             AndroidPermissionUtil::PERMISSION_FINE_LOCATION,
                                                             [&](const auto& list) { got.push_back(list); });
    Frames(1);
    ASSERT_EQ(got.size(), 1u);
    ASSERT_TRUE(got[0]);
    ASSERT_EQ(got[0]->size(), 1u);
    EXPECT_EQ((*got[0])[0].name, AndroidPermissionUtil::PERMISSION_FINE_LOCATION);

    struct Case {
        const char* text;
        bool hasList;
        size_t size;
    } cases[] = {{"", false, 0}, {"[]", true, 0}};
    for (auto& c : cases) {
        // Each round makes the instance again and runs a frame at its end, so the second text does
        // not depend on what the first answer left behind.
        AndroidPermissionUtil::Initialize();
        AndroidPermissionUtil::instance->OnSelectivePermissionRequestCallback(c.text);
        // Empty text must give no list, while "[]" gives a list of size 0. The size is read only
        // when there is a list.
        ASSERT_EQ(got.back().has_value(), c.hasList) << c.text;
        if (c.hasList) {
            EXPECT_EQ(got.back()->size(), c.size);
        }
        Frames(1);
    }
    EXPECT_TRUE(Logged("ReceivedNativeJson: Null"));
}

TEST_F(PermissionTest, SingleAnswersAndQueries) {
    std::vector<std::optional<PermissionData>> got;
    AndroidPermissionUtil::OnPermissionRequestCallback = [&](const auto& d) { got.push_back(d); };
    // The flags arrive as text in mixed case, and "TRUE" has to be read as true.
    AndroidPermissionUtil::InvokePermissioRequestCallback(
        R"({"permission":"android.permission.CAMERA","isRationalAsked":"TRUE","canShowRationalDialog":"false"})");
    ASSERT_EQ(got.size(), 1u);
    ASSERT_TRUE(got[0]);
    EXPECT_EQ(got[0]->permission, "android.permission.CAMERA");
    EXPECT_TRUE(got[0]->isRationalAsked);
    // Empty text still calls the callback, with no value, so a waiting caller is not left without
    // an answer.
    AndroidPermissionUtil::InvokePermissioRequestCallback("");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_FALSE(got[1]);

    EXPECT_TRUE(AndroidPermissionUtil::IsLocationPermissionGranted());
    EXPECT_TRUE(AndroidPermissionUtil::IsAnyPermissionsGranted({AndroidPermissionUtil::PERMISSION_CAMERA}));
    AndroidDevice::SetPermissionGranted(AndroidPermissionUtil::PERMISSION_CAMERA, false);
    // One refusal is enough: audio is still granted, but camera is not, so the answer for the pair
    // is false.
    EXPECT_FALSE(AndroidPermissionUtil::IsAllPermissionsGranted(
        {AndroidPermissionUtil::PERMISSION_CAMERA, AndroidPermissionUtil::PERMISSION_RECORD_AUDIO}));
    // Only the editor flag changes here. The location answer turns from true to false, and camera
    // counts as askable.
    engine::Application::SetIsEditor(true);
    EXPECT_FALSE(AndroidPermissionUtil::IsLocationPermissionGranted());
    EXPECT_TRUE(AndroidPermissionUtil::CanAskPermissionFromUser(AndroidPermissionUtil::PERMISSION_CAMERA));
}

TEST_F(PermissionTest, ExternalStorageNeedsItsPermission) {
    testsupport::TempDir external("external");
    AndroidDevice::SetExternalStoragePath(external.str());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // read below.
    std::ofstream(external.path() / "KVPluginsConfig.txt") << R"({"debugFlags":["kvpluginslogs"]})";
    EXPECT_EQ(Utilities::Util::ReadFromExternalStorage_Android("KVPluginsConfig.txt"),
              R"({"debugFlags":["kvpluginslogs"]})");
    EXPECT_TRUE(Logged("found KVPluginsConfig.txt"));
    // The file's name may be logged, but its contents may not.
    EXPECT_FALSE(Logged("kvpluginslogs"));
    // The file is still in place, so the missing result below can only come from the permission.
    AndroidDevice::SetPermissionGranted(AndroidPermissionUtil::PERMISSION_WRITE_EXTERNAL_STORAGE, false);
    EXPECT_FALSE(Utilities::Util::ReadFromExternalStorage_Android("KVPluginsConfig.txt"));
}

}  // namespace
