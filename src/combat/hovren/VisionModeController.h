#pragma once
#include <string>

#include "core/shared/EVisionModes.h"
#include "engine/Engine.h"
#include "engine/rendering/Texture.h"
#include "rendering/PostProcessingScriptable.h"

/// Switches the level camera's look between the vision modes: global shader keywords, brightness values
/// and the post-processing settings.
class VisionModeController : public engine::Behaviour {
public:
    EVisionModes m_visionMode = EVisionModes::Simple_Mode;
    engine::Ref<PostProcessingScriptable> m_ppObj;
    engine::Ref<engine::Texture> m_HeatLUT;

    void Start() override;

    /// Shows `m_visionMode`: only its keyword stays on.
    void SetShaderParams();
    /// Switches the hacked-screen effect over.
    void ToggleHackEffect();
    /// Switches the jammed-screen effect over.
    void ToggleJamEffect();
    void StartStun() {}

    /// The global shader keyword of a mode ("SIMPLE_MODE", "NIGHTVISION", ...); empty for the count.
    static std::string Keyword(EVisionModes mode);
};
