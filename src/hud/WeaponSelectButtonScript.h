#pragma once
#include <string>

#include "engine/Engine.h"

class D_Panel_HUDMainMenu;
class WeaponScript;

/// A weapon slot's button on the HUD. For now its binding to the slot's weapon, its lock and its
/// selection bracket.
class WeaponSelectButtonScript : public engine::Behaviour {
public:
    engine::Ref<D_Panel_HUDMainMenu> m_HUD;
    /// Slot index; -1 marks the countermeasure button.
    int m_WeaponIndex = 0;
    /// Shown while the slot may not be used.
    engine::Ref<engine::GameObject> weaponLockObject;
    /// The selection bracket.
    engine::Ref<engine::GameObject> brackedObject;
    engine::Ref<engine::GameObject> m_WeaponRef;
    engine::Ref<WeaponScript> m_Weapon;
    std::string m_WeaponPk;

    void Awake() override;
    void WeaponActivated(const std::string& weapPk, engine::GameObject* weapon);
    void SetWeaponActive(bool isActive);
    engine::GameObject* GetWeaponRef() const { return m_WeaponRef.get(); }
};
