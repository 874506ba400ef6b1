/*
 * Declares the launcher controller, whose event handlers choose a pose that Update then
 * approaches.
 */
#pragma once
#include "engine/Engine.h"

class WeaponScript;
class GameSoundScript;

/// Raises a missile launcher's rail before it fires and lowers it for reloading.
class AIScudAimControllerScript : public engine::Behaviour {
public:
    engine::Ref<WeaponScript> m_Weapon;
    engine::Ref<engine::Transform> m_WeaponJointRef;
    // Refers to the lowered or the raised pose. Switching it does not move the joint at once;
    // Update closes the gap over the following frames.
    engine::Ref<engine::Transform> m_DesiredWeaponJointRef;
    engine::Ref<engine::Transform> m_WeaponJointRaisedRef;
    engine::Ref<engine::Transform> m_WeaponJointLoweredRef;
    engine::Ref<GameSoundScript> raiseSound;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnPrefire(engine::GameObject* weapon);
    void OnStartReload(engine::GameObject* weapon);
};
