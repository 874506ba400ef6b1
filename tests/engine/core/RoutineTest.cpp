/*
 * Checks how coroutines started on a component are run, held back and stopped by the frame loop.
 * Host supplies small routines that append a word to its steps log at each stage, and the tests
 * advance frames of a chosen length and then read that log. The fixture builds a fresh Host for
 * each test and empties the log, so what is counted comes from the test itself. Handles returned
 * by StartCoroutine show whether a routine has ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;

namespace {

class Host : public Behaviour {
public:
    // Shared log of the routines and LateUpdate, in the order they ran.
    std::vector<std::string> steps;

    // Passes through two kinds of wait, first scaled time and then a single frame, so a test can
    // tell which one it is held in.
    Routine Timed() {
        steps.push_back("begin");
        co_await WaitForSeconds(0.5f);
        steps.push_back("after 0.5s");
        co_await NextFrame{};
        steps.push_back("next frame");
    }
    // Never ends by itself, so its tick count stops growing only when something outside stops it.
    Routine Forever() {
        for (;;) {
            steps.push_back("tick");
            co_await NextFrame{};
        }
    }
    Routine Child() {
        steps.push_back("child begin");
        co_await WaitForSeconds(0.1f);
        steps.push_back("child end");
    }
    // Awaits a second routine, so "parent end" can appear only after "child end".
    Routine Parent() {
        steps.push_back("parent begin");
        co_await Child();
        steps.push_back("parent end");
    }
    Routine Realtime() {
        co_await WaitForSecondsRealtime(0.1f);
        steps.push_back("realtime");
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame{};
        steps.push_back("end of frame");
    }
    Routine Fixed() {
        co_await WaitForFixedUpdate{};
        steps.push_back("fixed");
    }
    // Adds an entry on each late update, which marks that point in the frame. Once frames have
    // run, the log holds these words too, so most tests count one word rather than compare the
    // whole log.
    void LateUpdate() override { steps.push_back("late"); }
};

// Registers Forever under its name, which the start and stop by string in StopByHandleByNameAndAll
// rely on.
ENGINE_COMPONENT(Host) {
    type.Method("Forever", &Host::Forever);
}

class RoutineTest : public testsupport::EngineTest {
protected:
    Host* host = nullptr;
    // The base set-up must come first, as the object is created in the engine it prepares. One
    // frame then runs and the log is cleared, so entries from that frame do not reach the test.
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
        Frames(1);
        host->steps.clear();
    }
    int Count(const std::string& s) {
        return static_cast<int>(std::count(host->steps.begin(), host->steps.end(), s));
    }
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenResumesOnScaledTime) {
    host->StartCoroutine(host->Timed());
    // No frame has run yet: starting the routine runs it up to its first co_await.
    EXPECT_EQ(host->steps, (std::vector<std::string>{"begin"}));
    Frames(24, 0.02);  // 0.48 s
    EXPECT_EQ(Count("after 0.5s"), 0);
    // The 25th frame brings the total to 25 * 0.02 = 0.5 s and ends the wait. NextFrame then holds
    // the routine until the frame after, even though its time is already up.
    Frames(1, 0.02);
    EXPECT_EQ(Count("after 0.5s"), 1);
    EXPECT_EQ(Count("next frame"), 0);
    Frames(1, 0.02);
    EXPECT_EQ(Count("next frame"), 1);
}

TEST_F(RoutineTest, TimeScaleZeroHoldsScaledWaitsButNotRealtimeOnes) {
    Time::SetTimeScale(0);
    host->StartCoroutine(host->Timed());
    host->StartCoroutine(host->Realtime());
    // 20 frames of 0.02 s are 0.4 s of real time, past the 0.1 s realtime wait, while scaled time
    // stands still.
    Frames(20, 0.02);
    EXPECT_EQ(Count("after 0.5s"), 0);
    EXPECT_EQ(Count("realtime"), 1);
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutinesAndDisablingTheComponentDoesNot) {
    Coroutine c = host->StartCoroutine(host->Forever());
    Frames(2);
    // One tick at the start plus one for each of the two frames.
    EXPECT_EQ(Count("tick"), 3);
    host->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(Count("tick"), 4);
    host->gameObject()->SetActive(false);
    EXPECT_TRUE(c.IsDone());
    // Activating the object again does not revive the routine: the count stays at 4 over three
    // more frames.
    host->gameObject()->SetActive(true);
    Frames(3);
    EXPECT_EQ(Count("tick"), 4);
}

TEST_F(RoutineTest, StartOnAnInactiveObjectFailsWithALine) {
    host->gameObject()->SetActive(false);
    // The returned handle tests false when the routine could not be started, and the reason goes
    // to the log.
    EXPECT_FALSE(host->StartCoroutine(host->Forever()));
    EXPECT_TRUE(Logged("inactive"));
}

TEST_F(RoutineTest, NestedRoutineResumesItsCallerWhenItEnds) {
    host->StartCoroutine(host->Parent());
    EXPECT_EQ(host->steps, (std::vector<std::string>{"parent begin", "child begin"}));
    // 6 * 0.02 = 0.12 s covers the child's 0.1 s wait and the return to the parent.
    Frames(6, 0.02);
    EXPECT_EQ(Count("child end"), 1);
    EXPECT_EQ(Count("parent end"), 1);
}

TEST_F(RoutineTest, StopByHandleByNameAndAll) {
    Coroutine a = host->StartCoroutine(host->Forever());
    host->StopCoroutine(a);
    EXPECT_TRUE(a.IsDone());
    Coroutine b = host->StartCoroutine("Forever");
    ASSERT_TRUE(b);
    host->StopCoroutine("Forever");
    EXPECT_TRUE(b.IsDone());
    // The parent is stopped while it waits on its child. The child must stop with it, or "child
    // end" would show up in the ten frames below.
    Coroutine c = host->StartCoroutine(host->Parent());
    host->StopAllCoroutines();
    EXPECT_TRUE(c.IsDone());
    Frames(10);
    EXPECT_EQ(Count("child end"), 0);
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndEnds) {
    Coroutine c = host->StartCoroutine(host->Throws());
    Frames(2);
    // The exception stays inside the routine runner: the frames go on, the handle reports done and
    // the message is logged.
    EXPECT_TRUE(c.IsDone());
    EXPECT_TRUE(Logged("routine failed"));
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateAndFixedAfterAPhysicsStep) {
    host->StartCoroutine(host->EndOfFrame());
    Frames(1, 0.01);
    // ASSERT rather than EXPECT, since the next lines index the first two entries.
    ASSERT_GE(host->steps.size(), 2u);
    EXPECT_EQ(host->steps[0], "late");
    EXPECT_EQ(host->steps[1], "end of frame");
    host->steps.clear();
    host->StartCoroutine(host->Fixed());
    // A frame of 0.001 s brings no physics step here, so the routine stays held; the 0.02 s frame
    // after it does bring one.
    Frames(1, 0.001);
    EXPECT_EQ(Count("fixed"), 0);
    Frames(1, 0.02);
    EXPECT_EQ(Count("fixed"), 1);
}

TEST_F(RoutineTest, WaitUntilAndAsyncOperations) {
    bool flag = false;
    auto op = std::make_shared<AsyncOperation>();
    // A local class cannot use the test's local variables, so it gets them through pointers and
    // arguments. The flag and the log must outlive the routine, while the shared_ptr parameter
    // keeps the operation alive for as long as the routine exists.
    struct W : Behaviour {
        std::vector<std::string>* out;
        Routine Go(bool* flag, std::shared_ptr<AsyncOperation> op) {
            co_await WaitUntil([flag] { return *flag; });
            out->push_back("flag");
            co_await WaitFor(op);
            out->push_back("op");
        }
    };
    auto* w = host->gameObject()->AddComponent<W>();
    w->out = &host->steps;
    w->StartCoroutine(w->Go(&flag, op));
    Frames(3);
    EXPECT_EQ(Count("flag"), 0);
    // The condition is looked at again as frames run, so the routine moves on in the frame after
    // the flag is set.
    flag = true;
    Frames(1);
    EXPECT_EQ(Count("flag"), 1);
    Frames(2);
    EXPECT_EQ(Count("op"), 0);
    // Two frames have passed without completion and the routine is still held; one frame after
    // Complete it goes on.
    op->Complete();
    Frames(1);
    EXPECT_EQ(Count("op"), 1);
}

}  // namespace
