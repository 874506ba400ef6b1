#pragma once
#include "engine/Engine.h"

class PlayerWeaponControllerScript;
class ProjectileScript;

/// On guided projectiles of the player's weapons: steers the shot toward the vehicle under the camera's view
/// while the weapon that fired it stays current.
class InputGuideProjScript : public engine::Behaviour {
public:
    float MissileAutoLockRange = 5.0f;
    bool m_hardLock = true;  ///< a chosen target is kept for the rest of the flight
    engine::Ref<ProjectileScript> m_Projectile;
    engine::Ref<engine::GameObject> m_Raycaster;
    engine::Ref<engine::Transform> m_MainCamera;
    engine::Ref<PlayerWeaponControllerScript> m_WeaponController;
    engine::Ref<engine::GameObject> m_ChosenTarget;
    int m_TargetMask = 0;
    int m_TraceMask = 0;

    void Awake() override;
    void FixedUpdate() override;
    void OnDisable() override { m_ChosenTarget = nullptr; }

private:
    bool FiredByCurrentWeapon() const;
    void Guide();
};
