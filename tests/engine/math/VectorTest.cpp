/*
 * Checks vector arithmetic against results that can be worked out by hand: handedness, tolerant
 * comparison, normalizing, projection, turning, damping and conversion between two and three
 * components. Each test builds its own values, so none depends on another having run. EXPECT_EQ on
 * vectors goes through their own approximate equality, while EXPECT_FLOAT_EQ and EXPECT_NEAR
 * compare plain floats such as magnitudes and angles.
 */
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

TEST(Vector3, DirectionsAreLeftHanded) {
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    // The third argument is the axis that gives the sign: Cross(forward, right) points along up,
    // so turning right counts as +90 and turning left as -90.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f);
}

TEST(Vector3, EqualityIsApproximate) {
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
    // The two cases bracket the tolerance: a gap of about 0.000001 still counts as equal, one of
    // about 0.0001 does not.
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.0001f));
    EXPECT_EQ(Vector3(1, 2, 3).ToString(), "(1.00, 2.00, 3.00)");
    EXPECT_EQ(Vector2(-0.5f, 2).ToString(), "(-0.50, 2.00)");
}

TEST(Vector3, ShortVectorsHaveNoDirection) {
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
    EXPECT_FLOAT_EQ(Vector3(3, 0, 4).normalized().magnitude(), 1.0f);
    EXPECT_EQ(Vector3::Normalize(Vector3(0, 0, 9)), Vector3::forward());
    Vector3 v(0, -3, 0);
    v.Normalize();
    EXPECT_EQ(v, Vector3::down());
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    EXPECT_EQ(Vector3::Project(Vector3::one(), Vector3::zero()), Vector3::zero());
}

TEST(Vector3, ProjectionsAndReflection) {
    Vector3 v(3, 4, 5);
    EXPECT_EQ(Vector3::Project(v, Vector3(0, 2, 0)), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up()), Vector3(3, 0, 5));
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 0, 10), 2), Vector3(0, 0, 2));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), 4), Vector3(4, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(1, 0, 0), 4), Vector3(1, 0, 0));
    EXPECT_EQ(Vector3::Lerp(Vector3::zero(), Vector3::one(), 2.0f), Vector3::one());
}

TEST(Vector3, SlerpTurnsAndBlendsLength) {
    // The lengths are 1 and 3 and the angle between them is 90 degrees, so halfway gives length 2
    // at 45 degrees.
    Vector3 mid = Vector3::Slerp(Vector3::forward(), Vector3::right() * 3.0f, 0.5f);
    EXPECT_NEAR(mid.magnitude(), 2.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(mid, Vector3::forward()), 45.0f, 1e-3f);
    // Opposite directions still turn (about some perpendicular axis) instead of passing through zero.
    Vector3 half = Vector3::Slerp(Vector3::forward(), Vector3::back(), 0.5f);
    EXPECT_NEAR(half.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(half, Vector3::forward()), 90.0f, 1e-3f);

    // Both limits bind here: the turn stops at 30 of the 90 degrees, and the length grows from 1
    // by 0.5 towards 2, giving 1.5.
    Vector3 step =
        Vector3::RotateTowards(Vector3::forward(), Vector3::right() * 2.0f, 30.0f * Mathf::Deg2Rad, 0.5f);
    EXPECT_NEAR(Vector3::Angle(step, Vector3::forward()), 30.0f, 1e-3f);
    EXPECT_NEAR(step.magnitude(), 1.5f, 1e-5f);
    // A limit of 2 radians exceeds the quarter turn of about 1.57, so the result lands on the
    // target and does not go beyond it.
    EXPECT_EQ(Vector3::RotateTowards(Vector3::forward(), Vector3::right(), 2.0f, 1.0f), Vector3::right());
}

TEST(Vector3, SmoothDampConvergesWithoutOvershoot) {
    Vector3 target(4, -2, 7), position, velocity;
    for (int i = 0; i < 1000; ++i) {
        // The velocity is passed back in on each step, because the damping carries its speed from
        // one call to the next.
        position = Vector3::SmoothDamp(position, target, velocity, 0.25f, Mathf::Infinity, 0.02f);
        ASSERT_GE(Vector3::Dot(target - position, target), -1e-4f) << i;  // never past the target
    }
    EXPECT_EQ(position, target);

    Vector2 p, v;
    for (int i = 0; i < 1000; ++i) p = Vector2::SmoothDamp(p, Vector2(1, 1), v, 0.1f, Mathf::Infinity, 0.02f);
    EXPECT_EQ(p, Vector2(1, 1));
}

TEST(Vector2, ConvertsAndMeasures) {
    Vector3 v(Vector2(1, 2), 3);
    EXPECT_EQ(v, Vector3(1, 2, 3));
    EXPECT_EQ(Vector2(v), Vector2(1, 2));
    EXPECT_EQ(v.xy(), Vector2(1, 2));
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f);
    EXPECT_EQ(2.0f * Vector2(1, 2), Vector2(2, 4));
    EXPECT_EQ(Vector2(1, 2) * Vector2(3, 4), Vector2(3, 8));
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right()), Vector2::up());
    Vector3 w(1, 2, 3);
    w[2] = 9;
    EXPECT_EQ(w[2], 9.0f);
}
