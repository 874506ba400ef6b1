#pragma once
#include "engine/Engine.h"

class AIPathFollowScript;
class AISoldierControllerScript;
class IPhysicsScript;
class SimpleTransformScript;
namespace engine {
class Collider;
}

/// The AI ground mover: decides gas, steering and the point to steer at each frame: follows its path with a
/// look-ahead on the lane, waits at nodes, stops for a target, follows or brakes for units ahead and steps
/// aside for units behind.
class AITankPhysicsMoveScript : public engine::Behaviour {
public:
    enum class AIMovementOnTargetAcquired : int { Ignore = 0, ForceStop = 1, ForceMove = 2 };

    float m_Gas = 0.0f;
    float m_Steering = 0.0f;
    engine::Vector3 m_SteerPoint;
    float m_MaxSteering = 0.707f;
    float m_PathAheadDist = 5.0f;
    float m_MaxStopDot = 0.2f;
    AIMovementOnTargetAcquired m_MovementOnTargetAcquired = AIMovementOnTargetAcquired::ForceStop;
    float m_CollisionLookAhead = 15.0f;
    float m_MinFollowDistance = 10.0f;
    float m_CollisionSizeCheck = 5.0f;
    float m_CollisionSizeCheckModifier = 0.8f;
    engine::Ref<engine::Transform> m_PotentialCollision;
    bool isGettingOutOfWay = false;
    float m_PotentialCollisionTimer = 0.0f;
    engine::Ref<AIPathFollowScript> m_AIPathFollow;
    engine::Ref<engine::Transform> m_Target;
    IPhysicsScript* m_IPhysics = nullptr;
    int m_AvoidMask = 0;
    engine::Ref<engine::Collider> m_Collider;
    float m_WaitTimer = 0.0f;
    float m_IdleTimer = 0.0f;
    float m_IdleWaitTime = 1.0f;
    float m_AvoidTimer = 0.0f;
    float m_AvoidTime = 3.0f;
    bool m_InitialUpdate = true;
    bool isSoldier = false;
    engine::Ref<AISoldierControllerScript> soldierController;
    engine::Ref<SimpleTransformScript> m_transformScript;
    bool m_freezeHeight = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnTargetAcquired(engine::Object* target);
    void OnTargetLost();
    void GetOutOfTheWay();
    bool isIdle() const;
    void UpdateCollisionAvoidance();
    void SteerToPoint(const engine::Vector3& previous, const engine::Vector3& next);

private:
    void HandOver();
    void FollowAndAvoid();
    void StepAside();
    void IdleCheck(bool waiting);
    float Dt() const;
};
