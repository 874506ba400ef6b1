/*
 * Tests an objective panel through its coroutines, its tap function and the hub's mission events.
 * SetUp builds four tabs by hand under an inactive panel object, and Begin sets the objective
 * count before waking it, so the panel starts with its slots complete. The tests then run 0.05 s
 * frames until a tab or a flag changes and compare the times. Whether a tab is open is read from
 * the slider's next animation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/MessageManagerScript.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "hud/framework/F_Animator.h"
#include "missions/ObjectiveIndicator.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using MM = MessageManagerScript;

/// An objective panel of four tabs, each sliding "in" and "out" in 0.1 s, with a description and progress.
class ObjectivePanelTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        panelObject = GameObject::Create("ObjectivePanel");
        // Keeps the panel asleep until Begin; otherwise it could wake with no slots and no count.
        panelObject->SetActive(false);
        panel = panelObject->AddComponent<ObjectiveIndicator>();
        for (int i = 0; i < 4; ++i) {
            auto* tab = GameObject::Create("Objective" + std::to_string(i));
            tab->transform()->SetParent(panelObject->transform());
            ObectiveIndicatorObject slot;
            slot.parent = tab;
            slot.slider = tab->AddComponent<F_Animator>();
            for (const char* name : {"in", "out"}) {
                F_Animation slide(name);
                slide.duration = 0.1f;
                slot.slider->animations.push_back(slide);
            }
            slot.description = Child(tab, "Description")->AddComponent<engine::Text>();
            slot.progress = Child(tab, "Progress")->AddComponent<engine::Text>();
            slot.animationManager = Child(tab, "Blink")->AddComponent<engine::TweenAnimation>();
            // Starts disabled, so that finding it enabled later proves the time warning switched
            // it on.
            slot.animationManager->SetEnabled(false);
            panel->objectiveObjects.push_back(slot);
        }
    }
    static GameObject* Child(GameObject* parent, const std::string& name) {
        auto* o = GameObject::Create(name);
        o->transform()->SetParent(parent->transform());
        return o;
    }
    /// Wakes the panel with `count` objectives and runs its first frame.
    void Begin(int count) {
        panel->ObjectiveCount = count;
        panelObject->SetActive(true);
        Frames(1, kDt);
    }
    bool Open(int slot) const {
        // The slider names the slide it would play next, so a tab waiting to go "out" is the one
        // that is open.
        return panel->objectiveObjects[slot].slider->GetNextAnimationName() == "out";
    }
    /// Runs frames until `done` holds (at most `seconds`); returns the time taken.
    template <class F>
    double RunUntil(F done, double seconds) {
        double t = 0;
        // The condition is tested before the first frame, so the result is 0 if it already holds.
        // Running out of time is not reported as a failure: callers must check the state or the
        // returned time themselves.
        while (!done() && t < seconds) {
            Frames(1, kDt);
            t += kDt;
        }
        return t;
    }

    static constexpr double kDt = 0.05;
    GameObject* panelObject = nullptr;
    ObjectiveIndicator* panel = nullptr;
};

TEST_F(ObjectivePanelTest, TheIntroOpensTheUsedTabsInTurnAndClosesAllButTheMainOneLater) {
    Begin(3);
    EXPECT_TRUE(panel->objectiveObjects[2].parent->activeSelf());
    // With a count of 3, slots 0 to 2 are used and slot 3 is switched off.
    EXPECT_FALSE(panel->objectiveObjects[3].parent->activeSelf());
    panel->StartCoroutine(panel->PlayIntroAnimation());
    std::vector<double> opened;
    double t = 0;
    for (int slot = 0; slot < 3; ++slot) {
        // RunUntil returns only its own waiting time, so t adds the waits up into moments since
        // the start.
        t += RunUntil([&] { return Open(slot); }, 2.0);
        opened.push_back(t);
    }
    // The tolerance of 0.11 s allows about two frames of 0.05 s.
    EXPECT_NEAR(opened[1] - opened[0], 0.6, 0.11) << "0.1 s slide and 0.5 s between opens";
    EXPECT_NEAR(opened[2] - opened[1], 0.6, 0.11);
    EXPECT_FALSE(Open(3));

    const double closed = RunUntil([&] { return !Open(1); }, 10.0);
    // Counted from the opening of tab 2: 5.6 s, with about three frames of tolerance.
    EXPECT_NEAR(closed, 0.5 + 5.0 + 0.1, 0.16);
    RunUntil([&] { return panel->finishedIntroAnim; }, 2.0);
    EXPECT_TRUE(Open(0)) << "the main objective stays open";
    EXPECT_FALSE(Open(1));
    EXPECT_FALSE(Open(2));
    EXPECT_FALSE(panel->animatingTab);
}

TEST_F(ObjectivePanelTest, ATabTappedDuringTheIntroStaysOpenAndTapsAfterItToggle) {
    Begin(3);
    panel->StartCoroutine(panel->PlayIntroAnimation());
    // Two frames are 0.1 s, so the tap arrives while the intro is still opening tabs.
    Frames(2, kDt);
    panel->CallFunction(PanelFunctions::ToggleObjectiveTab, {"2"});
    RunUntil([&] { return panel->finishedIntroAnim; }, 10.0);
    EXPECT_TRUE(Open(2));
    EXPECT_FALSE(Open(1));

    panel->CallFunction(PanelFunctions::ToggleObjectiveTab, {"1"});
    // Holds the slot being moved while its slide runs and goes back to -1 when it is done.
    EXPECT_EQ(panel->previousTabMoved, 1);
    // This wait relies on the tap setting animatingTab before it returns; otherwise RunUntil would
    // stop without running a frame.
    RunUntil([&] { return !panel->animatingTab; }, 2.0);
    EXPECT_TRUE(Open(1));
    EXPECT_EQ(panel->previousTabMoved, -1);

    // One past the last slot, a negative number, a word and an empty argument must all be ignored
    // without starting a slide.
    for (const char* bad : {"4", "-1", "x", ""}) {
        panel->CallFunction(PanelFunctions::ToggleObjectiveTab, {bad});
        EXPECT_FALSE(panel->animatingTab) << bad;
    }
}

TEST_F(ObjectivePanelTest, ForceOpenKeepsEveryTabOpen) {
    // Set before Begin, so the preference is there when the panel wakes.
    engine::PlayerPrefs::SetInt("ForceOIOpen", 1);
    Begin(3);
    panel->StartCoroutine(panel->PlayIntroAnimation());
    RunUntil([&] { return panel->finishedIntroAnim; }, 10.0);
    EXPECT_TRUE(Open(0) && Open(1) && Open(2));
    // Removed so the setting does not carry over into other tests; the checks above are EXPECTs,
    // so a failed one still gets here.
    engine::PlayerPrefs::DeleteKey("ForceOIOpen");
}

TEST_F(ObjectivePanelTest, AfterTheMissionEndEveryTabIsOpenAndASuccessLeavesItOpen) {
    Begin(3);
    panel->StartCoroutine(panel->PlayIntroAnimation());
    RunUntil([&] { return panel->finishedIntroAnim; }, 10.0);
    ASSERT_FALSE(Open(1));
    MM::MissionEndEvent(MissionManagerScript::MissionState{});
    // No frame runs between the event and this check, so the tabs must count as open at once,
    // including slot 3, which the count of 3 left unused.
    for (int slot = 0; slot < 4; ++slot) EXPECT_TRUE(Open(slot)) << slot;
    EXPECT_TRUE(panel->objectiveObjects[1].description->gameObject()->activeSelf());

    panel->objectiveObjects[1].completed = Child(panel->objectiveObjects[1].parent.get(), "Done");
    // Hidden first, so that finding it active later is the work of the success animation.
    panel->objectiveObjects[1].completed->SetActive(false);
    panel->StartCoroutine(panel->PlaySuccessAnimation(1));
    RunUntil([&] { return !panel->animatingTab; }, 10.0);
    EXPECT_TRUE(Open(1));
    EXPECT_TRUE(panel->objectiveObjects[1].completed->activeSelf());
    EXPECT_FALSE(panel->objectiveObjects[1].progress->gameObject()->activeSelf());
}

TEST_F(ObjectivePanelTest, ProgressTextsCountOrTimeWithAWarningAtTenSeconds) {
    Begin(2);
    // Comes before the update events below, which reach the panel through the hub.
    panel->RegisterMissionInfo();
    panel->SetObjectives("Destroy the tanks", 0, engine::Color(0, 1, 0, 1), "", true);
    EXPECT_EQ(panel->objectiveObjects[0].description->text(), "Destroy the tanks");
    MM::MissionUpdateInfo("3", "8", 0);
    // The current count takes the objective's colour, each channel written as two hex digits (1
    // becomes FF), and the target follows in a smaller size.
    EXPECT_EQ(panel->objectiveObjects[0].progress->text(), "<color=#00FF00FF>3</color><size=22>/8</size>");

    auto& timer = panel->objectiveObjects[1];
    const engine::Color normal = timer.progress->color;
    // With an empty target the text is shown as it stands, without markup. Eleven seconds is the
    // last value before the warning.
    MM::MissionUpdateInfo("00:11", "", 1);
    EXPECT_EQ(timer.progress->text(), "00:11");
    EXPECT_EQ(timer.progress->color, normal);
    EXPECT_FALSE(timer.animationManager->enabled());
    MM::MissionUpdateInfo("0:10", "", 1);
    EXPECT_EQ(timer.progress->color, normal) << "not mm:ss";
    MM::MissionUpdateInfo("00:10", "", 1);
    EXPECT_EQ(timer.progress->color, panel->warningColor);
    EXPECT_TRUE(timer.animationManager->enabled());

    // Slots 7 and 4 lie outside the four tabs. No expectation follows; the test passes if both
    // calls return.
    MM::MissionUpdateInfo("1", "2", 7);  // a slot the panel lacks
    panel->SetObjectives("Fifth", 4, engine::Color::white(), "", true);
}

}  // namespace
