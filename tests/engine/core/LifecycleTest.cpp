/*
 * Runs small components through the engine's frame loop and checks which callbacks they get and in
 * what order. Recording callbacks append to the shared g_calls, which SetUp empties before each
 * test and tests clear again where only later entries matter. Frames(count, seconds) advances the
 * loop by that many frames of that length. Other tests count calls in component members or watch a
 * Ref turn empty. Execution orders, the time scale and engine hooks belong to no single object, so
 * tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;

namespace {

std::vector<std::string> g_calls;

class Recorder : public Behaviour {
public:
    // Read on each call, so renaming after AddComponent changes later entries only: on an active
    // object, Awake and OnEnable have by then been logged under "r".
    std::string id = "r";
    void Awake() override { g_calls.push_back(id + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
    void Start() override { g_calls.push_back(id + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(id + ".FixedUpdate"); }
    void Update() override { g_calls.push_back(id + ".Update"); }
    void LateUpdate() override { g_calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
};

class UpdateOnly : public Behaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

class Early : public Behaviour {
public:
    void Update() override { g_calls.push_back("early"); }
};
class Late : public Behaviour {
public:
    void Update() override { g_calls.push_back("late"); }
};

/// Counts, as it wakes, the recorders below it that are active in the hierarchy.
class ChildCounter : public Behaviour {
public:
    size_t seen = 0;
    bool childActive = false;
    void Awake() override {
        seen = GetComponentsInChildren<Recorder>().size();
        childActive =
            transform()->childCount() > 0 && transform()->GetChild(0)->gameObject()->activeInHierarchy();
    }
};

class LifecycleTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
    }
};

TEST_F(LifecycleTest, CallbackOrderFromCreationThroughFramesToDestruction) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_calls.clear();

    Frames(1, 0.02);  // exactly one physics step
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    g_calls.clear();

    // Between frames the destruction callbacks run before Destroy returns; when it is called from
    // inside an Update, removal waits for the frame to end.
    Object::Destroy(go);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationAndDisabledComponentSkipsEnableAndStart) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    EXPECT_TRUE(g_calls.empty());

    // Awake needs only an active object, while OnEnable and Start also need an enabled component,
    // so the activation below yields Awake alone.
    r->SetEnabled(false);
    go->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake"}));
    Frames(3);
    EXPECT_EQ(g_calls.size(), 1u);

    // The Start held back so far comes in the first frame after enabling, ahead of that frame's
    // Update.
    r->SetEnabled(true);
    Frames(1, 0.001);  // no physics step
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndReactivatingEnablesWithoutSecondAwake) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c");
    child->transform()->SetParent(parent->transform());
    child->AddComponent<Recorder>()->id = "c";
    g_calls.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The parent's change leaves the child's own flag alone, which is why reactivating the parent
    // is enough to bring the child back.
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, ActivatingAHierarchyMarksItAllActiveBeforeTheParentWakesAndWakesParentFirst) {
    GameObject* parent = GameObject::Create("p");
    parent->SetActive(false);
    auto* counter = parent->AddComponent<ChildCounter>();
    GameObject* child = GameObject::Create("c");
    child->transform()->SetParent(parent->transform());
    // The child joined an inactive parent before this line, so Awake has not run yet and will log
    // the new id, "c".
    child->AddComponent<Recorder>()->id = "c";
    GameObject* hidden = GameObject::Create("h");
    hidden->transform()->SetParent(parent->transform());
    // Its own flag stays off when the parent is activated, so "h" does not appear in the calls.
    hidden->SetActive(false);
    hidden->AddComponent<Recorder>()->id = "h";
    g_calls.clear();
    parent->SetActive(true);
    EXPECT_TRUE(counter->childActive);
    EXPECT_EQ(counter->seen, 1u);  // the inactive child's recorder is not counted
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}

TEST_F(LifecycleTest, OnlyOverriddenHooksAreListedAndExecutionOrderHolds) {
    EXPECT_TRUE(TypeInfo::Of<UpdateOnly>().Has(HookUpdate));
    EXPECT_FALSE(TypeInfo::Of<UpdateOnly>().Has(HookFixedUpdate));
    EXPECT_FALSE(TypeInfo::Of<UpdateOnly>().Has(HookLateUpdate));

    // Lower orders run first, so Early goes ahead of Late although it is added second.
    TypeInfo::Of<Early>().executionOrder = -10;
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Late>();
    go->AddComponent<Early>();
    Frames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"early", "late"}));
    TypeInfo::Of<Early>().executionOrder = 0;
}

TEST_F(LifecycleTest, ExecutionOrderHoldsForComponentsAddedDuringAFrame) {
    // A -50 component added from inside an Update runs before a +50 one on every later frame, whichever
    // callback list it joins (Update here, LateUpdate too).
    struct Before : Behaviour {
        void Update() override { g_calls.push_back("before"); }
        void LateUpdate() override { g_calls.push_back("before.late"); }
    };
    struct After : Behaviour {
        void Update() override { g_calls.push_back("after"); }
        void LateUpdate() override { g_calls.push_back("after.late"); }
    };
    struct Adder : Behaviour {
        bool done = false;
        void Update() override {
            // The new object is created in the middle of the Update pass; neither of its callbacks
            // runs in this frame, not even LateUpdate, which is still to come.
            if (!done) GameObject::Create("late-comer")->AddComponent<Before>();
            done = true;
        }
    };
    TypeInfo::Of<Before>().executionOrder = -50;
    TypeInfo::Of<After>().executionOrder = 50;
    GameObject::Create("after")->AddComponent<After>();
    GameObject::Create("adder")->AddComponent<Adder>();
    Frames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"after", "after.late"}));
    for (int frame = 0; frame < 2; ++frame) {
        g_calls.clear();
        Frames(1);
        EXPECT_EQ(g_calls, (std::vector<std::string>{"before", "after", "before.late", "after.late"}));
    }
    TypeInfo::Of<Before>().executionOrder = 0;
    TypeInfo::Of<After>().executionOrder = 0;
}

TEST_F(LifecycleTest, ObjectInstantiatedDuringUpdateStartsNextFrame) {
    struct Spawner : Behaviour {
        void Update() override {
            if (!spawned) spawned = GameObject::Create("child")->AddComponent<UpdateOnly>();
        }
        UpdateOnly* spawned = nullptr;
    };
    auto* s = GameObject::Create("s")->AddComponent<Spawner>();
    Frames(1);
    ASSERT_NE(s->spawned, nullptr);
    EXPECT_EQ(s->spawned->updates, 0);
    Frames(1);
    EXPECT_EQ(s->spawned->updates, 1);
}

TEST_F(LifecycleTest, DestroyedObjectsRefTestsEmptyOnlyAfterTheFrameEnds) {
    struct SelfDestruct : Behaviour {
        Ref<GameObject> seenAfterDestroy;
        void Update() override {
            Object::Destroy(gameObject());
            seenAfterDestroy = gameObject();
        }
    };
    GameObject* go = GameObject::Create("a");
    auto* sd = go->AddComponent<SelfDestruct>();
    Ref<GameObject> ref(go);
    Ref<SelfDestruct> compRef(sd);
    bool presentDuringFrame = false;
    struct Probe : Behaviour {
        Ref<GameObject>* target;
        bool* out;
        // LateUpdate follows the frame's Update calls, so this looks at the Ref after Destroy was
        // called but before the object goes.
        void LateUpdate() override { *out = static_cast<bool>(*target); }
    };
    auto* probe = GameObject::Create("probe")->AddComponent<Probe>();
    probe->target = &ref;
    probe->out = &presentDuringFrame;
    Frames(1);
    EXPECT_TRUE(presentDuringFrame);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    GameObject* go = GameObject::Create("a");
    Ref<GameObject> ref(go);
    Object::Destroy(go, 0.5f);
    // 20 frames of 0.02 s make 0.4 s, short of the 0.5 s delay; ten more reach 0.6 s.
    Frames(20, 0.02);
    EXPECT_TRUE(ref);
    Frames(10, 0.02);
    EXPECT_FALSE(ref);

    // Once the clocks differ, and at a time scale other than 1, the delay is still counted in scaled time.
    Time::SetTimeScale(0.5f);
    Frames(10, 0.02);  // scaled time now lags unscaled time by 0.1 s
    Time::SetTimeScale(2);
    GameObject* later = GameObject::Create("b");
    Ref<GameObject> laterRef(later);
    // At scale 2 each frame adds 0.04 s of scaled time, so the delay runs out in the 13th frame;
    // in unscaled time it would take 25.
    Object::Destroy(later, 0.5f);
    Frames(12, 0.02);  // 0.48 s scaled, 0.24 s unscaled
    EXPECT_TRUE(laterRef);
    Frames(1, 0.02);  // 0.52 s scaled
    EXPECT_FALSE(laterRef);
    Time::SetTimeScale(1);
}

TEST_F(LifecycleTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        // The exception stops at the frame loop: it is logged, and the other component is still
        // updated in both frames.
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject::Create("t")->AddComponent<Thrower>();
    auto* u = GameObject::Create("u")->AddComponent<UpdateOnly>();
    Frames(2);
    EXPECT_EQ(u->updates, 2);
    EXPECT_TRUE(Logged("boom"));
}

TEST_F(LifecycleTest, TimeScaleZeroStopsScaledTimeAndPhysicsStepsWhileUnscaledTimeRuns) {
    struct Steps : Behaviour {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    auto* s = GameObject::Create("s")->AddComponent<Steps>();
    Frames(10, 0.02);
    EXPECT_EQ(s->fixed, 10);
    const float scaled = Time::time();
    const float unscaled = Time::unscaledTime();
    const int frames = Time::frameCount();
    Time::SetTimeScale(0);
    Frames(10, 0.02);
    EXPECT_EQ(s->fixed, 10);
    EXPECT_FLOAT_EQ(Time::time(), scaled);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_NEAR(Time::unscaledTime(), unscaled + 0.2f, 1e-4);
    EXPECT_EQ(Time::frameCount(), frames + 10);
    Time::SetTimeScale(1);
    Frames(5, 0.02);
    // Five frames add five steps to the 10 from before; the ten stopped frames left no backlog to
    // catch up on.
    EXPECT_EQ(s->fixed, 15);
}

TEST_F(LifecycleTest, PhysicsStepsAccumulateFromScaledTime) {
    struct Steps : Behaviour {
        int fixed = 0;
        float dt = 0;
        void FixedUpdate() override {
            ++fixed;
            // Within FixedUpdate, deltaTime reports the fixed step of 0.02 s, not the frame's 0.05
            // s.
            dt = Time::deltaTime();
        }
    };
    auto* s = GameObject::Create("s")->AddComponent<Steps>();
    // 0.15 / 0.02 is 7.5, so seven steps run and 0.01 s is carried over.
    Frames(3, 0.05);  // 0.15 s: 7 steps of 0.02
    EXPECT_EQ(s->fixed, 7);
    EXPECT_FLOAT_EQ(s->dt, 0.02f);
    Time::SetTimeScale(2);
    // The carried 0.01 s plus 0.05 s doubled gives 0.11 s, enough for five more steps: 7 + 5 = 12.
    Frames(1, 0.05);  // 0.1 s more: fixed time catches up to 0.25
    EXPECT_EQ(s->fixed, 12);
}

TEST_F(LifecycleTest, PauseFocusAndQuitReachActiveComponents) {
    struct App : Behaviour {
        std::vector<std::string> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
        // Goes to g_calls and not to seen, because the component is gone after Quit and its
        // members can no longer be read.
        void OnApplicationQuit() override { g_calls.push_back("quit"); }
    };
    auto* a = GameObject::Create("a")->AddComponent<App>();
    GameObject* inactive = GameObject::Create("b");
    auto* b = inactive->AddComponent<App>();
    // This component was awake and enabled before its object is switched off; being inactive is
    // what keeps the messages, quit included, from reaching it.
    inactive->SetActive(false);
    World::Get().SendApplicationPause(true);
    World::Get().SendApplicationFocus(false);
    EXPECT_EQ(a->seen, (std::vector<std::string>{"pause", "blur"}));
    EXPECT_TRUE(b->seen.empty());
    Ref<App> ra(a);
    World::Get().Quit();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"quit"}));
    EXPECT_FALSE(ra);
}

TEST_F(LifecycleTest, WithinAFrameDelayedCallsAndRoutinesRunAfterUpdateAndBeforeLateUpdate) {
    struct Order : Behaviour {
        void Update() override { g_calls.push_back("Update"); }
        void LateUpdate() override { g_calls.push_back("LateUpdate"); }
        void Call() { g_calls.push_back("invoke"); }
        Routine R() {
            co_await NextFrame{};
            g_calls.push_back("routine");
            co_await WaitForEndOfFrame{};
            g_calls.push_back("end of frame");
        }
    };
    // Invoke refers to the method by its registered name. The static initialiser registers it once
    // per process, even if the test body runs again.
    static bool reg = [] {
        TypeBuilder<Order>("Order").Method("Call", &Order::Call);
        return true;
    }();
    (void)reg;
    auto* o = GameObject::Create("o")->AddComponent<Order>();
    Frames(1);
    g_calls.clear();
    // A delay of zero does not call the method here: it waits for the point after Update in the
    // next frame.
    o->Invoke("Call", 0.0f);
    o->StartCoroutine(o->R());
    Frames(1);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"Update", "invoke", "routine", "LateUpdate", "end of frame"}));
}

TEST_F(LifecycleTest, EngineHooksRunInTheFramesPhaseOrderAndByOrderWithinAPhase) {
    // Added out of order, several to a phase, two with the same order (the first added runs first).
    std::vector<int> ids;
    // Removes the hooks however the test is left. They are registered with World, and one captures
    // the test's locals by reference, so it must not be called after the test returns.
    struct Remover {
        std::vector<int>& ids;
        ~Remover() {
            for (int id : ids) World::RemoveHook(id);
        }
    } remover{ids};
    auto hook = [&](World::Phase phase, const std::string& name, int order) {
        // The hook captures name by copy, because the parameter refers to a temporary string that
        // is gone by the time the hook runs.
        ids.push_back(World::AddHook(
            phase, [name] { g_calls.push_back(name); }, order));
    };
    hook(World::Phase::Render, "render 5", 5);
    hook(World::Phase::FrameEnd, "end", 0);
    hook(World::Phase::PreUpdate, "pre 0", 0);
    // Neither expected list below holds "reset": an ordinary frame does not run this phase.
    hook(World::Phase::Reset, "reset", 0);
    hook(World::Phase::Render, "render -1", -1);
    hook(World::Phase::PostLateUpdate, "post late", 0);
    hook(World::Phase::PreUpdate, "pre 0 again", 0);
    hook(World::Phase::FrameStart, "start", 0);
    hook(World::Phase::PhysicsStep, "physics", 0);
    hook(World::Phase::PostUpdate, "post", 0);
    hook(World::Phase::PreUpdate, "pre -3", -3);
    // A hook that adds one and removes one during its pass: the pass runs the hooks it began with.
    int added = -1;
    const int removed = World::AddHook(
        World::Phase::PostUpdate, [] { g_calls.push_back("post 9"); }, 9);
    ids.push_back(removed);
    // In the first frame the pass began with orders 0, 1 and 9, so "post 2" does not run yet and
    // "post 9" still does, though just removed. In the second frame the change has taken hold and
    // the pass is 0, 1, 2.
    ids.push_back(World::AddHook(
        World::Phase::PostUpdate,
        [&] {
            g_calls.push_back("post 1");
            if (added >= 0) return;
            added = World::AddHook(
                World::Phase::PostUpdate, [] { g_calls.push_back("post 2"); }, 2);
            ids.push_back(added);
            World::RemoveHook(removed);
        },
        1));
    GameObject::Create("a")->AddComponent<Recorder>();
    g_calls.clear();

    Frames(1, 0.02);  // exactly one physics step
    // Start runs after the FrameStart hooks and before the first FixedUpdate; the PhysicsStep hook
    // follows the FixedUpdate of its step.
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"start", "r.Start", "r.FixedUpdate", "physics", "pre -3", "pre 0",
                                        "pre 0 again", "r.Update", "post", "post 1", "post 9", "r.LateUpdate",
                                        "post late", "render -1", "render 5", "end"}));
    g_calls.clear();
    // 0.01 s is half a step, so both "r.FixedUpdate" and "physics" are absent, and Start is not
    // repeated.
    Frames(1, 0.01);  // no physics step
    EXPECT_EQ(g_calls, (std::vector<std::string>{"start", "pre -3", "pre 0", "pre 0 again", "r.Update",
                                                 "post", "post 1", "post 2", "r.LateUpdate", "post late",
                                                 "render -1", "render 5", "end"}));
}

}  // namespace
