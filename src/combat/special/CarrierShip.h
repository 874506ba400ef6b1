#pragma once
#include "core/shared/CinematicClipID.h"
#include "core/shared/eVehicleType.h"
#include "engine/Engine.h"

class CinematicController;
class HealthScript;
namespace engine {
class Material;
}

/// The PvP carrier: shielded and still while shield ships power it; when the last one falls the shield drops,
/// the player's aircraft is lowered and the carrier sails for its destination, which loses the match.
class CarrierShip : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> m_DestinationPoint;
    bool m_ReachedDestination = false;
    engine::Ref<engine::GameObject> m_ProfilePicture;
    int m_ShieldShipCount = 0;
    float m_ShipSpeed = 10.0f;
    float m_ShipMaxSpeed = 35.0f;
    float m_ShipMinSpeed = 10.0f;
    float m_Deceleration = 0.03f;
    engine::Ref<engine::GameObject> m_foamSplash;
    engine::Ref<engine::GameObject> m_foamSplashInitial;
    engine::Ref<engine::GameObject> m_ShieldEffect;
    engine::Ref<engine::GameObject> m_ShieldEmittingPoint;
    engine::Ref<engine::GameObject> m_destructionFX;
    engine::Ref<HealthScript> m_Health;
    engine::Vector3 m_SinkDirection;
    float m_shipSinkSpeed = 2.0f;
    bool m_StartSinking = false;
    bool m_StartMoving = false;
    engine::Material* m_ShieldMat = nullptr;
    /// The level's cinematic player: the profile board hides while a cinematic plays.
    engine::Ref<CinematicController> m_CinematicController;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void ShieldFunction(bool activate);
    void EnableSplashVFX(eVehicleType vehicleType);
    void OnTutorialProgression();
    void CinematicStart(cinematic::ClipID clip);
    void CinematicEnded(cinematic::ClipID clip);
    void SinkCarrierShip();
    void OnDied(engine::GameObject* killer, bool suicide);
    engine::Routine ShieldGenerateEffect();
    engine::Routine ShieldDiminishEffect();

private:
    void OnDamageCaused(engine::GameObject* causer);
    engine::Transform* Hull() const;
};
