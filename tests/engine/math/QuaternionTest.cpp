/*
 * Checks rotations by what they do to vectors, so the expected results can be pictured without
 * reading quaternion components. ExpectSameRotation carries most comparisons, since a quaternion
 * and its negation are the same rotation. The tests go from single-axis turns to the Euler order,
 * then reading angles back, aiming, and blending between rotations. Degenerate inputs such as zero
 * axes, opposite directions and a pitch of 90 degrees are covered along the way.
 */
#include <gtest/gtest.h>

#include "engine/math/ExpectNear.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using engine::Quaternion;
using engine::Vector3;
using mathtest::ExpectNear;

namespace {

// Two rotations are the same when they move every basis vector alike.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b, float tolerance = 1e-4f) {
    // Comparing turned vectors accepts q and -q alike, which a comparison of components might not.
    for (Vector3 v : {Vector3::right(), Vector3::up(), Vector3::forward()})
        ExpectNear(a * v, b * v, tolerance);
}

}  // namespace

// In left-handed axes a positive turn about up takes forward to right. The 120 degree case turns
// about the diagonal and moves x to y, y to z and z to x; its axis is not of unit length, so it
// must be normalised. A zero axis gives no rotation.
TEST(Quaternion, RotatesVectorsTheLeftHandedWay) {
    struct Case {
        Quaternion q;
        Vector3 in, out;
    };
    const Case cases[] = {
        {Quaternion::AngleAxis(90, Vector3::up()), Vector3::forward(), Vector3::right()},
        {Quaternion::AngleAxis(90, Vector3::right()), Vector3::forward(), Vector3::down()},
        {Quaternion::AngleAxis(90, Vector3::forward()), Vector3::right(), Vector3::up()},
        {Quaternion::AngleAxis(180, Vector3::up()), Vector3(1, 2, 3), Vector3(-1, 2, -3)},
        {Quaternion::AngleAxis(-90, Vector3::up()), Vector3::forward(), Vector3::left()},
        {Quaternion::AngleAxis(120, Vector3(1, 1, 1)), Vector3::right(), Vector3::up()},
        {Quaternion::AngleAxis(45, Vector3::zero()), Vector3(1, 2, 3), Vector3(1, 2, 3)},
    };
    for (const Case& c : cases) ExpectNear(c.q * c.in, c.out);
}

// Euler angles apply z first, then x, then y: each case tells a wrong order apart.
TEST(Quaternion, EulerAppliesRollThenPitchThenYaw) {
    struct Case {
        Vector3 euler, in, out;
    };
    // In the first case roll takes right to up and pitch then takes up to forward. With pitch
    // first, right would stay put and roll would leave it at up.
    const Case cases[] = {
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},
        {{0, 90, 90}, Vector3::right(), Vector3::up()},
        {{90, 90, 0}, Vector3::right(), Vector3::back()},
        {{90, 90, 0}, Vector3::forward(), Vector3::down()},
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
    };
    for (const Case& c : cases) ExpectNear(Quaternion::Euler(c.euler) * c.in, c.out);
    // The rightmost factor acts first, so the product reads yaw * pitch * roll.
    ExpectSameRotation(Quaternion::Euler(30, 45, 60), Quaternion::AngleAxis(45, Vector3::up()) *
                                                          Quaternion::AngleAxis(30, Vector3::right()) *
                                                          Quaternion::AngleAxis(60, Vector3::forward()));
}

TEST(Quaternion, EulerAnglesRoundTripIntoZeroTo360) {
    // The pitches stay between -89.5 and 89.5, where a rotation has just one set of angles, so
    // each angle can be compared by itself.
    const Vector3 table[] = {{0, 0, 0},      {10, 20, 30},   {-10, -20, -30}, {45, 135, 225}, {80, 350, 5},
                             {-80, 190, 91}, {89.5f, 30, 0}, {-89.5f, 0, 45}, {0, 359, 0},    {30, 180, 180},
                             {1, 0, 0},      {0, 0, 179},    {60, -150, 270}};
    for (const Vector3& e : table) {
        Vector3 back = Quaternion::Euler(e).eulerAngles();
        for (float a : {back.x, back.y, back.z}) {
            // Zero is allowed and 360 is not, so a full turn has to come back as 0.
            EXPECT_GE(a, 0.0f) << e.ToString();
            EXPECT_LT(a, 360.0f) << e.ToString();
        }
        // Brings the input into the same range, so -10 is expected back as 350.
        Vector3 expected(engine::Mathf::Repeat(e.x, 360), engine::Mathf::Repeat(e.y, 360),
                         engine::Mathf::Repeat(e.z, 360));
        for (int i = 0; i < 3; ++i) {
            // Measured around the circle, so 359.99 and 0 count as close.
            EXPECT_NEAR(std::fabs(engine::Mathf::DeltaAngle(back[i], expected[i])), 0.0f, 0.05f)
                << e.ToString() << " -> " << back.ToString();
        }
        ExpectSameRotation(Quaternion::Euler(back), Quaternion::Euler(e));
    }
}

// At +-90 pitch yaw and roll share an axis; the angles read back must still give the same rotation.
TEST(Quaternion, EulerAnglesAtGimbalLockStillRebuildTheRotation) {
    // Includes exact poles, 270 as another way to write -90, and pitches just short of the pole,
    // where small rounding errors sway the angles most.
    for (Vector3 e : {Vector3(90, 30, 20), Vector3(-90, 30, 20), Vector3(90, 0, 0), Vector3(270, 200, 10),
                      Vector3(89.99f, 10, 40), Vector3(-89.999f, 300, 100)}) {
        Vector3 back = Quaternion::Euler(e).eulerAngles();
        // The tolerance is wider than the default because precision drops near the pole.
        ExpectSameRotation(Quaternion::Euler(back), Quaternion::Euler(e), 2e-3f);
    }
    // With yaw and roll on one axis many pairs of angles fit. The one chosen has a roll of 0 and
    // puts the whole turn into yaw.
    Vector3 locked = Quaternion::Euler(90, 30, 20).eulerAngles();
    EXPECT_NEAR(locked.x, 90.0f, 1e-2f);
    EXPECT_NEAR(locked.z, 0.0f, 1e-2f);
    EXPECT_NEAR(locked.y, 10.0f, 1e-2f);  // with pitch 90, yaw 30 then roll 20 is a net 10 degree yaw
}

TEST(Quaternion, LookRotationFacesForwardAndKeepsUpUpright) {
    for (Vector3 forward : {Vector3(1, 0, 0), Vector3(1, 2, 3), Vector3(-4, -1, 0.5f), Vector3(0, 0, -1),
                            Vector3(0.1f, -5, 0.2f)}) {
        for (Vector3 up : {Vector3::up(), Vector3(0.3f, 1, -0.2f), Vector3::right()}) {
            // An up vector parallel to forward leaves the roll open, so the checks below would
            // have no meaning. This skips forward (1, 0, 0) paired with right.
            if (Vector3::Cross(up, forward).sqrMagnitude() < 1e-3f) continue;
            Quaternion q = Quaternion::LookRotation(forward, up);
            ExpectNear(q * Vector3::forward(), forward.normalized());
            Vector3 rotatedUp = q * Vector3::up();
            // The three checks together fix the up direction: at right angles to forward, on the
            // same side as the requested up, and without leaning to the side.
            EXPECT_NEAR(Vector3::Dot(rotatedUp, forward), 0.0f, 1e-4f);
            EXPECT_GT(Vector3::Dot(rotatedUp, up), 0.0f);
            EXPECT_NEAR(Vector3::Dot(rotatedUp, Vector3::Cross(forward, up)), 0.0f,
                        1e-4f);  // up in their plane
        }
    }
    ExpectSameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0));
    ExpectSameRotation(Quaternion::LookRotation(Vector3::back()), Quaternion::Euler(0, 180, 0));
    // Down is parallel to the default up, so the roll is open, but the result must still face
    // down.
    ExpectNear(Quaternion::LookRotation(Vector3::down()) * Vector3::forward(), Vector3::down());
    // A zero direction gives nothing to face, so the result is the identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, FromToRotationIncludingOpposites) {
    // Opposite directions have a zero cross product and so no axis of their own; a perpendicular
    // one has to be picked. Which one is left open, as only the end direction is checked. The last
    // pair needs no turn at all.
    const std::pair<Vector3, Vector3> pairs[] = {{Vector3::up(), Vector3::right()},
                                                 {Vector3(1, 2, 3), Vector3(-3, 0, 1)},
                                                 {Vector3::forward(), Vector3::back()},
                                                 {Vector3::right(), Vector3::left()},
                                                 {Vector3(1, 1, 0), Vector3(1, 1, 0)}};
    // Rotation keeps length, so both sides are normalised before they are compared.
    for (const auto& [from, to] : pairs)
        ExpectNear(Quaternion::FromToRotation(from, to) * from.normalized(), to.normalized());
}

TEST(Quaternion, InverseAngleAndInterpolation) {
    Quaternion q = Quaternion::Euler(20, 70, -35);
    ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::identity());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    // A yaw of 270 is 90 the other way, and the angle is the smaller of the two.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 270, 0)), 90.0f, 1e-3f);

    // The two are 100 degrees apart about one axis, so halfway is 10 + 50 = 60.
    Quaternion a = Quaternion::Euler(0, 10, 0), b = Quaternion::Euler(0, 110, 0);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 60, 0));
    // Slerp stops at the end for a factor above 1, while the unclamped form runs on to 10 + 150 =
    // 160.
    ExpectSameRotation(Quaternion::Slerp(a, b, 2.0f), b);
    ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 1.5f), Quaternion::Euler(0, 160, 0));
    // Halfway is the one point between the ends where the straight blend and the arc agree by
    // symmetry.
    ExpectSameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 60, 0));
    ExpectSameRotation(Quaternion::RotateTowards(a, b, 30.0f), Quaternion::Euler(0, 40, 0));
    // The limit of 300 degrees exceeds the 100 left, so the turn ends on the target without
    // passing it.
    ExpectSameRotation(Quaternion::RotateTowards(a, b, 300.0f), b);
    // -b is the same rotation; interpolation must still take the short way.
    Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    // The long way round would give a yaw of 240 at the halfway point.
    ExpectSameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 60, 0));

    float angle;
    Vector3 axis;
    // The axis comes back with unit length, and its sign is kept together with a positive angle.
    Quaternion::AngleAxis(75, Vector3(0, -2, 0)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 75.0f, 1e-3f);
    ExpectNear(axis, Vector3::down());
    // A rotation by 0 has no particular axis, so only the angle is checked.
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    // A quaternion of length 0 cannot be scaled to length 1, so the identity takes its place.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
}
