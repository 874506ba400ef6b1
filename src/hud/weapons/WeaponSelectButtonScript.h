#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class D_Panel_HUDMainMenu;
class GameSoundScript;
class WeaponScript;

/// A weapon slot's button on the HUD: bound to the slot's weapon, it shows the weapon's name, class and
/// picture, a pip row (or a heat bar), blinks while the weapon reloads or overheats, plays its sounds and
/// shows its selection. Slot -1 binds to the countermeasure weapon.
class WeaponSelectButtonScript : public engine::Behaviour {
public:
    bool m_tutorialWeaponSwitched = false;
    engine::Ref<D_Panel_HUDMainMenu> m_HUD;
    engine::Color offLine{0.5f, 0.5f, 0.5f, 1};
    engine::Color onLine{1, 1, 1, 1};
    engine::Color offLineDarker{0.25f, 0.25f, 0.25f, 1};
    engine::Color onLineDarker{0.5f, 0.5f, 0.5f, 1};
    engine::Color deselectedTextColour{0.7f, 0.7f, 0.7f, 1};
    engine::Color selectedTextColour{1, 1, 1, 1};
    engine::Color ActiveColor{1, 0, 0, 1};
    engine::Color NormalColor{1, 1, 1, 1};
    /// Width of the whole pip row and the gap between pips.
    float ammoSize = 300.0f;
    float ammoGap = 0.5f;
    /// Slot index; -1 marks the countermeasure button.
    int m_WeaponIndex = 0;
    /// The frame, coloured by selection.
    engine::Ref<engine::Image> m_SpriteActiveRef;
    engine::Ref<engine::Image> m_SpriteDeactiveRef;
    engine::Ref<engine::Image> m_SpriteWeapon;
    /// The large weapon label shown while selected.
    engine::Ref<engine::Text> m_SpriteLargeWeapon;
    engine::Ref<engine::Text> weaponName;
    engine::Ref<engine::Text> weaponType;
    engine::Ref<engine::Image> weaponIcon;
    /// The first pip (for a heat weapon the heat bar) and its backdrop; the other pips are copies.
    engine::Ref<engine::Image> m_AmmoSlicedStartRef;
    engine::Ref<engine::Image> m_AmmoSlicedStartBackDropRef;
    std::vector<engine::Ref<engine::Image>> m_AmmoSlicedSpriteList;
    std::vector<engine::Ref<engine::Image>> m_AmmoSlicedSpriteBackDropList;
    /// Pip to hide on the next shot.
    int m_AmmoIndex = 0;
    /// Number of pips; 0 for a weapon without a clip.
    int m_ClipSize = 0;
    engine::Ref<GameSoundScript> m_WeaponChangedSoundRef;
    engine::Ref<GameSoundScript> m_ReadySoundRef;
    engine::Ref<engine::Image> m_OverheatSpriteRef;
    engine::Ref<GameSoundScript> m_OverheatSoundRef;
    bool m_Overheating = false;
    engine::Ref<engine::Image> m_ReloadingSpriteRef;
    /// Shown while the slot may not be used.
    engine::Ref<engine::GameObject> weaponLockObject;
    /// The selection bracket.
    engine::Ref<engine::GameObject> brackedObject;
    engine::Ref<engine::GameObject> m_WeaponRef;
    engine::Ref<WeaponScript> m_Weapon;
    bool m_Reloading = false;
    /// Size of one pip.
    engine::Vector2 ammoClipScale;
    bool firstRun = true;
    bool playingLarge = false;
    bool playingSmall = false;
    bool iconsSetProperly = false;
    bool overHeatStatus = true;
    /// Name of the current weapon's object, shared by all buttons.
    static inline std::string m_SelectedWeaponName;
    std::string m_WeaponPk;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void WeaponActivated(const std::string& weapPk, engine::GameObject* weapon);
    void SetWeaponActive(bool isActive);
    engine::GameObject* GetWeaponRef() const { return m_WeaponRef.get(); }
    void SetWeaponColour(const engine::Color& colorToSet, const engine::Color& darkedColorToSet);
    void ReloadAndOverheadOverride();
    void SetActiveBtnColor(engine::GameObject* gameObject);
    engine::Image* CreateNewAmmoClip(int position, float seperation, engine::Image* template_);

    void OnPlayerSwitchWeapon(engine::GameObject* weapon);
    void OnPlayerCountermeasureActivated(engine::GameObject* weapon);
    void OnPlayerWeaponDeActivated();
    void OnWeaponReady(engine::GameObject* weapon);
    void OnWeaponFired(engine::GameObject* weapon);
    void OnWeaponStartReload(engine::GameObject* weapon);
    void OnWeaponReloaded(engine::GameObject* weapon);
    void OnWeaponOverheat(engine::GameObject* weapon);
    void OnWeaponOverTimeReady(engine::GameObject* weapon);
    engine::Routine SelectWeapon();
    engine::Routine UnSelectWeapon();
    engine::Routine DisplayLargeWeaponImage();
    engine::Routine DisplaySmallWeaponImage();

protected:
    /// The countermeasure bar's differences from the button.
    virtual void SubscribeHub();
    virtual bool ResizesPips() const { return true; }
    virtual engine::Vector3 PipPosition(const engine::Vector3& local, int position, float seperation) const;
    virtual void ShowShotBeingReloaded(int index);

private:
    void BuildPipRow();
    void BindWeaponEvents(bool bind);
    void ShowPips(bool resize);
};
