/*
 * Drives the animation components frame by frame and compares the calls they make with an expected
 * list. An element or group is given a bound call to an AnimProbe, the component is started, and
 * Frames(count, seconds) then moves its clock. The probes append to one static list, so the order
 * of firing across objects can be read from it. AnimationsCustom is taken through list, Reset,
 * SetAnimationVisibility and PlayAnimation in that order, and Prepare covers the steps before the
 * start. The last two tests build ChainAnimations, ScaleAnimation, BounceScript and EventBehaviour
 * directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "menu/animation/AnimationsCustom.h"
#include "menu/animation/BounceScript.h"
#include "menu/animation/ChainAnimations.h"
#include "menu/animation/EventBehaviour.h"
#include "menu/animation/ScaleAnimation.h"
#include "support/EngineTest.h"

namespace {

/// Records the bound calls it receives.
class AnimProbe : public engine::Behaviour {
public:
    // Static, so probes on different objects share one list. It outlives a fixture and has to be
    // cleared before a test reads it.
    static inline std::vector<std::string> calls;
    void Go() { calls.push_back(gameObject()->name()); }
};

}  // namespace

ENGINE_COMPONENT(AnimProbe) {
    // The entries below bind by the text "Go", so this name and the string in them have to match.
    type.Method("Go", &AnimProbe::Go);
}

namespace {

class SequencedAnimationTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AnimProbe::calls.clear();
        sequence = engine::GameObject::Create("Sequence")->AddComponent<AnimationsCustom>();
        sequence->SetCallBackOnDone([this] { ++done; });
    }
    /// An element whose bound call reaches the probe on object `name`; an empty name gives no call.
    Anim Element(const std::string& name, float start = 0.0f) {
        Anim a;
        a.m_name = name;
        a.m_startTime = start;
        if (!name.empty()) {
            // The probe sits on an object with the element's own name, so the text it records is
            // that name.
            auto* probe = engine::GameObject::Create(name)->AddComponent<AnimProbe>();
            a.EventToFire.entries.push_back({probe, "Go", std::nullopt});
        }
        return a;
    }
    // The list goes in before Reset, because a Reset without a list stores no initial values.
    // Visibility is set up last, once the elements are in place.
    void Prepare(std::vector<Anim> list) {
        sequence->SetTweenAnimList(std::move(list));
        sequence->Reset();
        sequence->SetAnimationVisibility();
    }
    using Calls = std::vector<std::string>;
    AnimationsCustom* sequence = nullptr;
    // Starts at 0 in each test without being cleared, since gtest builds a new fixture object per
    // test.
    int done = 0;
};

TEST_F(SequencedAnimationTest, TheTimerFiresByStartTimesWithinTheLastFramesOvershoot) {
    sequence->m_isPlayOnTimer = true;
    sequence->m_totalTimeInSeconds = 2.75f;
    // The total of 2.75 lies below 2.9 and 3.1, so B and C can fire only if the last step carries
    // the clock past them.
    Prepare({Element("A", 0.5f), Element("B", 2.9f), Element("C", 3.1f)});
    ASSERT_NE(sequence->InputBlocker(), nullptr);
    EXPECT_EQ(sequence->InputBlocker()->size(),
              engine::Vector3(4.0f * engine::Screen::width(), 4.0f * engine::Screen::height(), 0.0f));
    sequence->PlayAnimation();
    Frames(1, 0.5);
    EXPECT_EQ(AnimProbe::calls, Calls{"A"});
    Frames(1, 5.0);  // a frame after a pause
    EXPECT_EQ(sequence->m_timerClock, 0.5f) << "a frame of 5 seconds adds nothing";
    // One frame takes the clock from 0.5 to 5.49, past the total and the remaining start times.
    // The elements fire in that frame, but the end is not reported in it.
    Frames(1, 4.99);
    EXPECT_NEAR(sequence->m_timerClock, 5.49f, 1e-4f) << "just under 5 seconds counts";
    EXPECT_EQ(done, 0);
    EXPECT_EQ(AnimProbe::calls, (Calls{"A", "B", "C"}));

    AnimProbe::calls.clear();
    // This replaces a run that was past its total but not yet reported as done; `done` is still 0
    // further down, so the old run's end is dropped. The clock starts from 0 again: the sixth step
    // goes from 2.5 to 3.0, which takes in 2.9 but not 3.1.
    Prepare({Element("A2", 0.5f), Element("B2", 2.9f), Element("C2", 3.1f)});
    sequence->PlayAnimation();
    Frames(6, 0.5);  // the clock reaches 3.0: past 2.75 by the last step
    EXPECT_EQ(AnimProbe::calls, (Calls{"A2", "B2"})) << "B2 lies within the overshoot";
    EXPECT_EQ(done, 0);
    Frames(1, 0.5);
    EXPECT_EQ(done, 1);
    Frames(1);
    EXPECT_EQ(sequence->InputBlocker(), nullptr);
    EXPECT_EQ(sequence->gameObject()->GetComponent<engine::BoxCollider>(), nullptr)
        << "the blocker is destroyed";
    Frames(10, 0.5);
    EXPECT_EQ(AnimProbe::calls, (Calls{"A2", "B2"})) << "later ones never fire";
    EXPECT_EQ(done, 1);
}

TEST_F(SequencedAnimationTest, TapModeFiresOneElementPerTapAndEndsOnEveryTapAfterTheLast) {
    sequence->m_isPlayOnTap = true;
    // PlayAnimation fires A itself, the first tap is spent on the empty element and the second
    // reaches C. An element without a call costs a tap here, whereas one-by-one mode passes over
    // it.
    Prepare({Element("A"), Element(""), Element("C")});
    sequence->PlayAnimation();
    sequence->OnClicked(nullptr);  // the element without a call
    sequence->OnClicked(nullptr);
    EXPECT_EQ(AnimProbe::calls, (Calls{"A", "C"}));
    EXPECT_EQ(done, 0);
    sequence->OnClicked(nullptr);
    sequence->OnClicked(nullptr);
    EXPECT_EQ(done, 2) << "each tap past the last ends the sequence again";
    EXPECT_EQ(AnimProbe::calls, (Calls{"A", "C"}));
}

TEST_F(SequencedAnimationTest, OneByOneWaitsForTheSceneToStepAndSkipsElementsWithoutACall) {
    sequence->m_IsPlayOneByOne = true;
    Prepare({Element("A"), Element(""), Element("C")});
    sequence->PlayAnimation();
    EXPECT_EQ(AnimProbe::calls, Calls{"A"}) << "the next step comes from outside";
    // The index points at the empty element; the step passes over it, fires C at index 2 and
    // leaves the index there.
    sequence->SetCurrentIndex(1);
    sequence->PlayAnimation();
    EXPECT_EQ(AnimProbe::calls, (Calls{"A", "C"}));
    EXPECT_EQ(sequence->CurrentIndex(), 2);
    EXPECT_EQ(done, 0);
    // One past the last of three elements: playing from there ends the sequence.
    sequence->SetCurrentIndex(3);
    sequence->PlayAnimation();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(AnimProbe::calls, (Calls{"A", "C"})) << "a step past the end fires nothing again";
    sequence->OnClicked(nullptr);
    EXPECT_EQ(sequence->CurrentIndex(), 3) << "taps only count in tap mode";
}

TEST_F(SequencedAnimationTest, WithoutAModeEveryElementWithACallFiresAtOnce) {
    Prepare({Element("A"), Element(""), Element("C")});
    // No frame is run between the start and the check, so both calls have to come from inside
    // PlayAnimation.
    sequence->PlayAnimation();
    EXPECT_EQ(AnimProbe::calls, (Calls{"A", "C"}));
}

TEST_F(SequencedAnimationTest, PreparationHidesTheElementsAndBlocksInputAsSet) {
    sequence->Reset();
    EXPECT_NE(sequence->InputBlocker(), nullptr) << "also without an element list";
    EXPECT_FALSE(sequence->IsInitialValuesStored());

    auto* quiet = engine::GameObject::Create("Quiet")->AddComponent<AnimationsCustom>();
    quiet->m_isAddColliderToAvoidInput = false;
    quiet->m_isToCheckVisibility = true;
    Anim shown = Element("Shown");
    Anim hidden = Element("Hidden");
    engine::GameObject* hiddenObject = nullptr;
    // Element hands back the Anim and not the object it created, so the object is found by its
    // name.
    for (auto* o : engine::GameObject::AllInScenes(true))
        if (o->name() == "Hidden") hiddenObject = o;
    // Switched off before SetAnimationVisibility, since the state found there decides whether
    // firing shows the object again.
    hiddenObject->SetActive(false);
    quiet->SetTweenAnimList({shown, hidden});
    quiet->Reset();
    EXPECT_TRUE(quiet->IsInitialValuesStored());
    EXPECT_EQ(quiet->InputBlocker(), nullptr);
    quiet->SetAnimationVisibility();
    // The component holds copies of `shown` and `hidden`. Element fills in only name, start time
    // and call, so m_animGo is read from the component's own list.
    auto& list = *quiet->TweenAnimList();
    EXPECT_FALSE(list[0].m_animGo->activeSelf()) << "hidden before launch";
    quiet->PlayAnimation();
    EXPECT_TRUE(list[0].m_animGo->activeSelf()) << "it was active when visibility was set up";
    EXPECT_FALSE(hiddenObject->activeSelf()) << "it was not: firing leaves it hidden";
    EXPECT_EQ(AnimProbe::calls, (Calls{"Shown", "Hidden"})) << "both calls run";

    Anim missing;
    missing.m_name = "NoCall";
    quiet->SetTweenAnimList({missing});
    quiet->Reset();
    EXPECT_TRUE(Logged("animation element 'NoCall' has no event to fire"));
}

TEST_F(SequencedAnimationTest, AnElementRunsItsFinishedCallOnlyWithoutRepeatSteps) {
    Anim a = Element("A");
    auto* finish = engine::GameObject::Create("Finished")->AddComponent<AnimProbe>();
    a.EventToFireOnAnimationFinished.entries.push_back({finish, "Go", std::nullopt});
    // The copy keeps the finished call, so a wrong run of it would show up in the probe's list.
    Anim repeating = a;
    repeating.m_name = "R";
    repeating.m_animRepeat.resize(2);
    Prepare({a, repeating});
    auto& list = *sequence->TweenAnimList();
    // Three finishes for two repeat steps: if finishing moved the step on, the steps would be used
    // up by now.
    for (int i = 0; i < 3; ++i) list[1].m_Finish(list[1]);
    EXPECT_TRUE(list[1].IsToRepeatAnim()) << "nothing advances the repeat step";
    EXPECT_TRUE(AnimProbe::calls.empty()) << "an element with repeat steps never runs its finished call";
    list[0].m_Finish(list[0]);
    EXPECT_EQ(AnimProbe::calls, Calls{"Finished"});
    EXPECT_EQ(list[0].AnimGO(), list[0].m_animGo.get());

    // The collider goes only where there is a call to fire.
    auto* box = list[0].AnimGO()->AddComponent<engine::BoxCollider>();
    // Shares the object but has no event, so its RemoveCollider leaves the box alone.
    Anim silent;
    silent.SetAnimGO(list[0].AnimGO());
    silent.RemoveCollider();
    EXPECT_TRUE(box->enabled());
    list[0].RemoveCollider();
    EXPECT_FALSE(box->enabled());

    // A start time of 0 is far behind 100, so time is no reason for the second call to stay quiet.
    // What holds it back is the element's own fired state, which Reset clears.
    list[0].CheckAndFireEvent(100.0f);
    const auto fired = AnimProbe::calls.size();
    list[0].CheckAndFireEvent(100.0f);
    EXPECT_EQ(AnimProbe::calls.size(), fired) << "one-shot";
    list[0].Reset();
    list[0].CheckAndFireEvent(100.0f);
    EXPECT_EQ(AnimProbe::calls.size(), fired + 1) << "again after a reset";
}

TEST_F(SequencedAnimationTest, AChainFiresItsGroupsOnItsClockAndEndsOnce) {
    auto* chain = engine::GameObject::Create("Chain")->AddComponent<ChainAnimations>();
    int over = 0;
    chain->SetCallBackOnDone([&over] { ++over; });
    Frames(1);
    EXPECT_EQ(over, 0) << "stopped from its first frame";
    chain->PlayAnimations();
    Frames(1);
    EXPECT_EQ(over, 1) << "a total of 0 ends on the first frame after the start";
    Frames(3);
    EXPECT_EQ(over, 1);

    auto* probe = engine::GameObject::Create("Group")->AddComponent<AnimProbe>();
    AnimEvent early, late;
    early.m_timeFrame = 0.5f;
    early.EventToFire.emplace_back().entries.push_back({probe, "Go", std::nullopt});
    late.m_timeFrame = 6.0f;
    late.EventToFire.emplace_back().entries.push_back({probe, "Go", std::nullopt});
    // Two entries in one group: with the single early call they make the three calls expected
    // below.
    late.EventToFire.emplace_back().entries.push_back({probe, "Go", std::nullopt});
    chain->SetAnimEvents({early, late});
    chain->m_totalTimeInSeconds = 7.0f;
    // No PlayAnimations follows: ResetEvents alone sets the finished chain running again. The
    // clock then goes 0.25, 6.25, 7.25. The second step passes both 0.5 and 6.0, the third passes
    // the total of 7, and the end is reported one frame after that.
    chain->ResetEvents();
    Frames(1, 0.25);
    EXPECT_TRUE(AnimProbe::calls.empty());
    Frames(1, 6.0);  // no limit on a long frame here
    EXPECT_EQ(AnimProbe::calls.size(), 3u);
    Frames(1, 1.0);
    EXPECT_EQ(over, 1);
    Frames(1);
    EXPECT_EQ(over, 2);
    EXPECT_EQ(AnimProbe::calls.size(), 3u) << "each group fires once";
}

TEST_F(SequencedAnimationTest, ScaleBounceAndEventComponents) {
    auto* grow = engine::GameObject::Create("Grow");
    grow->transform()->SetLocalScale({2.0f, 1.0f, 1.0f});
    auto* scale = grow->AddComponent<ScaleAnimation>();
    scale->ScalePercentage = 50.0f;
    scale->ScaleSpeed = 0.5f;
    // With 50 percent the target is scale x 1.5 x WhatToScale: 2 x 1.5 x 1 = 3, 1 x 1.5 x 2 = 3
    // and 1 x 1.5 x 0 = 0.
    scale->WhatToScale = {1.0f, 2.0f, 0.0f};
    Frames(1, 0.5);
    EXPECT_EQ(scale->ScaleTo, engine::Vector3(3.0f, 3.0f, 0.0f));
    EXPECT_EQ(grow->transform()->localScale(), engine::Vector3(2.0f, 1.0f, 1.0f));
    scale->StartAnimation();
    // One second at speed 0.5 adds half of the starting scale: x goes from 2 to 3, y from 1 to
    // 1.5. Growth counts from the starting scale, not the grown one, otherwise y would end near
    // 1.6.
    Frames(4, 0.25);
    EXPECT_EQ(grow->transform()->localScale(), engine::Vector3(3.0f, 1.5f, 1.0f))
        << "scale x speed x time, x at its target, z with its target behind it unchanged";
    EXPECT_TRUE(scale->isPlaying);
    // y still lacks 1.5 and gains 0.5 a second, which is exactly these three seconds. x arrived
    // long before, so isPlaying waits for the slowest axis.
    Frames(12, 0.25);
    EXPECT_EQ(grow->transform()->localScale(), engine::Vector3(3.0f, 3.0f, 1.0f))
        << "the growth ends at the target";
    EXPECT_FALSE(scale->isPlaying);

    auto* ball = engine::GameObject::Create("Ball");
    ball->transform()->SetLocalPosition({1.0f, 2.0f, 0.0f});
    auto* bounce = ball->AddComponent<BounceScript>();
    // The two heights checked fit y = 2 + 4 x (sin + 1) / 2: the amount is the whole swing above
    // the resting place, not a swing to both sides of it.
    bounce->BounceAmount = {0.0f, 4.0f, 0.0f};
    bounce->BounceSpeed = static_cast<float>(M_PI);
    Frames(2, 0.25);  // sin(pi / 2) = 1: the top of the swing
    EXPECT_NEAR(ball->transform()->localPosition().y, 6.0f, 1e-4f);
    Frames(4, 0.25);  // sin(3 pi / 2) = -1: back at rest
    EXPECT_NEAR(ball->transform()->localPosition().y, 2.0f, 1e-4f);
    EXPECT_NEAR(ball->transform()->localPosition().x, 1.0f, 1e-6f);

    auto* holder = engine::GameObject::Create("Holder");
    // Inactive while the components are added, so the events can be filled in before the first
    // enabling raises them.
    holder->SetActive(false);
    auto* events = holder->AddComponent<EventBehaviour>();
    auto* probe = holder->AddComponent<AnimProbe>();
    events->EnableEvents.entries.push_back({probe, "Go", std::nullopt});
    events->DisableEvents.entries.push_back({probe, "Go", std::nullopt});
    holder->SetActive(true);
    EXPECT_EQ(AnimProbe::calls, Calls{"Holder"}) << "a delay of 0 raises in the same enabling";
    holder->SetActive(false);
    EXPECT_EQ(AnimProbe::calls.size(), 2u);
    events->startDelay = 0.5f;
    holder->SetActive(true);
    EXPECT_EQ(AnimProbe::calls.size(), 2u);
    // Twenty default frames have to stay short of the 0.5 seconds and forty have to reach it, so
    // these checks depend on the default frame length.
    Frames(20);
    EXPECT_EQ(AnimProbe::calls.size(), 2u);
    Frames(20);
    EXPECT_EQ(AnimProbe::calls.size(), 3u);
}

}  // namespace
