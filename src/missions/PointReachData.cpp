/*
 * Posts one alert the first time an active unit of the chosen side and type overlaps one of the
 * listed points. Init subscribes the search to an event that supplies the fallback radius, and a
 * match ends the subscription, so a further alert needs another Init.
 */
#include "missions/PointReachData.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "missions/AlertPost.h"
#include "missions/MissionManagerScript.h"

using MM = MessageManagerScript;

void PointReachData::Init() {
    MM::CheckForPointsReachedList.Subscribe(this, &PointReachData::PointReachAlgo);
}

void PointReachData::Remove() {
    MM::CheckForPointsReachedList.Unsubscribe(this, &PointReachData::PointReachAlgo);
}

void PointReachData::PointReachAlgo(float radius) {
    const int layer = static_cast<int>(IsAllies ? MissionManagerScript::LayerType::Ally
                                                : MissionManagerScript::LayerType::Enemy);
    for (const auto& point : m_points) {
        if (!point) continue;
        auto* sphere = point->gameObject()->GetComponent<engine::SphereCollider>();
        // The shift turns the layer number into a mask with one bit set: layer 8 becomes 256.
        for (auto* collider : engine::Physics::OverlapSphere(
                 point->position(), sphere ? sphere->radius() : radius, 1 << layer)) {
            engine::GameObject* unit = collider ? collider->gameObject() : nullptr;
            if (!unit || !unit->activeSelf()) continue;
            // The wanted type works as a bit mask, so 6 accepts units of type 2 and of type 4.
            if ((m_unitType & TypeInfoScript::UnitTypeOf(unit)) > 0) {
                PostAlert(m_msgKey, m_priority);
                Remove();
                return;
            }
        }
    }
}
