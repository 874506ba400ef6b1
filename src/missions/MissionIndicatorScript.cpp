/*
 * Shows the player that targets are near by switching a material colour, playing a sound and
 * sending colour events. SetTargets takes the latest distance and count and derives the flash
 * interval, and Update then counts m_FlashTimer down and flips the colour. The material's own
 * colour serves as the flash state, so there is no separate on/off flag.
 */
#include "missions/MissionIndicatorScript.h"

#include "audio/GameSoundScript.h"
#include "core/events/MessageManagerScript.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"

using MM = MessageManagerScript;

void MissionIndicatorScript::Paint(const engine::Color& color) {
    auto* renderer = GetComponent<engine::Renderer>();
    if (engine::Material* m = renderer ? renderer->material() : nullptr) m->SetColor("_Color", color);
}

engine::Color MissionIndicatorScript::Painted() {
    auto* renderer = GetComponent<engine::Renderer>();
    engine::Material* m = renderer ? renderer->material() : nullptr;
    // Without a renderer or material the regular colour is reported, so callers can compare the
    // result without a null check.
    return m ? m->GetColor("_Color") : regularColor;
}

void MissionIndicatorScript::PlayAlert() {
    if (alertSoundScript) alertSoundScript->PlaySound();
}

void MissionIndicatorScript::ClearWarning() {
    hasWarned = false;
    MM::ToggleMissionIndicatorColorEvent(false, regularColor);
    Paint(regularColor);
    m_FlashTimer = 0.0f;
    m_MaxFlashingTime = 0.0f;
}

void MissionIndicatorScript::SetTargets(float nearestDistance, int count) {
    m_NearestTargetDistance = nearestDistance;
    m_PrevTargets = m_NumTargets;
    m_NumTargets = count;
    if (warnOncePerTarget) {
        // Only a rise in the count alerts: counts of 1, 2, 2 sound twice, and the third call
        // clears the warning.
        if (count > m_PrevTargets) {
            m_MaxFlashingTime = maxFlashingTime;
            hasWarned = true;
            Paint(targetProximityColor);
            PlayAlert();
        } else {
            ClearWarning();
        }
        return;
    }
    if (count <= 0) {
        ClearWarning();
        return;
    }
    // The interval shrinks with distance: 10 units away with a radius of 25 and a maximum of 1 s
    // gives 0.4 s. The checks also keep a zero radius out of the division.
    m_MaxFlashingTime = nearestDistance > 0.0f && detectionRadius > 0.0f
                            ? nearestDistance / detectionRadius * maxFlashingTime
                            : 0.0f;
    // hasWarned keeps the statistic at one per warning, however often targets are reported;
    // ClearWarning re-arms it.
    if (!hasWarned) {
        hasWarned = true;
        MM::IncStatEvent("WarningIndicator", 1.0f);
    }
    Paint(targetProximityColor);
}

void MissionIndicatorScript::Update() {
    const float dt = engine::Time::deltaTime();
    if (warnOncePerTarget) {
        if (m_FlashTimer <= 0.0f) return;
        m_FlashTimer -= dt;
        if (m_FlashTimer < 0.0f) {
            if (Painted() != regularColor) Paint(regularColor);
            m_FlashTimer = 0.0f;
            hasWarned = false;
        }
        return;
    }
    if (m_NumTargets <= 0) {
        m_FlashTimer = 0.0f;
        return;
    }
    if (m_FlashTimer > 0.0f) {
        m_FlashTimer -= dt;
        if (m_FlashTimer >= 0.0f) return;
        // The colour now on the material decides the next one, so each expiry of the timer flips
        // it. The sound plays on both flips.
        const bool alert = Painted() != targetProximityColor;
        Paint(alert ? targetProximityColor : regularColor);
        MM::ToggleMissionIndicatorColorEvent(alert, alert ? targetProximityColor : regularColor);
        PlayAlert();
        m_FlashTimer = m_MaxFlashingTime;
    } else {
        Paint(regularColor);
        MM::ToggleMissionIndicatorColorEvent(false, regularColor);
        m_FlashTimer = m_MaxFlashingTime;
    }
}

ENGINE_COMPONENT(MissionIndicatorScript) {
    type.Field("regularColor", &MissionIndicatorScript::regularColor)
        .Field("targetProximityColor", &MissionIndicatorScript::targetProximityColor)
        .Field("detectionRadius", &MissionIndicatorScript::detectionRadius)
        .Field("maxFlashingTime", &MissionIndicatorScript::maxFlashingTime)
        .Field("warnOncePerTarget", &MissionIndicatorScript::warnOncePerTarget)
        .Field("alertSoundScript", &MissionIndicatorScript::alertSoundScript);
}
