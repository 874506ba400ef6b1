/*
 * Applies m_visionMode to the global shader state and to the post-processing settings. Callers set
 * the mode and then call SetShaderParams; changing the field alone shows nothing. The hack and jam
 * effects are passed straight to m_ppObj and leave the mode untouched.
 */
#include "combat/hovren/VisionModeController.h"

#include "engine/rendering/Shader.h"

void VisionModeController::Start() {
    if (!m_ppObj) m_ppObj = GetComponent<PostProcessingScriptable>();
}

std::string VisionModeController::Keyword(EVisionModes mode) {
    const char* keyword = VisionModeKeyword(mode);
    // A std::string must not be built from a null pointer, so a mode without a keyword becomes an
    // empty string.
    return keyword ? keyword : std::string();
}

void VisionModeController::SetShaderParams() {
    using engine::Shader;
    if (m_HeatLUT) Shader::SetGlobalTexture("_HeatLookup", m_HeatLUT.get());
    // Global keywords stay on until disabled, so all modes are cleared first; otherwise the
    // previous look would remain mixed with the new one.
    for (int m = 0; m < static_cast<int>(EVisionModes::EVisionModes_MAX); ++m)
        Shader::DisableKeyword(Keyword(static_cast<EVisionModes>(m)));
    // Without post-processing settings both brightness values fall back to 1.
    PostProcessSettings* settings = m_ppObj ? m_ppObj->m_PPSettings.get() : nullptr;
    Shader::SetGlobalFloat("_NVBrightness", settings ? settings->m_fNVBrightness : 1.0f);
    Shader::SetGlobalFloat("_FlirBrightness", settings ? settings->m_fFlirBrightness : 1.0f);
    const std::string keyword = Keyword(m_visionMode);
    if (!keyword.empty()) Shader::EnableKeyword(keyword);
    if (settings) {
        // The settings must hold the new mode before m_ppObj applies them. Non-null settings also
        // imply that m_ppObj is set.
        settings->m_PPvisionMode = m_visionMode;
        m_ppObj->SetShaderParams();
    }
}

void VisionModeController::ToggleHackEffect() {
    if (m_ppObj) m_ppObj->ToggleHacker();
}

void VisionModeController::ToggleJamEffect() {
    if (m_ppObj) m_ppObj->ToggleJammer();
}

ENGINE_COMPONENT(VisionModeController) {
    type.Field("m_visionMode", &VisionModeController::m_visionMode)
        .Field("m_ppObj", &VisionModeController::m_ppObj)
        .Field("m_HeatLUT", &VisionModeController::m_HeatLUT)
        .Method("SetShaderParams", &VisionModeController::SetShaderParams)
        .Method("ToggleHackEffect", &VisionModeController::ToggleHackEffect)
        .Method("ToggleJamEffect", &VisionModeController::ToggleJamEffect)
        .Method("StartStun", &VisionModeController::StartStun);
}
