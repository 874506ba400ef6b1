#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/math/Random.h"
#include "engine/math/SystemRandom.h"

using engine::Random;
using engine::SystemRandom;
using engine::Vector3;

TEST(Random, SameSeedSameSequenceAndStateReplays) {
    Random::InitState(1234);
    std::vector<float> first;
    for (int i = 0; i < 50; ++i) first.push_back(Random::value());
    Random::InitState(1234);
    for (int i = 0; i < 50; ++i) ASSERT_EQ(Random::value(), first[i]) << i;

    Random::InitState(99);
    Random::State saved = Random::state();
    int a = Random::Range(0, 1000), b = Random::Range(0, 1000);
    Random::SetState(saved);
    EXPECT_EQ(Random::Range(0, 1000), a);
    EXPECT_EQ(Random::Range(0, 1000), b);

    Random::InitState(1235);
    EXPECT_NE(Random::value(), first[0]);
}

TEST(Random, IntRangeExcludesMaxAndCoversTheRest) {
    Random::InitState(7);
    std::array<int, 10> counts{};
    for (int i = 0; i < 20000; ++i) {
        int v = Random::Range(-3, 7);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 7);
        ++counts[v + 3];
    }
    for (int c : counts) EXPECT_GT(c, 1500);  // about 2000 each
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(0, 1), 0);
    int wide = Random::Range(-2147483647 - 1, 2147483647);
    EXPECT_LT(wide, 2147483647);
}

TEST(Random, FloatRangeIncludesBothEnds) {
    Random::InitState(11);
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 100000; ++i) {
        float v = Random::Range(2.0f, 5.0f);
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 5.0f);
        float u = Random::value();
        lo = std::min(lo, u);
        hi = std::max(hi, u);
    }
    EXPECT_LT(lo, 1e-3f);
    EXPECT_GT(hi, 1.0f - 1e-3f);
    // States whose next draw has all-zero and all-one low bits give exactly the ends.
    Random::SetState({0, 1, 2, 0});
    EXPECT_EQ(Random::value(), 0.0f);
    const uint32_t ones = 0x7FFFFFu ^ (0x7FFFFFu >> 19);  // undoes the s3 ^ (s3 >> 19) step
    Random::SetState({0, 1, 2, ones});
    EXPECT_EQ(Random::value(), 1.0f);
    Random::SetState({0, 1, 2, ones});
    EXPECT_EQ(Random::Range(2.0f, 5.0f), 5.0f);
    Random::SetState({0, 1, 2, 0});
    EXPECT_EQ(Random::Range(5.0f, 2.0f), 5.0f);
}

TEST(Random, GeometricDraws) {
    Random::InitState(3);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-4f);
        ASSERT_LE(Random::insideUnitSphere().magnitude(), 1.0f + 1e-5f);
        ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-5f);
        ASSERT_NEAR((Random::rotationUniform() * Vector3::forward()).magnitude(), 1.0f, 1e-4f);
        engine::Color c = Random::ColorHSV(0, 1, 0.5f, 1, 0.5f, 1);
        ASSERT_LE(c.maxColorComponent(), 1.0f + 1e-5f);
        ASSERT_GE(c.maxColorComponent(), 0.5f - 1e-5f);
        ASSERT_EQ(c.a, 1.0f);
    }
}

// A seeded run plays the same in every build: the point inside the sphere takes its radius from the first
// draw and its direction from the next two, whichever order the compiler gives an expression's operands.
TEST(Random, InsideUnitSphereDrawsItsRadiusBeforeItsDirection) {
    for (int seed : {3, 41, 977}) {
        Random::InitState(seed);
        const float radius = std::cbrt(Random::value());
        const Vector3 direction = Random::onUnitSphere();
        const float after = Random::value();
        Random::InitState(seed);
        const Vector3 drawn = Random::insideUnitSphere();
        EXPECT_FLOAT_EQ(drawn.x, direction.x * radius) << seed;
        EXPECT_FLOAT_EQ(drawn.y, direction.y * radius) << seed;
        EXPECT_FLOAT_EQ(drawn.z, direction.z * radius) << seed;
        EXPECT_EQ(Random::value(), after) << seed;
    }
}

// Reference sequences of the class library's seeded generator, derived step by step from its published
// algorithm (seed table from 161803398, 21-apart taps).
TEST(SystemRandom, ReproducesTheReferenceSequence) {
    SystemRandom zero(0);
    for (int expected : {1559595546, 1755192844, 1649316166, 1198642031, 442452829})
        EXPECT_EQ(zero.Next(), expected);
    SystemRandom answer(42);
    for (int expected : {1434747710, 302596119, 269548474, 1122627734, 361709742})
        EXPECT_EQ(answer.Next(), expected);
    SystemRandom one(1);
    EXPECT_EQ(one.Next(), 534011718);
    // Negative seeds use their magnitude; the most negative one behaves as int max.
    EXPECT_EQ(SystemRandom(-42).Next(), 1434747710);
    EXPECT_EQ(SystemRandom(-2147483647 - 1).Next(), SystemRandom(2147483647).Next());

    SystemRandom d(42);
    EXPECT_DOUBLE_EQ(d.NextDouble(), 1434747710.0 / 2147483647.0);
    SystemRandom bounded(42);
    EXPECT_EQ(bounded.Next(100), 66);
    EXPECT_EQ(bounded.Next(10, 20), 11);
    EXPECT_EQ(bounded.Next(5, 5), 5);  // an empty range still draws, keeping later values in step
    EXPECT_EQ(bounded.Next(), 1122627734);
    SystemRandom wide(0);
    EXPECT_EQ(wide.Next(-2147483647 - 1, 2147483647), -1559595548);
    SystemRandom bytes(42);
    std::array<uint8_t, 3> buffer{};
    bytes.NextBytes(buffer);
    EXPECT_EQ(buffer[0], 1434747710 % 256);
    EXPECT_EQ(buffer[2], 269548474 % 256);
}

TEST(SystemRandom, DefaultMadeGeneratorsFollowTheDefaultSeed) {
    // The seed stream is itself the seeded generator: the first default-made generator after seed 42 is
    // seeded with 42's first draw, the second with its second draw.
    SystemRandom::SetDefaultSeed(42);
    SystemRandom first, second;
    EXPECT_EQ(first.Next(), SystemRandom(1434747710).Next());
    EXPECT_EQ(second.Next(), SystemRandom(302596119).Next());
    SystemRandom::SetDefaultSeed(42);
    SystemRandom again;
    EXPECT_EQ(again.Next(), SystemRandom(1434747710).Next());
    SystemRandom::SetDefaultSeed(43);
    SystemRandom other;
    EXPECT_NE(other.Next(), SystemRandom(1434747710).Next());
}
