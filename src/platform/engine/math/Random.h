#pragma once
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

/// The engine's shared random stream: xorshift128, seeded from the system at start-up and reseedable for
/// repeatable runs. Main-thread use only, like the rest of the frame loop.
class Random {
public:
    /// The whole generator state; saving and restoring it replays the same draws.
    struct State {
        uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        bool operator==(const State&) const = default;
    };

    /// Seeds the stream; the same seed gives the same sequence.
    static void InitState(int seed);
    static State state();
    /// An all-zero state would stick at zero; it is reseeded instead.
    static void SetState(const State& s);

    /// In [0,1], both ends included.
    static float value();
    /// In [min,max], both ends included (either order of the bounds).
    static float Range(float min, float max);
    /// In [min,max), max excluded; min when max <= min.
    static int Range(int min, int max);

    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Vector2 insideUnitCircle();
    /// A random rotation, quick but not evenly spread.
    static Quaternion rotation();
    /// A random rotation evenly spread over all orientations.
    static Quaternion rotationUniform();
    /// A colour from hue, saturation, value and alpha ranges (each in [0,1]).
    static Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f,
                          float saturationMax = 1.0f, float valueMin = 0.0f, float valueMax = 1.0f,
                          float alphaMin = 1.0f, float alphaMax = 1.0f);

    /// The next raw 32-bit draw.
    static uint32_t NextUInt();
};

}  // namespace engine
