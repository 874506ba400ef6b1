/*
 * Polls the health of the object tagged "Hovren" every frame and switches the damage overlays to
 * match. Start looks that object up once; while no health component is held, Update hides all
 * overlays and does nothing else. ShowBlood only turns the blood on, and HideAll is what turns it
 * off.
 */
#include "hud/status/HUDHealth.h"

#include "audio/GameSoundScript.h"
#include "combat/units/HealthScript.h"

namespace {

bool Playing(const GameSoundScript* sound) {
    return sound->audioSource && sound->audioSource->isPlaying();
}

}  // namespace

void HUDHealth::HideAll() {
    for (auto& crack : crackObjects)
        if (crack) crack->SetActive(false);
    if (CenterCrackObjects) CenterCrackObjects->SetActive(false);
    if (m_BloodObj) m_BloodObj->SetActive(false);
}

void HUDHealth::Start() {
    if (auto* hovren = engine::GameObject::FindWithTag("Hovren"))
        hovrenHealth = hovren->GetComponent<HealthScript>();
    hasPlayedAlert = false;
    numCracks = 0;
    HideAll();
}

void HUDHealth::ShowBlood() {
    if (m_BloodObj) m_BloodObj->SetActive(true);
}

void HUDHealth::Update() {
    if (!hovrenHealth) {
        HideAll();
        return;
    }
    const float health = hovrenHealth->m_Health;
    HealthPercentage = health / hovrenHealth->m_HealthMax;
    if (healthAlertSound) {
        // The flag limits the alert to one per drop: with a threshold of 50, falling to 49 sounds
        // it once, and it is armed again when health is back at 50 or more.
        if (!Playing(healthAlertSound.get()) && health < healthAlertThreshold && !hasPlayedAlert) {
            healthAlertSound->PlaySound();
            hasPlayedAlert = true;
        } else if (health >= healthAlertThreshold) {
            hasPlayedAlert = false;
        }
    }
    for (int i = 0; i < static_cast<int>(crackObjects.size()); ++i) {
        engine::GameObject* crack = crackObjects[static_cast<std::size_t>(i)].get();
        if (!crack) continue;
        // Index 0 shows below 0.2 and each later one 0.1 sooner. At 0.45, index 3 (limit 0.5)
        // shows and index 2 (limit 0.4) does not.
        const bool shown = HealthPercentage < static_cast<float>(i + 2) / 10.0f;
        crack->SetActive(shown);
        if (shown && crackSounds) {
            if (i - 1 > numCracks && !Playing(crackSounds.get())) crackSounds->PlaySound();
            numCracks = i + 1;
        }
    }
    if (CenterCrackObjects) CenterCrackObjects->SetActive(HealthPercentage <= 0.0f);
}

ENGINE_COMPONENT(HUDHealth) {
    type.Field("crackObjects", &HUDHealth::crackObjects)
        .Field("CenterCrackObjects", &HUDHealth::CenterCrackObjects)
        .Field("m_BloodObj", &HUDHealth::m_BloodObj)
        .Field("healthAlertThreshold", &HUDHealth::healthAlertThreshold)
        .Field("healthAlertSound", &HUDHealth::healthAlertSound)
        .Field("crackSounds", &HUDHealth::crackSounds)
        .Method("ShowBlood", &HUDHealth::ShowBlood);
}
