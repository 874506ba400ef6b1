/*
 * Feeds finger strokes, mouse drags and hand-made pointer events to the swipe code and checks what
 * comes out. Touches and the mouse are set on the input driver, a frame is run, and then the
 * static swipe direction and the handler's gesture are read, so the order of input and frames
 * decides the result. The element drag and turntable tests bypass the driver and call the pointer
 * handlers directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "combat/hovren/InputManagerScript.h"
#include "engine/platform/InputDriver.h"
#include "menu/input/SwipeAndRotate.h"
#include "menu/input/SwipeController.h"
#include "menu/input/SwipeManager.h"
#include "support/EngineTest.h"

namespace {

using Gesture = InputInterfaceHandler::tvOSGesture;

class SwipeInputTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The direction is static and outlives a test, so a swipe left by an earlier test would
        // still be set here.
        SwipeManager::swipeDirection = Swipe::None;
        auto* inputObject = engine::GameObject::Create("Input");
        auto* input = inputObject->AddComponent<InputManagerScript>();
        handler = inputObject->AddComponent<InputInterfaceHandler>();
        input->m_inputInterface = handler;
        input->SetEnabled(false);  // only the swipes write the gesture here
        engine::GameObject::Create("Swipes")->AddComponent<SwipeManager>();
        Frames(1);
    }
    /// A finger stroke by (dx, dy) from the middle of the screen; the gesture is read on the frame it ends.
    void Stroke(float dx, float dy) {
        const engine::Vector2 from{500.0f, 500.0f};
        // Begin, move and end get a frame of their own, so the swipe code can see the three states
        // one after another. No idle frame follows the end, because that would reset the swipe
        // before the caller reads it.
        engine::InputDriver::TouchBegin(0, from);
        Frames(1);
        engine::InputDriver::TouchMove(0, {from.x + dx, from.y + dy});
        Frames(1);
        engine::InputDriver::TouchEnd(0);
        Frames(1);
    }
    InputInterfaceHandler* handler = nullptr;
};

TEST_F(SwipeInputTest, StrokesAreClassifiedAndPublishedAsRemoteGestures) {
    struct Case {
        float dx, dy;
        Swipe swipe;
        Gesture gesture;
    };
    const Case cases[] = {
        {0.0f, 100.0f, Swipe::Up, Gesture::SwipeUp},          // screen y grows upward
        {30.0f, -100.0f, Swipe::Down, Gesture::SwipeDown},    //
        {-100.0f, 20.0f, Swipe::Left, Gesture::SwipeLeft},    //
        {100.0f, 0.0f, Swipe::Right, Gesture::SwipeRight},    //
        {5.0f, 0.0f, Swipe::Right, Gesture::SwipeRight},      // exactly the minimum length
        {4.0f, 0.0f, Swipe::None, Gesture::None},             // too short
        {100.0f, -40.0f, Swipe::Right, Gesture::SwipeRight},  //
        {100.0f, 100.0f, Swipe::Right, Gesture::SwipeRight},  // 45 degrees: the last swipe stays
        {-70.0f, -70.0f, Swipe::Down, Gesture::SwipeDown},    // after a Down, a diagonal keeps Down
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        // Row order matters, since a diagonal keeps what came before: the 45 degree row needs the
        // Right row above it, and this extra stroke puts a Down before (-70, -70), where the
        // preceding row would have left Right.
        if (c.dx == -70.0f) Stroke(0.0f, -100.0f);
        Stroke(c.dx, c.dy);
        EXPECT_EQ(SwipeManager::swipeDirection, c.swipe);
        EXPECT_EQ(handler->m_lastPressedBtn, c.gesture);
    }
    Frames(1);
    EXPECT_EQ(SwipeManager::swipeDirection, Swipe::None) << "a frame without touches resets the swipe";
    EXPECT_EQ(handler->m_lastPressedBtn, Gesture::None);
}

TEST_F(SwipeInputTest, AMouseSwipeShowsOnlyOnTheFrameOfTheRelease) {
    engine::InputDriver::SetMouse({800.0f, 300.0f});
    engine::InputDriver::SetMouseButton(0, true);
    Frames(1);
    // From (800, 300) to (600, 320) is 200 to the left and 20 up, so the horizontal part decides.
    engine::InputDriver::SetMouse({600.0f, 320.0f});
    Frames(1);
    engine::InputDriver::SetMouseButton(0, false);
    Frames(1);
    EXPECT_EQ(SwipeManager::swipeDirection, Swipe::Left);
    EXPECT_EQ(handler->m_lastPressedBtn, Gesture::SwipeLeft);
    EXPECT_TRUE(Logged("Left"));
    Frames(1);
    EXPECT_EQ(handler->m_lastPressedBtn, Gesture::None);
}

TEST_F(SwipeInputTest, ADragOnAnElementIsALeftOrRightSwipeAndNeverAlsoAClick) {
    auto* controller = engine::GameObject::Create("Row")->AddComponent<SwipeController>();
    std::string events;
    controller->OnSwipeLeftComplete.AddListener([&] { events += "L"; });
    controller->OnSwipeRightComplete.AddListener([&] { events += "R"; });
    controller->OnPointerClickComplete.AddListener([&] { events += "C"; });
    Frames(1);
    engine::PointerEventData data;
    data.dragging = true;
    // The last step sets the direction: -10 ends this drag as L. The second drag ends on a step
    // with x = 0 and gives R, although its first step went 20 to the left.
    for (float step : {-30.0f, -10.0f}) {
        data.delta = {step, 0.0f};
        controller->OnDrag(data);
    }
    controller->OnEndDrag(data);
    // The data is still flagged as dragging, so this click adds no C; the one after the flag is
    // cleared does.
    controller->OnPointerClick(data);  // the release that ends a drag
    data.delta = {-20.0f, 0.0f};
    controller->OnDrag(data);
    data.delta = {0.0f, 15.0f};
    controller->OnDrag(data);
    controller->OnEndDrag(data);
    data.dragging = false;
    controller->OnPointerClick(data);
    EXPECT_EQ(events, "LRC") << "a last step without horizontal movement counts as right";
}

TEST_F(SwipeInputTest, AModelTurnsPerFrameWhenIdleAndByTheDragWhenDragged) {
    auto* model = engine::GameObject::Create("Model");
    auto* rotate = engine::GameObject::Create("Turntable")->AddComponent<SwipeAndRotate>();
    rotate->m_3DGOToRotate = model;
    rotate->m_rotateHorizontally = true;
    auto yaw = [&] { return model->transform()->localEulerAngles().y; };
    // Ten frames turn the model by 5 degrees, 0.5 per frame; ten more frames, six times as long,
    // add the same 5.
    Frames(10, 1.0 / 60.0);
    EXPECT_NEAR(yaw(), 5.0f, 1e-3f);
    Frames(10, 1.0 / 10.0);
    EXPECT_NEAR(yaw(), 10.0f, 1e-3f) << "per frame, whatever the frame time";

    engine::PointerEventData data;
    rotate->OnPointerDown(data);
    rotate->OnBeginDrag(data);
    // The yaw goes from 10 to 10 - 30 = -20, which reads back as 340.
    data.delta = {30.0f, 0.0f};
    rotate->OnDrag(data);
    EXPECT_NEAR(yaw(), 340.0f, 1e-3f) << "a drag to the right turns by minus its pixels";
    Frames(5);
    EXPECT_NEAR(yaw(), 340.0f, 1e-3f) << "no idle turn while dragging";
    rotate->OnEndDrag(data);
    // The sign of the drag is kept after it ends: four idle frames at -0.5 take 340 to 338.
    EXPECT_EQ(rotate->dragDirection, -1.0f);
    Frames(4);
    EXPECT_NEAR(yaw(), 338.0f, 1e-3f) << "the idle turn follows the last drag";
}

}  // namespace
