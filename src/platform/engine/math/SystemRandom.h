#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

/// The class library's general-purpose generator (the lagged subtractive method as that library seeds and
/// steps it), so a seed gives exactly the sequence game data and servers expect.
class SystemRandom {
public:
    /// Seeded from a process-wide seed stream: the clock, or the seed given to SetDefaultSeed, so that every
    /// generator made after it draws the same numbers run after run.
    SystemRandom();
    explicit SystemRandom(int seed);

    /// In [0, 2147483647).
    int Next();
    /// In [0, maxValue); 0 when maxValue <= 0 (a negative bound draws nothing).
    int Next(int maxValue);
    /// In [minValue, maxValue); minValue when maxValue <= minValue (a reversed pair draws nothing).
    int Next(int minValue, int maxValue);
    /// In [0, 1).
    double NextDouble();
    void NextBytes(std::span<uint8_t> buffer);

    /// Restarts the seed stream of default-made generators (the executable's --seed).
    static void SetDefaultSeed(int seed);

private:
    int InternalSample();
    double Sample() { return InternalSample() * (1.0 / kMBig); }
    double SampleForLargeRange();

    static constexpr int kMBig = 2147483647;
    static constexpr int kMSeed = 161803398;

    std::array<int32_t, 56> seedArray_{};
    int inext_ = 0;
    int inextp_ = 21;
};

}  // namespace engine
