/*
 * Turns a weapon's events into sounds. Awake makes one sound object for each list entry and
 * subscribes to the weapon; the handlers then pick entries by state, with m_Firing telling the
 * first shot from later ones. Three shots and a stop play StartFiring with FireLoop, then Fired
 * twice, then end the loop and play StopFiring.
 */
#include "combat/weapons/WeaponAudioScipt.h"

#include "audio/GameSoundScript.h"
#include "combat/weapons/WeaponScript.h"
#include "combat/weapons/WeaponSoundScript.h"

void WeaponAudioScipt::Awake() {
    m_Weapon = GetComponent<WeaponScript>();
    // Without a weapon nothing is created or subscribed, and OnDestroy skips the matching part.
    if (!m_Weapon) return;
    auto* t = m_Weapon->transform();
    for (auto& entry : m_WeaponAudioList) {
        if (!entry.m_AudioTemplate) continue;
        // Parented to the weapon, so the sound moves with it.
        auto* sound = engine::Instantiate(entry.m_AudioTemplate.get(), t->position(), t->rotation(), t);
        if (!sound) continue;
        if (auto* weaponSound = sound->GetComponent<WeaponSoundScript>())
            weaponSound->SetWeaponType(m_Weapon->WeaponPK);
        // Stays empty when the object has no GameSoundScript; Play and Stop pass over such
        // entries.
        entry.m_AudioRef = sound->GetComponent<GameSoundScript>();
    }
    m_Weapon->WeaponFiredEventList.Subscribe(this, &WeaponAudioScipt::OnWeaponFired);
    m_Weapon->WeaponStopFiringEventList.Subscribe(this, &WeaponAudioScipt::OnWeaponStopped);
    m_Weapon->WeaponOverheatEventList.Subscribe(this, &WeaponAudioScipt::OnWeaponStopped);
}

void WeaponAudioScipt::OnDestroy() {
    if (m_Weapon) {
        m_Weapon->WeaponFiredEventList.Unsubscribe(this, &WeaponAudioScipt::OnWeaponFired);
        m_Weapon->WeaponStopFiringEventList.Unsubscribe(this, &WeaponAudioScipt::OnWeaponStopped);
        m_Weapon->WeaponOverheatEventList.Unsubscribe(this, &WeaponAudioScipt::OnWeaponStopped);
    }
    for (auto& entry : m_WeaponAudioList)
        if (entry.m_AudioRef) entry.m_AudioRef->StopSound();
}

void WeaponAudioScipt::OnWeaponFired(engine::GameObject*) {
    // m_Firing must be read before it is set below, otherwise the first shot would never start the
    // loop.
    if (!m_Firing)
        Play(WeaponAudioState::StartFiring, WeaponAudioState::FireLoop);
    else
        Play(WeaponAudioState::Fired, WeaponAudioState::Fired);
    m_Firing = true;
}

void WeaponAudioScipt::OnWeaponStopped(engine::GameObject*) {
    Stop(WeaponAudioState::FireLoop);
    Play(WeaponAudioState::StopFiring, WeaponAudioState::StopFiring);
    m_Firing = false;
}

void WeaponAudioScipt::Play(WeaponAudioState state, WeaponAudioState orState) {
    for (auto& entry : m_WeaponAudioList)
        if ((entry.m_State == state || entry.m_State == orState) && entry.m_AudioRef)
            entry.m_AudioRef->PlaySound();
}

void WeaponAudioScipt::Stop(WeaponAudioState state) {
    for (auto& entry : m_WeaponAudioList)
        if (entry.m_State == state && entry.m_AudioRef) entry.m_AudioRef->StopSound();
}

ENGINE_COMPONENT(WeaponAudioScipt) {
    type.Field("m_WeaponAudioList", &WeaponAudioScipt::m_WeaponAudioList);
}
