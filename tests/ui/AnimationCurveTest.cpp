/*
 * Checks curve values between and beyond the keys, and the indices that key edits return.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/animation/AnimationCurve.h"

using namespace engine;

TEST(AnimationCurveTest, HermiteSegmentsUseTheKeysTangentsAndWrapModes) {
    // With start slope 2 and end slope 0 this segment is 2t - t², so t = 0.25 gives 0.5 - 0.0625 =
    // 0.4375.
    AnimationCurve c({Keyframe(0, 0, 0, 2), Keyframe(1, 1, 0, 0)});
    struct Case {
        float t;
        float expect;
    };
    for (const Case& k :
         {Case{0, 0}, Case{0.25f, 0.4375f}, Case{0.5f, 0.75f}, Case{1, 1}, Case{-1, 0}, Case{2, 1}})
        EXPECT_NEAR(c.Evaluate(k.t), k.expect, 1e-6) << k.t;
    c.postWrapMode = WrapMode::Loop;
    EXPECT_NEAR(c.Evaluate(1.25f), 0.4375f, 1e-6);
    c.postWrapMode = WrapMode::PingPong;
    // PingPong reflects 1.25 to 0.75, giving 1.5 - 0.5625 = 0.9375, where Loop wrapped it to 0.25.
    EXPECT_NEAR(c.Evaluate(1.25f), 0.9375f, 1e-6);

    // Uneven spacing scales the tangents by the segment length; an infinite tangent holds the value.
    AnimationCurve d(
        {Keyframe(0, 1, 0, 0), Keyframe(2, 3, 1, std::numeric_limits<float>::infinity()), Keyframe(3, 0)});
    EXPECT_NEAR(d.Evaluate(1.0f), 0.5f * 1 + 0.5f * 3 - 0.125f * 2 * 1, 1e-6);
    EXPECT_EQ(d.Evaluate(2.5f), 3.0f);
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    EXPECT_NEAR(AnimationCurve::Linear(0, 0, 2, 4).Evaluate(0.5f), 1.0f, 1e-6);
    EXPECT_NEAR(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f, 1e-6);
}

TEST(AnimationCurveTest, KeysStayInTimeOrder) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(1, 5), 0);
    EXPECT_EQ(c.AddKey(0, 2), 0);
    // A second key at time 1 is refused with -1, leaving value 5.
    EXPECT_EQ(c.AddKey(1, 9), -1);
    // Moving the key from time 0 to 2 passes the one at 1, so its index becomes 1.
    EXPECT_EQ(c.MoveKey(0, Keyframe(2, 7)), 1);
    EXPECT_EQ(c[0].value, 5.0f);
    EXPECT_EQ(c.length(), 2);
}
