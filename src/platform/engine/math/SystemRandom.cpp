#include "engine/math/SystemRandom.h"

#include <chrono>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <optional>

namespace engine {

namespace {

// The reference arithmetic is 32-bit and wraps; do it in unsigned to keep it defined.
int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int ClockSeed() {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
    return static_cast<int>(static_cast<uint32_t>(ms));
}

// Default-made generators take their seeds from this one, so two of them made in one moment still differ.
std::mutex g_seedMutex;
std::optional<SystemRandom> g_seeds;

int NextDefaultSeed() {
    std::lock_guard lock(g_seedMutex);
    if (!g_seeds) g_seeds.emplace(ClockSeed());
    return g_seeds->Next();
}

}  // namespace

SystemRandom::SystemRandom() : SystemRandom(NextDefaultSeed()) {}

void SystemRandom::SetDefaultSeed(int seed) {
    std::lock_guard lock(g_seedMutex);
    g_seeds.emplace(seed);
}

SystemRandom::SystemRandom(int seed) {
    int32_t subtraction =
        seed == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max() : std::abs(seed);
    int32_t mj = kMSeed - subtraction;
    seedArray_[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        int ii = (21 * i) % 55;
        seedArray_[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) mk = WrapSub(mk, -kMBig);
        mj = seedArray_[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            seedArray_[i] = WrapSub(seedArray_[i], seedArray_[1 + (i + 30) % 55]);
            if (seedArray_[i] < 0) seedArray_[i] = WrapSub(seedArray_[i], -kMBig);
        }
    }
    inext_ = 0;
    inextp_ = 21;
}

int SystemRandom::InternalSample() {
    int locINext = inext_ + 1 >= 56 ? 1 : inext_ + 1;
    int locINextp = inextp_ + 1 >= 56 ? 1 : inextp_ + 1;
    int32_t retVal = WrapSub(seedArray_[locINext], seedArray_[locINextp]);
    if (retVal == kMBig) --retVal;
    if (retVal < 0) retVal = WrapSub(retVal, -kMBig);
    seedArray_[locINext] = retVal;
    inext_ = locINext;
    inextp_ = locINextp;
    return retVal;
}

double SystemRandom::SampleForLargeRange() {
    // One sample's bits are too few for a span over 2^31; a second draw picks the sign half.
    int result = InternalSample();
    bool negative = InternalSample() % 2 == 0;
    if (negative) result = -result;
    double d = result;
    d += (kMBig - 1);
    d /= 2.0 * static_cast<uint32_t>(kMBig) - 1;
    return d;
}

int SystemRandom::Next() {
    return InternalSample();
}

int SystemRandom::Next(int maxValue) {
    if (maxValue < 0) return 0;  // the reference rejects it before drawing
    return static_cast<int>(Sample() * maxValue);
}

int SystemRandom::Next(int minValue, int maxValue) {
    if (maxValue < minValue) return minValue;  // rejected before drawing, as the reference does
    int64_t range = static_cast<int64_t>(maxValue) - minValue;
    if (range <= std::numeric_limits<int32_t>::max())
        return static_cast<int>(Sample() * static_cast<double>(range)) + minValue;
    return static_cast<int>(static_cast<int64_t>(SampleForLargeRange() * static_cast<double>(range)) +
                            minValue);
}

double SystemRandom::NextDouble() {
    return Sample();
}

void SystemRandom::NextBytes(std::span<uint8_t> buffer) {
    for (uint8_t& byte : buffer) byte = static_cast<uint8_t>(InternalSample() % 256);
}

}  // namespace engine
