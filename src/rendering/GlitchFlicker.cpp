/*
 * Runs two independent effects on the caller's timers: a flip that begins once up passes upTime,
 * and a flicker that redraws displacement and scale.
 */
#include "rendering/GlitchFlicker.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"

// Const although the timers change, because the struct holds references to them.
void GlitchFlicker::Step(engine::Material& m, float amount, int maxInterval, int upMin, int upMax,
                         float displaceChance) const {
    const float dt = engine::Time::deltaTime();
    flickerTime += dt;
    up += dt;
    if (up > upTime) {
        flipTime += dt;
        // The limit is drawn anew each frame, so a flip phase ends at an unpredictable point, by
        // about 1.5 seconds at the latest.
        if (flipTime > engine::Random::Range(0.3f, 1.5f)) {
            up = 0.0f;
            flipTime = 0.0f;
            upTime = static_cast<float>(engine::Random::Range(upMin, upMax));
        }
        m.SetFloat("_Flip_up", static_cast<float>(engine::Random::Range(0, 2)));
    } else {
        flipTime = 0.0f;
        m.SetFloat("_Flip_up", 0.0f);
    }
    if (flickerTime > static_cast<float>(engine::Random::Range(0, maxInterval))) {
        const float v = engine::Random::value();
        // An amount of 0.5 with a chance of 0.8 displaces when the draw is below 0.4; an amount of
        // 0 does not displace.
        if (amount * displaceChance > v) {
            m.SetFloat("_Displace", engine::Random::value() * amount);
            m.SetFloat("_Scale", 1.0f - engine::Random::value() * amount);
        } else {
            m.SetFloat("_Displace", 0.0f);
            m.SetFloat("_Scale", 0.0f);
        }
        flickerTime = 0.0f;
    }
    m.SetFloat("_GlitchInfluence", amount);
}
