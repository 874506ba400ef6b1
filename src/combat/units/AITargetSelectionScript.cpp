/*
 * Chooses what an armed unit aims at and tells the unit's other components about it.
 * BuildPotentialTargets gathers candidates by tag and layer every five seconds; UpdateTargeting,
 * by default twice as often, checks the held target and weighs the candidates by distance, sight
 * and, on the TeamHovren layer, camera radius and stealth. Its choice goes through SetTarget or
 * ClearTarget, which keep m_Target, m_HasTarget and the laser in step and send the messages.
 * Death, mission end, disabling and, if so set, firing also end in ClearTarget. Update does no
 * targeting and just adjusts the laser.
 */
#include "combat/units/AITargetSelectionScript.h"

#include <cmath>

#include "combat/hovren/DurevoVtealthFunctionality.h"
#include "combat/hovren/PlayerHovrenControllerScript.h"
#include "combat/units/AIWeaponControllerScript.h"
#include "combat/units/HealthScript.h"
#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/rendering/LineRenderer.h"
#include "missions/MissionManagerScript.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using Detection = TypeInfoScript::DetectionType;

namespace {
// The range check comes first because shifting an int by a negative count or by 32 and more is
// undefined. With mask 12 (bits 2 and 3), layer 3 gives 12 & 8 and passes, while layer 1 gives 12
// & 2 = 0 and fails.
bool InMask(int mask, int layer) {
    return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0;
}

// The controller fills m_Weapon in its own Awake, which may not have run yet when this is called
// from another Awake, so the weapon object itself is the fallback. Null means there is no
// controller or no weapon.
WeaponScript* ControllerWeapon(GameObject* unit) {
    auto* controller = unit->GetComponent<AIWeaponControllerScript>();
    if (!controller) return nullptr;
    if (controller->m_Weapon) return controller->m_Weapon.get();
    return controller->m_WeaponRef ? controller->m_WeaponRef->GetComponent<WeaponScript>() : nullptr;
}
}  // namespace

void AITargetSelectionScript::Awake() {
    m_HovrenRef = GameObject::FindWithTag("Hovren");
    if (m_HovrenRef) {
        m_durevoVtealthScriptRef = m_HovrenRef->GetComponent<DurevoVtealthFunctionality>();
        RefPlayerHovrenControllerScript = m_HovrenRef->GetComponent<PlayerHovrenControllerScript>();
    }
    // Sight rays hit every layer but these trigger and projectile ones, so a shell in flight does
    // not hide a target.
    m_TraceMask =
        ~engine::LayerMask::GetMask({"Trigger", "TriggerProj", "TeamAllyProj", "TeamEnemyProj",
                                     "TeamHovrenProj", "CounterProj", "SAMProj", "SAMProjCountered"});
    m_PotentialTargetList.clear();
    // A single early build, so that with the default delay of 1 second the list is already filled
    // when UpdateTargeting first runs.
    Invoke("BuildPotentialTargets", 0.25f);
    MessageManagerScript::MissionEndEventList.Subscribe(this, &AITargetSelectionScript::OnMissionEnd);
    m_Health = GetComponent<HealthScript>();
    if (m_Health) m_Health->DiedEventList.Subscribe(this, &AITargetSelectionScript::OnDied);
    // m_Weapon is stored just for units that drop their target after a shot; on others it stays
    // empty, and OnDestroy then has nothing to unsubscribe.
    if (m_ClearTargetAfterFire) {
        m_Weapon = ControllerWeapon(gameObject());
        if (m_Weapon) m_Weapon->WeaponFiredEventList.Subscribe(this, &AITargetSelectionScript::OnWeaponFired);
    }
    // The unit's own layer is taken out so that it never picks its own side. With bits 8 and 9 set
    // (768) and the unit on layer 9, 256 remains.
    m_CurrentTargetLayer = m_TargetLayer & ~(1 << gameObject()->layer());
    for (const auto& tag : m_TargetTagList)
        if (tag == "Hovren") {
            if (WeaponScript* weapon = ControllerWeapon(gameObject())) {
                // The percentage is added as a plain amount, not multiplied in: the default 100
                // adds 1.0 to both values. The break below keeps a tag listed twice from adding it
                // again.
                weapon->m_RateOfFire += Percentage_Hovren_Stealth_Effect * 0.01f;
                weapon->m_PrefireTime += Percentage_Hovren_Stealth_Effect * 0.01f;
            }
            break;
        }
}

void AITargetSelectionScript::StartSchedules() {
    InvokeRepeating("BuildPotentialTargets", m_InitialTargetUpdateDelay, 5.0f);
    InvokeRepeating("UpdateTargeting", m_InitialTargetUpdateDelay, m_TargetFindDelay);
}

void AITargetSelectionScript::OnEnable() {
    StartSchedules();
}

void AITargetSelectionScript::OnDisable() {
    ClearTarget();
    CancelInvoke("UpdateTargeting");
}

// The event lists outlive this unit or may do so, hence each subscription made in Awake is undone
// here under the same condition that made it.
void AITargetSelectionScript::OnDestroy() {
    CancelInvoke("UpdateTargeting");
    MessageManagerScript::MissionEndEventList.Unsubscribe(this, &AITargetSelectionScript::OnMissionEnd);
    if (m_Health) m_Health->DiedEventList.Unsubscribe(this, &AITargetSelectionScript::OnDied);
    if (m_Weapon) m_Weapon->WeaponFiredEventList.Unsubscribe(this, &AITargetSelectionScript::OnWeaponFired);
}

void AITargetSelectionScript::OnDied(GameObject* /*killer*/, bool /*suicide*/) {
    ClearTarget();
    CancelInvoke("UpdateTargeting");
}

void AITargetSelectionScript::OnMissionEnd(MissionManagerScript::MissionState /*endState*/) {
    ClearTarget();
}

void AITargetSelectionScript::OnWeaponFired(GameObject* /*weapon*/) {
    if (m_ClearTargetAfterFire) StartCoroutine(ClearAndDelayTarget());
}

// Targeting stays off for the whole pause, since a scheduled UpdateTargeting would pick a target
// again at once. StartSchedules then adds its own first delay: with the defaults, 5 seconds here
// plus 1 there make 6 seconds from the shot to the next choice.
engine::Routine AITargetSelectionScript::ClearAndDelayTarget() {
    CancelInvoke("UpdateTargeting");
    ClearTarget();
    co_await engine::WaitForSeconds(m_RegainTargetDelay);
    StartSchedules();
}

// The mask depends on the unit's own layer, so it must be worked out again on a change, or the
// unit would go on sparing its old side and could target its new one.
void AITargetSelectionScript::OnChangedLayer(int /*oldLayer*/) {
    m_CurrentTargetLayer = m_TargetLayer & ~(1 << gameObject()->layer());
}

// Filters by the full m_TargetLayer, not by m_CurrentTargetLayer, so the list stays usable when
// this unit changes layer; UpdateTargeting applies the narrower mask.
void AITargetSelectionScript::BuildPotentialTargets() {
    m_PotentialTargetList.clear();
    for (const auto& tag : m_TargetTagList)
        for (GameObject* gob : GameObject::FindGameObjectsWithTag(tag))
            if (InMask(m_TargetLayer, gob->layer())) m_PotentialTargetList.emplace_back(gob);
    if (!m_durevoVtealthScriptRef && m_HovrenRef)
        m_durevoVtealthScriptRef = m_HovrenRef->GetComponent<DurevoVtealthFunctionality>();
}

// Casts a ray from this unit over the given distance and asks whether the first thing hit is the
// target's own transform. nothingPasses is the answer when the ray hits nothing: UpdateTargeting
// gives false for the held target and true for candidates.
bool AITargetSelectionScript::SeesDirectly(Transform* target, float distance, int mask,
                                           bool nothingPasses) const {
    const Vector3 from = transform()->position();
    Vector3 dir = target->position() - from;
    // At practically the same position there is no direction to normalize, and nothing can stand
    // between.
    if (dir.sqrMagnitude() < 1e-12f) return true;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(from, dir.normalized(), hit, distance, mask)) return nothingPasses;
    return hit.transform() == target;
}

void AITargetSelectionScript::UpdateTargeting() {
    // Objects on the unit's own layer do not block its view.
    const int losMask = m_TraceMask & ~(1 << gameObject()->layer());
    if (m_Target && !m_Target->gameObject()->activeInHierarchy()) ClearTarget();
    // SetTarget and ClearTarget change the pointer and the flag together, so an empty m_Target
    // with the flag still set means that the target object went away by itself. Clearing here lets
    // listeners hear of the loss.
    if (!m_Target && m_HasTarget) ClearTarget();

    Transform* best = nullptr;
    float bestDistance = 0.0f;
    const Vector3 here = transform()->position();
    // The held target is the first one to beat. If it is 30 away, a valid candidate at 20 replaces
    // it and one at 40 does not; at equal distance the held one stays.
    if (Transform* current = m_Target.get()) {
        const float d = Vector3::Distance(here, current->position());
        bool drop = d > m_Range || d < m_MinRange;
        // A current target behind nothing a ray can hit counts as out of sight.
        if (!drop && m_RequireLOS && !SeesDirectly(current, d, losMask, false)) drop = true;
        if (drop) {
            ClearTarget();
        } else {
            best = current;
            bestDistance = d;
        }
    }
    for (const auto& ref : m_PotentialTargetList) {
        GameObject* candidate = ref.get();
        // The list can be up to five seconds old, so entries may have vanished, been switched off
        // or changed layer since it was built.
        if (!candidate || candidate == gameObject() || !candidate->activeInHierarchy()) continue;
        if (!InMask(m_CurrentTargetLayer, candidate->layer())) continue;
        Transform* t = candidate->transform();
        const float c = Vector3::Distance(here, t->position());
        if (c > m_Range) continue;
        if (m_RequireLOS && !SeesDirectly(t, c, losMask, true)) continue;
        if (candidate->layer() == engine::LayerMask::NameToLayer("TeamHovren") && !WithinCameraConstraint())
            continue;
        if (!best || c < bestDistance || c <= m_MinRange) {
            best = t;
            bestDistance = c;
        }
    }
    // Stealth is tested just when the choice would change, not for a target already held. A Hovren
    // that cannot be detected leaves m_Target as it is at this point.
    if (best && best != m_Target.get()) {
        if (best->gameObject()->layer() == engine::LayerMask::NameToLayer("TeamHovren") &&
            !CanHovrenDetect(best))
            return;
        SetTarget(best);
    }
}

// When one target replaces another directly, listeners get no "OnTargetLost" in between, so their
// "OnTargetAcquired" has to replace all state of the former target. The target travels as an
// engine::Object pointer, which the handlers cast back to a Transform.
void AITargetSelectionScript::SetTarget(Transform* target) {
    m_Target = target;
    m_HasTarget = target != nullptr;
    gameObject()->SendMessage("OnTargetAcquired", static_cast<engine::Object*>(target),
                              engine::SendMessageOptions::DontRequireReceiver);
    ShowLaserBeam();
}

// Sends "OnTargetLost" even if no target was held, for instance on disabling an idle unit, so the
// handlers must bear repeated calls.
void AITargetSelectionScript::ClearTarget() {
    m_Target = {};
    m_HasTarget = false;
    gameObject()->SendMessage("OnTargetLost", {}, engine::SendMessageOptions::DontRequireReceiver);
    HideLaserBeam();
}

// Looks up whatever is still missing on each call, as the anchor or the player may appear later
// than this unit. While one of them is missing, the constraint does not apply and the answer is
// true.
bool AITargetSelectionScript::WithinCameraConstraint() {
    if (!m_HovrenRef) m_HovrenRef = GameObject::FindWithTag("Hovren");
    if (!m_AnchorRef) m_AnchorRef = GameObject::FindWithTag("HovrenAnchor");
    if (m_HovrenRef && !RefPlayerHovrenControllerScript)
        RefPlayerHovrenControllerScript = m_HovrenRef->GetComponent<PlayerHovrenControllerScript>();
    if (!m_HovrenRef || !m_AnchorRef || !RefPlayerHovrenControllerScript) return true;
    const Vector3 here = transform()->position();
    Vector3 anchor = m_AnchorRef->transform()->position();
    // Height is levelled out: a unit at (3, 0, 4) and an anchor at (0, 50, 0) are 5 apart, which
    // must be strictly less than the radius.
    anchor.y = here.y;
    return Vector3::Distance(here, anchor) < RefPlayerHovrenControllerScript->m_CameraConstraintRadius;
}

// One sense that is not countered is enough. With Radar and Visual listed, AntiRadar on and
// AntiVisual off, Radar fails but Visual returns true. Without a controller the three Anti flags
// count as off.
bool AITargetSelectionScript::CanHovrenDetect(Transform* target) {
    if (!RefPlayerHovrenControllerScript && target)
        RefPlayerHovrenControllerScript = target->gameObject()->GetComponent<PlayerHovrenControllerScript>();
    // An empty list is filled for good, so a unit with no setting detects by radar.
    if (m_DetectionList.empty()) m_DetectionList.push_back(Detection::Radar);
    auto* hovren = RefPlayerHovrenControllerScript.get();
    // Being hidden defeats radar and infrared but not the visual check, which depends on
    // AntiVisual alone.
    const bool hidden = m_durevoVtealthScriptRef && !m_durevoVtealthScriptRef->m_canTakeDamage;
    for (Detection kind : m_DetectionList) {
        switch (kind) {
            case Detection::Radar:
                if (!(hovren && hovren->AntiRadar) && !hidden) return true;
                break;
            case Detection::InfraRed:
                if (!(hovren && hovren->AntiInfrared) && !hidden) return true;
                break;
            case Detection::Visual:
                if (!(hovren && hovren->AntiVisual)) return true;
                break;
        }
    }
    return false;
}

void AITargetSelectionScript::ShowLaserBeam() {
    if (!m_LaserLineRenderer || !m_Target) return;
    m_bIsLaserVisible = true;
    m_LaserLineRenderer->SetPosition(0, transform()->position());
    m_LaserLineRenderer->SetPosition(1, m_Target->position());
}

// With a line renderer, both ends are put on one point so that the line has no length; otherwise
// the laser object is scaled to nothing. The visible flag belongs to the line alone, as
// ShowLaserBeam sets it just for that.
void AITargetSelectionScript::HideLaserBeam() {
    if (m_LaserLineRenderer) {
        m_LaserLineRenderer->SetPosition(0, Vector3::zero());
        m_LaserLineRenderer->SetPosition(1, Vector3::zero());
        m_bIsLaserVisible = false;
    } else if (m_Laser) {
        m_Laser->SetLocalScale(Vector3::zero());
    }
}

void AITargetSelectionScript::Update() {
    if (!m_Laser) return;
    if (m_bIsLaserVisible && m_Target && m_LaserLineRenderer) {
        m_Laser->gameObject()->SetActive(true);
        const float t = engine::Time::time();
        const Vector3 dir = (m_Target->position() - transform()->position()).normalized();
        const Vector3 side = Vector3::Cross(dir, Vector3::up());
        // The beam's end sways around the target, sideways once in about 6.3 seconds and
        // vertically once in about 12.6. With m_AimAmplitude.x = 2 and a level beam, it is 2 units
        // to the side when sin(t) is 1. The default amplitude of zero keeps it on the target.
        m_LaserLineRenderer->SetPosition(1, m_Target->position() + side * (std::sin(t) * m_AimAmplitude.x) +
                                                Vector3::up() * (std::cos(t * 0.5f) * m_AimAmplitude.y));
    } else if (!m_bIsLaserVisible && m_Target && m_Target->gameObject()->activeInHierarchy()) {
        // Without a visible line, the laser object serves as the beam, and just for targets marked
        // for designation. Its length follows the distance each frame: 40 units away gives a scale
        // of 20.
        auto* type = m_Target->gameObject()->GetComponent<TypeInfoScript>();
        if (type && type->m_LaserDesignateTarget) {
            m_Laser->SetLocalScale(
                Vector3(0.1f, Vector3::Distance(transform()->position(), m_Target->position()) * 0.5f, 0.1f));
        } else {
            HideLaserBeam();
        }
    }
}

// Scheduling and messages find methods by their string names, so renaming one means changing its
// entry here together with each string that uses it, such as those in StartSchedules.
ENGINE_COMPONENT(AITargetSelectionScript) {
    type.Field("m_MinRange", &AITargetSelectionScript::m_MinRange)
        .Field("m_Range", &AITargetSelectionScript::m_Range)
        .Field("m_RequireLOS", &AITargetSelectionScript::m_RequireLOS)
        .Field("m_Laser", &AITargetSelectionScript::m_Laser)
        .Field("m_LaserLineRenderer", &AITargetSelectionScript::m_LaserLineRenderer)
        .Field("m_AimAmplitude", &AITargetSelectionScript::m_AimAmplitude)
        .Field("m_InitialTargetUpdateDelay", &AITargetSelectionScript::m_InitialTargetUpdateDelay)
        .Field("m_ClearTargetAfterFire", &AITargetSelectionScript::m_ClearTargetAfterFire)
        .Field("m_RegainTargetDelay", &AITargetSelectionScript::m_RegainTargetDelay)
        .Field("m_TargetTagList", &AITargetSelectionScript::m_TargetTagList)
        .Field("m_TargetLayer", &AITargetSelectionScript::m_TargetLayer)
        .Field("m_TargetFindDelay", &AITargetSelectionScript::m_TargetFindDelay)
        .Field("Percentage_Hovren_Stealth_Effect", &AITargetSelectionScript::Percentage_Hovren_Stealth_Effect)
        .Field("m_DetectionList", &AITargetSelectionScript::m_DetectionList)
        .Method("BuildPotentialTargets", &AITargetSelectionScript::BuildPotentialTargets)
        .Method("UpdateTargeting", &AITargetSelectionScript::UpdateTargeting)
        .Method("ClearTarget", &AITargetSelectionScript::ClearTarget)
        .Method("ShowLaserBeam", &AITargetSelectionScript::ShowLaserBeam)
        .Method("HideLaserBeam", &AITargetSelectionScript::HideLaserBeam)
        .Method("OnChangedLayer", &AITargetSelectionScript::OnChangedLayer);
}
