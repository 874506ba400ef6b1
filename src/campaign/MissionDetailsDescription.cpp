/*
 * Fills a brief panel from the globally selected mission each time it is enabled, and provides two
 * timed routines for its fades. Enabling resets the fade state the routines share; one routine
 * raises the start flag after a delay, the other switches the whole object off, so showing it
 * again refills it.
 */
#include "campaign/MissionDetailsDescription.h"

#include "campaign/CampaignServices.h"
#include "core/state/GlobalManager.h"

ENGINE_COMPONENT(MissionDetailsDescription) {
    using D = MissionDetailsDescription;
    type.Field("m_missionBrief", &D::m_missionBrief);
    type.Field("m_missionDescription", &D::m_missionDescription);
    type.Field("m_missionImage", &D::m_missionImage);
    type.Field("m_MissionIconData", &D::m_MissionIconData);
    type.Field("m_templateCanvasGrp", &D::m_templateCanvasGrp);
    type.Field("m_delayInAnimStart", &D::m_delayInAnimStart);
    type.Field("m_fadeDuration", &D::m_fadeDuration);
    type.Field("m_missionName", &D::m_missionName);
    type.Field("m_missionType", &D::m_missionType);
}

// The fade state is reset before the mission is looked up, so it is fresh even when nothing is
// selected.
void MissionDetailsDescription::OnEnable() {
    m_infoStart = false;
    m_endAnimStart = false;
    m_infoLerpTime = 0.0f;
    auto* gm = campaign::Game();
    auto mission = gm ? gm->m_CurrentSelectedMission : nullptr;
    if (!mission) return;
    // The field names are offset from the data: m_missionBrief shows the mission's name and
    // m_missionDescription its brief.
    if (m_missionBrief) m_missionBrief->SetText(campaign::Localize(mission->m_name));
    if (m_missionImage) {
        m_missionImage->SetEnabled(true);
        m_missionImage->SetNativeSize();
    }
    if (m_missionDescription) m_missionDescription->SetText(campaign::Localize(mission->m_missionBrief));
    // The first entry with a matching type wins; without one the earlier sprite stays.
    for (const auto& entry : m_MissionIconData)
        if (entry.m_MissionType == mission->m_missionType) {
            // Sized before the change, as the panel always has been.
            if (m_missionImage) m_missionImage->sprite = entry.m_MissionImage;
            break;
        }
}

engine::Routine MissionDetailsDescription::StartFadeAnim() {
    co_await engine::WaitForSeconds(m_delayInAnimStart);
    m_infoStart = true;
    m_endAnimStart = false;
}

engine::Routine MissionDetailsDescription::StartEndFadeAnim() {
    m_infoStart = false;
    m_infoLerpTime = 0.0f;
    if (m_templateCanvasGrp) m_templateCanvasGrp->alpha = 1.0f;
    m_endAnimStart = true;
    co_await engine::WaitForSeconds(m_fadeDuration);
    gameObject()->SetActive(false);
}
