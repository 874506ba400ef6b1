#include "hud/WeaponSelectButtonScript.h"

#include "combat/weapons/WeaponScript.h"
#include "hud/D_Panel_HUDMainMenu.h"

void WeaponSelectButtonScript::Awake() {
    if (auto* panel = engine::GameObject::Find("QM7_HUDMainMenuPanel"))
        m_HUD = panel->GetComponent<D_Panel_HUDMainMenu>();
}

void WeaponSelectButtonScript::WeaponActivated(const std::string& weapPk, engine::GameObject* weapon) {
    m_WeaponRef = weapon;
    m_Weapon = weapon ? weapon->GetComponent<WeaponScript>() : nullptr;
    m_WeaponPk = weapPk;
}

void WeaponSelectButtonScript::SetWeaponActive(bool isActive) {
    if (weaponLockObject) weaponLockObject->SetActive(!isActive);
}

ENGINE_COMPONENT(WeaponSelectButtonScript) {
    type.Field("m_WeaponIndex", &WeaponSelectButtonScript::m_WeaponIndex)
        .Field("weaponLockObject", &WeaponSelectButtonScript::weaponLockObject)
        .Field("brackedObject", &WeaponSelectButtonScript::brackedObject);
}
