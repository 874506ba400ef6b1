#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/math/Vector2.h"

namespace engine {
class Image;
}
class D_Panel_HUDMainMenu;
class WeaponScript;

/// A weapon slot's button on the HUD. For now its binding to the slot's weapon, its pip row, its lock and
/// its selection bracket.
class WeaponSelectButtonScript : public engine::Behaviour {
public:
    engine::Ref<D_Panel_HUDMainMenu> m_HUD;
    /// Width of the whole pip row and the gap between pips.
    float ammoSize = 300.0f;
    float ammoGap = 0.5f;
    /// Slot index; -1 marks the countermeasure button.
    int m_WeaponIndex = 0;
    /// The first pip (for a heat weapon the heat bar) and its backdrop; the other pips are copies.
    engine::Ref<engine::Image> m_AmmoSlicedStartRef;
    engine::Ref<engine::Image> m_AmmoSlicedStartBackDropRef;
    std::vector<engine::Ref<engine::Image>> m_AmmoSlicedSpriteList;
    std::vector<engine::Ref<engine::Image>> m_AmmoSlicedSpriteBackDropList;
    /// Pip to hide on the next shot.
    int m_AmmoIndex = 0;
    /// Number of pips; 0 for a weapon without a clip.
    int m_ClipSize = 0;
    engine::Ref<engine::Image> m_OverheatSpriteRef;
    engine::Ref<engine::Image> m_ReloadingSpriteRef;
    /// Shown while the slot may not be used.
    engine::Ref<engine::GameObject> weaponLockObject;
    /// The selection bracket.
    engine::Ref<engine::GameObject> brackedObject;
    engine::Ref<engine::GameObject> m_WeaponRef;
    engine::Ref<WeaponScript> m_Weapon;
    std::string m_WeaponPk;
    /// Size of one pip.
    engine::Vector2 ammoClipScale;

    void Awake() override;
    void Update() override;
    void WeaponActivated(const std::string& weapPk, engine::GameObject* weapon);
    void SetWeaponActive(bool isActive);
    engine::GameObject* GetWeaponRef() const { return m_WeaponRef.get(); }
    engine::Image* CreateNewAmmoClip(int position, float seperation, engine::Image* template_);

private:
    void BuildPipRow();
};
