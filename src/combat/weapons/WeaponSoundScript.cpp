/*
 * Plays a weapon's sound unless effects are muted or playback is off, using one clip list for a
 * set weapon type and another for None.
 */
#include "combat/weapons/WeaponSoundScript.h"

#include "core/state/GameDataManager.h"
#include "core/state/GlobalManager.h"

void WeaponSoundScript::PlaySound() {
    auto* gm = SingletonManager<GlobalManager>::Get();
    // Without a manager or game data the mute test passes, and canPlay alone decides.
    if ((gm && gm->m_gameData && gm->m_gameData->SFXMute()) || !canPlay) return;
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) return;
    PlayFrom(weaponType != TypeInfoScript::WeaponType::None ? m_MaxedClipVariationList : m_ClipVariationList);
}

ENGINE_COMPONENT(WeaponSoundScript) {
    type.Base<GameSoundScript>()
        .Field("m_MaxedClipVariationList", &WeaponSoundScript::m_MaxedClipVariationList)
        .Field("weaponType", &WeaponSoundScript::weaponType)
        .Method("PlaySound", &WeaponSoundScript::PlaySound);
}
