/*
 * Tests the menu's on-screen helpers and developer tools by building small objects or scenes,
 * stepping frames and reading the result. The frame-rate and transition tests depend on exact step
 * lengths, since what they check is how much time has passed. Others feed touches, keys or
 * gestures through the input driver or straight into an item. Several tools keep static state,
 * such as the current debugger instance, the screenshot folder and the saved preferences, so the
 * tests set or clear it before relying on it.
 */
#include <gtest/gtest.h>

#include "menu/animation/TransitionHandler.h"
#include "menu/display/FPSCounter.h"
#include "menu/widgets/LocalizeByPlatform.h"
#include "support/EngineTest.h"

namespace {

class DevToolsTest : public testsupport::EngineTest {};

TEST_F(DevToolsTest, FrameRateReadingsTakeTheirBandsColour) {
    const engine::Color green(0, 1, 0, 1), red(1, 0, 0, 1);
    // The bands are 30 and up for green, 11 to 29 for red, and 10 and below for yellow; both sides
    // of each border are checked.
    EXPECT_EQ(FPSCounter::ColorFor(30), green);
    EXPECT_EQ(FPSCounter::ColorFor(29), red);
    EXPECT_EQ(FPSCounter::ColorFor(11), red);
    EXPECT_NE(FPSCounter::ColorFor(10), red) << "the lowest band is yellow";
    EXPECT_EQ(FPSCounter::ColorFor(10), FPSCounter::ColorFor(0));

    auto* go = engine::GameObject::Create("FPS");
    auto* label = go->AddComponent<engine::Text>();
    auto* counter = go->AddComponent<FPSCounter>();
    counter->m_TextBox = label;
    // Each run lasts longer than one second, so a full reading at the new rate can be taken: 40
    // frames at 1/30 s are 1.33 s, 60 at 1/29 s about 2.07 s, and 20 at 1/10 s 2 s.
    Frames(40, 1.0 / 30.0);
    EXPECT_EQ(counter->FramesPerSec, 30);
    EXPECT_EQ(label->text(), "30 fps");
    EXPECT_EQ(label->color, green);
    Frames(60, 1.0 / 29.0);
    EXPECT_EQ(counter->FramesPerSec, 29);
    EXPECT_EQ(label->color, red) << "29 is below the green band";
    EXPECT_EQ(label->text(), "29 fps");
    Frames(20, 1.0 / 10.0);
    EXPECT_EQ(counter->FramesPerSec, 10);
    EXPECT_EQ(label->color, FPSCounter::ColorFor(10));

    // The interval is game time: stopped, the counter keeps its reading; at double speed it counts real
    // frames per real second all the same.
    engine::Time::SetTimeScale(0.0f);
    // Two real seconds pass but no game time, so the reading of 10 from the slow run must stay.
    Frames(60, 1.0 / 30.0);
    EXPECT_EQ(counter->FramesPerSec, 10);
    engine::Time::SetTimeScale(2.0f);
    // Each frame now advances game time by 2/30 s. Dividing frames by game time would give 15, so
    // the counter must allow for the scale to show 30.
    Frames(60, 1.0 / 30.0);
    EXPECT_EQ(counter->FramesPerSec, 30);
    // The time scale is global, so it is put back to normal.
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace

namespace {

class TransitionTest : public testsupport::EngineTest {
protected:
    // Builds an object whose tween waits to be started, because autoPlay is off. Its id has to
    // match the m_id of the Transition that refers to it, which is why both are "jiggle".
    engine::GameObject* Animated(const char* name, float duration) {
        auto* go = engine::GameObject::Create(name);
        auto* a = go->AddComponent<engine::TweenAnimation>();
        a->id = "jiggle";
        a->animationType = engine::TweenAnimation::AnimationType::Move;
        a->endValueV3 = engine::Vector3(10, 0, 0);
        a->duration = duration;
        a->autoPlay = false;
        return go;
    }
};

TEST_F(TransitionTest, TheLongestEntryOfAGroupStartsTheNextGroup) {
    auto* handler = engine::GameObject::Create("Seq")->AddComponent<TransitionHandler>();
    // Entries with the same m_index form a group that plays together. Two entries keep the default
    // group 0, and the third is put into group 1 below.
    Transition shortOne, longOne, next;
    shortOne.m_animationRef = Animated("Short", 1.0f);
    longOne.m_animationRef = Animated("Long", 3.0f);
    next.m_animationRef = Animated("Next", 1.0f);
    next.m_index = 1;
    for (auto* t : {&shortOne, &longOne, &next}) t->m_id = "jiggle";
    // The handler gets copies, in the wrong order on purpose. Later checks must read
    // m_allTransitions, as the local entries no longer change.
    handler->m_allTransitions = {next, shortOne, longOne};
    int ended = 0;
    // The callback refers to the local counter, so it must be unsubscribed before this test
    // returns.
    handler->m_animOverEvent.Subscribe(this, 1, [&] { ++ended; });
    // This frame lets the handler sort its entries and find the highest group before Play is
    // called.
    Frames(1);
    EXPECT_EQ(handler->m_maxPlayingIndex, 1);
    EXPECT_EQ(handler->m_allTransitions.back().m_index, 1) << "sorted by group";
    handler->Play();
    // After sorting, slot 0 is the 1 s entry and slot 1 the 3 s entry. The critical flag marks the
    // longest of the group, whose end lets the next group begin.
    EXPECT_TRUE(handler->m_allTransitions[1].m_isCriticalAnim);
    EXPECT_FALSE(handler->m_allTransitions[0].m_isCriticalAnim);
    Frames(90, 1.0 / 60.0);  // 1.5 s: the short entry is done
    EXPECT_EQ(handler->m_currentPlayingIndex, 0);
    Frames(100, 1.0 / 60.0);  // past 3 s
    EXPECT_EQ(handler->m_currentPlayingIndex, 1);
    // This brings the total to 260 frames, about 4.33 s. Group 1 starts near 3 s and lasts 1 s, so
    // it has ended by now, and the event must have fired exactly once.
    Frames(70, 1.0 / 60.0);
    EXPECT_EQ(ended, 1);
    handler->m_animOverEvent.Unsubscribe(this, 1);
}

}  // namespace

namespace {

class LocalizeTest : public testsupport::EngineTest {};

TEST_F(LocalizeTest, ALabelTakesItsDefaultKeysTextWhenCreated) {
    // The two keys differ, so the label shows which one was used. "Bare" has no Text beside the
    // component, and loading must cope with that.
    WriteContent("scenes/L.json", R"({"objects":[
        {"name":"Label","components":[{"type":"Text","text":"template"},{"type":"LocalizeByPlatform","m_KeyDefault":"key_ok","m_KeyTVOS":"key_tv"}]},
        {"name":"Bare","components":[{"type":"LocalizeByPlatform","m_KeyDefault":"key_ok"}]}]})");
    engine::SceneManager::LoadScene("L");
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("Label")->GetComponent<engine::Text>()->text(), "key_ok")
        << "an untranslated key reads as itself";
    EXPECT_NE(engine::GameObject::Find("Bare"), nullptr);
}

}  // namespace

#include <filesystem>
#include <fstream>

#include "core/persistence/DataSaveUtility.h"
#include "engine/platform/Application.h"
#include "engine/platform/InputDriver.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Button.h"
#include "menu/devtools/ControlPanel.h"
#include "menu/devtools/MenuDemo.h"
#include "menu/devtools/OnScreenDebugger.h"
#include "menu/display/HiResScreenShots.h"

namespace {

class DeveloperToolsTest : public testsupport::EngineTest {};

TEST_F(DeveloperToolsTest, TheDebuggerShowsALineAloneOrTheKeptLinesAndTogglesOnThreeFingersOrL) {
    auto* first = engine::GameObject::Create("D1")->AddComponent<OnScreenDebugger>();
    auto* go = engine::GameObject::Create("D2");
    auto* box = go->AddComponent<engine::Text>();
    auto* debugger = go->AddComponent<OnScreenDebugger>();
    debugger->m_TextBox = box;
    EXPECT_EQ(OnScreenDebugger::Instance(), debugger) << "the last created one";
    (void)first;
    // With true, the line and a newline are added to m_Text and the whole of it is shown. With
    // false, the box shows just that line and m_Text stays as it was.
    OnScreenDebugger::Log("spawned", true);
    OnScreenDebugger::Log("Added 1 Died 0", false);
    EXPECT_EQ(box->text(), "Added 1 Died 0");
    EXPECT_EQ(debugger->m_Text, "spawned\n") << "a line alone is not kept";
    OnScreenDebugger::Log("died", true);
    EXPECT_EQ(box->text(), "spawned\ndied\n");

    auto* panel = engine::GameObject::Create("Panel");
    debugger->m_Debug = panel;
    // Three fingers are held down across both frames, so the panel goes off in the first and on
    // again in the second.
    for (int f = 0; f < 3; ++f) engine::InputDriver::TouchBegin(f, {100.0f * f, 100});
    Frames(1);
    EXPECT_FALSE(panel->activeSelf());
    Frames(1);
    EXPECT_TRUE(panel->activeSelf()) << "toggled every frame the touch lasts";
    for (int f = 0; f < 3; ++f) engine::InputDriver::TouchEnd(f);
    Frames(2);
    // The state is read rather than assumed, since the number of toggles so far depends on how
    // many frames the touch lasted.
    const bool before = panel->activeSelf();
    engine::InputDriver::TapKey(engine::KeyCode::L);
    Frames(2);
    EXPECT_NE(panel->activeSelf(), before);

    // The count goes 1, 2, 1; null units are accepted because just their number matters here.
    debugger->UnitAdded(nullptr);
    debugger->UnitAdded(nullptr);
    debugger->UnitDied(nullptr, nullptr);
    EXPECT_EQ(debugger->m_CurrentCount, 1u);
}

TEST_F(DeveloperToolsTest, TheDebuggersSceneChangeWritesItsTargetThroughTheSaveFacade) {
    // The change goes by way of a "loading" scene, which has to exist. The real target is passed
    // on under NextLevelToLoad.
    WriteContent("scenes/loading.json", R"({"objects":[{"name":"L"}]})");
    engine::PlayerPrefs::DeleteAll();
    DataSaveUtility::Instance().SetString("NextLevelToLoad", "Earlier");
    auto* debugger = engine::GameObject::Create("D")->AddComponent<OnScreenDebugger>();
    debugger->LoadScene("CombatTestLevel");
    // The facade's mirror is written back over the store later: a direct write would lose to "Earlier".
    DataSaveUtility::Instance().WriteAllData();
    EXPECT_EQ(engine::PlayerPrefs::GetString("NextLevelToLoad", ""), "CombatTestLevel");
    Frames(1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "loading");
}

TEST_F(DeveloperToolsTest, AGestureOnlyPressesTheButtonOfItsOwnItem) {
    auto* go = engine::GameObject::Create("Play");
    int pressed = 0;
    go->AddComponent<engine::Button>()->onClick.AddListener([&] { ++pressed; });
    ControlPanel panel;
    ControlItem item;
    item.m_TargetObject = go;
    item.m_gesture = InputInterfaceHandler::tvOSGesture::SwipeLeft;
    // The second item is left at its defaults and has no target, so executing it below must log
    // the problem instead of pressing anything.
    panel.m_ControlItem = {item, ControlItem{}};
    EXPECT_FALSE(
        panel.m_ControlItem[0].CheckForInputAndExecute(InputInterfaceHandler::tvOSGesture::SwipeRight));
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(
        panel.m_ControlItem[0].CheckForInputAndExecute(InputInterfaceHandler::tvOSGesture::SwipeLeft));
    EXPECT_EQ(pressed, 1);
    panel.m_ControlItem[1].Execute();
    EXPECT_TRUE(Logged("YOU MISSED THE REFERENCE OF A BUTTON IN "));

    go->AddComponent<MenuDemo>()->OnBtnClick();
    EXPECT_TRUE(Logged("Button Clicked :  Play"));
}

TEST_F(DeveloperToolsTest, ACaptureWritesAPngOfTheChosenSizeBesideTheDataFolder) {
    testsupport::OwnDataFolder own;
    // The folder is cached in this static, so it is cleared to make the path follow this test's
    // own data folder.
    HiResScreenShots::dirPath.clear();
    std::tm stamp{};
    // std::tm counts years from 1900 and months from 0, so 126 and 2 give 2026-03. Single digits
    // are padded to two places in the name.
    stamp.tm_year = 126;
    stamp.tm_mon = 2;
    stamp.tm_mday = 4;
    stamp.tm_hour = 5;
    stamp.tm_min = 6;
    stamp.tm_sec = 7;
    EXPECT_EQ(
        std::filesystem::path(HiResScreenShots::ScreenShotName(640, 360, stamp, 89)).filename().string(),
        "screen_640x360_2026-03-04_05-06-07-89.png");

    const std::filesystem::path data = engine::Application::persistentDataPath();
    const auto folder = std::filesystem::path(HiResScreenShots::ScreenShotPath());
    EXPECT_EQ(folder.lexically_normal(), data.lexically_normal().parent_path() / "screenshots");
    // Old captures are removed, so that the count below covers this burst alone.
    std::filesystem::remove_all(folder);
    HiResScreenShots::dirPath.clear();  // made again on the capture's first use
    auto* go = engine::GameObject::Create("Cam");
    go->AddComponent<engine::Camera>();
    auto* shots = go->AddComponent<HiResScreenShots>();
    shots->resWidth = 64;
    shots->resHeight = 32;
    shots->maxCount = 1;  // a burst of one
    shots->TakeAutoHiResShot();
    Frames(4, 1.0 / 20);
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(folder)) files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename().string().rfind("screen_64x32_", 0), 0u);
    std::ifstream in(files[0], std::ios::binary);
    // A PNG file starts with an 8-byte signature whose bytes 2 to 4 spell "PNG". The zeroed buffer
    // makes a short file fail the comparison cleanly.
    char sig[8] = {};
    in.read(sig, 8);
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    // The cached path lies beside this test's own data folder, so it is dropped for whoever asks
    // next.
    HiResScreenShots::dirPath.clear();
}

}  // namespace
