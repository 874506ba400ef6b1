#pragma once
#include "engine/Engine.h"

/// Start-up component: classifies the device, sets the shader detail limit, lowers the resolution and caps
/// the frame rate. The saved settings and the settings popup override the limit through
/// ChangeQualitySettings.
class QualityCheck : public engine::Behaviour {
public:
    enum QualitySpecs : int { LOW = 1, MEDIUM = 2, HIGH = 3 };

    static inline int CurrentQuality = HIGH;

    void Awake() override;

    /// 1, 2, 3 set the engine's global maximum shader detail level to 200, 300, 500; other values do nothing.
    static void ChangeQualitySettings(int quality);
};
