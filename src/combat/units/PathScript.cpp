/*
 * Hands out a running spread value one step behind its own calculation: each call to
 * GetNewOffsetNormal returns the stored value and then replaces it according to the offset type.
 * Start seeds that stored value, so the first call after it gives the configured initial value
 * whatever the type. The sine frequency is drawn separately and leaves the spread untouched.
 */
#include "combat/units/PathScript.h"

#include <cmath>

#include "engine/math/Random.h"

void PathScript::Start() {
    _currentSpreadValue = spreadInitialNormalizedValue;
    if (m_OffsetType == EPathOffsetType::NormalizedControlledSpread &&
        (spreadChangeNormalizedAmount < -1.0f || spreadChangeNormalizedAmount > 1.0f))
        engine::Debug::LogError("PathScript: spreadChangeNormalizedAmount must be between -1.0 and 1.0");
}

float PathScript::GetNewOffsetNormal() {
    const float current = _currentSpreadValue;
    switch (m_OffsetType) {
        case EPathOffsetType::NormalizedControlledSpread: {
            float next = current + spreadChangeNormalizedAmount;
            // Bounces off the limits by flipping the step's sign, which stays flipped for later
            // calls. From 0.9 with a step of 0.2, 1.1 is out of range, so the step becomes -0.2
            // and the next value is 0.7. One flip is enough as long as the step stays within -1 to
            // 1.
            if (next < -1.0f || next > 1.0f) {
                spreadChangeNormalizedAmount = -spreadChangeNormalizedAmount;
                next = current + spreadChangeNormalizedAmount;
            }
            _currentSpreadValue = next;
            break;
        }
        case EPathOffsetType::Randomized:
            _currentSpreadValue = engine::Random::Range(-1.0f, 1.0f);
            break;
        case EPathOffsetType::GlobalSineWave:
            _currentSpreadValue = std::sin(engine::Time::time());
            break;
        default:
            _currentSpreadValue = 0.0f;
            break;
    }
    return current;
}

float PathScript::GetNewOffsetFrequency() {
    if (m_OffsetType != EPathOffsetType::GlobalSineWave) return 0.0f;
    // Needs a positive minimum strictly below the maximum; equal bounds, like the default zeros,
    // give 0.
    if (sineFrequencyMin > 0.0f && sineFrequencyMin < sineFrequencyMax)
        return engine::Random::Range(sineFrequencyMin, sineFrequencyMax);
    return 0.0f;
}

ENGINE_COMPONENT(PathScript) {
    type.Field("m_OffsetType", &PathScript::m_OffsetType)
        .Field("isChangingOffsetEachNode", &PathScript::isChangingOffsetEachNode)
        .Field("sineFrequencyMin", &PathScript::sineFrequencyMin)
        .Field("sineFrequencyMax", &PathScript::sineFrequencyMax)
        .Field("spreadInitialNormalizedValue", &PathScript::spreadInitialNormalizedValue)
        .Field("spreadChangeNormalizedAmount", &PathScript::spreadChangeNormalizedAmount);
}
