#pragma once
#include "core/shared/MissionState.h"
#include "core/shared/eVehicleType.h"
#include "engine/Engine.h"

class HealthScript;

/// A bridge of the carrier: invulnerable until the player first switches aircraft, counted as a defending
/// unit.
class CarrierShipBridge : public engine::Behaviour {
public:
    engine::Ref<HealthScript> m_Health;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnVehicleSwitched(eVehicleType vehicleType);
    void OnDied(engine::GameObject* killer, bool suicide);

private:
    void OnDamageCaused(engine::GameObject* causer);
    void OnMissionEnd(MissionState state);
};
