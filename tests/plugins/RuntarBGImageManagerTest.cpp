#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "PluginsTest.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "plugins/bgimage/RuntarBGImageManager.h"
#include "services/AndroidDevice.h"

using namespace KVPlugins;
using services::AndroidDevice;
namespace fs = std::filesystem;

namespace {

class RuntarBGImageManagerTest : public pluginstest::PluginsTest {
protected:
    void SetUp() override {
        PluginsTest::SetUp();
        // The environment belongs to the whole process, so TearDown removes the variable again
        // before later tests run.
        setenv("HOVREN_ASSETS", assets.str().c_str(), 1);
        fs::create_directories(assets.path() / "ZivorivEvedaPlugins");
        // This is no real picture. The bytes are passed on without being decoded, and plain text
        // is easy to compare.
        std::ofstream(assets.path() / "ZivorivEvedaPlugins" / "splash.png", std::ios::binary) << "PNGBYTES";
    }
    void TearDown() override {
        unsetenv("HOVREN_ASSETS");
        PluginsTest::TearDown();
    }
    /// The bytes handed to the phone side by the last initialisation call.
    std::vector<std::int8_t> HandedBytes() {
        std::vector<std::int8_t> bytes;
        // Later calls overwrite earlier ones, so the last one counts. With no such call the result
        // is empty.
        for (const auto& c : AndroidDevice::Calls())
            if (c.method == "initializeBackgroundImage")
                bytes = std::get<std::vector<std::int8_t>>(c.args[1]);
        return bytes;
    }
    testsupport::TempDir assets{"assets"};
};

TEST_F(RuntarBGImageManagerTest, AndroidReadsHandsOverShowsAndHides) {
    int ready = 0;
    // Success adds 1 and failure adds 100, so a total of 1 means exactly one answer, and a good
    // one.
    RuntarBGImageManager::InitializeImage("splash.png", [&ready](bool ok) { ready += ok ? 1 : 100; });
    EXPECT_TRUE(engine::GameObject::Find("KVRuntarBGImageManager"));
    ASSERT_TRUE(FramesUntil([&] { return ready > 0; }, 10));
    EXPECT_EQ(ready, 1);
    const auto bytes = HandedBytes();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "PNGBYTES");
    EXPECT_TRUE(Logged("Read Image Successfully: splash.png"));
    EXPECT_TRUE(AndroidDevice::IsBackgroundImageInitialized());
    // Initialising only hands the picture over; showing it is a separate step.
    EXPECT_FALSE(AndroidDevice::IsBackgroundImageShown());

    RuntarBGImageManager::ShowImage("splash.png");  // already held by the phone: shown at once
    EXPECT_TRUE(AndroidDevice::IsBackgroundImageShown());
    // Still one call: showing a picture the phone holds does not send the bytes again.
    EXPECT_EQ(AndroidDevice::CountCalls("initializeBackgroundImage"), 1);

    RuntarBGImageManager::HideAndDestroyImage();
    // The picture's object goes away with the next frame, not inside the hide call.
    Frames(1);
    EXPECT_FALSE(AndroidDevice::IsBackgroundImageShown());
    EXPECT_FALSE(RuntarBGImageManager::instance);
}

TEST_F(RuntarBGImageManagerTest, ShowingAPictureNotYetHeldReadsItFirstAndAMissingFileStillAnswers) {
    // Nothing was initialised before, so this one call has to read the file, hand it over and then
    // show it.
    RuntarBGImageManager::ShowImage("splash.png");
    ASSERT_TRUE(FramesUntil([] { return AndroidDevice::IsBackgroundImageShown(); }, 10));
    EXPECT_EQ(AndroidDevice::CountCalls("showBackgroudImage"), 1);

    // Clears the recorded calls and the picture's state, so the checks below see only the missing
    // file.
    AndroidDevice::Reset();
    bool answered = false;
    // The wait ends only when the callback passes true, so true means the attempt is over, not
    // that the phone holds a picture. The last two checks show that it holds none.
    RuntarBGImageManager::InitializeImage("missing.png", [&answered](bool ok) { answered = ok; });
    ASSERT_TRUE(FramesUntil([&] { return answered; }, 10));
    EXPECT_TRUE(Logged("Error in reading image: "));
    EXPECT_TRUE(HandedBytes().empty());
    EXPECT_FALSE(AndroidDevice::IsBackgroundImageInitialized());
}

TEST_F(RuntarBGImageManagerTest, OtherPlatformsOnlyLogAndTheEditorDoesNothing) {
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    // Compared again at the end: an equal count shows that no step on this platform reached the
    // phone.
    const size_t before = AndroidDevice::Calls().size();
    // Off Android this is true although nothing has been initialised, so callers do not wait for a
    // picture.
    EXPECT_TRUE(RuntarBGImageManager::IsImageAlreadyInitialized());
    EXPECT_TRUE(Logged("RuntarBGImage DestroyImage will work on Device only, not supported platform"));
    bool answered = false;
    RuntarBGImageManager::InitializeImage("splash.png", [&answered](bool ok) { answered = ok; });
    ASSERT_TRUE(FramesUntil([&] { return answered; }, 10));
    EXPECT_TRUE(Logged("Read Image Successfully: splash.png"));  // read through a file address
    EXPECT_TRUE(Logged("RuntarBGImage InitBackgroundImage will work on Device only, not supported platform"));
    RuntarBGImageManager::ShowImage("splash.png");
    EXPECT_TRUE(Logged("RuntarBGImage ShowImage will work on Device only, not supported platform"));
    RuntarBGImageManager::HideAndDestroyImage();
    EXPECT_TRUE(Logged("RuntarBGImage HideImage will work on Device only, not supported platform"));
    Frames(1);
    EXPECT_FALSE(RuntarBGImageManager::instance);
    EXPECT_EQ(AndroidDevice::Calls().size(), before);

    // The platform is Android again, but the editor flag takes precedence and the call count still
    // must not grow.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    engine::Application::SetIsEditor(true);
    EXPECT_TRUE(RuntarBGImageManager::IsImageAlreadyInitialized());
    RuntarBGImageManager::ShowImage("splash.png");
    RuntarBGImageManager::HideAndDestroyImage();
    EXPECT_EQ(AndroidDevice::Calls().size(), before);
}

}  // namespace
