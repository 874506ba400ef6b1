/*
 * Tests how F_Button turns presses and releases into calls on its panel. A press or release starts
 * an animation if the button has an animator, the call follows once that has played, and a
 * cooldown limits how often calls happen. The tests reach the button through the engine's pointer
 * routing, through messages, by direct calls and through the level's input manager. A recording
 * panel collects the calls, and the number of them is what most tests check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingPanel.h"
#include "combat/hovren/InputManagerScript.h"
#include "engine/platform/Application.h"
#include "engine/platform/InputDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hud/controls/F_Button.h"
#include "hud/controls/F_Timer.h"
#include "hud/framework/F_Animator.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using hudtest::RecordingPanel;
using Mode = F_Button::InteractionEvent;

constexpr double kButtonFrame = 0.01;

class ButtonTest : public testsupport::EngineTest {
protected:
    // The timer and a recording panel exist before any button does, and one frame is run so that
    // both have started.
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        engine::GameObject::Create("Timer")->AddComponent<F_Timer>();
        auto* hud = GameObject::Create("Hud");
        panel = hud->AddComponent<RecordingPanel>();
        Frames(1, kButtonFrame);
    }
    // Several tests stop time and a failed ASSERT can leave early, so the scale is restored here,
    // ahead of the base tear-down.
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        testsupport::EngineTest::TearDown();
    }
    /// A fire button under the panel; with `pressLength` it has an animator whose first animation lasts that.
    F_Button* Button(Mode mode, float cooldown, float pressLength = 0.0f) {
        auto* go = GameObject::Create("FireButton");
        // Inactive until it is parented and configured: the button finds its panel on activation,
        // and the animator adds its default animations then.
        go->SetActive(false);
        go->transform()->SetParent(panel->transform());
        if (pressLength > 0.0f) {
            auto* animator = go->AddComponent<F_Animator>();
            // This animation moves nothing and only supplies a length. Being first in the list, it
            // sets how long a press waits before its function runs, whereas the visible press and
            // release effects come from the defaults added after it.
            F_Animation first("Wobble");
            first.duration = pressLength;
            animator->animations = {first};
            animator->addDefaultButtonAnimations = true;
        }
        auto* b = go->AddComponent<F_Button>();
        b->functionToCall = PanelFunctions::WeaponFire;
        b->interactionEvent = mode;
        b->clickCooldown = cooldown;
        go->SetActive(true);
        return b;
    }
    int Runs() const { return static_cast<int>(panel->calls.size()); }
    RecordingPanel* panel = nullptr;
};

TEST_F(ButtonTest, PointerEventsRunOnPressAndAgainOnReleaseUnlessCoolingDown) {
    // A fire button on a canvas, pressed through the engine's pointer routing.
    auto* canvas = GameObject::Create("Canvas", engine::TypeInfo::Of<engine::RectTransform>());
    canvas->AddComponent<engine::Canvas>();
    auto* hud = GameObject::Create("HudPanel", engine::TypeInfo::Of<engine::RectTransform>());
    auto* hudRect = static_cast<engine::RectTransform*>(hud->transform());
    hudRect->SetParent(canvas->transform(), false);
    hudRect->SetAnchorMin({0, 0});
    hudRect->SetAnchorMax({1, 1});
    hudRect->SetSizeDelta({0, 0});
    // Replaces the fixture's panel, so Runs() counts the calls on this one, which sits under the
    // canvas and can be reached by the pointer.
    panel = hud->AddComponent<RecordingPanel>();
    for (float cooldown : {0.5f, 0.0f}) {
        // Both passes share the panel, so the calls of the first would be counted in the second.
        panel->calls.clear();
        auto* go = GameObject::Create("FireButton", engine::TypeInfo::Of<engine::RectTransform>());
        go->SetActive(false);
        auto* rect = static_cast<engine::RectTransform*>(go->transform());
        rect->SetParent(panel->transform(), false);
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetSizeDelta({100, 100});
        rect->SetAnchoredPosition({300, 300});
        go->AddComponent<engine::Image>();
        auto* b = go->AddComponent<F_Button>();
        b->functionToCall = PanelFunctions::WeaponFire;
        b->clickCooldown = cooldown;
        go->SetActive(true);
        ASSERT_EQ(b->panel.get(), panel);
        engine::EventSystem::current()->PointerDown(0, {300, 300});
        EXPECT_EQ(b->interactionEvent, Mode::OnDown);
        EXPECT_EQ(Runs(), 1);
        // The press is held for 0.2 s. With a 0.5 s cooldown the release falls inside it and is
        // swallowed, leaving one run; with no cooldown press and release each run the function,
        // making two.
        Frames(20, kButtonFrame);
        engine::EventSystem::current()->PointerUp(0, {300, 300});
        EXPECT_EQ(b->interactionEvent, Mode::OnUp);
        Frames(1, kButtonFrame);
        EXPECT_EQ(Runs(), cooldown > 0 ? 1 : 2) << cooldown;
        EXPECT_EQ(F_Button::Current.get(), b);
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(ButtonTest, AHeldButtonRunsAsOftenAsItsCooldownAllows) {
    F_Button* b = Button(Mode::OnHeld, 0.25f);
    // With a 0.25 s cooldown, runs are due at about 0, 0.25, 0.5 and 0.75 s. A fifth is tolerated
    // because frame rounding can let one more in before the second is over.
    for (int i = 0; i < 100; ++i) {  // one second of press messages
        b->gameObject()->SendMessage("OnPress");
        Frames(1, kButtonFrame);
    }
    b->gameObject()->SendMessage("OnRelease", true);
    EXPECT_GE(Runs(), 4);
    EXPECT_LE(Runs(), 5);
    EXPECT_FALSE(b->isPressed);
}

TEST_F(ButtonTest, APressRunsAfterItsFirstAnimationEvenWhenReleasedBefore) {
    F_Button* b = Button(Mode::OnDown, 0.0f, 0.3f);
    b->OnPress();
    b->OnPress();  // a held press does not schedule again
    Frames(5, kButtonFrame);
    b->OnRelease(true);
    // This makes 25 frames, 0.25 s, still short of the 0.3 s animation. The next 8 frames cross
    // it. The final 20 show that neither the second press nor the early release queued another
    // run.
    Frames(20, kButtonFrame);
    EXPECT_EQ(Runs(), 0);
    Frames(8, kButtonFrame);
    EXPECT_EQ(Runs(), 1);
    Frames(20, kButtonFrame);
    EXPECT_EQ(Runs(), 1);
}

TEST_F(ButtonTest, AReleaseWaitsForTheOnUpAnimationAndDefaultButtonsStayInert) {
    F_Button* b = Button(Mode::OnUp, 0.0f, 0.3f);
    b->OnPress();
    b->OnRelease(true);
    EXPECT_EQ(Runs(), 0);
    Frames(12, kButtonFrame);
    EXPECT_EQ(Runs(), 1) << "after the 0.1 s of the default OnUp";
    b->OnPress();
    b->OnRelease(false);
    Frames(20, kButtonFrame);
    EXPECT_EQ(Runs(), 1) << "a release without activation runs nothing";

    F_Button* inert = Button(Mode::OnHeld, 0.0f, 0.3f);
    // A button whose function is Default ignores the press altogether: no animation, no pressed
    // state and no call, although it has an animator.
    inert->functionToCall = PanelFunctions::Default;
    inert->OnPress();
    EXPECT_FALSE(inert->animator->IsAnimating());
    EXPECT_FALSE(inert->isPressed);
    EXPECT_EQ(Runs(), 1);
}

// The pause menu's Resume is pressed at time scale 0: a button animated in real time plays its press
// animations and runs its function once they have played, paused or not.
TEST_F(ButtonTest, AnAnimatedButtonRunsAfterItsAnimationInRealTimeAtAnyTimeScale) {
    struct Case {
        float scale;
        Mode mode;
        float wait;  // the first animation (0.3 s) on the press, the default OnUp (0.1 s) on the release
    };
    for (const Case c : {Case{0.0f, Mode::OnDown, 0.3f}, Case{0.0f, Mode::OnUp, 0.1f},
                         Case{1.0f, Mode::OnDown, 0.3f}, Case{1.0f, Mode::OnUp, 0.1f}}) {
        SCOPED_TRACE("time scale " + std::to_string(c.scale) + ", mode " +
                     std::to_string(static_cast<int>(c.mode)));
        panel->calls.clear();
        F_Button* b = Button(c.mode, 0.0f, 0.3f);
        b->animator->useUnscaledDeltaTime = true;
        engine::Time::SetTimeScale(c.scale);
        b->OnPress();
        Frames(2, kButtonFrame);
        EXPECT_LT(b->transform()->localScale().x, 0.99f) << "the press animation plays";
        b->OnRelease(true);
        // Starts at 2 for the frames already run since the press. A press is due 0.3 s after it; a
        // release comes 0.02 s in and then waits 0.1 s, so 0.12 s in total. The cap of 200 frames
        // turns a call that never comes into a failed assertion instead of an endless loop.
        int frames = 2;
        for (; Runs() == 0 && frames < 200; ++frames) Frames(1, kButtonFrame);
        ASSERT_EQ(Runs(), 1);
        EXPECT_NEAR(frames * kButtonFrame, c.mode == Mode::OnDown ? c.wait : 2 * kButtonFrame + c.wait,
                    2.5 * kButtonFrame);
        Frames(2, kButtonFrame);
        EXPECT_NEAR(b->transform()->localScale().x, 1.0f, 1e-4f) << "the release animation has played";
        EXPECT_FALSE(b->animator->IsAnimating());
        engine::Object::DestroyImmediate(b->gameObject());
    }
}

TEST_F(ButtonTest, TheCooldownRunsInGameTimeWhileTheTimerMeasuresRealTime) {
    F_Button* b = Button(Mode::OnHeld, 0.5f);
    b->OnPress();
    EXPECT_EQ(Runs(), 1);
    engine::Time::SetTimeScale(0.0f);
    // A full second of real time passes at scale 0, twice the cooldown, yet the remaining 0.5 s
    // must not shrink and the next press must be refused. Once time runs again, 52 frames are just
    // enough to use it up.
    Frames(100, kButtonFrame);
    EXPECT_NEAR(F_Timer::UnscaledDeltaTime(), kButtonFrame, 1e-4);
    EXPECT_NEAR(b->clickCooldownTimer, 0.5f, 1e-5) << "paused, the cooldown holds";
    b->OnPress();
    EXPECT_EQ(Runs(), 1);
    engine::Time::SetTimeScale(1.0f);
    Frames(52, kButtonFrame);
    b->OnPress();
    EXPECT_EQ(Runs(), 2);
}

TEST_F(ButtonTest, CancellingTheCooldownLastsUntilTheNextPress) {
    F_Button* b = Button(Mode::OnHeld, 0.5f);
    b->OnPress();
    // Cancelling lifts the cooldown for one press only. That press runs and puts the original 0.5
    // s back, so the one right after it is blocked again.
    b->CancelClickCoolDown();
    EXPECT_TRUE(Logged("cancel btn clicked"));
    b->OnPress();
    EXPECT_EQ(Runs(), 2) << "cancelled: the next press runs";
    b->OnPress();
    EXPECT_EQ(Runs(), 2) << "and restored the editor cooldown";
    EXPECT_FLOAT_EQ(b->clickCooldown, 0.5f);

    int executed = 0;
    b->OnExcecuted.Subscribe(this, 1, [&] { ++executed; });
    // 0.6 s lets the restored cooldown expire; otherwise the press below would be refused and the
    // subscriber not called.
    Frames(60, kButtonFrame);
    b->OnPress();
    EXPECT_EQ(executed, 1);
    EXPECT_TRUE(Logged("on executed function called"));
}

TEST_F(ButtonTest, TheLevelInputSendsPressesAndTheTimerStepsItAgainWhilePaused) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    auto* input = GameObject::Create("InputManager")->AddComponent<InputManagerScript>();
    // With no cooldown and no animator, every press message runs the function at once, so the
    // subscriber's count equals the number of messages sent.
    F_Button* b = Button(Mode::OnHeld, 0.0f);
    int presses = 0;
    b->OnExcecuted.Subscribe(this, 1, [&] { ++presses; });
    input->SetClickedSceneObject(b->gameObject());
    engine::InputDriver::TouchBegin(0, {100, 100});
    Frames(1, kButtonFrame);
    engine::InputDriver::TouchMove(0, {101, 100});
    Frames(4, kButtonFrame);
    const int running = presses;
    EXPECT_EQ(running, 5) << "one press message a frame";
    engine::Time::SetTimeScale(0.0f);
    // Four paused frames give eight presses: one from the input manager's own step and one from
    // the timer's extra step in each frame.
    Frames(4, kButtonFrame);
    EXPECT_EQ(presses - running, 8) << "paused, the timer steps the input once more";
    engine::InputDriver::TouchEnd(0);
    Frames(1, kButtonFrame);
    EXPECT_FALSE(b->isPressed);
}

}  // namespace
