/*
 * Exercises the HUD's animation code at two levels. The first tests call F_Animation and
 * F_SplineEvaluator directly and compare sampled values with hand-computed ones; the later ones
 * let an F_Animator drive a real object through simulated frames. In both, keyframes are relative
 * to a base pose: position keys are added to it and scale keys multiply it. The frame tests count
 * in steps of 0.01 s, so expected poses follow from the number of frames run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "hud/controls/F_Timer.h"
#include "hud/framework/F_Animation.h"
#include "hud/framework/F_Animator.h"
#include "hud/framework/F_AnimatorHub.h"
#include "hud/framework/F_SplineEvaluator.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;
using engine::Vector4;
using AT = F_Animation::AnimationType;
using TT = F_Animation::TweenType;
using ST = F_SplineEvaluator::SplineType;

// Seconds per simulated frame. A 0.5 s animation therefore needs about 50 frames, and the tests
// run some extra before they check that a play has ended.
constexpr double kFrame = 0.01;

// Builds a position-only animation that travels 100 units along x. The keys are offsets, so an
// object based at x = 10 moves from 10 to 110.
F_Animation MoveX(const char* name, float duration, TT tween = TT::Linear) {
    F_Animation a(name);
    a.duration = duration;
    a.tweenType = tween;
    a.animPosition.animate = true;
    a.animPosition.frames = {Vector4(0, 0, 0, 0), Vector4(100, 0, 0, 0)};
    return a;
}

class AnimationTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        engine::GameObject::Create("Timer")->AddComponent<F_Timer>();
    }
    /// An animator on a new object at `position`, created with the given animations.
    F_Animator* Make(std::vector<F_Animation> animations, Vector3 position = Vector3::zero(),
                     bool defaults = false) {
        auto* go = engine::GameObject::Create("Widget");
        // The object stays inactive while it is configured, because the animator reads its list,
        // its default-animations flag and the object's pose when it is activated. Activating first
        // would capture the wrong base position and miss the fields set below.
        go->SetActive(false);
        go->transform()->SetLocalPosition(position);
        auto* animator = go->AddComponent<F_Animator>();
        animator->animations = std::move(animations);
        animator->addDefaultButtonAnimations = defaults;
        go->SetActive(true);
        return animator;
    }
    float X(F_Animator* a) { return a->transform()->localPosition().x; }
};

TEST_F(AnimationTest, TheSixEasingCurvesMatchTheirFormulas) {
    struct Case {
        TT type;
        float (*f)(float);
    } cases[] = {
        {TT::Linear, [](float t) { return t; }},
        {TT::EaseIn, [](float t) { return t * t; }},
        {TT::EaseOut, [](float t) { return 2 * t - t * t; }},
        {TT::EaseInOut, [](float t) { return 3 * t * t - 2 * t * t * t; }},
        {TT::FastInOut, [](float t) { return 2 * t * t * t - 3 * t * t + 2 * t; }},
        {TT::Bell,
         [](float t) {
             // Bell rises to 1 at t = 0.5 and falls back to 0 at t = 1, each half being an
             // EaseInOut of its own. At t = 0.7, u is 0.4 and s is 0.352, giving 0.648.
             const float u = t <= 0.5f ? 2 * t : 2 * t - 1;
             const float s = 3 * u * u - 2 * u * u * u;
             return t <= 0.5f ? s : 1 - s;
         }},
    };
    // The sample at 1.5 is compared with the formula at 1, so progress past the end has to clamp
    // instead of extrapolating; for Bell that means 0, not 1.
    for (const auto& c : cases)
        for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.7f, 1.0f, 1.5f})
            EXPECT_NEAR(F_Animation::GetTween(c.type).Evaluate(t), c.f(std::min(t, 1.0f)), 1e-5)
                << static_cast<int>(c.type) << " at " << t;
    // A value outside the enum has to yield a curve that evaluates to 0 and a log line, not a
    // crash.
    EXPECT_EQ(F_Animation::GetTween(static_cast<TT>(9)).Evaluate(0.5f), 0.0f);
    EXPECT_TRUE(Logged("TweenType 9 not found."));
}

TEST_F(AnimationTest, SamplesOffsetFromTheBaseAlongTheEasedProgress) {
    F_Animation a = MoveX("Move", 1.0f);
    a.Setup(Vector3(10, 5, 0), Vector3::one(), Vector3::forward());
    // Base 10 plus half of the 100 unit offset gives 60. With EaseIn the progress at 0.5 is 0.25,
    // hence 35; with Bell it is 1 at the middle and 0 at the end, hence 110 and then back to 10.
    EXPECT_EQ(a.GetKeyframeAtTime(AT::Position, 0.5f), Vector4(60, 5, 0, 0));
    EXPECT_EQ(a.GetKeyframeAtTime(AT::Position, 1.0f), Vector4(110, 5, 0, 0));
    a.tweenType = TT::EaseIn;
    EXPECT_NEAR(a.GetKeyframeAtTime(AT::Position, 0.5f).x, 35.0f, 1e-4);
    a.tweenType = TT::Bell;
    EXPECT_NEAR(a.GetKeyframeAtTime(AT::Position, 0.5f).x, 110.0f, 1e-4);
    EXPECT_NEAR(a.GetKeyframeAtTime(AT::Position, 1.0f).x, 10.0f, 1e-4);

    // Length-weighted intervals against equally weighted ones.
    F_Animation path("Path");
    // The two intervals are 10 and 30 long, 40 in total. Weighted by length, half the time covers
    // 20 units, which lies 10 into the second interval. Weighted equally, half the time is exactly
    // the middle key, x = 10.
    path.animPosition.frames = {Vector4(0, 0, 0, 0), Vector4(10, 0, 0, 0), Vector4(40, 0, 0, 0)};
    path.Setup(Vector3::zero(), Vector3::one(), Vector3::forward());
    EXPECT_NEAR(path.GetKeyframeAtTime(AT::Position, 0.5f).x, 20.0f, 1e-4);
    path.weightKeyframesEqually = true;
    EXPECT_NEAR(path.GetKeyframeAtTime(AT::Position, 0.5f).x, 10.0f, 1e-4);
    EXPECT_EQ(path.GetFrame(AT::Position, 1), Vector4(10, 0, 0, 0));
}

// A single key is a constant: the sample time of 0.3 has no influence. Scale gives 3 * 2 = 6,
// while position gives 10 + 1 = 11.
TEST_F(AnimationTest, OneKeyframeMultipliesScaleAndAddsToTheOthers) {
    F_Animation a("One");
    a.animScale.frames = {Vector4(2, 2, 2, 0)};
    a.animPosition.frames = {Vector4(1, 2, 3, 0)};
    a.Setup(Vector3(10, 0, 0), Vector3(3, 3, 3), Vector3::forward());
    EXPECT_EQ(a.GetKeyframeAtTime(AT::Scale, 0.3f), Vector4(6, 6, 6, 0));
    EXPECT_EQ(a.GetKeyframeAtTime(AT::Position, 0.3f), Vector4(11, 2, 3, 0));
    EXPECT_EQ(a.GetKeyframeAtTime(AT::Color, 0.3f), Vector4::zero()) << "no colour keys: the zero base";
}

// The triple is treated as a vector that swings from one key to the other with its length of 90
// kept, so halfway it stands at 45 degrees between the two axes. Component-wise interpolation
// would shorten it on the way.
TEST_F(AnimationTest, RotationTurnsTheAngleTriplesAtAConstantRate) {
    F_Animation a("Turn");
    a.animRotation.frames = {Vector4(90, 0, 0, 0), Vector4(0, 90, 0, 0)};
    a.Setup(Vector3::zero(), Vector3::one(), Vector3::forward());
    const Vector4 mid = a.GetKeyframeAtTime(AT::Rotation, 0.5f);
    EXPECT_NEAR(mid.x, 63.6396f, 1e-3) << "90 * cos 45 degrees, not the 45 of a straight line";
    EXPECT_NEAR(mid.y, 63.6396f, 1e-3);
}

TEST_F(AnimationTest, SplineTracksUseTheEvaluatorAndFallBackBelowFourKeys) {
    using N = F_SplineEvaluator::Nodes;
    // With four nodes, Interpolation passes through the two middle ones and uses the outer two
    // only to shape the curve. Here it runs from 0 to 10, and symmetry puts the midpoint at 5.
    const N steps = {Vector4(0, 0, 0, 0), Vector4(0, 0, 0, 0), Vector4(10, 0, 0, 0), Vector4(10, 0, 0, 0)};
    EXPECT_NEAR(F_SplineEvaluator::EvaluatePoint(ST::Interpolation, steps, 0.5f, 1.0f).x, 5.0f, 1e-5);
    const N line = {Vector4(0, 0, 0, 0), Vector4(6, 0, 0, 0), Vector4(12, 0, 0, 0), Vector4(18, 0, 0, 0)};
    // Approximation blends neighbouring nodes instead of passing through them. At the start the
    // weights are 1, 4 and 1 sixths: (0 + 4 * 6 + 12) / 6 = 6. On evenly spaced nodes the result
    // stays on the line, so t = 0.5 gives 9.
    EXPECT_NEAR(F_SplineEvaluator::EvaluatePoint(ST::Approximation, line, 0.0f, 1.0f).x, 6.0f, 1e-5);
    EXPECT_NEAR(F_SplineEvaluator::EvaluatePoint(ST::Approximation, line, 1.0f, 1.0f).x, 12.0f, 1e-5);
    EXPECT_NEAR(F_SplineEvaluator::EvaluatePoint(ST::Approximation, line, 0.5f, 1.0f).x, 9.0f, 1e-5);
    EXPECT_EQ(F_SplineEvaluator::EvaluatePoint(ST::Interpolation, line, 0.0f, 1.0f), line[1]);
    EXPECT_EQ(F_SplineEvaluator::EvaluatePoint(ST::Interpolation, line, 1.0f, 1.0f), line[2]);
    // Catmull-Rom at tension 0.5 through 0, 6, 12, 18 stays on the line.
    EXPECT_NEAR(F_SplineEvaluator::EvaluatePoint(ST::Interpolation, line, 0.5f, 0.5f).x, 9.0f, 1e-5);
    // Default is accepted for two nodes, where it is a straight blend: a quarter of 4 is 1. With
    // the four nodes used further down it is rejected with a log line and a zero vector.
    EXPECT_EQ(F_SplineEvaluator::EvaluatePoint(ST::Default, {Vector4(0, 0, 0, 0), Vector4(4, 0, 0, 0)}, 0.25f,
                                               1.0f),
              Vector4(1, 0, 0, 0));
    EXPECT_EQ(
        F_SplineEvaluator::EvaluatePoint(ST::Approximation, N(line.begin(), line.begin() + 3), 0.5f, 1.0f),
        Vector4::zero());
    EXPECT_TRUE(Logged("Need at least 4 nodes for spline approximation"));
    EXPECT_EQ(F_SplineEvaluator::EvaluatePoint(ST::Default, line, 0.5f, 1.0f), Vector4::zero());
    EXPECT_TRUE(Logged("SplineType not recognized: Default"));

    F_Animation a("Spline");
    a.animPosition.splineType = ST::Approximation;
    // The evaluator's zero vector for too few nodes acts as a zero offset here, so the object
    // rests at its base instead of jumping to the origin. With the fourth key added, the midpoint
    // 9 plus base 1 gives 10.
    a.animPosition.frames = N(line.begin(), line.begin() + 3);
    a.Setup(Vector3(1, 1, 1), Vector3::one(), Vector3::forward());
    EXPECT_EQ(a.GetKeyframeAtTime(AT::Position, 0.5f), Vector4(1, 1, 1, 0)) << "three keys: the base";
    a.animPosition.frames = line;
    EXPECT_NEAR(a.GetKeyframeAtTime(AT::Position, 0.5f).x, 10.0f, 1e-4);
}

TEST_F(AnimationTest, APlayMovesTheObjectOverItsDurationAndEndsExactly) {
    F_Animator* animator = Make({MoveX("Move", 0.5f)}, Vector3(10, 5, 0));
    animator->Play("Move", false);
    EXPECT_TRUE(animator->IsAnimating());
    // 25 frames are 0.25 s, half of the duration, so x should be near 60. One frame moves the
    // object 2 units, and the tolerance of 2.1 allows the play to be one frame early or late.
    Frames(25, kFrame);
    EXPECT_NEAR(X(animator), 60.0f, 2.1f);
    // Runs past the end on purpose: the final pose must be exactly the last key, with no overshoot
    // from the frame that crosses the duration.
    Frames(30, kFrame);
    EXPECT_FALSE(animator->IsAnimating());
    EXPECT_EQ(animator->transform()->localPosition(), Vector3(110, 5, 0));
    // An unknown name starts nothing, even when the play is forced.
    animator->Play("Nothing", true);
    EXPECT_FALSE(animator->IsAnimating());
}

TEST_F(AnimationTest, DefaultOnDownScalesToNinetyPercentInATenth) {
    F_Animator* animator = Make({MoveX("Other", 1.0f)}, Vector3::zero(), true);
    // The two default animations are appended after the authored one, which keeps index 0.
    // Playback is then checked at 0.05 s, still above the target scale, and at 0.12 s, just past
    // the 0.1 s duration.
    ASSERT_EQ(animator->animations.size(), 3u);
    EXPECT_EQ(animator->animations[1].animationName, "OnDown");
    animator->Play("OnDown", true);
    Frames(5, kFrame);
    EXPECT_TRUE(animator->IsAnimating());
    EXPECT_GT(animator->transform()->localScale().x, 0.9f);
    Frames(7, kFrame);
    EXPECT_FALSE(animator->IsAnimating());
    EXPECT_NEAR(animator->transform()->localScale().x, 0.9f, 1e-5);
    EXPECT_NEAR(animator->transform()->localScale().z, 0.9f, 1e-5);

    // An authored animation of that name comes first and wins.
    F_Animation own("OnDown");
    own.duration = 0.1f;
    F_Animator* authored = Make({own}, Vector3::zero(), true);
    EXPECT_EQ(authored->GetIndexByName("OnDown", -1), 0);
}

TEST_F(AnimationTest, AForcedPlayMovesToTheNextAnimationAnUnforcedOneChangesNothing) {
    F_Animator* animator = Make({MoveX("A0", 1), MoveX("A1", 1), MoveX("A2", 1), MoveX("A3", 1)});
    animator->Play(2, false);
    Frames(10, kFrame);
    // Play is overloaded: a lone bool is the force flag and picks the animation itself, while an
    // int or a name selects one. Unforced, the running animation 2 goes on; forced, it is cut
    // short and 3 starts.
    animator->Play(false);
    EXPECT_EQ(animator->currentAnimation, 2);
    animator->Play(true);
    EXPECT_EQ(animator->currentAnimation, 3);
    EXPECT_TRUE(animator->IsAnimating());
    Frames(120, kFrame);
    EXPECT_EQ(animator->NextAnimation(), 0) << "past the end wraps to 0";
}

TEST_F(AnimationTest, ALoopedAnimatorCyclesThroughItsList) {
    F_Animator* animator = Make({MoveX("A0", 0.05f), MoveX("A1", 0.05f), MoveX("A2", 0.05f)});
    animator->loop = true;
    std::vector<int> seen;
    animator->Play(0, true);
    // The list takes about 0.15 s to run through, so 0.4 s is enough to see it wrap. Only changes
    // of index are recorded, and only the first four are compared, which keeps the test
    // independent of the exact frame of each switch.
    for (int i = 0; i < 40; ++i) {
        if (seen.empty() || seen.back() != animator->currentAnimation)
            seen.push_back(animator->currentAnimation);
        Frames(1, kFrame);
    }
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(std::vector<int>(seen.begin(), seen.begin() + 4), (std::vector<int>{0, 1, 2, 0}));
    EXPECT_TRUE(animator->IsAnimating());
}

TEST_F(AnimationTest, ADelayWaitsForGameTimeUnlessTheAnimatorRunsInRealTime) {
    for (bool unscaled : {false, true}) {
        F_Animation a = MoveX("Late", 0.1f);
        a.delay = 0.5f;
        F_Animator* animator = Make({a});
        animator->useUnscaledDeltaTime = unscaled;
        Frames(1, kFrame);
        engine::Time::SetTimeScale(0.0f);
        animator->Play(0, true);
        // 100 frames are 1 s of real time, more than the 0.5 s delay plus the 0.1 s move. At time
        // scale 0 the real-time animator finishes at x = 100, while the other one is still waiting
        // out its delay and counts as animating.
        Frames(100, kFrame);
        EXPECT_EQ(X(animator) > 99.0f, unscaled) << unscaled;
        EXPECT_EQ(animator->IsAnimating(), !unscaled) << unscaled;
        // Restored before the next pass, which would otherwise create its animator in stopped
        // time.
        engine::Time::SetTimeScale(1.0f);
        engine::Object::DestroyImmediate(animator->gameObject());
    }
}

TEST_F(AnimationTest, DisablingEndsThePlayAtTheStartPose) {
    F_Animator* animator = Make({MoveX("Move", 1.0f)}, Vector3(10, 0, 0));
    animator->Play(0, true);
    // After 0.3 s the object is around x = 40. Deactivating it has to put it back at 10, not leave
    // it where it was.
    Frames(30, kFrame);
    animator->gameObject()->SetActive(false);
    EXPECT_FALSE(animator->IsAnimating());
    EXPECT_NEAR(X(animator), 10.0f, 1e-4);
}

TEST_F(AnimationTest, TheStartingStateIsUndoneAtTheFirstPlayAndAZeroScaleKeysKeepTheBase) {
    F_Animation in("TurnOnPanel");
    in.duration = 0.1f;
    in.animPosition.animate = true;
    in.animPosition.frames = {Vector4(-50, 0, 0, 0), Vector4(0, 0, 0, 0)};
    in.animScale.animate = true;
    in.animScale.frames = {Vector4(0, 0.5f, 1, 1), Vector4(1, 1, 1, 1)};
    auto* go = engine::GameObject::Create("Panel");
    go->SetActive(false);
    go->transform()->SetLocalPosition(Vector3(200, 0, 0));
    go->transform()->SetLocalScale(Vector3(2, 2, 2));
    auto* animator = go->AddComponent<F_Animator>();
    animator->animations = {in};
    // Activation poses the object at the first keys: x is 200 - 50 = 150 and scale is 2 * (0, 0.5,
    // 1) = (0, 1, 2). The first play must recover the true base from that pose, taking the offset
    // off the position and dividing the scale by its factor. For y that is 1 / 0.5 = 2; for x it
    // would be 0 / 0, which is why the result is checked to be finite.
    animator->setStartingState = true;
    go->SetActive(true);
    EXPECT_EQ(go->transform()->localPosition(), Vector3(150, 0, 0)) << "posed at the start when created";
    EXPECT_EQ(go->transform()->localScale(), Vector3(0, 1, 2));
    animator->Play("TurnOnPanel", true);
    Frames(20, kFrame);
    EXPECT_EQ(go->transform()->localPosition(), Vector3(200, 0, 0));
    const Vector3 s = go->transform()->localScale();
    EXPECT_TRUE(std::isfinite(s.x));
    EXPECT_EQ(s, Vector3(0, 2, 2)) << "x: a zero factor cannot be undone, the posed 0 stays the base";
}

TEST_F(AnimationTest, AlphaOnlyColourKeepsTheImagesColourAndHubsForwardPlays) {
    F_Animation fade("Fade");
    fade.duration = 0.05f;
    fade.animateAlphaOnly = true;
    fade.animColor.animate = true;
    // The key's green is there to be ignored: only its fourth component, the alpha of 0.5, may
    // reach the red image.
    fade.animColor.frames = {Vector4(0, 1, 0, 0.5f)};
    auto* go = engine::GameObject::Create("Icon");
    go->SetActive(false);
    auto* image = go->AddComponent<engine::Image>();
    image->color = engine::Color(1, 0, 0, 1);
    auto* animator = go->AddComponent<F_Animator>();
    animator->animations = {fade};
    go->SetActive(true);
    auto* hub = engine::GameObject::Create("Hub")->AddComponent<F_AnimatorHub>();
    // The hub has no animation of its own here; it passes the play on to the animators in this
    // list.
    hub->delegatedAnimators = {animator};
    hub->Play("Fade", true);
    Frames(10, kFrame);
    EXPECT_EQ(image->color, engine::Color(1, 0, 0, 0.5f));
    EXPECT_EQ(animator->GetColor(), engine::Color(1, 0, 0, 0.5f));
}

}  // namespace

namespace {

TEST_F(AnimationTest, PlayAllRunsTheRestOfTheListInTurnAndPosingSetsTheNextAnimation) {
    F_Animation second = MoveX("Second", 0.05f);
    second.animPosition.frames = {Vector4(0, 10, 0, 0), Vector4(0, 20, 0, 0)};
    F_Animator* animator = Make({MoveX("First", 0.05f), second, MoveX("Third", 0.05f)});
    // Posing without playing: halfway between the keys 10 and 20 puts y at 15. It also makes this
    // animation the current one, so the next is index 2. The PlayAll that follows is still
    // expected to begin at index 0.
    animator->SetAnimationToTime("Second", 0.5f);
    EXPECT_NEAR(animator->transform()->localPosition().y, 15.0f, 1e-4);
    EXPECT_EQ(animator->NextAnimation(), 2);
    EXPECT_EQ(animator->GetNextAnimationName(), "Third");
    animator->PlayAll(false);
    std::vector<int> seen;
    for (int i = 0; i < 30; ++i) {
        // The index is sampled only while something plays, so a value left over from the posing or
        // from a finished run is not recorded.
        if (animator->IsAnimating() && (seen.empty() || seen.back() != animator->currentAnimation))
            seen.push_back(animator->currentAnimation);
        Frames(1, kFrame);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(animator->IsAnimating());

    animator->Play(0, true);
    animator->Pause();
    Frames(20, kFrame);
    EXPECT_TRUE(animator->IsAnimating()) << "paused, the play does not advance";
    // An unforced play on a paused animator resumes it. The 20 paused frames were four times the
    // animation's length, yet it still has its time to run afterwards.
    animator->Play(false);
    EXPECT_FALSE(animator->IsPaused());
    Frames(10, kFrame);
    EXPECT_FALSE(animator->IsAnimating());
}

}  // namespace
