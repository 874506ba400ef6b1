/*
 * Turns elapsed time into the factor by which a tween has moved from start to end, normally 0 at
 * the start and 1 at the end. Evaluate first settles empty durations, the constant and the custom
 * curve, then sends elastic and back eases to the helpers here, which take an adjustable
 * amplitude, period or overshoot. The remaining curves come from tweeny, or are linear. The
 * elastic helpers take raw time and duration because their period is measured in time, while Back
 * takes the clamped fraction.
 */
#include "engine/tween/EaseManager.h"

#include <tweeny/easing.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationCurve.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;

// The phase shift of an elastic ease; an amplitude below 1 is raised to 1.
float ElasticShift(float& a, float p) {
    // `a` is a reference so that the caller goes on with the raised amplitude. Below 1, 1 / a
    // would be outside the range of asin; at exactly 1 the formula below also gives p / 4.
    if (a < 1) {
        a = 1;
        return p / 4;
    }
    return p / (2 * kPi) * std::asin(1 / a);
}

// Elastic with an amplitude and period, as tween packages define it (libtweeny fixes both).
float ElasticOut(float t, float d, float a, float p) {
    if (t <= 0) return 0;
    // The test also turns t into a fraction of the duration, which is why t * d appears below to
    // get the time back.
    if ((t /= d) >= 1) return 1;
    // A period of 0 asks for the default, 0.3 of the duration: 0.6 for a duration of 2.
    if (p == 0) p = d * 0.3f;
    const float s = ElasticShift(a, p);
    // The shift makes the sine equal -1 / a at t = 0, so the curve starts at 0 whatever the
    // amplitude.
    return a * std::pow(2.0f, -10 * t) * std::sin((t * d - s) * (2 * kPi) / p) + 1;
}

float ElasticIn(float t, float d, float a, float p) {
    if (t <= 0) return 0;
    if ((t /= d) >= 1) return 1;
    if (p == 0) p = d * 0.3f;
    const float s = ElasticShift(a, p);
    // With t now between -1 and 0, the power of two grows towards 1 and the swings get larger up
    // to the end.
    t -= 1;
    return -(a * std::pow(2.0f, 10 * t) * std::sin((t * d - s) * (2 * kPi) / p));
}

float ElasticInOut(float t, float d, float a, float p) {
    if (t <= 0) return 0;
    // Here t runs from 0 to 2, one unit for each half: time 0.25 of a duration of 1 gives 0.5.
    if ((t /= d * 0.5f) >= 2) return 1;
    if (p == 0) p = d * (0.3f * 1.5f);
    const float s = ElasticShift(a, p);
    if (t < 1) {
        t -= 1;
        return -0.5f * (a * std::pow(2.0f, 10 * t) * std::sin((t * d - s) * (2 * kPi) / p));
    }
    // The first half ends and the second begins at 0.5, so the two join without a jump.
    t -= 1;
    return a * std::pow(2.0f, -10 * t) * std::sin((t * d - s) * (2 * kPi) / p) * 0.5f + 1;
}

float Back(Ease e, float p, float s) {
    switch (e) {
        case Ease::InBack:
            // Goes below 0 early on: with s = 1 and p = 0.25 the result is -0.03125.
            return p * p * ((s + 1) * p - s);
        case Ease::OutBack:
            p -= 1;
            return p * p * ((s + 1) * p + s) + 1;
        default:
            // InOutBack, the one other ease that Evaluate sends here. Doubling p gives each half
            // its own unit range.
            p *= 2;
            s *= 1.525f;
            if (p < 1) return 0.5f * (p * p * ((s + 1) * p - s));
            p -= 2;
            return 0.5f * (p * p * ((s + 1) * p + s) + 2);
    }
}
}  // namespace

float EaseManager::Evaluate(Ease ease, const AnimationCurve* curve, float time, float duration,
                            float overshoot, float period) {
    // An empty duration counts as finished, which also avoids dividing by zero.
    if (duration <= 0.0f) return 1.0f;
    const float p = std::clamp(time / duration, 0.0f, 1.0f);
    using E = tweeny::easing;
    // These cases come before the end checks below, so a custom curve may start or end at values
    // other than 0 and 1.
    switch (ease) {
        case Ease::INTERNAL_Zero:
            return 1.0f;
        case Ease::INTERNAL_Custom:
            return curve ? curve->Evaluate(p) : p;
        case Ease::InElastic:
            // For the elastic eases, overshoot serves as the amplitude.
            return ElasticIn(time, duration, overshoot, period);
        case Ease::OutElastic:
            return ElasticOut(time, duration, overshoot, period);
        case Ease::InOutElastic:
            return ElasticInOut(time, duration, overshoot, period);
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack:
            return Back(ease, p, overshoot);
        default:
            break;
    }
    // The end values are returned directly, so they are exact whatever the library formulas give
    // there.
    if (p <= 0.0f) return 0.0f;
    if (p >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::InSine:
            return E::sinusoidalIn.run(p, 0.0f, 1.0f);
        case Ease::OutSine:
            return E::sinusoidalOut.run(p, 0.0f, 1.0f);
        case Ease::InOutSine:
            return E::sinusoidalInOut.run(p, 0.0f, 1.0f);
        case Ease::InQuad:
            return E::quadraticIn.run(p, 0.0f, 1.0f);
        case Ease::OutQuad:
            return E::quadraticOut.run(p, 0.0f, 1.0f);
        case Ease::InOutQuad:
            return E::quadraticInOut.run(p, 0.0f, 1.0f);
        case Ease::InCubic:
            return E::cubicIn.run(p, 0.0f, 1.0f);
        case Ease::OutCubic:
            return E::cubicOut.run(p, 0.0f, 1.0f);
        case Ease::InOutCubic:
            return E::cubicInOut.run(p, 0.0f, 1.0f);
        case Ease::InQuart:
            return E::quarticIn.run(p, 0.0f, 1.0f);
        case Ease::OutQuart:
            return E::quarticOut.run(p, 0.0f, 1.0f);
        case Ease::InOutQuart:
            return E::quarticInOut.run(p, 0.0f, 1.0f);
        case Ease::InQuint:
            return E::quinticIn.run(p, 0.0f, 1.0f);
        case Ease::OutQuint:
            return E::quinticOut.run(p, 0.0f, 1.0f);
        case Ease::InOutQuint:
            return E::quinticInOut.run(p, 0.0f, 1.0f);
        case Ease::InExpo:
            return E::exponentialIn.run(p, 0.0f, 1.0f);
        case Ease::OutExpo:
            return E::exponentialOut.run(p, 0.0f, 1.0f);
        case Ease::InOutExpo:
            return E::exponentialInOut.run(p, 0.0f, 1.0f);
        case Ease::InCirc:
            return E::circularIn.run(p, 0.0f, 1.0f);
        case Ease::OutCirc:
            return E::circularOut.run(p, 0.0f, 1.0f);
        case Ease::InOutCirc:
            return E::circularInOut.run(p, 0.0f, 1.0f);
        case Ease::InBounce:
            // Bounce-in is bounce-out mirrored in both time and value.
            return 1.0f - E::bounceOut.run(1.0f - p, 0.0f, 1.0f);
        case Ease::OutBounce:
            return E::bounceOut.run(p, 0.0f, 1.0f);
        case Ease::InOutBounce:
            // Each half runs a whole bounce at half height: p = 0.75 gives bounceOut at 0.5,
            // halved and raised by 0.5.
            return p < 0.5f ? (1.0f - E::bounceOut.run(1.0f - p * 2, 0.0f, 1.0f)) * 0.5f
                            : E::bounceOut.run(p * 2 - 1, 0.0f, 1.0f) * 0.5f + 0.5f;
        default:
            return p;  // Linear, Unset, Flash family
    }
}

}  // namespace engine
