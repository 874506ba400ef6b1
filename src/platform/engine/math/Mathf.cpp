/*
 * Holds the scalar helpers that need more than a line or two. The angle methods build on Repeat,
 * which brings a difference into one turn before the shorter way round is chosen. PerlinNoise
 * builds its permutation table once, on first use; nothing else here keeps state, so the velocity
 * of SmoothDamp lives with the caller.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace engine {

namespace {

// std::min on an empty list is undefined, so an empty list yields zero instead.
template <class T>
T ListMin(std::initializer_list<T> values) {
    return values.size() == 0 ? T{} : std::min(values);
}

template <class T>
T ListMax(std::initializer_list<T> values) {
    return values.size() == 0 ? T{} : std::max(values);
}

// A fixed lattice permutation (shuffled once with a fixed seed) so noise is the same on every run.
std::array<uint8_t, 512> MakePermutation() {
    std::array<uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i) p[i] = static_cast<uint8_t>(i);
    uint32_t s = 0x9E3779B9u;
    // A Fisher-Yates shuffle fed by xorshift numbers. Swapping keeps each value from 0 to 255
    // exactly once, and s must start non-zero because xorshift never leaves zero.
    for (int i = 255; i > 0; --i) {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        std::swap(p[i], p[s % static_cast<uint32_t>(i + 1)]);
    }
    // Doubled so that perm[xi] + yi + 1, at most 255 + 255 + 1 = 511, needs no wrapping.
    std::array<uint8_t, 512> twice{};
    for (int i = 0; i < 512; ++i) twice[i] = p[i & 255];
    return twice;
}

float Fade(float t) {
    // Runs from 0 to 1 with zero slope at both ends, so neighbouring noise cells join smoothly.
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// The low three bits pick a direction, and the result is its dot product with the offset from the
// lattice corner: hash 10 uses case 2, x - y.
float Gradient(uint8_t hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

}  // namespace

float Mathf::Min(std::initializer_list<float> values) {
    return ListMin(values);
}
int Mathf::Min(std::initializer_list<int> values) {
    return ListMin(values);
}
float Mathf::Max(std::initializer_list<float> values) {
    return ListMax(values);
}
int Mathf::Max(std::initializer_list<int> values) {
    return ListMax(values);
}

float Mathf::InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Mathf::LerpAngle(float a, float b, float t) {
    // From 350 to 10 the delta is 20, so t = 0.5 gives 360: the result isn't wrapped back into one
    // turn.
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // current + delta is the target seen along the shorter way, so the plain step can't go the
    // long way round.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the delta 340 becomes -20; an exact half turn stays 180.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Critically damped spring integrated with a rational approximation of exp(-omega * dt).
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    // Limiting the distance limits the speed. The target is shifted to match, and the original is
    // kept for the overshoot test.
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Landing past the target would bounce back: stop on it instead.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::Repeat(float t, float length) {
    // Floor makes negative values wrap upwards: Repeat(-30, 360) is 330. The clamp absorbs
    // rounding, so length itself can come back.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

bool Mathf::Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::Round(float f) {
    float r = std::round(f);  // halves away from zero
    // Exact halves go to the even neighbour: 2.5 becomes 2 * round(1.25) = 2, and 3.5 becomes 2 *
    // round(1.75) = 4.
    if (std::fabs(f - std::trunc(f)) == 0.5f) r = 2.0f * std::round(f * 0.5f);
    return r;
}

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 0) return 0;
    // Subtracting one keeps exact powers unchanged. The shifts fill every bit below the top one:
    // 20 gives 19, binary 10011 becomes 11111, and adding one gives 32.
    uint32_t v = static_cast<uint32_t>(value) - 1;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1);
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 1) return 1;
    int next = NextPowerOfTwo(value);
    if (next <= 0) return 1 << 30;  // beyond the largest int power of two
    int prev = next >> 1;
    // A tie goes up: 24 is 8 away from both 16 and 32 and gives 32.
    return (next - value) <= (value - prev) ? next : prev;
}

float Mathf::PerlinNoise(float x, float y) {
    static const std::array<uint8_t, 512> perm = MakePermutation();
    float fx = std::floor(x), fy = std::floor(y);
    // The lattice repeats every 256 cells; fmod keeps huge coordinates out of integer overflow.
    auto cell = [](float whole) {
        int c = static_cast<int>(std::fmod(whole, 256.0f));
        // fmod keeps the sign, so -1 has to be moved to cell 255.
        return c < 0 ? c + 256 : c;
    };
    int xi = cell(fx), yi = cell(fy);
    x -= fx;
    y -= fy;
    float u = Fade(x), v = Fade(y);
    int a = perm[xi] + yi, b = perm[xi + 1] + yi;
    // Each corner uses the offset from itself, blended along x and then y. At whole coordinates
    // the offset is zero, so the noise there is 0.5.
    float n = LerpUnclamped(
        LerpUnclamped(Gradient(perm[a], x, y), Gradient(perm[b], x - 1, y), u),
        LerpUnclamped(Gradient(perm[a + 1], x, y - 1), Gradient(perm[b + 1], x - 1, y - 1), u), v);
    // Gradient noise spans about [-1, 1] with these gradients; map to [0, 1].
    return Clamp01((n + 1.0f) * 0.5f);
}

float Mathf::GammaToLinearSpace(float value) {
    // The straight part also takes negative values, for which pow could give NaN.
    if (value <= 0.04045f) return value / 12.92f;
    return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float Mathf::LinearToGammaSpace(float value) {
    // Matches the cut-off of the inverse: 0.0031308 * 12.92 is about 0.04045.
    if (value <= 0.0031308f) return value * 12.92f;
    return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

}  // namespace engine
