#pragma once
#include "engine/Engine.h"
#include "engine/rendering/Material.h"
#include "rendering/PostProcessingSettings.h"

/// The camera's post-processing pipeline: the vision-mode look from its settings asset, and the hacked
/// (glitch) and jammed screen effects.
class PostProcessingScriptable : public engine::Behaviour {
public:
    engine::Ref<PostProcessingSettings> m_Settings;
    engine::Ref<engine::Material> m_Material;
    bool m_Hacked = false;
    bool m_Jammed = false;

    /// Copies the settings' values for their current vision mode into the material.
    void SetShaderParams();
    void ToggleHacker(bool on);
    void ToggleJammer(bool on);
};
