/*
 * Checks the mission description panel and a set of display helpers: the wide-screen test, the
 * frame-rate label, screen captures and Android's immersive mode. Several of these keep static
 * state, namely the screen ratio, the capture folder and the immersive flag, and the tests put it
 * back by hand so that none depends on the one before. The panel and the captures work through
 * engine callbacks, so their tests switch objects on or run frames before they look at a result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CampaignFixture.h"
#include "campaign/MissionDetailsDescription.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "menu/display/AspectRatioHandler.h"
#include "menu/display/FPSDisplay.h"
#include "menu/display/HiResScreenShots.h"
#include "menu/display/ImmersiveUIControl.h"
#include "menu/display/ScreenShot.h"
#include "services/AndroidDevice.h"

using namespace campaigntest;

namespace {

TEST_F(CampaignTest, TheDescriptionPanelShowsTheSelectedMissionAndKeepsAPictureWithoutEntry) {
    auto* go = engine::GameObject::Create("Panel");
    // Kept inactive while the component is added and its fields are filled. The panel reads the
    // selected mission when it is enabled, and enabling it earlier would find no labels.
    go->SetActive(false);
    auto* panel = go->AddComponent<MissionDetailsDescription>();
    auto text = [&](const char* name) {
        auto* child = engine::GameObject::Create(name);
        child->transform()->SetParent(go->transform(), false);
        return child->AddComponent<engine::Text>();
    };
    // The field names are shifted against the mission's: m_missionBrief shows the mission's name,
    // and m_missionDescription shows the text of the mission's own m_missionBrief.
    panel->m_missionBrief = text("Name");
    panel->m_missionDescription = text("Brief");
    auto* img = engine::GameObject::Create("Img")->AddComponent<engine::Image>();
    panel->m_missionImage = img;
    auto hvt = std::make_shared<engine::Sprite>();
    auto before = std::make_shared<engine::Sprite>();
    // These references do not own the sprites; the two shared pointers above keep them alive until
    // the test ends.
    engine::Ref<engine::Sprite> hvtRef(hvt.get()), beforeRef(before.get());
    panel->m_MissionIconData = {{eMissionType::HVT_Hunt, hvtRef}};
    img->sprite = beforeRef;
    auto& missions = gm->m_dataWarehouse->m_missionDataManager;
    auto mission = missions.GetMissionForKey("t1_p4");
    mission->m_missionBrief = "key_brief_p4";
    mission->m_missionType = eMissionType::Defend;
    gm->m_CurrentSelectedMission = mission;
    go->SetActive(true);
    EXPECT_EQ(panel->m_missionBrief->text(), "t1_p4");
    EXPECT_EQ(panel->m_missionDescription->text(), "key_brief_p4");
    EXPECT_EQ(img->sprite.get(), before.get()) << "no entry for Defend: the picture stays";
    auto other = missions.GetMissionForKey("t1_p5");
    other->m_missionType = eMissionType::HVT_Hunt;
    gm->m_CurrentSelectedMission = other;
    // A new selection alone does not reach the panel. Switching it off and on runs the enabling
    // step again, which reads the mission anew.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(panel->m_missionBrief->text(), "t1_p5");
    EXPECT_EQ(img->sprite.get(), hvt.get());
}

TEST(AspectRatioHandlerTest, WideScreensFromARatioOfExactlyTwo) {
    // The ratio is width over height. 2160 / 1080 is exactly 2 and counts as wide, 2159 / 1080
    // falls just short, and the upright 1080 x 2160 gives 0.5.
    const std::tuple<int, int, bool> cases[] = {{2160, 1080, true},
                                                {1920, 1080, false},
                                                {2400, 1080, true},
                                                {1080, 2160, false},
                                                {2159, 1080, false}};
    for (auto [w, h, wide] : cases) {
        engine::Screen::SetSize(w, h);
        AspectRatioHandler::UpdateAspectRatio();
        EXPECT_EQ(AspectRatioHandler::Is18To9Ratio(), wide) << w << " x " << h;
    }
    // The size and the ratio worked out from it are static, so later tests get the ordinary 16:9
    // screen back.
    engine::Screen::SetSize(1920, 1080);
    AspectRatioHandler::UpdateAspectRatio();
}

TEST(FPSDisplayTest, ColoursAndLabelFollowTheRate) {
    EXPECT_EQ(FPSDisplay::ColorFor(20), engine::Color::red());
    EXPECT_EQ(FPSDisplay::ColorFor(8), engine::Color::yellow());
    // The limits fall on different sides: 10 still belongs to the band below it, while 30 already
    // counts as green.
    EXPECT_EQ(FPSDisplay::ColorFor(10), engine::Color::yellow()) << "10 is not above 10";
    EXPECT_EQ(FPSDisplay::ColorFor(30), engine::Color::green());
    EXPECT_EQ(FPSDisplay::LabelText(12.5f, 80), "12.5ms, \nfps = 80");
}

TEST_F(CampaignTest, CaptureNamesCarryTheSizeTheLocalTimeAndTheMillisecond) {
    testsupport::OwnDataFolder own;
    // The folder is remembered in a static. Emptying it makes the path be worked out again for
    // this test's own data folder, not one left by an earlier test.
    HiResScreenShots::dirPath.clear();
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so 126 and 2 stand for March 2026.
    t.tm_year = 126;
    t.tm_mon = 2;
    t.tm_mday = 7;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 3;
    const std::string a = HiResScreenShots::ScreenShotName(960, 640, t, 7);
    // Date and time parts are padded to two digits, but the millisecond is written as it is, so 7
    // stays a single digit.
    EXPECT_EQ(std::filesystem::path(a).filename().string(), "screen_960x640_2026-03-07_09-05-03-7.png");
    EXPECT_EQ(a, HiResScreenShots::ScreenShotName(960, 640, t, 7))
        << "the same millisecond gives the same name";
    EXPECT_TRUE(std::filesystem::is_directory(HiResScreenShots::ScreenShotPath()));
    HiResScreenShots::dirPath.clear();
}

TEST_F(CampaignTest, ABurstWritesItsCapturesAsPngFiles) {
    testsupport::OwnDataFolder own;
    HiResScreenShots::dirPath.clear();
    auto* shots = engine::GameObject::Create("Cam")->AddComponent<HiResScreenShots>();
    shots->resWidth = 8;
    shots->resHeight = 4;
    shots->TakeAutoHiResShot();
    // 60 frames at 60 a second make one second. Five captures at about 30 a second need roughly a
    // sixth of that, so the countdown in maxCount has time to reach 0.
    Frames(60, 1.0 / 60);
    EXPECT_EQ(shots->maxCount, 0) << "five captures at about 30 a second";
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(HiResScreenShots::ScreenShotPath())) {
        ++files;
        std::ifstream in(e.path(), std::ios::binary);
        char sig[4] = {};
        in.read(sig, 4);
        // A PNG file starts with one non-text byte followed by the letters PNG, hence the
        // comparison from the second byte on.
        EXPECT_EQ(std::string(sig + 1, 3), "PNG") << e.path();
    }
    // Captures within the same millisecond share a name and overwrite each other, so five captures
    // may leave fewer than five files.
    EXPECT_GE(files, 1);
    HiResScreenShots::dirPath.clear();
}

TEST_F(CampaignTest, AScreenshotHandsOverAPictureOfTheRectangleAfterTheFrame) {
    auto* shot = engine::GameObject::Create("Shot")->AddComponent<ScreenShot>();
    std::shared_ptr<engine::Texture2D> got;
    shot->TakeScreenshot(engine::Rect(0, 0, 64, 32),
                         [&](std::shared_ptr<engine::Texture2D> p) { got = std::move(p); });
    EXPECT_EQ(got, nullptr) << "not before the end of the frame";
    Frames(1);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->width(), 64);
    EXPECT_EQ(got->height(), 32);
    EXPECT_EQ(got->format(), engine::TextureFormat::RGB24);
}

TEST_F(CampaignTest, ImmersiveModeIsAskedOnceAtStartAndAgainOnFocus) {
    // The flag is static and makes later instances stay quiet; an earlier test could have left it
    // set.
    ImmersiveUIControl::isInstantiated = false;
    // The call log may already hold entries, so the checks count from this value and not from
    // zero.
    const int before = services::AndroidDevice::CountCalls("onInitImmersive");
    engine::GameObject::Create("Immersive")->AddComponent<ImmersiveUIControl>();
    EXPECT_EQ(services::AndroidDevice::CountCalls("onInitImmersive"), before + 1);
    auto* second = engine::GameObject::Create("Immersive2")->AddComponent<ImmersiveUIControl>();
    EXPECT_EQ(services::AndroidDevice::CountCalls("onInitImmersive"), before + 1)
        << "later instances do nothing";
    // The second instance was silent at start but still answers a focus change, because the flag
    // holds back only the request at start.
    second->OnApplicationFocus(true);
    EXPECT_EQ(services::AndroidDevice::CountCalls("onInitImmersive"), before + 2);
    ImmersiveUIControl::isInstantiated = false;
}

}  // namespace
