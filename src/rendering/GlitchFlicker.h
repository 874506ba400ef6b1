#pragma once
#include "engine/rendering/Material.h"

/// The glitch look shared by the stun effect and the hacked vision: the picture flips up now and then and
/// flickers with random displacement. The timers belong to the caller, which keeps them between frames.
struct GlitchFlicker {
    float& flickerTime;
    float& flipTime;
    float& up;
    float& upTime;

    /// One frame: `upMin`..`upMax` whole seconds between flips, `displaceChance` of the amount for a
    /// displaced flicker; the material gets the flip, displacement, scale and influence.
    void Step(engine::Material& m, float amount, int maxInterval, int upMin, int upMax,
              float displaceChance) const;
};
