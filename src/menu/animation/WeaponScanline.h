#pragma once
#include <vector>

#include "engine/Engine.h"
#include "engine/rendering/Material.h"

/// The scan-line sweep over a weapon picture on the upgrade screen (the shader reads "_MaskOffset").
class WeaponScanline : public engine::Behaviour {
public:
    float m_value = 0.0f;
    float m_timeinsec = 1.0f;
    std::vector<engine::Ref<engine::Material>> mat;
    float Min = 0.2f;
    float Max = 0.6f;

    void Start() override;
    void IntiateScanlineEffect();
    /// Rises from min to max, then falls from max towards 0, each over `duration`; one step a frame.
    engine::Routine ShowScanline(float min, float max, float duration);

private:
    void Write();
};
