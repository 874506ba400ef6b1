#pragma once
#include <string>

#include "engine/Engine.h"

/// The kill statistics of the PvP tutorial mission: allies, enemies and buildings that die, counted through
/// the hub's increment-statistic event.
class PVPLevelControllerTutorial : public engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;

    /// The projectile exists, carries instigator information, and its instigator is the Hovren.
    bool ShotByPlayer(const engine::GameObject* projectile) const;
    /// On the ally layer (15).
    bool IsAlly(const engine::GameObject* gob) const;
    /// On the enemy layer (16).
    bool IsEnemy(const engine::GameObject* gob) const;
    /// On the building layer (26).
    bool IsBuilding(const engine::GameObject* gob) const;
    /// Display name of the firing weapon's group; empty when anything is missing.
    std::string WeaponGroupName(const engine::GameObject* projectile) const;
    /// Display name of the firing weapon's type; empty when anything is missing.
    std::string WeaponName(const engine::GameObject* projectile) const;

    void OnSceneObjectDied(engine::GameObject* gob, engine::GameObject* projectile);

private:
    bool m_subscribed = false;
};
