/*
 * Declares the brief panel's widgets, its timings and the fade state shared by its routines.
 */
#pragma once
#include <vector>

#include "campaign/MissionIconsData.h"
#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// A short brief of the selected mission: its name, brief text and the picture of its type.
class MissionDetailsDescription : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_missionBrief;
    engine::Ref<engine::Text> m_missionDescription;
    engine::Ref<engine::Image> m_missionImage;
    // Pictures by mission type; when a type appears twice, the earlier entry is used.
    std::vector<MissionIconsData> m_MissionIconData;
    engine::Ref<engine::CanvasGroup> m_templateCanvasGrp;
    // Seconds StartFadeAnim waits before it raises m_infoStart.
    float m_delayInAnimStart = 1.0f;
    // Seconds between StartEndFadeAnim setting full alpha and the object being switched off.
    float m_fadeDuration = 1.0f;
    bool m_infoStart = false;
    bool m_endAnimStart = false;
    float m_infoLerpTime = 0.0f;
    engine::Ref<engine::Text> m_missionName;
    engine::Ref<engine::Text> m_missionType;

    void OnEnable() override;
    engine::Routine StartFadeAnim();
    engine::Routine StartEndFadeAnim();
};
