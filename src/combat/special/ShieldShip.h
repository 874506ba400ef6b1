#pragma once
#include "core/shared/MissionState.h"
#include "engine/Engine.h"

class HealthScript;
class CShieldGenPoint;
namespace engine {
class LineRenderer;
}

/// A shield ship: its beam grows to the carrier's emitter and, on arrival, powers the carrier's shield. When
/// it dies its crew dies with it, the shield loses it and it sinks.
class ShieldShip : public engine::Behaviour {
public:
    engine::Ref<HealthScript> m_Health;
    engine::Vector3 m_SinkDirection;
    float m_ShipSpeed = 10.0f;
    engine::Ref<engine::Transform> m_Target;
    engine::Ref<engine::Transform> m_CascadePoint;
    float m_shipSinkSpeed = 2.0f;
    float m_ShipMaxSpeed = 35.0f;
    float m_ShipMinSpeed = 10.0f;
    float m_Deceleration = 0.03f;
    bool m_EnableEmitter = false;
    engine::Ref<engine::GameObject> m_SndSheildEmit;
    engine::Ref<engine::GameObject> m_SndSheildCascade;
    engine::Ref<engine::LineRenderer> m_LaserLineRenderer;
    engine::Ref<CShieldGenPoint> m_CascadePointScript;
    float m_emittingSpeed = 600.0f;
    engine::Vector3 m_targetPos;
    bool m_activateShield = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnTutorialProgression();
    void OnOutOfBounds();
    void OnDied(engine::GameObject* killer, bool suicide);

private:
    engine::Routine EnableEmitter();
    /// A shield ship other than this one is in play with health left.
    bool AnotherShieldShipAfloat() const;
    /// The carrier counted this ship's beam.
    bool m_reportedToCarrier = false;
    void OnDamageCaused(engine::GameObject* causer);
    void OnMissionEnd(MissionState state);
};
