/*
 * Declares the behaviour that listens for a ship's death and then sinks it frame by frame.
 */
#pragma once
#include "engine/Engine.h"

class HealthScript;

/// Tilts and lowers a ship once its health reaches zero.
class SinkShip : public engine::Behaviour {
public:
    engine::Ref<HealthScript> m_Health;
    engine::Vector3 m_SinkDirection;
    float m_ShipSpeed = 10.0f;
    float m_shipSinkSpeed = 2.0f;
    float m_ShipMaxSpeed = 35.0f;
    float m_ShipMinSpeed = 10.0f;
    float m_Deceleration = 0.03f;
    // Cleared in Start and set in OnDied; Update returns at once while it is false.
    bool m_isShipSinking = false;

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnDied(engine::GameObject* killer, bool suicide);
};
