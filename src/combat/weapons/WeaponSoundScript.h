#pragma once
#include <vector>

#include "audio/GameSoundScript.h"
#include "core/foundations/TypeInfoScript.h"

/// A weapon's sound object: chooses its clip set by weapon model.
class WeaponSoundScript : public GameSoundScript {
public:
    std::vector<engine::Ref<engine::AudioClip>> m_MaxedClipVariationList;
    TypeInfoScript::WeaponType weaponType = TypeInfoScript::WeaponType::None;

    void SetWeaponType(TypeInfoScript::WeaponType type) { weaponType = type; }
    void PlaySound() override;
};
