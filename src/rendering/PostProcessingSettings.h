#pragma once
#include <tuple>
#include <utility>
#include <vector>

#include "combat/hovren/EVisionModes.h"
#include "engine/Engine.h"
#include "engine/content/DataAsset.h"
#include "engine/math/Color.h"

/// The camera post-processing tuning: brightness of the night and thermal looks, the mode being shown and
/// the material values of each mode.
class PostProcessingSettings : public engine::DataAsset {
public:
    /// The material values of one vision mode.
    struct ModeSettings {
        EVisionModes m_Mode = EVisionModes::Simple_Mode;
        float m_Contrast = 1.0f;
        float m_Saturation = 1.0f;
        engine::Color m_Tint = engine::Color::white();

        static auto ContentFields() {
            return std::make_tuple(std::pair{"m_Mode", &ModeSettings::m_Mode},
                                   std::pair{"m_Contrast", &ModeSettings::m_Contrast},
                                   std::pair{"m_Saturation", &ModeSettings::m_Saturation},
                                   std::pair{"m_Tint", &ModeSettings::m_Tint});
        }
    };

    float m_NightVisionBrightness = 1.0f;
    float m_ThermalBrightness = 1.0f;
    EVisionModes m_VisionMode = EVisionModes::Simple_Mode;
    std::vector<ModeSettings> m_ModeSettings;

    /// The values of `mode`, or none when the asset has no entry for it.
    const ModeSettings* ForMode(EVisionModes mode) const;
};
