/*
 * Exercises the ways the engine calls a method by its registered name: messages sent to an object
 * or its descendants, delayed and repeating calls, and event entries set in code or in content.
 * The components append what reached them to a list, got on a Target or the shared g_delayedCalls,
 * and the tests compare those lists and the log. Delayed calls move on only when Frames advances
 * the clock, so the step sizes decide which calls fall due together. The last test covers Event,
 * which subscribes member functions directly and needs no registered names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;

namespace {

// Writes each call down as text, so that one comparison checks which methods ran, in what order
// and with what argument.
class Target : public Behaviour {
public:
    std::vector<std::string> got;
    void OnTakeDamage(GameObject* from) {
        // A null sender is a valid argument and is noted as "none"; the tests with unresolved or
        // destroyed references rely on it.
        got.push_back("damage from " + (from ? from->name() : std::string("none")));
    }
    void OnTakeDamageAmount(float amount) {
        // The cast drops the fraction, so 25.5 is noted as "amount 25".
        got.push_back("amount " + std::to_string(static_cast<int>(amount)));
    }
    void Fire() { got.push_back("fire"); }
    void Tick() { got.push_back("tick"); }
    void Say(const std::string& text) { got.push_back("say " + text); }
    void Slot(int index) { got.push_back("slot " + std::to_string(index)); }
    void Next(bool forward) { got.push_back(forward ? "next" : "previous"); }
    // Destroys the object this component sits on while the call is still running.
    void Close() { Object::Destroy(gameObject()); }
};
ENGINE_COMPONENT(Target) {
    // Callers find methods by these strings. A method left out here cannot be reached by name, and
    // a changed string breaks the tests that use it.
    type.Method("OnTakeDamage", &Target::OnTakeDamage)
        .Method("OnTakeDamageAmount", &Target::OnTakeDamageAmount)
        .Method("Fire", &Target::Fire)
        .Method("Tick", &Target::Tick)
        .Method("Say", &Target::Say)
        .Method("Slot", &Target::Slot)
        .Method("Next", &Target::Next)
        .Method("Close", &Target::Close);
}

// Has no methods to call, so a message to its object must pass it by quietly.
class Bystander : public Behaviour {};

/// A component that owns entries, as a button does.
class Owner : public Behaviour {
public:
    // Lives inside the component, so destroying the component destroys the list, even while that
    // list is being invoked.
    EventEntries onClick;
};

/// Content-set entries and the calls they make, for scenes and templates read from text.
class EntryOwner : public Behaviour {
public:
    EventEntries onClick;
};
ENGINE_COMPONENT(EntryOwner) {
    // Registering the field is what lets a scene or template fill in the entries under the key
    // "onClick".
    type.Field("onClick", &EntryOwner::onClick);
}
class EntryTarget : public Target {};
ENGINE_COMPONENT(EntryTarget) {
    // Naming the base makes Target's registered methods callable on this type without listing them
    // again.
    type.Base<Target>();
}

/// Delayed calls that note themselves in one shared list, and change the pending calls as they run.
std::vector<std::string> g_delayedCalls;
class DelayedCaller : public Behaviour {
public:
    // Not owned, and used unchecked by CancelPeer and KillPeer, so it must be set before either is
    // scheduled. It dangles once KillPeer has run.
    DelayedCaller* peer = nullptr;
    int runs = 0;
    // Notes read "object.call", such as "a.CancelPeer", which tells callers apart in the one
    // shared list.
    void Note(const std::string& what) { g_delayedCalls.push_back(gameObject()->name() + "." + what); }
    void A() { Note("A"); }
    void B() { Note("B"); }
    void R() { Note("R"); }
    void CancelPeer() {
        Note("CancelPeer");
        peer->CancelInvoke();
    }
    void KillPeer() {
        Note("KillPeer");
        // The immediate form is needed: the peer has to be gone before its own call comes up in
        // the same pass.
        Object::DestroyImmediate(peer->gameObject());
    }
    void Again() {
        Note("Again");
        Invoke("A", 0.0f);
    }
    void Ask() { Note(IsInvoking("Ask") ? "Ask pending" : "Ask spent"); }
    void Twice() {
        Note("Twice");
        // Cancels the repeating call from inside its own second run.
        if (++runs == 2) CancelInvoke("Twice");
    }
};
ENGINE_COMPONENT(DelayedCaller) {
    type.Method("A", &DelayedCaller::A)
        .Method("B", &DelayedCaller::B)
        .Method("R", &DelayedCaller::R)
        .Method("CancelPeer", &DelayedCaller::CancelPeer)
        .Method("KillPeer", &DelayedCaller::KillPeer)
        .Method("Again", &DelayedCaller::Again)
        .Method("Ask", &DelayedCaller::Ask)
        .Method("Twice", &DelayedCaller::Twice);
}

class CallsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list is global and outlives a test, so notes from an earlier one must go before the
        // next begins.
        g_delayedCalls.clear();
    }
    static DelayedCaller* MakeCaller(const std::string& name) {
        return GameObject::Create(name)->AddComponent<DelayedCaller>();
    }
};

using DelayedCalls = std::vector<std::string>;

TEST_F(CallsTest, MessageReachesEveryComponentThatHandlesItAndOthersIgnoreIt) {
    GameObject* go = GameObject::Create("unit");
    auto* a = go->AddComponent<Target>();
    go->AddComponent<Bystander>();
    auto* b = go->AddComponent<Target>();
    GameObject* shot = GameObject::Create("shot");
    go->SendMessage("OnTakeDamage", shot);
    // An int is sent to a float parameter: the number is converted, not refused.
    go->SendMessage("OnTakeDamageAmount", 25);
    // A message without a receiver is no fault; the empty log at the end covers this.
    go->SendMessage("NobodyHasThis");
    EXPECT_EQ(a->got, (std::vector<std::string>{"damage from shot", "amount 25"}));
    EXPECT_EQ(b->got, a->got);
    EXPECT_TRUE(log().empty());
}

TEST_F(CallsTest, BroadcastReachesDescendantsAndAWrongArgumentIsLogged) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(root->transform());
    auto* t = child->AddComponent<Target>();
    // The root has no Target of its own, so what is noted can only have come down to the child.
    root->BroadcastMessage("Fire");
    root->BroadcastMessage("Say", std::string("hi"));
    // A number does not turn into text: the method is not called and the refusal is logged.
    root->BroadcastMessage("Say", 3.0f);
    EXPECT_EQ(t->got, (std::vector<std::string>{"fire", "say hi"}));
    EXPECT_TRUE(Logged("Say"));
}

TEST_F(CallsTest, DelayedCallsReportPendingAndDisablingCancelsThem) {
    auto* t = GameObject::Create("t")->AddComponent<Target>();
    t->Invoke("Fire", 0.1f);
    EXPECT_TRUE(t->IsInvoking("Fire"));
    EXPECT_FALSE(t->IsInvoking("Say"));
    // Four frames make 0.08 s, short of the 0.1 s delay, and two more make 0.12 s. The checks stay
    // clear of 0.1 itself, where rounding could decide the outcome.
    Frames(4, 0.02);
    EXPECT_TRUE(t->got.empty());
    Frames(2, 0.02);
    EXPECT_EQ(t->got, (std::vector<std::string>{"fire"}));
    EXPECT_FALSE(t->IsInvoking());

    t->Invoke("Fire", 0.1f);
    // Disabling drops the call rather than holding it back: after enabling again, 0.2 s pass and
    // the count stays at 1.
    t->SetEnabled(false);
    EXPECT_FALSE(t->IsInvoking("Fire"));
    t->SetEnabled(true);
    Frames(10, 0.02);
    EXPECT_EQ(t->got.size(), 1u);
}

TEST_F(CallsTest, CancellingAndAskingConcernOnlyTheComponentNamed) {
    auto* a = GameObject::Create("a")->AddComponent<Target>();
    auto* b = GameObject::Create("b")->AddComponent<Target>();
    auto* gone = GameObject::Create("gone")->AddComponent<Target>();
    for (auto* t : {a, b, gone}) {
        t->Invoke("Fire", 0.05f);
        t->InvokeRepeating("Tick", 0.05f, 0.05f);
    }
    a->CancelInvoke("Fire");
    EXPECT_FALSE(a->IsInvoking("Fire"));
    EXPECT_TRUE(a->IsInvoking("Tick"));
    EXPECT_TRUE(b->IsInvoking("Fire"));
    // Destroyed with two calls pending. These must go with it, or the frames below would call into
    // a dead component.
    Object::DestroyImmediate(gone->gameObject());
    Frames(3, 0.02);  // 0.06 s: each call once
    EXPECT_EQ(a->got, (std::vector<std::string>{"tick"}));
    EXPECT_EQ(b->got, (std::vector<std::string>{"fire", "tick"}));
    EXPECT_FALSE(b->IsInvoking("Fire"));  // a single call is spent once it ran
    EXPECT_TRUE(b->IsInvoking("Tick"));
    a->CancelInvoke();
    EXPECT_FALSE(a->IsInvoking());
    EXPECT_TRUE(b->IsInvoking());
    // A call made again after a cancel is pending on its own.
    a->Invoke("Fire", 0.0f);
    EXPECT_TRUE(a->IsInvoking("Fire"));
    Frames(1, 0.02);
    EXPECT_EQ(a->got, (std::vector<std::string>{"tick", "fire"}));
}

TEST_F(CallsTest, RepeatingCallsRunOnTheirRateUntilCancelled) {
    auto* t = GameObject::Create("t")->AddComponent<Target>();
    t->InvokeRepeating("Fire", 0.0f, 0.1f);
    Frames(26, 0.02);  // 0.52 s: calls at 0, 0.1, ... 0.5
    EXPECT_EQ(t->got.size(), 6u);
    t->CancelInvoke("Fire");
    // Another 0.5 s would have added about five calls had the cancel not taken hold.
    Frames(25, 0.02);
    EXPECT_EQ(t->got.size(), 6u);
    // The unknown name is reported when the call is made; no frame runs before the log is checked.
    t->Invoke("Unknown", 0.1f);
    EXPECT_TRUE(Logged("Unknown"));
}

TEST_F(CallsTest, DueCallsRunByDueTimeAndCallsDueTogetherInTheOrderTheyWereMade) {
    // Quarter seconds add up exactly, so calls meet at the same due time.
    DelayedCaller* x = MakeCaller("x");
    DelayedCaller* y = MakeCaller("y");
    DelayedCaller* z = MakeCaller("z");
    x->InvokeRepeating("R", 0.0f, 0.5f);  // made first: when rescheduled it still goes before later calls
    y->Invoke("A", 0.5f);
    x->Invoke("B", 0.5f);
    // Made before z's B but due later, so B goes first: due time outranks the order of making.
    z->Invoke("A", 0.25f);
    z->Invoke("B", 0.0f);
    // The clock reaches 0.25, so the calls due at 0 and at 0.25 run in one pass. x.R precedes z.B
    // at 0 because it was made earlier.
    Frames(1, 0.25);
    EXPECT_EQ(g_delayedCalls, (DelayedCalls{"x.R", "z.B", "z.A"}));
    // At 0.5 three calls meet, and the rescheduled x.R keeps the place of its first making.
    Frames(1, 0.25);
    EXPECT_EQ(g_delayedCalls, (DelayedCalls{"x.R", "z.B", "z.A", "x.R", "y.A", "x.B"}));
    // Scaled time: a paused game holds the repeating call due at 1.0.
    Time::SetTimeScale(0.0f);
    // With a scale of 0 these frames add nothing and the clock stays at 0.5. The next two frames
    // bring it to 0.75 and then to 1.0, where x.R is due again.
    Frames(4, 0.25);
    EXPECT_EQ(g_delayedCalls.size(), 6u);
    Time::SetTimeScale(1.0f);
    Frames(1, 0.25);
    EXPECT_EQ(g_delayedCalls.size(), 6u);
    Frames(1, 0.25);
    EXPECT_EQ(g_delayedCalls.back(), "x.R");
}

TEST_F(CallsTest, CallsCancelledDestroyedOrMadeWhileDueCallsRunAreKeptToTheirOwnFrames) {
    // Everything is due at 0.25 and runs in the order made, unless a call before it changes it.
    DelayedCaller* a = MakeCaller("a");
    DelayedCaller* b = MakeCaller("b");
    DelayedCaller* k = MakeCaller("k");
    DelayedCaller* v = MakeCaller("v");
    DelayedCaller* g = MakeCaller("g");
    DelayedCaller* s = MakeCaller("s");
    DelayedCaller* q = MakeCaller("q");
    DelayedCaller* r = MakeCaller("r");
    a->peer = b;
    // Runs first and removes b's two calls although they are due in this same pass, so neither b.A
    // nor b.R is noted.
    a->Invoke("CancelPeer", 0.25f);
    b->Invoke("A", 0.25f);
    b->InvokeRepeating("R", 0.25f, 0.25f);
    k->peer = v;
    // Destroys v before v.B comes up, so the pass has to skip a call whose component has gone.
    k->Invoke("KillPeer", 0.25f);
    v->Invoke("B", 0.25f);
    g->Invoke("Again", 0.25f);  // makes a call due at once: it runs in the next frame's pass
    s->InvokeRepeating("Twice", 0.25f, 0.25f);
    q->Invoke("Ask", 0.25f);  // a single call is spent while it runs, a repeating one stays pending
    r->InvokeRepeating("Ask", 0.25f, 1.0f);
    Frames(1, 0.25);
    EXPECT_EQ(g_delayedCalls, (DelayedCalls{"a.CancelPeer", "k.KillPeer", "g.Again", "s.Twice", "q.Ask spent",
                                            "r.Ask pending"}));
    EXPECT_FALSE(b->IsInvoking());
    EXPECT_TRUE(g->IsInvoking("A"));
    g_delayedCalls.clear();
    // At 0.5 g.A comes first, due since 0.25, then the second s.Twice, which cancels itself.
    Frames(1, 0.25);
    EXPECT_EQ(g_delayedCalls, (DelayedCalls{"g.A", "s.Twice"}));
    EXPECT_FALSE(s->IsInvoking("Twice"));
    g_delayedCalls.clear();
    // The clock passes 0.75, 1.0 and 1.25. r repeats at a rate of 1.0 from 0.25, so its second
    // question falls on the last of these frames.
    Frames(3, 0.25);  // up to 1.25: the repeating question only
    EXPECT_EQ(g_delayedCalls, (DelayedCalls{"r.Ask pending"}));
    EXPECT_FALSE(q->IsInvoking());
    EXPECT_FALSE(g->IsInvoking());
}

TEST_F(CallsTest, EventEntriesCallTheirTargetMethodsThenListeners) {
    auto* t = GameObject::Create("t")->AddComponent<Target>();
    EventEntries e;
    e.entries.push_back({t, "Say", std::string("pressed")});
    e.entries.push_back({t, "Fire", std::nullopt});
    // An entry without a target must be passed over and not keep the listener from being called.
    e.entries.push_back({nullptr, "Fire", std::nullopt});
    int listened = 0;
    e.AddListener([&] { ++listened; });
    e.Invoke();
    EXPECT_EQ(t->got, (std::vector<std::string>{"say pressed", "fire"}));
    EXPECT_EQ(listened, 1);
}

TEST_F(CallsTest, AnEntryThatDestroysTheOwnerOfTheEntriesLetsTheOthersRun) {
    // Outside a frame a destroy is immediate: the entries' owner is gone while they still run.
    GameObject* button = GameObject::Create("button");
    auto* popup = button->AddComponent<Target>();
    auto* owned = button->AddComponent<Owner>();
    auto* after = GameObject::Create("after")->AddComponent<Target>();
    // Close destroys the object that holds both popup and this very list. Invoke still has to
    // reach the second entry and the listener, so it cannot go on reading from the owner
    // afterwards.
    owned->onClick.entries.push_back({popup, "Close", std::nullopt});
    owned->onClick.entries.push_back({after, "Fire", std::nullopt});
    int listened = 0;
    owned->onClick.AddListener([&] { ++listened; });
    owned->onClick.Invoke();
    EXPECT_FALSE(GameObject::Find("button"));
    EXPECT_EQ(after->got, (std::vector<std::string>{"fire"}));
    EXPECT_EQ(listened, 1);
}

TEST_F(CallsTest, AnEntrysTextArgumentReachesNumberAndTruthParametersWhenItReadsAsOne) {
    auto* t = GameObject::Create("t")->AddComponent<Target>();
    EventEntries e;
    // Five texts to three parameters make 15 calls. "2" and "-1" read as an int and a float,
    // "true" and "false" only as a bool, "25.5" only as a float. That gives 7 calls made and 8
    // refused.
    for (const char* arg : {"2", "-1", "true", "false", "25.5"}) {
        e.entries.push_back({t, "Slot", std::string(arg)});
        e.entries.push_back({t, "Next", std::string(arg)});
        e.entries.push_back({t, "OnTakeDamageAmount", std::string(arg)});
    }
    e.Invoke();
    EXPECT_EQ(t->got, (std::vector<std::string>{"slot 2", "amount 2", "slot -1", "amount -1", "next",
                                                "previous", "amount 25"}));
    EXPECT_EQ(log().size(), 8u) << "each text that does not read as the parameter is logged once";
}

TEST_F(CallsTest, ContentSetEntriesPassAnObjectArgumentResolvedLikeTheirTarget) {
    WriteContent("scenes/build.json", R"({"scenes": ["menu"]})");
    // The shared start of three entries, left open after "arg" so that each can add its own
    // argument and closing brace.
    const char* call =
        R"({"target": {"ref": "/Logic", "component": "EntryTarget"}, "method": "OnTakeDamage", "arg": )";
    WriteContent("scenes/menu.json", std::string(R"({"name": "menu", "objects": [
        {"name": "Logic", "components": [{"type": "EntryTarget"}]},
        {"name": "Enemy", "children": [{"name": "Turret"}]},
        {"name": "Button", "components": [{"type": "EntryOwner", "onClick": [)") +
                                         call + R"({"ref": "/Enemy/Turret"}}, )" + call +
                                         R"({"ref": "/Nowhere"}}, )" + call + R"("Turret"},
        {"target": {"ref": "/Logic", "component": "EntryTarget"}, "method": "Fire", "arg": {"ref": "/Enemy"}}]}]}]})");
    SceneManager::LoadScene("menu");
    ASSERT_EQ(log().size(), 1u) << "the reference that names nothing";
    // The component in the scene is an EntryTarget; asking for its base Target finds it.
    auto* logic = GameObject::Find("Logic")->GetComponent<Target>();
    GameObject::Find("Button")->GetComponent<EntryOwner>()->onClick.Invoke();
    // The missing object passes as none; a text cannot stand for an object; a method without a parameter
    // ignores the object.
    EXPECT_EQ(logic->got, (std::vector<std::string>{"damage from Turret", "damage from none", "fire"}));
    EXPECT_EQ(log().size(), 2u) << "the text argument for an object parameter";

    // Destroyed after loading: the call passes none.
    logic->got.clear();
    // Takes the child Turret along. The entry's argument must notice that its object is gone and
    // pass none rather than a stale pointer.
    Object::DestroyImmediate(GameObject::Find("Enemy"));
    GameObject::Find("Button")->GetComponent<EntryOwner>()->onClick.Invoke();
    EXPECT_EQ(logic->got.front(), "damage from none");
}

TEST_F(CallsTest, AnObjectArgumentInsideATemplateNamesTheCopysOwnObject) {
    WriteContent("Resources/Row.json", R"({"object": {"name": "Row", "components": [{"type": "EntryTarget"},
        {"type": "EntryOwner", "onClick": [{"target": {"ref": "", "component": "EntryTarget"}, "method": "OnTakeDamage",
                                       "arg": {"ref": "Badge"}}]}],
        "children": [{"name": "Badge"}]}})");
    auto* original = Resources::Load<GameObject>("Row");
    ASSERT_NE(original, nullptr);
    auto* copy = Instantiate(original);
    // Renaming the copy's child tells it from the template's. An argument still pointing into the
    // template would be noted as "damage from Badge".
    copy->transform()->GetChild(0)->gameObject()->SetName("Copied badge");
    copy->GetComponent<EntryOwner>()->onClick.Invoke();
    EXPECT_EQ(copy->GetComponent<Target>()->got, (std::vector<std::string>{"damage from Copied badge"}));
}

TEST(EngineEvent, SnapshotOrderAndIdentity) {
    struct R {
        std::vector<std::string>* out;
        Event<int>* ev;
        void A(int v) { out->push_back("A" + std::to_string(v)); }
        void B(int v) {
            out->push_back("B" + std::to_string(v));
            // Changes the subscriptions while they are being raised: B leaves and another A joins.
            ev->Unsubscribe(this, &R::B);
            ev->Subscribe(this, &R::A);  // not called by this raise
        }
    };
    std::vector<std::string> out;
    Event<int> ev;
    R r{&out, &ev};
    // Raising with no subscribers must do nothing; the list compared below would show a stray
    // call.
    ev.Raise(0);
    ev.Subscribe(&r, &R::A);
    ev.Subscribe(&r, &R::B);
    // The same method of the same object again: subscriptions are not merged, so one raise calls A
    // twice.
    ev.Subscribe(&r, &R::A);
    // The raise works from the subscriptions as they stood at its start, A, B, A. The A that B
    // adds waits for the next raise.
    ev.Raise(1);
    EXPECT_EQ(out, (std::vector<std::string>{"A1", "B1", "A1"}));
    out.clear();
    ev.Raise(2);  // A, A, A now
    EXPECT_EQ(out.size(), 3u);
    // Three equal subscriptions are held by now, so three removals are made before the event must
    // be empty.
    ev.Unsubscribe(&r, &R::A);
    ev.Unsubscribe(&r, &R::A);
    ev.Unsubscribe(&r, &R::A);
    EXPECT_TRUE(ev.empty());
}

}  // namespace
