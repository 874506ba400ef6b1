#pragma once
#include "engine/Engine.h"

class WeaponScript;

/// On the countermeasure weapon: fires one reserve flare when the regular flares have run out.
class PlayerReserveFlareScript : public engine::Behaviour {
public:
    engine::Ref<WeaponScript> m_Weapon;
    /// Each reserve flare used (the HUD's reserve-flare icons listen).
    static inline engine::Event<> usedReserveFlare;

    void Start() override;
    void OnDestroy() override;

private:
    void OnPlayerFiredCountermeasures(int currentAmmo);
};
