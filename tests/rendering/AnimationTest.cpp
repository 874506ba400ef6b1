/*
 * Plays clips through Animation and a state machine through Animator on one game object, and
 * checks which events fire, when, and how far playback has got. Events reach a receiver component
 * on the same object by method name, and the receiver logs each call as text, so a test compares
 * the whole sequence at once. Time moves only when a test steps frames, mostly of a tenth of a
 * second. The Animator fixture builds on the Animation one and loads its controller from content
 * written during setup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class AnimReceiver : public Behaviour {
public:
    std::vector<std::string> got;
    void Fire() { got.push_back("Fire"); }
    void OffsetParent(int index) { got.push_back("OffsetParent " + std::to_string(index)); }
    void Say(const std::string& text) { got.push_back("Say " + text); }
    // std::to_string prints a float with six decimals, so 0.5 is logged as "Scale 0.500000".
    void Scale(float f) { got.push_back("Scale " + std::to_string(f)); }
};
// Events name their method as a string, so only methods registered here can be reached. The
// signature decides which of the event's parameters is passed: int, string, float or none.
ENGINE_COMPONENT(AnimReceiver) {
    type.Method("Fire", &AnimReceiver::Fire)
        .Method("OffsetParent", &AnimReceiver::OffsetParent)
        .Method("Say", &AnimReceiver::Say)
        .Method("Scale", &AnimReceiver::Scale);
}

class AnimationTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        go = GameObject::Create("Soldier");
        receiver = go->AddComponent<AnimReceiver>();
        anim = go->AddComponent<Animation>();
    }
    // Converts seconds to whole frames of 0.1 s. The added half rounds to the nearest count, since
    // a product such as 1.1 * 10 may land just beside a whole number and the cast alone could drop
    // a frame: 11.5 becomes 11.
    void Seconds(double s) { Frames(static_cast<int>(s * 10 + 0.5), 0.1); }
    GameObject* go = nullptr;
    AnimReceiver* receiver = nullptr;
    Animation* anim = nullptr;
};

AnimationEvent At(float time, std::string fn) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(fn);
    return e;
}

TEST_F(AnimationTest, EventAtHalfASecondCallsItsMethodOnceWhenAOneSecondClipPlays) {
    AnimationClip clip("Shoot", 1.0f);
    clip.AddEvent(At(0.5f, "Fire"));
    anim->AddClip(&clip, "Shoot");
    anim->Play("Shoot");
    Seconds(0.4);
    EXPECT_TRUE(receiver->got.empty());
    Seconds(0.2);
    EXPECT_EQ(receiver->got, std::vector<std::string>{"Fire"});
    // Two more seconds run well past the one-second clip, so a repeated event or a clip that
    // failed to stop would show.
    Seconds(2);
    EXPECT_EQ(receiver->got.size(), 1u);
    EXPECT_FALSE(anim->IsPlaying("Shoot"));
}

// Sixty-hertz frames sum to a hair under the clip's length: the clip ends there, and an event placed at its
// very end still fires, once.
TEST_F(AnimationTest, AnEventAtTheClipsEndFiresOnceWhenTheFramesSumJustShortOfIt) {
    for (const float length : {3.0f, 6.0f, 0.5f}) {
        SCOPED_TRACE(length);
        receiver->got.clear();
        AnimationClip clip("TakeOff", length);
        clip.AddEvent(At(length, "Fire"));
        anim->AddClip(&clip, "TakeOff");
        anim->Play("TakeOff");
        // Runs half a second beyond the end: 210 frames for the 3 s clip, 60 for the 0.5 s one.
        // That leaves room for a second, wrong firing to appear.
        Frames(static_cast<int>(length * 60) + 30, 1.0 / 60);
        EXPECT_EQ(receiver->got, std::vector<std::string>{"Fire"});
        EXPECT_FALSE(anim->IsPlaying("TakeOff"));
        // The clip lives for one round only and the next round reuses its name, so it is taken out
        // before it goes out of scope.
        anim->RemoveClip("TakeOff");
    }
}

TEST_F(AnimationTest, LoopingClipFiresEachCycleAndEventsGetTheParameterTheirMethodTakes) {
    AnimationClip clip("Idle", 1.0f, true);
    AnimationEvent a = At(0.0f, "OffsetParent");
    a.intParameter = 3;
    AnimationEvent b = At(0.25f, "Say");
    b.stringParameter = "hi";
    AnimationEvent c = At(0.75f, "Scale");
    c.floatParameter = 0.5f;
    clip.AddEvent(a);
    clip.AddEvent(b);
    clip.AddEvent(c);
    anim->AddClip(&clip, "Idle");
    anim->Play("Idle");
    // Two full cycles give three calls each. The third is cut off at its middle, after the events
    // at 0 and 0.25 but before the one at 0.75, which makes eight calls.
    Seconds(2.5);
    EXPECT_EQ(receiver->got,
              (std::vector<std::string>{"OffsetParent 3", "Say hi", "Scale 0.500000", "OffsetParent 3",
                                        "Say hi", "Scale 0.500000", "OffsetParent 3", "Say hi"}));
    EXPECT_TRUE(anim->IsPlaying("Idle"));
    // Here the normalised time is the position within the current cycle, 0.5 after 2.5 s, whereas
    // the Animator state further down reports 2.5 for the same run.
    EXPECT_NEAR((*anim)["Idle"]->normalizedTime(), 0.5f, 1e-3f);
}

TEST_F(AnimationTest, NormalisedTimeFollowsScaledTimeAndEventWithoutReceiverIsReported) {
    AnimationClip clip("Walk", 2.0f);
    clip.AddEvent(At(1.5f, "Missing"));
    anim->AddClip(&clip, "Walk");
    anim->Play("Walk");
    Time::SetTimeScale(0.5f);
    // One second at half speed moves the clip 0.5 s, a quarter of its 2 s length. At scale 0 the
    // following second adds nothing.
    Seconds(1);
    EXPECT_NEAR((*anim)["Walk"]->normalizedTime(), 0.25f, 1e-3f);
    Time::SetTimeScale(0.0f);
    Seconds(1);
    EXPECT_NEAR((*anim)["Walk"]->normalizedTime(), 0.25f, 1e-3f);
    Time::SetTimeScale(1.0f);
    // From 0.5 s another 1.1 s leads to 1.6 s, just past the event at 1.5 s. The receiver has no
    // method of that name, so the event is logged instead of called.
    Seconds(1.1);
    EXPECT_TRUE(Logged("AnimationEvent 'Missing' on animation 'Walk' has no receiver"));
    EXPECT_FALSE(anim->Play("Nope"));
}

TEST_F(AnimationTest, CrossFadeStartsTheNewClipAndLetsTheOldOneFadeOut) {
    AnimationClip idle("Idle", 1.0f, true), run("Run", 1.0f, true);
    anim->AddClip(&idle, "Idle");
    anim->AddClip(&run, "Run");
    anim->Play("Idle");
    anim->CrossFade("Run", 0.3f);
    EXPECT_TRUE(anim->IsPlaying("Run"));
    EXPECT_TRUE(anim->IsPlaying("Idle"));
    // Half a second outlasts the 0.3 s fade, so the old clip has stopped and the new one carries
    // full weight.
    Seconds(0.5);
    EXPECT_TRUE(anim->IsPlaying("Run"));
    EXPECT_FALSE(anim->IsPlaying("Idle"));
    EXPECT_FLOAT_EQ(anim->GetState("Run")->weight(), 1.0f);
}

TEST_F(AnimationTest, ClipFromContentPlaysAutomatically) {
    // The JSON holds no name; the clip is called "Wave" after its file. Nothing in the test calls
    // Play either: the component starts its clip once the scene is loaded.
    WriteContent(
        "Resources/Anim/Wave.json",
        R"({"type": "AnimationClip", "length": 1, "events": [{"time": 0.2, "functionName": "Fire"}]})");
    WriteContent("scenes/S.json", R"({"objects": [{"name": "Guy", "components": [
        {"type": "AnimReceiver"}, {"type": "Animation", "clip": {"asset": "Anim/Wave"}}]}]})");
    SceneManager::LoadScene("S");
    Frames(1);
    auto* a = GameObject::Find("Guy")->GetComponent<Animation>();
    ASSERT_NE(a->clip(), nullptr);
    EXPECT_EQ(a->clip()->name(), "Wave");
    EXPECT_FLOAT_EQ(a->clip()->length(), 1.0f);
    EXPECT_TRUE(a->IsPlaying("Wave"));
    Seconds(0.5);
    EXPECT_EQ(GameObject::Find("Guy")->GetComponent<AnimReceiver>()->got, std::vector<std::string>{"Fire"});
}

class AnimatorTest : public AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        // The clip and controller files are written before the controller is loaded, as its Intro
        // state refers to the clip by path. Wait loops until the trigger is set, Intro leaves for
        // Done after one full play (exit time 1), and Run can be entered from any state while
        // Speed is above 0.1.
        WriteContent(
            "Resources/Anim/Intro.json",
            R"({"type": "AnimationClip", "length": 4, "events": [{"time": 1, "functionName": "Fire"}]})");
        WriteContent("Resources/Anim/Intro.controller.json", R"({"type": "AnimatorController",
            "parameters": [{"name": "StartCinematic", "type": "Trigger"}, {"name": "Speed", "type": "Float"},
                           {"name": "Armed", "type": "Bool", "default": true}, {"name": "Stage", "type": "Int"}],
            "states": [{"name": "Wait", "length": 1, "loop": true}, {"name": "Intro", "clip": "Anim/Intro"},
                       {"name": "Run", "length": 0.5, "loop": true}, {"name": "Done", "length": 1}],
            "defaultState": "Wait",
            "transitions": [{"from": "Wait", "to": "Intro", "conditions": [{"parameter": "StartCinematic"}]},
                            {"from": "Intro", "to": "Done", "hasExitTime": true, "exitTime": 1},
                            {"from": "Any", "to": "Run", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]}]})");
        animator = go->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(Resources::Load<AnimatorController>("Anim/Intro.controller"));
    }
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerMovesToTheClipStateWhoseLengthComesFromItsClip) {
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Wait"));
    EXPECT_TRUE(animator->GetBool("Armed"));
    Seconds(2.5);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.5f, 1e-3f);  // loops counted
    animator->SetTrigger("StartCinematic");
    // The trigger is acted on during a frame, not inside SetTrigger, so one frame is stepped
    // before the new state is read.
    Frames(1, 0.1);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Intro"));
    EXPECT_TRUE(info.IsName("Base Layer.Intro"));
    EXPECT_FLOAT_EQ(info.length, 4.0f);
    EXPECT_FALSE(animator->GetBool("StartCinematic"));  // used up
    Seconds(1.5);
    EXPECT_EQ(receiver->got, std::vector<std::string>{"Fire"});
    // Together with the 1.5 s before, this makes at least 4.5 s in Intro, past its 4 s clip but
    // less than a second into Done.
    Seconds(3);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Done"));  // left on exit time
}

TEST_F(AnimatorTest, ConditionsPlayAndUnknownNames) {
    animator->SetFloat("Speed", 1.0f);
    Frames(1, 0.1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    // Speed still meets the condition throughout. Run lasts 0.5 s, so this second adds two cycles;
    // entering the state anew each frame would keep the normalised time near zero.
    Seconds(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));  // no re-entry from Any
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f);
    // Speed goes back to 0 so that the transition from any state no longer applies and cannot pull
    // the animator out of the state played next.
    animator->SetFloat("Speed", 0.0f);
    // Play takes effect at once, with no frame in between. The offset is normalised, so 0.5 means
    // 2 s into the 4 s clip.
    animator->Play("Intro", 0, 0.5f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    animator->SetInteger("Stage", 4);
    EXPECT_EQ(animator->GetInteger("Stage"), 4);
    animator->SetTrigger("Nope");
    EXPECT_TRUE(Logged("parameter 'Nope' does not exist"));
    animator->Play("Nowhere");
    EXPECT_TRUE(Logged("no state named 'Nowhere'"));
    // Neither the unknown trigger nor the unknown state name disturbs the current state; each is
    // only logged.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Intro"));
    EXPECT_EQ(Animator::StringToHash("Intro"), animator->GetCurrentAnimatorStateInfo(0).shortNameHash);
}

}  // namespace
