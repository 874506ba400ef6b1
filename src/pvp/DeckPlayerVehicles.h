#pragma once
#include "core/shared/eVehicleType.h"
#include "engine/Engine.h"

class HealthScript;

/// A vehicle parked on the defender's carrier deck: a defending unit of the PvP level that cannot be hurt
/// until the attacker first switches aircraft.
class DeckPlayerVehicles : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnVehicleSwitched(eVehicleType vehicleType);
    void OnDied(engine::GameObject* killer, bool suicide);

private:
    engine::Ref<HealthScript> m_health;
};
