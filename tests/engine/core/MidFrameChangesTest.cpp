// Enabling, disabling and destroying behaviours while a frame runs: a component is called back when its turn
// in the order comes if, at that moment, it has started and is running.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/EngineTest.h"
#include "support/Printers.h"

using namespace engine;

namespace {

// The log that the callbacks in these tests append to, in call order. It is global, so it outlives
// a test: the fixtures clear it in SetUp, and tests clear it again after their setup frames.
std::vector<std::string> g_midFrameCalls;

std::string JoinedMidFrameCalls() {
    std::string out;
    // The space goes before an entry unless nothing has been written yet, so "d.U", "|", "t.U"
    // join to "d.U | t.U" with no space at either end.
    for (auto& c : g_midFrameCalls) out += (out.empty() ? "" : " ") + c;
    return out;
}

// The component acted upon. Its id prefixes each entry, so several targets can share one log and
// still be told apart.
class MidFrameTarget : public Behaviour {
public:
    std::string id = "t";
    void Update() override { g_midFrameCalls.push_back(id + ".U"); }
    void LateUpdate() override { g_midFrameCalls.push_back(id + ".L"); }
};

// Toggle ends enabled and Blink ends disabled; Blink has an effect only on a target that is
// disabled beforehand, which the test arranges.
enum class Act {
    Disable,
    Enable,
    Deactivate,
    Activate,
    Toggle,
    Blink,
    Destroy,
    DestroyNow,
    DestroyComponentNow
};
enum class From { Update, LateUpdate, Routine };

// Performs one action on the target from a chosen point of the frame. It logs its own turn before
// acting, so "d.U" or "d.L" stands ahead of whatever the action brings about in that pass.
class MidFrameDriver : public Behaviour {
public:
    Act act = Act::Disable;
    From from = From::Update;
    MidFrameTarget* target = nullptr;  // acted on once, then forgotten (it may be freed)

    void Update() override {
        g_midFrameCalls.push_back("d.U");
        if (from == From::Update) Fire();
    }
    void LateUpdate() override {
        g_midFrameCalls.push_back("d.L");
        if (from == From::LateUpdate) Fire();
    }
    // Resumes between the Update and LateUpdate passes. That is why disabling from here, with the
    // target after the driver, still shows "t.U" but no "t.L" in that frame.
    Routine AtRoutinePoint() {
        co_await NextFrame{};
        Fire();
    }

    void Fire() {
        // The local copy carries the pointer through the switch while the member is already null,
        // so the driver's turn in the following frame returns early instead of acting on the
        // target again.
        MidFrameTarget* t = target;
        target = nullptr;
        if (!t) return;
        switch (act) {
            case Act::Disable:
                t->SetEnabled(false);
                break;
            case Act::Enable:
                t->SetEnabled(true);
                break;
            case Act::Deactivate:
                t->gameObject()->SetActive(false);
                break;
            case Act::Activate:
                t->gameObject()->SetActive(true);
                break;
            case Act::Toggle:
                // The target must neither lose its place nor gain a second one: with the target
                // after the driver, the frame still reads "d.U t.U d.L t.L".
                t->SetEnabled(false);
                t->SetEnabled(true);
                break;
            case Act::Blink:
                // The target was off before and is off again before its turn comes, so being
                // enabled for a moment must not earn it a call.
                t->SetEnabled(true);
                t->SetEnabled(false);
                break;
            case Act::Destroy:
                // Takes effect at the end of the frame: the target still gets both "t.U" and "t.L"
                // in this frame and is absent from the next.
                Object::Destroy(t->gameObject());
                break;
            case Act::DestroyNow:
                Object::DestroyImmediate(t->gameObject());
                break;
            case Act::DestroyComponentNow:
                // Frees the component alone and leaves its object, where the case above frees the
                // object together with its components.
                Object::DestroyImmediate(t);
                break;
        }
    }
};

// One row of the table: what is done, from where, on which side of the driver the target runs, and
// the joined log of two frames separated by "|".
struct MidFrameCase {
    Act act;
    From from;
    bool targetFirst;      // the target's execution order is before the driver's, else after
    const char* expected;  // the action's frame, then the next
};

// GoogleTest finds this overload through the argument's namespace and uses it to show the row as
// words instead of raw bytes.
void PrintTo(const MidFrameCase& c, std::ostream* os) {
    *os << testsupport::EnumText(c.act) << " from " << testsupport::EnumText(c.from)
        << (c.targetFirst ? ", target first" : ", target after") << ": " << c.expected;
}

class MidFrameChangesTest : public testsupport::EngineTest,
                            public ::testing::WithParamInterface<MidFrameCase> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_midFrameCalls.clear();
    }
    void TearDown() override {
        // The order belongs to the type, not to a component, so it would carry over into later
        // tests that use MidFrameTarget.
        TypeInfo::Of<MidFrameTarget>().executionOrder = 0;
        EngineTest::TearDown();
    }
};

TEST_P(MidFrameChangesTest, WhoIsCalledInThatFrameAndTheNext) {
    const MidFrameCase& c = GetParam();
    // The driver stays at order 0, so -10 gives the target its turn before the driver and 10 after
    // it.
    TypeInfo::Of<MidFrameTarget>().executionOrder = c.targetFirst ? -10 : 10;
    auto* d = GameObject::Create("d")->AddComponent<MidFrameDriver>();
    auto* t = GameObject::Create("t")->AddComponent<MidFrameTarget>();
    Frames(1);  // both started
    // Enabling or activating shows something only if the target is off first. It is switched off
    // after the setup frame, so it has already started and no pending Start affects the measured
    // frames.
    if (c.act == Act::Enable || c.act == Act::Blink) t->SetEnabled(false);
    if (c.act == Act::Activate) t->gameObject()->SetActive(false);
    // Drops what the setup frame logged. The driver's target was still null in that frame, so
    // nothing has been done to it yet.
    g_midFrameCalls.clear();
    d->act = c.act;
    d->from = c.from;
    d->target = t;
    // Begun only once act and target are set, since the routine calls Fire, which reads both.
    if (c.from == From::Routine) d->StartCoroutine(d->AtRoutinePoint());
    Frames(1);
    g_midFrameCalls.push_back("|");
    Frames(1);
    EXPECT_EQ(JoinedMidFrameCalls(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, MidFrameChangesTest,
    ::testing::Values(MidFrameCase{Act::Disable, From::Update, false, "d.U d.L | d.U d.L"},
                      MidFrameCase{Act::Disable, From::Update, true, "t.U d.U d.L | d.U d.L"},
                      MidFrameCase{Act::Disable, From::LateUpdate, false, "d.U t.U d.L | d.U d.L"},
                      MidFrameCase{Act::Disable, From::LateUpdate, true, "t.U d.U t.L d.L | d.U d.L"},
                      MidFrameCase{Act::Disable, From::Routine, false, "d.U t.U d.L | d.U d.L"},
                      MidFrameCase{Act::Deactivate, From::Update, false, "d.U d.L | d.U d.L"},
                      MidFrameCase{Act::Deactivate, From::Routine, true, "t.U d.U d.L | d.U d.L"},
                      MidFrameCase{Act::Enable, From::Update, false, "d.U t.U d.L t.L | d.U t.U d.L t.L"},
                      MidFrameCase{Act::Enable, From::Update, true, "d.U t.L d.L | t.U d.U t.L d.L"},
                      MidFrameCase{Act::Enable, From::LateUpdate, false, "d.U d.L t.L | d.U t.U d.L t.L"},
                      MidFrameCase{Act::Enable, From::LateUpdate, true, "d.U d.L | t.U d.U t.L d.L"},
                      MidFrameCase{Act::Enable, From::Routine, true, "d.U t.L d.L | t.U d.U t.L d.L"},
                      MidFrameCase{Act::Activate, From::Update, false, "d.U t.U d.L t.L | d.U t.U d.L t.L"},
                      MidFrameCase{Act::Activate, From::LateUpdate, true, "d.U d.L | t.U d.U t.L d.L"},
                      MidFrameCase{Act::Toggle, From::Update, false, "d.U t.U d.L t.L | d.U t.U d.L t.L"},
                      MidFrameCase{Act::Toggle, From::Update, true, "t.U d.U t.L d.L | t.U d.U t.L d.L"},
                      MidFrameCase{Act::Blink, From::Update, false, "d.U d.L | d.U d.L"},
                      MidFrameCase{Act::Destroy, From::Update, false, "d.U t.U d.L t.L | d.U d.L"},
                      MidFrameCase{Act::Destroy, From::LateUpdate, true, "t.U d.U t.L d.L | d.U d.L"},
                      MidFrameCase{Act::Destroy, From::Routine, false, "d.U t.U d.L t.L | d.U d.L"},
                      MidFrameCase{Act::DestroyNow, From::Update, false, "d.U d.L | d.U d.L"},
                      MidFrameCase{Act::DestroyNow, From::Update, true, "t.U d.U d.L | d.U d.L"},
                      MidFrameCase{Act::DestroyComponentNow, From::LateUpdate, false,
                                   "d.U t.U d.L | d.U d.L"},
                      MidFrameCase{Act::DestroyComponentNow, From::Routine, true, "t.U d.U d.L | d.U d.L"}),
    [](const ::testing::TestParamInfo<MidFrameCase>& info) {
        const MidFrameCase& c = info.param;
        // GoogleTest needs a distinct name for each row; action, origin and order together are
        // unique in the table, so a new row must differ in one of the three.
        return testsupport::EnumName(c.act) + "From" + testsupport::EnumName(c.from) +
               (c.targetFirst ? "TargetFirst" : "TargetAfter");
    });

// Clears the log only. A test here that changes an execution order has to put it back itself.
class ChangesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_midFrameCalls.clear();
    }
};

TEST_F(ChangesTest, ComponentsEnabledDuringAPassRunInExecutionOrderAndMayEnableOthers) {
    // The driver (order 0) enables, in reverse, targets at orders 30, 20 and 10; when "b" runs it enables
    // "c" (after it: this frame) and "z" (before it: next frame).
    struct Chain : MidFrameTarget {
        MidFrameTarget* after = nullptr;
        MidFrameTarget* before = nullptr;
        void Update() override {
            // Logs first, so "b.U" stands ahead of the entries of the components it enables.
            MidFrameTarget::Update();
            if (after) after->SetEnabled(true);
            if (before) before->SetEnabled(true);
            // Makes the enabling happen once; the second measured frame then runs with nothing
            // changing.
            after = before = nullptr;
        }
    };
    struct Enabler : Behaviour {
        std::vector<MidFrameTarget*> targets;
        void Update() override {
            g_midFrameCalls.push_back("d.U");
            for (auto* t : targets) t->SetEnabled(true);
            targets.clear();
        }
    };
    // Execution order is held per type, so each target that needs an order of its own needs a type
    // of its own.
    struct A : MidFrameTarget {};
    struct C : MidFrameTarget {};
    struct Z : MidFrameTarget {};
    TypeInfo::Of<Z>().executionOrder = -5;
    TypeInfo::Of<A>().executionOrder = 10;
    TypeInfo::Of<Chain>().executionOrder = 20;
    TypeInfo::Of<C>().executionOrder = 25;
    auto* d = GameObject::Create("d")->AddComponent<Enabler>();
    auto make = [](auto* t, const char* id) {
        t->id = id;
        return t;
    };
    // The components are added as c, b, a, z, which differs from their execution order z, a, b, c,
    // so the expected log cannot come from the order of adding.
    GameObject* go = GameObject::Create("targets");
    auto* c = make(go->AddComponent<C>(), "c");
    auto* b = make(go->AddComponent<Chain>(), "b");
    auto* a = make(go->AddComponent<A>(), "a");
    auto* z = make(go->AddComponent<Z>(), "z");
    Frames(1);
    for (MidFrameTarget* t : std::vector<MidFrameTarget*>{a, b, c, z}) t->SetEnabled(false);
    b->after = c;
    b->before = z;
    d->targets = {b, a};
    g_midFrameCalls.clear();
    Frames(1);
    g_midFrameCalls.push_back("|");
    Frames(1);
    // The driver at 0 enables b (20) and a (10), both still ahead, so they run as a, b. Then b
    // enables c (25), still ahead, and z (-5), already passed: z misses this Update but leads the
    // LateUpdate pass. The next frame has all four in order, with z before the driver.
    EXPECT_EQ(JoinedMidFrameCalls(), "d.U a.U b.U c.U z.L a.L b.L c.L | z.U d.U a.U b.U c.U z.L a.L b.L c.L");
    for (TypeInfo* ti : {&TypeInfo::Of<Z>(), &TypeInfo::Of<A>(), &TypeInfo::Of<Chain>(), &TypeInfo::Of<C>()})
        ti->executionOrder = 0;
}

TEST_F(ChangesTest, AStartThatDestroysAnotherWaitingObjectSkipsThatStart) {
    struct Starter : Behaviour {
        std::string id;
        GameObject* victim = nullptr;
        void Start() override {
            g_midFrameCalls.push_back(id + ".Start");
            if (victim) Object::DestroyImmediate(victim);
        }
    };
    auto* first = GameObject::Create("first")->AddComponent<Starter>();
    first->id = "first";
    GameObject* second = GameObject::Create("second");
    second->AddComponent<Starter>()->id = "second";
    // Set before the first frame, so both Starts are still waiting when the first one frees the
    // second's object.
    first->victim = second;
    // The second frame would reveal a Start that was merely put off instead of dropped.
    Frames(2);
    EXPECT_EQ(JoinedMidFrameCalls(), "first.Start");
}

TEST_F(ChangesTest, EnablingItselfInOnDestroyLeavesNothingListed) {
    struct Stubborn : MidFrameTarget {
        void OnDestroy() override {
            // Disabling first makes the enabling a real change of state, made while the component
            // is already being destroyed.
            SetEnabled(false);
            SetEnabled(true);
        }
    };
    auto* alone = GameObject::Create("alone")->AddComponent<Stubborn>();
    GameObject* whole = GameObject::Create("whole");
    whole->AddComponent<Stubborn>();
    Frames(1);
    g_midFrameCalls.clear();
    // Covers both ways into OnDestroy: destroying the component by itself and destroying the
    // object that holds it.
    Object::DestroyImmediate(alone);
    Object::DestroyImmediate(whole);
    Frames(2);  // a freed component still listed would be called here
    EXPECT_EQ(JoinedMidFrameCalls(), "");
}

TEST_F(ChangesTest, AComponentDueForDestructionTwiceIsDestroyedOnce) {
    GameObject* go = GameObject::Create("g");
    auto* t = go->AddComponent<MidFrameTarget>();
    Ref<MidFrameTarget> ref(t);
    Object::Destroy(t, 0.1f);
    Object::Destroy(t, 0.1f);  // the first destruction frees it: the second must not reach it
    // Ten frames of 0.02 add up to 0.2, past the 0.1 delay of both requests.
    Frames(10, 0.02);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(go->IsAlive());
    EXPECT_EQ(go->GetComponent<MidFrameTarget>(), nullptr);
}

TEST_F(ChangesTest, SomethingQueuedForDestructionAndThenDestroyedAtOnceIsNotTouchedAtTheFrameEnd) {
    // Queues each victim and then frees it at once, so the queue's turn at the end of the frame
    // comes when the victim is already gone.
    struct Destroyer : Behaviour {
        GameObject* object = nullptr;
        Component* component = nullptr;
        void Update() override {
            if (object) {
                Object::Destroy(object);
                Object::DestroyImmediate(object);
            }
            if (component) {
                Object::Destroy(component);
                Object::DestroyImmediate(component);
            }
            // Both victims are freed by now; without this the next Update would use the dead
            // pointers.
            object = nullptr;
            component = nullptr;
        }
    };
    auto* d = GameObject::Create("d")->AddComponent<Destroyer>();
    GameObject* victim = GameObject::Create("victim");
    GameObject* holder = GameObject::Create("holder");
    Ref<GameObject> victimRef(victim);
    // Refs are kept because they can still be asked after the target is freed, when a raw pointer
    // could not be used.
    Ref<MidFrameTarget> targetRef(holder->AddComponent<MidFrameTarget>());
    d->object = victim;
    d->component = targetRef.get();
    Frames(2);
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(targetRef);
    EXPECT_TRUE(holder->IsAlive());
}

}  // namespace
