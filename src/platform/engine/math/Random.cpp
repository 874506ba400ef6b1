/*
 * Draws floats, ints, points, rotations and colours from one shared random state. NextUInt is the
 * step that advances it; value() turns its bits into a float, and the float, geometric and colour
 * methods build on that. Because they share one stream, changing the number or order of draws in a
 * method shifts what follows for a given seed.
 */
#include "engine/math/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

Random::State Seeded(uint32_t seed) {
    // Spread the seed over the four words with the usual linear congruential step.
    Random::State s;
    s.s0 = seed;
    // Unsigned arithmetic wraps, which this step relies on. Seed 0 still gives a usable state: s0
    // is 0 but s1 becomes 1.
    s.s1 = s.s0 * 1812433253u + 1u;
    s.s2 = s.s1 * 1812433253u + 1u;
    s.s3 = s.s2 * 1812433253u + 1u;
    return s;
}

Random::State& Current() {
    // Seeded once, on first use; later calls return the same object.
    static Random::State state = Seeded(std::random_device{}());
    return state;
}

constexpr uint32_t kMantissa = 0x7FFFFFu;

}  // namespace

void Random::InitState(int seed) {
    Current() = Seeded(static_cast<uint32_t>(seed));
}

Random::State Random::state() {
    return Current();
}

void Random::SetState(const State& s) {
    Current() = s == State{} ? Seeded(0) : s;
}

uint32_t Random::NextUInt() {
    State& s = Current();
    // The oldest word is mixed into t before the shift below overwrites it.
    uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

float Random::value() {
    // 23 bits over the closed interval: both 0 and 1 can come out.
    return static_cast<float>(NextUInt() & kMantissa) / static_cast<float>(kMantissa);
}

float Random::Range(float min, float max) {
    float t = value();
    float r = min * (1.0f - t) + max * t;
    // Rounding in the blend can step just past a bound. The bounds are sorted because std::clamp
    // needs low <= high.
    return std::clamp(r, std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int max) {
    // Returns before drawing, so an empty range leaves the stream where it was.
    if (max <= min) return min;
    // Widened first, since max - min can exceed an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Scales by the high half of the product: a draw of 0x80000000 with span 10 gives 5. The draw
    // is below 2^32, so the offset stays below span.
    uint64_t offset = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(min + static_cast<int64_t>(offset));
}

Vector3 Random::onUnitSphere() {
    // Bands of equal height on a sphere have equal area, so an even z gives an even spread.
    float z = Range(-1.0f, 1.0f);
    float angle = Range(0.0f, 2.0f * Mathf::PI);
    float radius = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() {
    // The radius is drawn before the direction in every compiler: an operator's operands have no set order.
    const float radius = std::cbrt(value());
    return onUnitSphere() * radius;
}

Vector2 Random::insideUnitCircle() {
    float angle = Range(0.0f, 2.0f * Mathf::PI);
    // Area grows with the square of the radius, so the root keeps the points even: a draw of 0.25
    // gives radius 0.5, which encloses a quarter of the disc.
    float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Quaternion Random::rotation() {
    return Quaternion::Normalize(
        {Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)});
}

Quaternion Random::rotationUniform() {
    // Shoemake's subgroup algorithm.
    float u1 = value(), u2 = value() * 2.0f * Mathf::PI, u3 = value() * 2.0f * Mathf::PI;
    // The squares of a and b sum to 1, so the result is already unit length apart from rounding.
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return Quaternion::Normalize({a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax, float alphaMin, float alphaMax) {
    float h = Mathf::Lerp(hueMin, hueMax, value());
    float s = Mathf::Lerp(saturationMin, saturationMax, value());
    float v = Mathf::Lerp(valueMin, valueMax, value());
    Color c = Color::HSVToRGB(h, s, v, true);
    // Alpha takes a draw even when its bounds are equal, so each call uses four.
    c.a = Mathf::Lerp(alphaMin, alphaMax, value());
    return c;
}

}  // namespace engine
