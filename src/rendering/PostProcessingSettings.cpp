/*
 * Looks up per-mode material values by linear search and binds the asset's fields to their content
 * names.
 */
#include "rendering/PostProcessingSettings.h"

// The first entry wins if a mode is listed twice; the pointer refers into m_ModeSettings, so
// changing that vector can invalidate it.
const PostProcessingSettings::ModeSettings* PostProcessingSettings::ForMode(EVisionModes mode) const {
    for (const auto& entry : m_ModeSettings)
        if (entry.m_Mode == mode) return &entry;
    return nullptr;
}

ENGINE_COMPONENT(PostProcessingSettings) {
    type.Field("m_NightVisionBrightness", &PostProcessingSettings::m_NightVisionBrightness)
        .Field("m_ThermalBrightness", &PostProcessingSettings::m_ThermalBrightness)
        .Field("m_VisionMode", &PostProcessingSettings::m_VisionMode)
        .Field("m_ModeSettings", &PostProcessingSettings::m_ModeSettings);
}
