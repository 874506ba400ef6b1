/*
 * Checks how queued input turns into the state a game reads frame by frame. InputDriver calls only
 * queue touches, keys, buttons, axes and mouse positions; Input::BeginFrame applies them, and the
 * Input getters then answer for that frame. A test therefore queues, calls Frame and reads, in
 * that order. Driver and input state are static and shared by the tests, so the fixture resets
 * them on both sides of each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/platform/Input.h"
#include "engine/platform/InputDriver.h"

using engine::Input;
using engine::InputDriver;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// The length in seconds passed for each frame; the expected touch delta times are multiples of it.
constexpr float kDt = 0.1f;

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { InputDriver::Reset(); }
    void TearDown() override { InputDriver::Reset(); }
    static void Frame() { Input::BeginFrame(kDt); }
};

// Compares the touch at a list index, which is not the finger id: once an earlier touch is gone, a
// later finger moves down to its index. The trace names the index when a check fails inside this
// helper.
void ExpectTouch(int index, int finger, TouchPhase phase, Vector2 position, Vector2 delta) {
    SCOPED_TRACE("touch " + std::to_string(index));
    engine::Touch t = Input::GetTouch(index);
    EXPECT_EQ(t.fingerId, finger);
    EXPECT_EQ(t.phase, phase);
    EXPECT_EQ(t.position, position);
    EXPECT_EQ(t.deltaPosition, delta);
}

TEST_F(InputTest, TouchPhasesAndDeltasOverFrames) {
    InputDriver::TouchBegin(0, {10, 10});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    ExpectTouch(0, 0, TouchPhase::Began, {10, 10}, {0, 0});
    EXPECT_EQ(Input::GetTouch(0).deltaTime, 0.0f);

    Frame();
    ExpectTouch(0, 0, TouchPhase::Stationary, {10, 10}, {0, 0});

    InputDriver::TouchMove(0, {12, 11});
    InputDriver::TouchMove(0, {15, 12});  // moves within a frame add up
    Frame();
    // The delta is measured from the last frame's position: (10, 10) to (12, 11) to (15, 12) makes
    // (5, 2) in total.
    ExpectTouch(0, 0, TouchPhase::Moved, {15, 12}, {5, 2});
    // The touch began in the first frame and was stationary in the second, so this third frame
    // lies two frame lengths, 0.2 seconds, after its last change.
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaTime, 2 * kDt);  // since the touch last changed

    InputDriver::TouchMove(0, {20, 12});
    InputDriver::TouchBegin(1, {100, 100});
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    ExpectTouch(0, 0, TouchPhase::Moved, {20, 12}, {5, 0});
    ExpectTouch(1, 1, TouchPhase::Began, {100, 100}, {0, 0});
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaTime, kDt);

    InputDriver::TouchEnd(0);
    InputDriver::TouchMove(1, {100, 100});  // no real movement
    Frame();
    // An end without a move keeps the last position and reports no delta.
    ExpectTouch(0, 0, TouchPhase::Ended, {20, 12}, {0, 0});
    ExpectTouch(1, 1, TouchPhase::Stationary, {100, 100}, {0, 0});

    InputDriver::TouchCancel(1);
    Frame();  // the ended touch is gone after its one frame
    ASSERT_EQ(Input::touchCount(), 1);
    // Finger 1 is now at index 0, because finger 0 has left the list.
    ExpectTouch(0, 1, TouchPhase::Canceled, {100, 100}, {0, 0});
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::touches().empty());
}

TEST_F(InputTest, ATouchQueuedWholeInOneFrameIsSeenPhaseByPhase) {
    InputDriver::TouchBegin(3, {0, 0});
    InputDriver::TouchMove(3, {4, 3});
    InputDriver::TouchEnd(3);
    InputDriver::TouchBegin(3, {50, 50});
    Frame();
    // One frame shows one phase of a finger, so the rest of the queue waits. The first frame takes
    // the begin, the second folds the move into the end, and the third starts the new touch with
    // the same finger id.
    ExpectTouch(0, 3, TouchPhase::Began, {0, 0}, {0, 0});
    Frame();
    // The move gets no frame of its own, yet its distance is not lost: the end carries the new
    // position and the delta (4, 3).
    ExpectTouch(0, 3, TouchPhase::Ended, {4, 3}, {4, 3});
    Frame();
    ExpectTouch(0, 3, TouchPhase::Began, {50, 50}, {0, 0});
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);  // too far from the last tap to count as a second
}

TEST_F(InputTest, QuickTapsNearbyCountUpAndSingleTouchModeShowsTheFirstFinger) {
    // Each tap takes two frames, 0.2 seconds in all, and stays on the same spot, which is quick
    // and near enough for the count to reach 3.
    for (int tap = 1; tap <= 3; ++tap) {
        InputDriver::TouchBegin(0, {10, 10});
        Frame();
        EXPECT_EQ(Input::GetTouch(0).tapCount, tap);
        InputDriver::TouchEnd(0);
        Frame();
    }
    InputDriver::TouchBegin(0, {10, 10});
    InputDriver::TouchBegin(1, {20, 20});
    Frame();
    // The switch works on touches already applied, without a further frame: both fingers are down,
    // but the count, the list and the index lookup now show just the first.
    Input::SetMultiTouchEnabled(false);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches().size(), 1u);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);  // out of range: a default touch
}

TEST_F(InputTest, KeyEdgesHoldForTheWholeFrame) {
    InputDriver::PressKey(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));  // queued until the next frame
    Frame();
    // Reading twice proves that a query does not use up the edge, so several readers in one frame
    // see the same press.
    for (int reader = 0; reader < 2; ++reader) {
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
        EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    }
    EXPECT_TRUE(Input::anyKeyDown());
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());

    InputDriver::ReleaseKey(KeyCode::Escape);
    Frame();
    // The release edge, like the press edge, is still there for a second reader.
    for (int reader = 0; reader < 2; ++reader) EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::anyKey());
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

// A press and its release queued before one frame: down in that frame, up in the next, for every kind.
TEST_F(InputTest, APressAndReleaseQueuedTogetherSpanTwoFrames) {
    // One kind of input with the three questions a game can ask about it. The actions are stored
    // as functions so that the same sequence of frames can run over each kind.
    struct Kind {
        const char* name;
        std::function<void()> queue;
        std::function<bool()> held, down, up;
    };
    const Kind kinds[] = {
        {"TapKey", [] { InputDriver::TapKey(KeyCode::Return); },
         [] { return Input::GetKey(KeyCode::Return); }, [] { return Input::GetKeyDown(KeyCode::Return); },
         [] { return Input::GetKeyUp(KeyCode::Return); }},
        {"button",
         [] {
             InputDriver::SetButton("Fire1", true);
             InputDriver::SetButton("Fire1", false);
         },
         [] { return Input::GetButton("Fire1"); }, [] { return Input::GetButtonDown("Fire1"); },
         [] { return Input::GetButtonUp("Fire1"); }},
        {"mouse button",
         [] {
             InputDriver::SetMouseButton(0, true);
             InputDriver::SetMouseButton(0, false);
         },
         [] { return Input::GetMouseButton(0); }, [] { return Input::GetMouseButtonDown(0); },
         [] { return Input::GetMouseButtonUp(0); }},
        {"Mouse1 key", [] { InputDriver::TapKey(KeyCode::Mouse1); }, [] { return Input::GetMouseButton(1); },
         [] { return Input::GetKeyDown(KeyCode::Mouse1); }, [] { return Input::GetKeyUp(KeyCode::Mouse1); }},
    };
    // The last kind is tapped as a key but read as held through mouse button 1, which shows that
    // both names reach the same state.
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        // Starts from a clear state, so that a button left over from the previous kind cannot
        // answer for this one.
        InputDriver::Reset();
        k.queue();
        Frame();
        EXPECT_TRUE(k.held());
        EXPECT_TRUE(k.down());
        EXPECT_FALSE(k.up());
        Frame();
        EXPECT_FALSE(k.held());
        EXPECT_FALSE(k.down());
        EXPECT_TRUE(k.up());
        // The release edge lasts for a single frame too.
        Frame();
        EXPECT_FALSE(k.up());
    }
}

TEST_F(InputTest, AxesAndMouseTakeTheLatestValueAtTheNextFrame) {
    InputDriver::SetAxis("Horizontal", 0.25f);
    // Queued values for one axis do not add up: the later -1 replaces 0.25.
    InputDriver::SetAxis("Horizontal", -1.0f);
    InputDriver::SetMouse({300, 200});
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    Frame();
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(300, 200, 0));
    EXPECT_FALSE(Input::GetButton("NeverSetUp"));
}

// The player's inputs are counted as they take effect, one a press: what only moves, lets go or sets a
// value counts for none, and nothing counts before the frame that applies it. A reset (a run's start)
// starts the count again.
TEST_F(InputTest, ThePlayersInputsCountOneAPressFromTheFrameThatAppliesIt) {
    // The inputs in before are applied first and left out of the result; counted is what queue
    // alone must add.
    struct Case {
        const char* what;
        std::function<void()> before, queue;
        std::uint64_t counted;
    };
    const auto nothing = [] {};
    const Case cases[] = {
        {"a touch", nothing,
         [] {
             InputDriver::TouchBegin(0, {5, 5});
         },
         1},
        {"a touch moved and ended",
         [] {
             InputDriver::TouchBegin(0, {5, 5});
         },
         [] {
             InputDriver::TouchMove(0, {9, 9});
             InputDriver::TouchEnd(0);
         },
         0},
        {"a key tapped", nothing, [] { InputDriver::TapKey(KeyCode::Space); }, 1},
        {"a mouse button and a virtual button", nothing,
         [] {
             InputDriver::SetMouseButton(0, true);
             InputDriver::SetButton("Fire1", true);
         },
         2},
        {"a key held and let go", [] { InputDriver::PressKey(KeyCode::A); },
         [] { InputDriver::ReleaseKey(KeyCode::A); }, 0},
        {"axes and the mouse moved", nothing,
         [] {
             InputDriver::SetAxis("Horizontal", 1.0f);
             InputDriver::SetMouse({3, 4});
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputDriver::Reset();
        EXPECT_EQ(Input::playerInputCount(), 0u);
        c.before();
        Frame();
        // For the touch that moves and ends, the begin has already raised the count, so its move
        // and end must leave it unchanged.
        const std::uint64_t before = Input::playerInputCount();
        c.queue();
        EXPECT_EQ(Input::playerInputCount(), before) << "queued, not yet applied";
        // Two frames are needed because a tap spreads its press and release over both. Were the
        // release counted as well, the second frame would show 2 instead of 1 for the tapped key.
        Frame();
        Frame();
        EXPECT_EQ(Input::playerInputCount() - before, c.counted);
    }
    InputDriver::Reset();
    // This call counts at once, with no frame in between.
    Input::NotePlayerInput();  // a control pressed directly
    EXPECT_EQ(Input::playerInputCount(), 1u);
}

}  // namespace
