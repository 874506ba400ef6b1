#pragma once
#include <vector>

#include "engine/Engine.h"

class WeaponScript;

/// Plays a level run directly from the command line: the Hovren's machine gun holds fire on the nearest
/// enemy vehicle until the mission ends; a vehicle that has not fallen after `m_giveUpAfter` seconds is
/// passed over for `m_setAsideFor` seconds. The aircraft assembly is not part of such a run, so the autopilot
/// makes the Hovren the gun's instigator itself.
class LevelAutopilot : public engine::Behaviour {
public:
    float m_lookEvery = 0.5f;
    /// In a PvP match, the fire stops once the aircraft is down at low altitude: the carrier then sails off.
    bool m_holdFireLow = false;
    float m_giveUpAfter = 8.0f;
    float m_setAsideFor = 30.0f;

    void Update() override;

private:
    WeaponScript* Gun();
    struct SetAside {
        engine::Ref<engine::GameObject> unit;
        float until = 0.0f;
    };
    float m_nextLook = 0.0f;
    float m_targetSince = 0.0f;
    std::vector<SetAside> m_setAside;
    engine::Ref<engine::GameObject> m_target;
    engine::Ref<WeaponScript> m_gun;
};
