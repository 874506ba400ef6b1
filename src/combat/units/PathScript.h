#pragma once
#include "engine/Engine.h"

/// A path of nodes: decides how units spread across its lanes.
class PathScript : public engine::Behaviour {
public:
    enum class EPathOffsetType : int {
        None = 0,
        GlobalSineWave = 1,
        Randomized = 2,
        NormalizedControlledSpread = 3,
        Count = 4
    };

    EPathOffsetType m_OffsetType = EPathOffsetType::Randomized;
    bool isChangingOffsetEachNode = false;
    float sineFrequencyMin = 0.0f;
    float sineFrequencyMax = 0.0f;
    float spreadInitialNormalizedValue = 0.0f;
    float spreadChangeNormalizedAmount = 0.2f;
    float _currentSpreadValue = 0.0f;

    void Start() override;
    /// The current spread value; then advances it by the offset type.
    float GetNewOffsetNormal();
    float GetNewOffsetFrequency();
};
