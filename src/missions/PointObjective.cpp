/*
 * Counts the units that overlap spheres around named points and completes the objective at a
 * threshold. Init finds the points and subscribes CheckForDone to the check event; each check
 * examines the points, passes the total through a named statistic, reads that back and publishes
 * it. AlliesRescued lasts across checks, so an ally counts once until Reset, while the found list
 * is new in each check. The subscription ends on completion, mission end or Reset.
 */
#include "missions/PointObjective.h"

#include <algorithm>

#include "combat/units/StatManagerScript.h"
#include "core/events/MessageManagerScript.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

using MM = MessageManagerScript;

namespace {
bool Holds(const PointObjective::ObjectList& list, const engine::GameObject* gob) {
    return std::any_of(list.begin(), list.end(), [gob](const auto& r) { return r.get() == gob; });
}
}  // namespace

void PointObjective::ExaminePoint(engine::Transform* point, float defaultRadius, bool allies,
                                  TypeInfoScript::UnitType unitType, bool deactivate, ObjectList& found,
                                  ObjectList& rescued, float& nearest) {
    if (!engine::IsPresent(point)) return;
    auto* sphere = point->gameObject()->GetComponent<engine::SphereCollider>();
    const float radius = sphere ? sphere->radius() : defaultRadius;
    nearest = radius;
    const int layer = static_cast<int>(allies ? MissionManagerScript::LayerType::Ally
                                              : MissionManagerScript::LayerType::Enemy);
    const engine::Vector3 centre = point->position();
    // The layer number becomes a bit mask: layer 3 would give 8. The query narrows the search to
    // one layer, and the side is still checked for each unit below.
    for (auto* collider : engine::Physics::OverlapSphere(centre, radius, 1 << layer)) {
        engine::GameObject* gob = collider ? collider->gameObject() : nullptr;
        if (!gob || !gob->activeSelf()) continue;
        if (allies ? !MissionManagerScript::IsAlly(gob) : !MissionManagerScript::IsEnemy(gob)) continue;
        // One shared bit is enough to match. A unit may have several colliders in the sphere or
        // stand within two points, so both lists are searched before adding.
        if ((unitType & TypeInfoScript::UnitTypeOf(gob)) > 0) {
            if (!Holds(found, gob)) found.emplace_back(gob);
            if (!Holds(rescued, gob)) rescued.emplace_back(gob);
            nearest = std::min(nearest, engine::Vector3::Distance(gob->transform()->position(), centre));
        }
        if (deactivate) gob->SendMessage("OnSuicide");
    }
}

// Names with no object in the level are left out, so m_points can be shorter than m_pointNames.
void PointObjective::FindAndAddPoints() {
    m_points.clear();
    for (const auto& name : m_pointNames)
        if (auto* gob = engine::GameObject::Find(name)) m_points.emplace_back(gob->transform());
}

void PointObjective::Init(MissionManagerScript* missionManager) {
    MissionObjectiveBase::Init(missionManager);
    m_thresholdCount = static_cast<float>(m_threshold);
    FindAndAddPoints();
    MM::CheckForPointsReachedList.Subscribe(this, &PointObjective::CheckForDone);
    PublishCount(m_unitsReachedCount, m_threshold);
}

int PointObjective::CheckForObjectsNearPoints(float defaultRadius, float& nearest, bool sendStatEvents) {
    ObjectList found;
    nearest = defaultRadius;
    for (const auto& point : m_points)
        ExaminePoint(point.get(), defaultRadius, IsAllies, m_unitType, m_deactivateUnitAtPoint, found,
                     AlliesRescued, nearest);
    if (!sendStatEvents) return static_cast<int>(found.size());
    // For allies the statistic is set to the lasting total: checks with 2 and then 1 new allies
    // give 3. For enemies each check adds its own finds to what the statistic holds.
    if (IsAllies) {
        MM::SetStatEvent("AlliesAtPoint", static_cast<float>(AlliesRescued.size()));
        return static_cast<int>(StatManagerScript::GetStat("AlliesAtPoint"));
    }
    MM::IncStatEvent("EnemiesAtPoint", static_cast<float>(found.size()));
    return static_cast<int>(StatManagerScript::GetStat("EnemiesAtPoint"));
}

void PointObjective::CheckForDone(float radius) {
    if (m_isDone) return;
    if (radius == 0.0f) radius = m_pointRadius;
    float nearest = 0.0f;
    CheckForObjectsNearPoints(radius, nearest, true);
    m_unitsReachedCount =
        static_cast<int>(StatManagerScript::GetStat(IsAllies ? "AlliesAtPoint" : "EnemiesAtPoint"));
    PublishCount(m_unitsReachedCount, m_threshold);
    // Several units can arrive in one check, so the count may pass the threshold: 4 of 3 completes
    // as well.
    if (m_unitsReachedCount >= m_threshold) OnObjectiveComplete();
}

void PointObjective::OnObjectiveComplete() {
    m_acquiredCount = static_cast<float>(m_unitsReachedCount);
    MissionObjectiveBase::OnObjectiveComplete();
    MM::CheckForPointsReachedList.Unsubscribe(this, &PointObjective::CheckForDone);
    // A neutral objective completes without ending the mission. Otherwise allies at the point
    // complete it and enemies there fail it.
    if (m_isNeutralObj) return;
    EndMission(IsAllies ? MissionManagerScript::MissionState::Completed
                        : MissionManagerScript::MissionState::Failed_EnemyAtPoint);
}

void PointObjective::OnMissionEnd(MissionManagerScript::MissionState endState) {
    // While a PvP match goes on the subscription stays, so later checks still count.
    if (PvPMatchGoesOn()) return;
    MM::CheckForPointsReachedList.Unsubscribe(this, &PointObjective::CheckForDone);
    MissionObjectiveBase::OnMissionEnd(endState);
}

void PointObjective::Reset() {
    AlliesRescued.clear();
    // Init fills the points again by name.
    m_points.clear();
    m_unitsReachedCount = 0;
    MM::CheckForPointsReachedList.Unsubscribe(this, &PointObjective::CheckForDone);
    MissionObjectiveBase::Reset();
}

ENGINE_COMPONENT(PointObjective) {
    type.Base<MissionObjectiveBase>()
        .Field("m_threshold", &PointObjective::m_threshold)
        .Field("m_pointRadius", &PointObjective::m_pointRadius)
        .Field("IsAllies", &PointObjective::IsAllies)
        .Field("m_deactivateUnitAtPoint", &PointObjective::m_deactivateUnitAtPoint)
        .Field("m_pointNames", &PointObjective::m_pointNames)
        .Field("m_unitType", &PointObjective::m_unitType);
}
