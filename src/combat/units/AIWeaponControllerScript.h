#pragma once
#include "engine/Engine.h"

class WeaponScript;
class TypeInfoScript;

/// Turns the unit's chosen target into fire: starts firing at each new target and after every reload, stops
/// when the target is lost, and takes the weapon's damage from the mission's health table.
class AIWeaponControllerScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_WeaponRef;
    engine::Ref<WeaponScript> m_Weapon;
    engine::Ref<engine::Transform> m_WeaponTarget;
    bool m_HasDefaultLayer = false;
    engine::Ref<engine::Component> UIUnitScriptref;
    engine::Ref<TypeInfoScript> mTypeInfoRef;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnTargetAcquired(engine::Object* target);
    void OnTargetLost();
    void OnDeathLoseTarget();
    void StopAIFiring();
    void OnDead();
    void OnChangedLayer(int oldLayer);
    void OnWeaponReady(engine::GameObject* weapon);
    void OnWeaponReloaded(engine::GameObject* weapon);

private:
    void StartFiringUnlessDesignating();
    bool IsCommando() const;
};
