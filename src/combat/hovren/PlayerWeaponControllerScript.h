#pragma once
#include <string>

#include "engine/Engine.h"

class D_Panel_HUDMainMenu;
class PlayerHovrenControllerScript;
class PlayerWeaponStateScript;
class WeaponScript;

/// The Hovren's current weapon: relays fire commands to it, shows its state on the HUD and owns the
/// countermeasure (flare) weapon.
class PlayerWeaponControllerScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_WeaponRef;
    engine::Ref<WeaponScript> m_Weapon;
    engine::Ref<PlayerWeaponStateScript> m_WeaponStateHud;
    engine::Ref<D_Panel_HUDMainMenu> WeaponHUD;
    engine::Ref<engine::GameObject> m_CountermeasuresTemplate;
    engine::Ref<engine::GameObject> m_CountermeasuresRef;
    engine::Ref<WeaponScript> m_CountermeasureWeapon;
    engine::Ref<PlayerHovrenControllerScript> m_HovrenController;
    bool FiringReloadableWeapon = false;  ///< the fire button shows its firing flash

    int m_UserFlares = 0;  ///< backing field of UserFlares (content sets it)
    int UserFlares() const { return m_UserFlares; }
    void SetUserFlares(int flares) { m_UserFlares = flares; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// Makes a weapon current and follows its events.
    void SetWeaponRef(engine::GameObject* weapon);
    engine::GameObject* GetWeaponRef() const { return m_WeaponRef.get(); }
    void OnFireWeapon();
    void OnFireWeaponTarget(engine::GameObject* target);
    void OnFireWeaponPosition(const engine::Vector3& point);
    void OnStopFiringWeapon();
    /// Fires the countermeasure weapon at a missile; `ammo` is the clip's rounds before this flare.
    void OnFireCountermeasures(engine::GameObject* target, int ammo);
    /// Rounds in the countermeasure clip (0 without a countermeasure weapon).
    int CountermeasureRounds() const;

    engine::Routine FiringButtonColorDelay();

private:
    void SetUpCountermeasures();
    void FollowWeapon(WeaponScript* weapon, bool on);
    bool FindHud();
    bool FindWeaponStateHud();
    bool IsCurrent(engine::GameObject* weapon) const;
    void OnNamedEvent(const std::string& name, const std::string& message);
    void OnPlayerSelectWeapon(int index);
    void OnWeaponFired(engine::GameObject* weapon);
    void OnWeaponReady(engine::GameObject* weapon);
    void OnWeaponReloaded(engine::GameObject* weapon);
    void OnWeaponStartReload(engine::GameObject* weapon);
    void OnWeaponWaitToFire(engine::GameObject* weapon);
    void OnWeaponOverheat(engine::GameObject* weapon);
};
