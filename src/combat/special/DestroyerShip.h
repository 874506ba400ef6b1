#pragma once
#include "core/shared/MissionState.h"
#include "engine/Engine.h"

class HealthScript;

/// A destroyer of the PvP base: when it dies its crew dies with it and it sinks.
class DestroyerShip : public engine::Behaviour {
public:
    engine::Ref<HealthScript> m_Health;
    engine::Vector3 m_SinkDirection;
    float m_ShipSpeed = 10.0f;
    float m_shipSinkSpeed = 2.0f;
    float m_ShipMaxSpeed = 35.0f;
    float m_ShipMinSpeed = 10.0f;
    float m_Deceleration = 0.03f;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnDied(engine::GameObject* killer, bool suicide);
    void OnOutOfBounds();

private:
    void OnDamageCaused(engine::GameObject* causer);
    void OnMissionEnd(MissionState state);
};
