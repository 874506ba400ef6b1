#include "missions/CinematicController.h"

#include <string>

void CinematicController::StartCinematic(ClipID clip) {
    if (m_IsPlaying && m_LastPlayedClip != ClipID::NONE) EndCinematic();
    const auto* config = Configuration(clip);
    if (!config)
        engine::Debug::LogError("CinematicController: no clip configured for id " +
                                std::to_string(static_cast<int>(clip)));
    m_IsPlaying = true;
    m_SwitchedOff = m_MainCamera ? m_MainCamera.get() : engine::Camera::main();
    if (m_SwitchedOff) m_SwitchedOff->SetEnabled(false);
    m_LastPlayedClip = clip;
    ShowRig(clip, true);
    m_Playing = StartCoroutine(PlayClip(config ? config->m_Duration : 0.0f));
    CinematicStartEventList.Raise(clip);
}

void CinematicController::EndCinematic() {
    if (!m_IsPlaying) return;
    if (m_Playing) StopCoroutine(m_Playing);
    m_Playing = {};
    m_IsPlaying = false;
    ShowRig(m_LastPlayedClip, false);
    if (m_SwitchedOff) m_SwitchedOff->SetEnabled(true);
    m_SwitchedOff = {};
    CinematicEndEventList.Raise(m_LastPlayedClip);
}

engine::Routine CinematicController::PlayClip(float duration) {
    if (duration > 0.0f) {
        co_await engine::WaitForSeconds(duration);
    } else {
        co_await engine::NextFrame{};
    }
    m_Playing = {};
    EndCinematic();
}

const CinematicController::CinematicConfiguration* CinematicController::Configuration(ClipID clip) const {
    for (const auto& config : m_Configurations)
        if (config.m_ClipID == clip) return &config;
    return nullptr;
}

void CinematicController::ShowRig(ClipID clip, bool show) {
    const auto* config = Configuration(clip);
    if (config && config->m_CinematicRig) config->m_CinematicRig->SetActive(show);
}

ENGINE_COMPONENT(CinematicController) {
    type.Field("m_Configurations", &CinematicController::m_Configurations)
        .Field("m_MainCamera", &CinematicController::m_MainCamera)
        .Method("EndCinematic", &CinematicController::EndCinematic);
}
