#pragma once
#include "engine/tween/Ease.h"

namespace engine {

class AnimationCurve;

/// Eased progress (0 at the start, 1 at the end; overshooting eases leave [0, 1] in between).
class EaseManager {
public:
    /// `time` in [0, duration]. Custom uses the curve over [0, 1] of normalised time. Flash eases ease
    /// linearly.
    static float Evaluate(Ease ease, const AnimationCurve* curve, float time, float duration,
                          float overshootOrAmplitude = 1.70158f, float period = 0.0f);
};

}  // namespace engine
