/*
 * Checks the scalar helpers: rounding, clamping, angles, interpolation, damping, powers of two,
 * noise and colour curves. The inputs sit where such functions tend to differ, such as ties,
 * negative values, equal ends, wrap-around and numbers too big for an int. Where no exact value is
 * known, as for damping and noise, the tests check a bound or a property over many inputs instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"

using engine::Mathf;

TEST(Mathf, RoundsHalvesToEven) {
    struct Case {
        float in, out;
    };
    for (Case c : {Case{0.5f, 0.0f},
                   {1.5f, 2.0f},
                   {2.5f, 2.0f},
                   {-0.5f, 0.0f},
                   {-1.5f, -2.0f},
                   {2.4f, 2.0f},
                   {2.6f, 3.0f},
                   {-2.6f, -3.0f}}) {
        // -0.5 may round to negative zero, which compares equal to the 0 in the table.
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    // A plain cast of a float beyond the int range is undefined in C++, so the conversions must
    // stop at the nearest int limit and turn NaN into 0.
    EXPECT_EQ(Mathf::FloorToInt(1e20f), 2147483647);
    // The lowest int is written as a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(Mathf::RoundToInt(-1e20f), -2147483647 - 1);
    EXPECT_EQ(Mathf::CeilToInt(std::nanf("")), 0);
}

TEST(Mathf, MixedArgumentsComputeInFloatAndIntsStayInt) {
    // If the int bounds decided the type, 0.5 would be cut to 0; the return type is fixed at
    // compile time here.
    static_assert(std::is_same_v<decltype(Mathf::Clamp(0.5f, 0, 1)), float>);
    static_assert(std::is_same_v<decltype(Mathf::Clamp(5, 0, 3)), int>);
    EXPECT_EQ(Mathf::Clamp(1.5f, 0, 1), 1.0f);
    EXPECT_EQ(Mathf::Clamp(-3, 0, 10), 0);
    EXPECT_EQ(Mathf::Min(3, 2.5f), 2.5f);
    EXPECT_EQ(Mathf::Max({1.0f, 7.0f, -2.0f}), 7.0f);
    EXPECT_EQ(Mathf::Min({4, -1, 9}), -1);
    // Zero counts as positive, so the result is never 0 for these inputs.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
}

TEST(Mathf, AnglesWrapTheShortWay) {
    // 10 - 350 = -340, and a full turn added gives the shorter +20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    // The result is 350 + 20 / 2 and is not wrapped back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // The step of 50 is larger than the 20 degrees left, so the target comes back as it was
    // passed, 10 and not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
    // Unlike the C++ remainder, the result stays in the range from 0 to the length: -1 + 3 = 2.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
    // Past 2 the value runs back, so 3.5 gives 4 - 3.5 = 0.5.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.5f, 2.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.5f, 2.0f), 1.5f);
}

TEST(Mathf, InterpolationClampsAndInverts) {
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // Equal ends would divide by zero, so the answer is fixed at 0.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

// A critically damped spring must approach from one side only and settle on the target.
TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    // The steps run from far below the smoothing time of 0.3 to above it, since long frames are
    // where a spring tends to overshoot. Velocity is carried from call to call and must start at 0
    // for each run.
    for (float dt : {0.005f, 0.02f, 0.1f, 0.5f}) {
        float value = 0.0f, velocity = 0.0f;
        for (int i = 0; i < 2000; ++i) {
            value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, dt);
            ASSERT_LE(value, 10.0f) << "dt " << dt << " step " << i;
        }
        EXPECT_NEAR(value, 10.0f, 1e-3f) << dt;
    }
    float value = 0.0f, velocity = 0.0f;
    // The target is 100 away, but a speed limit of 5 over 0.1 s allows at most 0.5 of movement.
    value = Mathf::SmoothDamp(value, 100.0f, velocity, 1.0f, 5.0f, 0.1f);
    EXPECT_LE(value, 5.0f * 0.1f + 1e-4f);  // the speed limit holds
}

TEST(Mathf, PowersOfTwo) {
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1024));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(12));
    EXPECT_EQ(Mathf::NextPowerOfTwo(7), 8);
    EXPECT_EQ(Mathf::NextPowerOfTwo(256), 256);
    EXPECT_EQ(Mathf::NextPowerOfTwo(139), 256);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(7), 8);
    // 19 is 3 away from 16 and 13 away from 32.
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(19), 16);
}

TEST(Mathf, NoiseAndColourCurves) {
    // The uneven step sizes sample many places within the noise cells, on both sides of zero.
    for (float x = -5.0f; x < 5.0f; x += 0.37f) {
        for (float y = -5.0f; y < 5.0f; y += 0.41f) {
            float n = Mathf::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
        }
    }
    EXPECT_EQ(Mathf::PerlinNoise(1.3f, 2.7f), Mathf::PerlinNoise(1.3f, 2.7f));
    EXPECT_EQ(Mathf::PerlinNoise(3.0f, -7.0f), 0.5f);  // lattice points sit at the mid value
    // Coordinates far beyond the int range must still give a value in range; NaN would fail both
    // comparisons.
    float far = Mathf::PerlinNoise(1e30f, -1e30f);
    EXPECT_TRUE(far >= 0.0f && far <= 1.0f);
    // Guards against a function that returns one constant, which would pass the range checks.
    EXPECT_NE(Mathf::PerlinNoise(1.3f, 2.7f), Mathf::PerlinNoise(2.9f, 0.2f));
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.21404f, 1e-4f);
    EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(0.7f)), 0.7f, 1e-5f);
}
