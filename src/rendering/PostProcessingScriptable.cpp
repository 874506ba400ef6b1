#include "rendering/PostProcessingScriptable.h"

void PostProcessingScriptable::SetShaderParams() {
    if (!m_Settings || !m_Material) return;
    m_Material->SetInt("_VisionMode", static_cast<int>(m_Settings->m_VisionMode));
    m_Material->SetFloat("_NVBrightness", m_Settings->m_NightVisionBrightness);
    m_Material->SetFloat("_FlirBrightness", m_Settings->m_ThermalBrightness);
    if (const auto* mode = m_Settings->ForMode(m_Settings->m_VisionMode)) {
        m_Material->SetFloat("_Contrast", mode->m_Contrast);
        m_Material->SetFloat("_Saturation", mode->m_Saturation);
        m_Material->SetColor("_Tint", mode->m_Tint);
    }
}

void PostProcessingScriptable::ToggleHacker(bool on) {
    m_Hacked = on;
    if (!m_Material) return;
    if (on) {
        m_Material->EnableKeyword("HACKED");
    } else {
        m_Material->DisableKeyword("HACKED");
    }
}

void PostProcessingScriptable::ToggleJammer(bool on) {
    m_Jammed = on;
    if (!m_Material) return;
    if (on) {
        m_Material->EnableKeyword("JAMMED");
    } else {
        m_Material->DisableKeyword("JAMMED");
    }
}

ENGINE_COMPONENT(PostProcessingScriptable) {
    type.Field("m_Settings", &PostProcessingScriptable::m_Settings)
        .Field("m_Material", &PostProcessingScriptable::m_Material)
        .Method("SetShaderParams", &PostProcessingScriptable::SetShaderParams);
}
