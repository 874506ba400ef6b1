#pragma once
#include <nlohmann/json_fwd.hpp>

namespace engine {

enum class WeightedMode { None = 0, In = 1, Out = 2, Both = 3 };

/// One key of an AnimationCurve: a value at a time with the slopes on either side.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    /// Kept for content round trips; evaluation treats every key as unweighted.
    float inWeight = 1.0f / 3.0f;
    float outWeight = 1.0f / 3.0f;
    WeightedMode weightedMode = WeightedMode::None;

    Keyframe() = default;
    Keyframe(float t, float v) : time(t), value(v) {}
    Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}
};

/// Content form: [time, value(, in, out)] or {"time": .., "value": .., "inTangent": .., "outTangent": ..}.
void from_json(const nlohmann::json& j, Keyframe& k);

}  // namespace engine
