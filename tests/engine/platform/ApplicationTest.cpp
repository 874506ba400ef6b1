/*
 * Checks the application settings and services a game asks for: platform, version, language,
 * folders, opened links, quitting and URL escaping. The fixture begins a new process run before
 * and after each of its tests, which is what clears the recorded links and the quit request, and
 * it silences the debug log meanwhile. The escaping tests use no fixture, as they only turn one
 * string into another.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/core/ProcessRun.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "support/TempDir.h"

using engine::Application;

namespace {

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessRun::Begin();
        m_oldSink = engine::Debug::SetSink([](engine::LogType, std::string_view) {});
    }
    void TearDown() override {
        // Begin again on the way out, so links and a quit request recorded by this test do not
        // reach the next one.
        engine::ProcessRun::Begin();
        engine::Debug::SetSink(m_oldSink);
    }
    // The sink that was installed before the test; TearDown puts it back.
    engine::Debug::Sink m_oldSink;
};

TEST_F(ApplicationTest, DefaultsAndMobilePlatforms) {
    EXPECT_EQ(Application::platform(), engine::RuntimePlatform::Android);
    EXPECT_TRUE(Application::isMobilePlatform());
    EXPECT_EQ(Application::version(), "0.1.70");
    EXPECT_EQ(Application::identifier(), "com.hovren.game");
    EXPECT_EQ(Application::internetReachability(), engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Application::systemLanguage(), engine::SystemLanguage::English);
    Application::SetPlatform(engine::RuntimePlatform::tvOS);
    EXPECT_FALSE(Application::isMobilePlatform());
    Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    EXPECT_TRUE(Application::isMobilePlatform());
}

TEST_F(ApplicationTest, OpenURLAndQuitAreRecordedUntilANewRun) {
    Application::OpenURL("https://example.org/a?b=1");
    Application::OpenURL("market://details?id=x");
    Application::Quit();
    EXPECT_EQ(Application::OpenedURLs(),
              (std::vector<std::string>{"https://example.org/a?b=1", "market://details?id=x"}));
    EXPECT_TRUE(Application::quitRequested());
    engine::World::Reset();  // a new world is still the same run
    EXPECT_EQ(Application::OpenedURLs().size(), 2u);
    engine::ProcessRun::Begin();
    EXPECT_TRUE(Application::OpenedURLs().empty());
    EXPECT_FALSE(Application::quitRequested());
}

TEST_F(ApplicationTest, DataAndCacheFoldersAreCreatedOnDemand) {
    testsupport::TempDir dir("app");
    const std::string data = (dir.path() / "data").string();
    Application::SetDataFolder(data);
    EXPECT_EQ(Application::persistentDataPath(), data);
    // The cache folder is derived from the data folder, and asking for its path is enough to have
    // it on disk.
    EXPECT_EQ(Application::temporaryCachePath(), data + "/cache");
    EXPECT_TRUE(std::filesystem::is_directory(data + "/cache"));
    EXPECT_FALSE(Application::streamingAssetsPath().empty());
}

TEST(ApplicationURL, EscapeURL) {
    struct Case {
        const char* plain;
        const char* escaped;
    };
    const Case cases[] = {
        {"", ""},
        {"abcXYZ019", "abcXYZ019"},
        {"-_.*()~", "-_.*()~"},
        {"Testing 1,2,3", "Testing+1%2c2%2c3"},
        {"a+b=c&d", "a%2bb%3dc%26d"},
        {"/path?q=#x", "%2fpath%3fq%3d%23x"},
        {"100%", "100%25"},
        {"\xC3\xA9t\xC3\xA9", "%c3%a9t%c3%a9"},
        {"tab\there\n", "tab%09here%0a"},
    };
    // Each pair is checked in both directions, so escaping and unescaping must be exact inverses
    // on these strings.
    for (const Case& c : cases) {
        EXPECT_EQ(Application::EscapeURL(c.plain), c.escaped) << c.plain;
        EXPECT_EQ(Application::UnEscapeURL(c.escaped), c.plain) << c.escaped;
    }
    // Escaping writes lowercase hex digits, but unescaping takes either case.
    EXPECT_EQ(Application::UnEscapeURL("%41%4a%4A%2B"), "AJJ+");
    // A percent sign without two hex digits after it stays as it is: before "+o", before "zz" and
    // in the cut-off "%4" at the end. The plus still becomes a space.
    EXPECT_EQ(Application::UnEscapeURL("50%+off%zz%4"), "50% off%zz%4");
}

}  // namespace
