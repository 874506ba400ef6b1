/*
 * Feeds simulated touches, mouse input and buttons to the input manager and compares the events it
 * raises, frame by frame. The fixture turns a touch or drag event into a short text such as
 * "Drag3", the event's label and the finger's number, and Frame returns the texts of one frame in
 * the order they came. Events raised by a direct call between frames land in the same log and have
 * to be read before the next Frame clears it. The event lists and the platform are static, so
 * TearDown resets them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/hovren/InputManagerScript.h"
#include "core/events/MessageManagerScript.h"
#include "engine/platform/Application.h"
#include "engine/platform/InputDriver.h"
#include "support/EngineTest.h"

namespace inputtest {

/// A HUD button that records the press messages the input manager sends it.
class RecordingButton : public engine::Behaviour {
public:
    std::vector<std::string> got;
    void OnPress() { got.push_back("Press"); }
    void OnRelease(bool released) { got.push_back(released ? "Release" : "Release(false)"); }
};

}  // namespace inputtest

// The methods are registered by name because messages look them up by name; without this the
// button would receive nothing.
ENGINE_COMPONENT(inputtest::RecordingButton) {
    type.Method("OnPress", &inputtest::RecordingButton::OnPress)
        .Method("OnRelease", &inputtest::RecordingButton::OnRelease);
}

namespace {

using MM = MessageManagerScript;
using engine::InputDriver;
using engine::Vector2;
using Log = std::vector<std::string>;

class InputManagerScriptTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        Listen(MM::InputTouchEventList, "Touch", 1);
        Listen(MM::InputTouchHoldEventList, "Hold", 2);
        Listen(MM::InputTouchEndEventList, "TouchEnd", 3);
        Listen(MM::InputDragStartEventList, "DragStart", 4);
        Listen(MM::InputDragEventList, "Drag", 5);
        Listen(MM::InputDragEndEventList, "DragEnd", 6);
        MM::NamedEventList.Subscribe(
            this, 7, [this](const std::string& name, const std::string&) { log.push_back(name); });
        manager = engine::GameObject::Create("InputManager")->AddComponent<InputManagerScript>();
    }
    void TearDown() override {
        // Clear removes every handler, including the one that the TV remote test adds with tag 99
        // and that refers to its own local variable.
        for (auto* e : {&MM::InputTouchEventList, &MM::InputTouchHoldEventList, &MM::InputTouchEndEventList,
                        &MM::InputDragStartEventList, &MM::InputDragEventList, &MM::InputDragEndEventList})
            e->Clear();
        MM::NamedEventList.Clear();
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        testsupport::EngineTest::TearDown();
        // The manager unsubscribed itself when the world reset destroyed it.
        EXPECT_TRUE(MM::UnPauseGameEventList.empty());
        EXPECT_TRUE(MM::InputDragWaitOverrideEventList.empty());
    }
    void Listen(engine::Event<int, engine::Vector3>& event, std::string name, int tag) {
        event.Subscribe(this, tag, [this, name](int finger, engine::Vector3 pos) {
            std::string entry = name + std::to_string(finger);
            // Exact zero is marked so tests can tell an end forced by a direct call from one at
            // the finger's position: "DragEnd4@0" against "DragEnd4".
            if (pos == engine::Vector3::zero()) entry += "@0";
            log.push_back(entry);
        });
    }
    /// Runs one frame and returns what it raised.
    Log Frame() {
        log.clear();
        Frames(1);
        return log;
    }
    inputtest::RecordingButton* MakeButton() {
        return engine::GameObject::Create("FireButton")->AddComponent<inputtest::RecordingButton>();
    }

    Log log;
    InputManagerScript* manager = nullptr;
};

TEST_F(InputManagerScriptTest, OneFingerTouchesDragsEveryFrameAndEnds) {
    InputDriver::TouchBegin(3, Vector2(100, 100));
    EXPECT_EQ(Frame(), (Log{"Touch3", "DragStart3"}));
    InputDriver::TouchMove(3, Vector2(120, 100));
    EXPECT_EQ(Frame(), (Log{"Drag3"}));
    EXPECT_EQ(Frame(), (Log{"Drag3"}));  // held still: still a drag
    InputDriver::TouchEnd(3);
    // Both ends come in the same frame, and the drag must end before the touch does.
    EXPECT_EQ(Frame(), (Log{"DragEnd3", "TouchEnd3"}));
    EXPECT_EQ(Frame(), Log{});
}

TEST_F(InputManagerScriptTest, ASecondFingerHoldsWhileTheFirstDrags) {
    InputDriver::TouchBegin(1, Vector2(100, 100));
    Frame();
    InputDriver::TouchBegin(2, Vector2(300, 300));
    // There is one drag at a time, and the first finger has it. The second gets a touch, then a
    // hold, and its own end.
    EXPECT_EQ(Frame(), (Log{"Drag1", "Touch2"}));
    EXPECT_EQ(Frame(), (Log{"Drag1", "Hold2"}));
    InputDriver::TouchEnd(2);
    EXPECT_EQ(Frame(), (Log{"Drag1", "TouchEnd2"}));
    InputDriver::TouchEnd(1);
    // With the other finger already lifted, the dragging finger ends with DragEnd1 alone, where a
    // single finger also raises TouchEnd.
    EXPECT_EQ(Frame(), (Log{"DragEnd1"}));
}

TEST_F(InputManagerScriptTest, AFingerOnAMarkedButtonNeverDragsAndReleasesTheButton) {
    auto* button = MakeButton();
    manager->SetClickedSceneObject(button->gameObject());
    InputDriver::TouchBegin(0, Vector2(50, 50));
    EXPECT_EQ(Frame(), Log{});
    InputDriver::TouchMove(0, Vector2(400, 200));
    EXPECT_EQ(Frame(), Log{});
    // The HUD clears its mark while the finger stays down: release every frame until it lifts.
    manager->SetClickedSceneObject(nullptr);
    EXPECT_EQ(Frame(), Log{});
    EXPECT_EQ(Frame(), Log{});
    InputDriver::TouchEnd(0);
    EXPECT_EQ(Frame(), Log{});
    // Five frames, five messages: two presses while the mark is set, two releases while it is
    // cleared with the finger down, and one release on the lift.
    EXPECT_EQ(button->got, (Log{"Press", "Press", "Release", "Release", "Release"}));

    // A later touch is on the battlefield again.
    InputDriver::TouchBegin(0, Vector2(50, 50));
    EXPECT_EQ(Frame(), (Log{"Touch0", "DragStart0"}));
}

TEST_F(InputManagerScriptTest, OverrideTrueTurnsTheDragIntoAHold) {
    InputDriver::TouchBegin(4, Vector2(100, 100));
    Frame();
    // Drops what the first frame logged, so the log holds just what the direct call raises.
    log.clear();
    MM::InputDragWaitOverrideEvent(true);
    EXPECT_EQ(log, (Log{"DragEnd4@0"}));
    EXPECT_EQ(Frame(), (Log{"Hold4"}));
    InputDriver::TouchEnd(4);
    // No second DragEnd comes here, because the drag was already over when the override was
    // raised.
    EXPECT_EQ(Frame(), (Log{"TouchEnd4"}));
}

TEST_F(InputManagerScriptTest, UnpausingEndsTheDragAndTheTouchAtTheZeroPoint) {
    InputDriver::TouchBegin(4, Vector2(100, 100));
    Frame();
    log.clear();
    MM::UnPauseGameEvent();
    EXPECT_EQ(log, (Log{"DragEnd4@0", "TouchEnd4@0"}));
    // The finger still down produces nothing until it is lifted and touches again.
    EXPECT_EQ(Frame(), Log{});
    InputDriver::TouchEnd(4);
    EXPECT_EQ(Frame(), Log{});
}

TEST_F(InputManagerScriptTest, TvRemoteDragsScaleAroundTheDragStart) {
    // The manager was made under Android, so the new platform has to take effect on one that
    // already exists.
    engine::Application::SetPlatform(engine::RuntimePlatform::tvOS);
    std::vector<engine::Vector3> drags;
    MM::InputDragEventList.Subscribe(this, 99, [&](int, engine::Vector3 pos) { drags.push_back(pos); });
    InputDriver::TouchBegin(0, Vector2(100, 100));
    Frame();
    InputDriver::TouchMove(0, Vector2(200, 50));
    Frame();
    ASSERT_EQ(drags.size(), 1u);
    // The finger moved by (100, -50) from the start at (100, 100). Scaled by 0.7 that is (70,
    // -35), which gives (170, 65).
    EXPECT_NEAR(drags[0].x, 170.0f, 1e-3f);
    EXPECT_NEAR(drags[0].y, 65.0f, 1e-3f);
}

TEST_F(InputManagerScriptTest, DesktopMouseTouchesAndDragsInTheSameFrameAndJumpSignalsFireMode) {
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    // A position other than zero, or the entries would carry "@0".
    InputDriver::SetMouse(Vector2(10, 20));
    InputDriver::SetButton("Fire1", true);
    EXPECT_EQ(Frame(), (Log{"Touch0", "DragStart0"}));
    EXPECT_EQ(Frame(), (Log{"Drag0"}));
    InputDriver::SetButton("Fire1", false);
    EXPECT_EQ(Frame(), (Log{"DragEnd0", "TouchEnd0"}));

    InputDriver::SetButton("Jump", true);
    // The start signal repeats in each frame the button is held, while the end comes once, in the
    // frame of its release.
    EXPECT_EQ(Frame(), (Log{"OnPlayerFireModeStart"}));
    EXPECT_EQ(Frame(), (Log{"OnPlayerFireModeStart"}));
    InputDriver::SetButton("Jump", false);
    EXPECT_EQ(Frame(), (Log{"OnPlayerFireModeEnd"}));
    EXPECT_EQ(Frame(), Log{});
}

}  // namespace
