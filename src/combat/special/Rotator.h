#pragma once
#include "engine/Engine.h"
#include "engine/animation/AnimationCurve.h"

class SimpleTransformScript;

/// Spins a rotor up or down along an acceleration curve and lifts its aircraft to a flight point once the
/// rotor has reached 30 % of its speed, or sets it down again; the Return key reverses the direction.
class Rotator : public engine::Behaviour {
public:
    /// Full-speed rotation step per physics step, in degrees about each own axis.
    float rotationX = 0.0f;
    float rotationY = 0.0f;
    float rotationZ = 0.0f;
    /// Time scale of the acceleration curve.
    float m_deltaTime = 0.0f;
    float m_maxHeight = 10.0f;
    float m_acceleration = 0.0f;
    engine::Vector3 m_localRotation;
    engine::Vector3 m_groundPos;
    engine::Vector3 m_maxPos;
    engine::AnimationCurve m_accelerationCurve;
    /// 1 spins up and lifts, -1 spins down and lands.
    int m_dir = 1;
    float m_adjustedTime = 0.0f;
    float m_timeElapsed = 0.0f;
    engine::Vector3 m_targetRotation;
    engine::Ref<engine::Transform> m_flyTarget;
    engine::Ref<engine::GameObject> m_aiPathNode;
    /// The lift or landing has ended; only the spinning goes on.
    bool m_disableFlight = false;
    engine::Ref<SimpleTransformScript> m_transformScript;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void Accelerate(int dir);
    void Fly();
    void SetForAscend();
    void SetForDescend();
    void FlightSeqComplete() {}

private:
    engine::Vector3 FullRotation() const { return {rotationX, rotationY, rotationZ}; }
};
