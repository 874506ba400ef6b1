/*
 * Drives a ground unit along its path and hands gas, steering and a steer point to its physics
 * script on each frame. Update chooses between stepping aside, standing still and following the
 * path. SteerToPoint computes the path steering, after which FollowAndAvoid may change the gas
 * because of an obstacle. That obstacle is found separately, by a sweep that OnEnable puts on a
 * timer and OnDisable stops.
 */
#include "combat/units/AITankPhysicsMoveScript.h"

#include <algorithm>
#include <cmath>

#include "combat/units/AIPathFollowScript.h"
#include "combat/units/AISoldierControllerScript.h"
#include "combat/units/IPhysicsScript.h"
#include "combat/units/PathNodeScript.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "hud/placement/SimpleTransformScript.h"

using engine::Mathf;
using engine::Vector3;
using Movement = AITankPhysicsMoveScript::AIMovementOnTargetAcquired;

namespace {
// The components are tested one by one because the physics script is wanted by its IPhysicsScript
// base, not by a concrete type. The first match wins.
IPhysicsScript* FindPhysics(engine::GameObject* gob) {
    for (const auto& c : gob->components())
        if (auto* p = dynamic_cast<IPhysicsScript*>(c.get())) return p;
    return nullptr;
}
}  // namespace

float AITankPhysicsMoveScript::Dt() const {
    return engine::Time::deltaTime();
}

void AITankPhysicsMoveScript::Awake() {
    isSoldier = CompareTag("Soldier");
    if (isSoldier) soldierController = GetComponent<AISoldierControllerScript>();
    m_Collider = GetComponent<engine::Collider>();
    m_IPhysics = FindPhysics(gameObject());
    m_AIPathFollow = GetComponent<AIPathFollowScript>();
    m_AvoidMask = engine::LayerMask::GetMask({"TeamAlly", "TeamEnemy", "Shrap", "TeamBarricade"});
    // This is the radius of the obstacle sweep. Extents are half sizes, so a collider 4 units wide
    // gives 2 times the modifier.
    m_CollisionSizeCheck = m_Collider ? m_Collider->bounds().extents.x * m_CollisionSizeCheckModifier : 5.0f;
    m_transformScript = GetComponent<SimpleTransformScript>();
    // A SimpleTransformScript on the unit overrides the registered m_freezeHeight value.
    if (m_transformScript) m_freezeHeight = m_transformScript->m_freezeHeight;
}

void AITankPhysicsMoveScript::HandOver() {
    // Searches again if Awake found none, so a physics script added later is still picked up.
    if (!m_IPhysics) m_IPhysics = FindPhysics(gameObject());
    if (!m_IPhysics) return;
    m_IPhysics->SetGas(m_Gas);
    m_IPhysics->SetSteering(m_Steering);
    m_IPhysics->SetSteerPos(m_SteerPoint);
}

void AITankPhysicsMoveScript::OnEnable() {
    m_InitialUpdate = true;
    m_Gas = 0.0f;
    m_Steering = 0.0f;
    // The unit's own transform takes the place of a node here, which puts the first steer point
    // ahead of the unit before a path is chosen.
    m_SteerPoint = m_AIPathFollow ? m_AIPathFollow->GetSteeringPoint(transform()) : transform()->position();
    HandOver();
    if (m_AIPathFollow) m_AIPathFollow->OnInitForPathing();
    // Cancelling first keeps repeated enabling from leaving two timers running.
    CancelInvoke("UpdateCollisionAvoidance");
    InvokeRepeating("UpdateCollisionAvoidance", 1.0f, 0.5f);
}

void AITankPhysicsMoveScript::OnDisable() {
    m_Gas = 0.0f;
    m_Steering = 0.0f;
    HandOver();
    CancelInvoke("UpdateCollisionAvoidance");
}

void AITankPhysicsMoveScript::OnTargetAcquired(engine::Object* target) {
    m_Target = dynamic_cast<engine::Transform*>(target);
}

void AITankPhysicsMoveScript::OnTargetLost() {
    m_Target = {};
}

bool AITankPhysicsMoveScript::isIdle() const {
    return !m_Target && m_Gas < 0.01f;
}

void AITankPhysicsMoveScript::UpdateCollisionAvoidance() {
    // Forgets the last obstacle first, so one that has moved away no longer slows the unit.
    m_PotentialCollision = {};
    const Vector3 origin = m_Collider ? m_Collider->bounds().center : transform()->position();
    for (const auto& hit : engine::Physics::SphereCastAll(
             origin, m_CollisionSizeCheck, transform()->forward(), m_CollisionLookAhead, m_AvoidMask)) {
        engine::Transform* t = hit.transform();
        // The sweep starts at the unit's own centre and may report the unit itself.
        if (!t || t == transform()) continue;
        m_PotentialCollision = t;
        // Restarting the timer puts the next check a full second away instead of half a second, so
        // the unit reacts to this obstacle for longer.
        CancelInvoke("UpdateCollisionAvoidance");
        InvokeRepeating("UpdateCollisionAvoidance", 1.0f, 0.5f);
    }
}

void AITankPhysicsMoveScript::SteerToPoint(const Vector3& previous, const Vector3& next) {
    engine::Transform* own = transform();
    const Vector3 here = own->position();
    Vector3 lane = previous - next;
    const Vector3 laneDir = lane.normalized();
    // The unit's position is projected onto the lane, and the aim is set m_PathAheadDist further
    // along. With previous (0, 0, 0), next (0, 0, 10), the unit at (2, 0, 4) and a distance of 3,
    // the projection is (0, 0, -6) and the point (0, 0, 7).
    const Vector3 projection = Vector3::Project(here - next, laneDir);
    Vector3 point = next + projection + (next - previous).normalized() * m_PathAheadDist;
    // Using the unit's own height keeps the aim level, so slopes between nodes do not affect the
    // steering.
    if (m_freezeHeight) point.y = here.y;
    m_SteerPoint = point;

    const Vector3 offset = point - here;
    float s = Vector3::Dot(offset, own->right());
    // A point behind the unit may have a small sideways offset, so the turn is forced to full size
    // on that side. Exactly behind, it goes right.
    if (Vector3::Dot(offset, own->forward()) < 0.0f) s = s < 0.0f ? -1.0f : 1.0f;
    s = Mathf::Clamp(s, -m_MaxSteering, m_MaxSteering);
    // Only a growing turn to the same side is smoothed; easing off or changing sides takes effect
    // at once.
    if (std::fabs(s) > std::fabs(m_Steering) && s * m_Steering > 0.0f)
        s = Mathf::SmoothStep(m_Steering, s, Dt() * 10.0f);
    m_Steering = s;

    if (m_InitialUpdate) {
        // The first steering step after enabling gets full gas at once; later ones ease towards
        // their value.
        m_Gas = 1.0f;
        m_InitialUpdate = false;
    } else {
        // Sharper turns get less gas, down to a quarter: steering of 0.6 aims for 0.4, while 0.9
        // aims for 0.25 instead of 0.1.
        m_Gas = Mathf::Lerp(m_Gas, std::max(0.25f, 1.0f - std::fabs(s)), Dt() * 2.5f);
    }

    Vector3 nextAtHeight = next;
    nextAtHeight.y = here.y;
    // The test uses the point ahead, not the unit, so the switch comes early: on a lane of 10
    // units with a distance of 3, it happens once the unit is about 7 units along.
    if (Vector3::Distance(point, nextAtHeight) < 0.25f ||
        Vector3::Distance(point, previous) > Vector3::Distance(next, previous)) {
        if (m_AIPathFollow) m_AIPathFollow->OnReachedNextPathNode();
        // The reached node is now the previous one, whose m_Wait Update compares with this timer,
        // so the wait starts here.
        m_WaitTimer = 0.0f;
    }
}

void AITankPhysicsMoveScript::FollowAndAvoid() {
    if (!m_PotentialCollision) {
        m_PotentialCollisionTimer = 0.0f;
        // Passed whenever no unit is being followed, to replace a follow speed set earlier.
        if (m_IPhysics) m_IPhysics->SetFollowSpeed(-1.0f);
        return;
    }
    m_PotentialCollisionTimer += Dt();
    engine::GameObject* other = m_PotentialCollision->gameObject();
    IPhysicsScript* otherPhysics = nullptr;
    if (other->CompareTag("Soldier") || other->CompareTag("Vehicle")) {
        // The other unit is asked to clear the lane before this one adapts; GetOutOfTheWay grants
        // this only to soldiers whose path has side room.
        if (auto* mover = other->GetComponent<AITankPhysicsMoveScript>()) mover->GetOutOfTheWay();
        otherPhysics = FindPhysics(other);
        if (!otherPhysics) return;
        // The absolute value treats units going the same way and head-on alike as parallel.
        // Crossing ones fall through to the braking at the end.
        const float cosine = std::fabs(Vector3::Dot(transform()->forward(), m_PotentialCollision->forward()));
        if (cosine > m_MaxStopDot && m_IPhysics) {
            const float d = Vector3::Distance(transform()->position(), m_PotentialCollision->position());
            float a = 1.1f;
            // Equal distances would divide by zero, so the preset 1.1 is used instead.
            if (m_CollisionLookAhead != m_MinFollowDistance) {
                // Runs from 0 at the look-ahead distance to 1 at the minimum distance, and is
                // boosted when closer. With distances 20 and 10, an own maximum of 8 and another
                // unit at 5, a gap of 15 gives 0.5 and speed 6.5; a gap of 8 gives 1.2, raised to
                // 1.8, and speed 2.6.
                a = (d - m_CollisionLookAhead) / (m_MinFollowDistance - m_CollisionLookAhead);
                if (a > 1.0f) a *= 1.5f;
            }
            const float own = m_IPhysics->GetMaxSpeed();
            m_IPhysics->SetFollowSpeed(std::max(0.0f, a * (otherPhysics->GetMaxOrFollowSpeed() - own) + own));
            m_Gas = otherPhysics->GetGas();
            return;
        }
    }
    if (m_IPhysics) m_IPhysics->SetFollowSpeed(-1.0f);
    // The timer grows while the obstacle remains, so the cut gets stronger from frame to frame
    // until the gas reaches zero.
    m_Gas = std::max(0.0f, m_Gas - m_PotentialCollisionTimer);
}

void AITankPhysicsMoveScript::GetOutOfTheWay() {
    if (isSoldier && m_AIPathFollow && m_AIPathFollow->HasPathChoices()) {
        isGettingOutOfWay = true;
        // Leaving the combat state lets the soldier's controller choose the run clip again while
        // it moves aside.
        if (soldierController) soldierController->SetInCombatState(false);
        m_AvoidTimer = m_AvoidTime;
    } else {
        isGettingOutOfWay = false;
        // A negative timer marks that no sidestep is in progress.
        m_AvoidTimer = -0.01f;
    }
}

void AITankPhysicsMoveScript::StepAside() {
    AIPathFollowScript* follow = m_AIPathFollow.get();
    engine::GameObject* prev = follow ? follow->m_PrevPathNode.get() : nullptr;
    if (follow && follow->HasPathChoices() && prev && m_AvoidTimer > 0.0f) {
        // Past the last node the previous one is used for both ends, so the soldier can still move
        // to an edge.
        engine::GameObject* nextNode = follow->m_NextPathNode ? follow->m_NextPathNode.get() : prev;
        const Vector3 left = follow->GetOutsidePathSteeringPointLeft(nextNode->transform());
        const Vector3 right = follow->GetOutsidePathSteeringPointRight(nextNode->transform());
        const Vector3 here = transform()->position();
        // Takes the nearer edge of the lane, and the left one if both are equally far.
        const Vector3 aim = Vector3::Distance(here, left) <= Vector3::Distance(here, right) ? left : right;
        SteerToPoint(follow->GetSteeringPoint(prev->transform()), aim);
        m_AvoidTimer -= Dt();
    } else {
        // Time is up or the path offers no room; Update returns to its normal choices on the next
        // frame.
        isGettingOutOfWay = false;
        m_AvoidTimer = -0.01f;
    }
    FollowAndAvoid();
}

// Gives an idle unit a new side offset after m_IdleWaitTime. A negative timer is ready to start, a
// positive one is counting down, and zero means the countdown is over, so the offset is drawn at
// most once per idle spell. Any interruption makes it negative again.
void AITankPhysicsMoveScript::IdleCheck(bool waiting) {
    if (!waiting && isIdle() && m_AIPathFollow && m_AIPathFollow->HasPathChoices()) {
        if (m_IdleTimer > 0.0f) {
            m_IdleTimer -= Dt();
            if (m_IdleTimer < 0.0f) {
                m_AIPathFollow->GetNewOffsetNormal();
                m_PotentialCollision = {};
                m_IdleTimer = 0.0f;
            }
        } else if (m_IdleTimer < 0.0f) {
            m_IdleTimer = m_IdleWaitTime;
        }
        return;
    }
    m_IdleTimer = -0.1f;
}

void AITankPhysicsMoveScript::Update() {
    m_WaitTimer += Dt();
    AIPathFollowScript* follow = m_AIPathFollow.get();
    bool stop = false;
    if (m_Target) {
        stop = m_MovementOnTargetAcquired == Movement::ForceStop;
        auto* nextNode = follow && follow->m_NextPathNode
                             ? follow->m_NextPathNode->GetComponent<PathNodeScript>()
                             : nullptr;
        // An override on the next node replaces the unit's own setting: ForceStop halts it, and
        // other values except Ignore halt only a soldier in combat state.
        if (nextNode && nextNode->m_AIStopOnTargetOverride != Movement::Ignore) {
            if (nextNode->m_AIStopOnTargetOverride == Movement::ForceStop)
                stop = true;
            else
                stop = isSoldier && soldierController && soldierController->InCombatState();
        }
    }
    engine::GameObject* prev = follow ? follow->m_PrevPathNode.get() : nullptr;
    float wait = 0.0f;
    if (prev)
        if (auto* node = prev->GetComponent<PathNodeScript>()) wait = node->m_Wait;

    // Tested before stopping and waiting, so even a unit that would stand still clears the lane
    // when asked.
    if (isGettingOutOfWay) {
        StepAside();
    } else if (stop || m_WaitTimer < wait) {
        m_Gas = 0.0f;
        m_Steering = 0.0f;
        m_SteerPoint = follow ? follow->GetSteeringPoint(transform()) : transform()->position();
    } else {
        engine::GameObject* next = follow ? follow->m_NextPathNode.get() : nullptr;
        if (prev && next) {
            SteerToPoint(follow->GetSteeringPoint(prev->transform()),
                         follow->GetSteeringPoint(next->transform()));
        } else {
            m_Gas = 0.0f;
            m_Steering = 0.0f;
            m_SteerPoint = follow ? follow->GetSteeringPoint(transform()) : transform()->position();
        }
        // A ForceMove unit keeps its path gas whatever the sweep has found.
        if (m_MovementOnTargetAcquired != Movement::ForceMove) FollowAndAvoid();
    }
    // Comes after all branches, so the physics script gets the gas as changed by FollowAndAvoid
    // and not the raw path value.
    HandOver();
    // A pause set by the node is not idleness and must not start the countdown for a new offset.
    IdleCheck(m_WaitTimer < wait);
}

ENGINE_COMPONENT(AITankPhysicsMoveScript) {
    type.Field("m_MaxSteering", &AITankPhysicsMoveScript::m_MaxSteering)
        .Field("m_PathAheadDist", &AITankPhysicsMoveScript::m_PathAheadDist)
        .Field("m_MaxStopDot", &AITankPhysicsMoveScript::m_MaxStopDot)
        .Field("m_MovementOnTargetAcquired", &AITankPhysicsMoveScript::m_MovementOnTargetAcquired)
        .Field("m_CollisionLookAhead", &AITankPhysicsMoveScript::m_CollisionLookAhead)
        .Field("m_MinFollowDistance", &AITankPhysicsMoveScript::m_MinFollowDistance)
        .Field("m_CollisionSizeCheckModifier", &AITankPhysicsMoveScript::m_CollisionSizeCheckModifier)
        .Field("m_IdleWaitTime", &AITankPhysicsMoveScript::m_IdleWaitTime)
        .Field("m_AvoidTime", &AITankPhysicsMoveScript::m_AvoidTime)
        .Field("m_freezeHeight", &AITankPhysicsMoveScript::m_freezeHeight)
        .Method("OnTargetAcquired", &AITankPhysicsMoveScript::OnTargetAcquired)
        .Method("OnTargetLost", &AITankPhysicsMoveScript::OnTargetLost)
        .Method("GetOutOfTheWay", &AITankPhysicsMoveScript::GetOutOfTheWay)
        .Method("UpdateCollisionAvoidance", &AITankPhysicsMoveScript::UpdateCollisionAvoidance);
}
