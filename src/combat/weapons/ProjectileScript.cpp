/*
 * Flies a pooled shot from launch to impact and hands its effects back at the end. OnEnable clears
 * the state of the previous flight, and OnFired then sets velocity, layer and target, so it has to
 * run after enabling. FixedUpdate steers, accelerates and tests whether the target has been
 * passed. Contacts, triggers, damage, timeouts and the mission's end all lead to StartDestruction,
 * which spawns the effects and deactivates the object. m_TargetPos is shared by steering and
 * impact: when it is not zero, it replaces the hit position given to StartDestruction.
 */
#include "combat/weapons/ProjectileScript.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioController.h"
#include "combat/hovren/PlayerProjLeadScript.h"
#include "combat/units/DamageCauseScript.h"
#include "combat/units/MockRigidBodyScript.h"
#include "combat/weapons/ExplosionScript.h"
#include "combat/weapons/InstigatorScript.h"
#include "combat/weapons/PoolManagerScript.h"
#include "combat/weapons/TrackedByProjScript.h"
#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/ResourceLocator.h"
#include "core/foundations/SingletonManager.h"
#include "core/foundations/UtilityClass.h"
#include "core/state/GlobalManager.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "missions/MissionManagerScript.h"
#include "missions/MissionVOManager.h"
#include "rendering/IdentifiedDevice.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using MM = MessageManagerScript;

namespace {
// The result may be negative for a name that is no layer; OnFired checks for that before using it.
int Layer(const char* name) {
    return engine::LayerMask::NameToLayer(name);
}

// The layers a contact may also damage around its point: those both on "TeamEnemy" and on "Trigger", which
// is none, so a contact damages only what it touched. Widening it would change every weapon's balance.
int DirectHitMask() {
    return engine::LayerMask::GetMask({"TeamEnemy"}) & engine::LayerMask::GetMask({"Trigger"});
}
}  // namespace

void ProjectileScript::Awake() {
    m_SpawnedRefList.assign(m_SpawnTemplateList.size(), engine::Ref<GameObject>{});
    // One explosion is pooled per template, but ten sub-munitions, because a cluster bomb releases
    // m_SkeetNumber of them in a single step.
    PoolManagerScript::PrefillObjectsIntoPool(m_ExplosionAOETemplate.get(), 1, true);
    if (isClusterBomb) PoolManagerScript::PrefillObjectsIntoPool(m_ClusterBombSkeetTemplate.get(), 10, true);
    for (const auto& info : m_imapctSoundList)
        for (const auto& t : info.m_ImpactTemplateList)
            PoolManagerScript::PrefillObjectsIntoPool(t.get(), 1, true);
    StartCoroutine(PoolResources());
    m_Transform = transform();
    m_RigidBody = GetComponent<engine::Rigidbody>();
    m_TargetTraceMask = DirectHitMask();
}

engine::Ref<GameObject> ProjectileScript::HighDetailTemplate(const engine::Ref<GameObject>& poolTemplate) {
    if (!poolTemplate || !IdentifiedDevice::isHD()) return poolTemplate;
    const std::string path = std::string(ResourceLocator::VFX) + poolTemplate->name() + "_HD";
    // A template without a high-detail resource is normal, so existence is tested before loading,
    // and a failed load also falls back to the given template.
    if (!engine::Resources::Exists(path)) return poolTemplate;
    auto* hd = GeneralUtils::UtilityClass::Load<GameObject>(path);
    return hd ? engine::Ref<GameObject>(hd) : poolTemplate;
}

// Replaces the templates in the lists themselves, so later launches and impacts use the
// high-detail form without asking again. Each replacement comes before the prefill, so that the
// pool is filled with the template that will be requested.
engine::Routine ProjectileScript::PoolResources() {
    for (auto& t : m_SpawnTemplateList) {
        // Sound emitters have no high-detail form.
        if (t && t->name().find("snd") == std::string::npos) t = HighDetailTemplate(t);
        PoolManagerScript::PrefillObjectsIntoPool(t.get(), 1, true);
    }
    for (auto& info : m_impactList)
        for (auto& t : info.m_ImpactTemplateList) {
            t = HighDetailTemplate(t);
            PoolManagerScript::PrefillObjectsIntoPool(t.get(), 1, true);
        }
    auto* gm = SingletonManager<GlobalManager>::Get();
    // Taken by reference, so the replacement lands in the member. Only the ground effect of the
    // current game mode is upgraded and prefilled here.
    auto& ground = (gm && gm->m_IsPVP) ? GroundImpactTemplateForPVP : GroundImpactTemplate;
    ground = HighDetailTemplate(ground);
    PoolManagerScript::PrefillObjectsIntoPool(ground.get(), 1, true);
    co_await engine::WaitForEndOfFrame{};
}

void ProjectileScript::PoolSDHDResources() {
    StartCoroutine(PoolResources());
}

void ProjectileScript::OnEnable() {
    Collided = false;
    DestroyedByAPS = false;
    // A reused shot must not fly to the point of its previous flight.
    m_TargetPos = Vector3::zero();
    m_TargetTraceMask = DirectHitMask();
    m_LastVecToTarget = Vector3::zero();
    m_HomingDelayTimer = 0.0f;
    m_HomingTimer = 0.0f;
    m_ForceDetonateTimer = 0.0f;
    // An m_ExplodeTime of 0 means that the shot has no time limit.
    if (m_ExplodeTime > 0.0f) Invoke("ExplodeTimeout", m_ExplodeTime);
    transform()->Rotate(Vector3(0, 0, engine::Random::Range(0.0f, 360.0f)));
    // The subscription is keyed by this object and 0; OnDisable must pass the same pair, or a
    // pooled shot would still react to the mission's end.
    MM::MissionEndEventList.Subscribe(this, 0, [this](MissionManagerScript::MissionState) { Explode(); });
}

void ProjectileScript::OnDisable() {
    // The flag has to be read before it is cleared, and cleared here because SetTarget(nullptr)
    // returns before it reaches the flag. Otherwise the next flight could raise the end event for
    // a target it never had.
    if (m_TargetWasHovren && !MM::EnemyProjectileEndEvent.empty()) MM::EnemyProjectileEndEvent.Raise();
    m_TargetWasHovren = false;
    SetTarget(nullptr);
    CancelInvoke("ExplodeTimeout");
    MM::MissionEndEventList.Unsubscribe(this, 0);
}

void ProjectileScript::NotifyIncomingFireVoice() {
    using VOEvent = MissionVOManager::VOEvent;
    auto* audio = AudioController::Instance();
    if (!audio) return;
    const std::string& shot = gameObject()->name();
    auto has = [&](const char* part) { return shot.find(part) != std::string::npos; };
    if (has("Proj_SAM_Prefab"))
        StartCoroutine(audio->NotifyVOEventRoutine(VOEvent::IncommingMissile));
    else if (has("Proj_Scud_Prefab"))
        StartCoroutine(audio->NotifyVOEventRoutine(VOEvent::ScudShot));
    else if (has("Proj_aagun_Prefab"))  // also "Proj_aagun_PrefabNeverMiss"
        StartCoroutine(audio->NotifyVOEventRoutine(VOEvent::AAShot));
}

void ProjectileScript::OnFired(WeaponScript* weapon) {
    NotifyIncomingFireVoice();
    // The exact vector (0, -1, 0) in the weapon's target position is a marker for a vertical drop,
    // not a place. It selects the launch direction here and is kept out of m_TargetPos below.
    const bool down = weapon && weapon->m_TargetPos == Vector3(0, -1, 0);
    if (m_RigidBody) {
        m_RigidBody->SetVelocity((down ? Vector3::down() : transform()->forward()) * m_InitialSpeed);
        // A reused body may still carry spin from its last flight.
        m_RigidBody->SetAngularVelocity(Vector3::zero());
    }
    // The speed cap can't lie below the launch speed: with the defaults of 0 and 100 it becomes
    // 100. FixedUpdate then speeds the shot up again whenever it drops below that.
    m_MaxSpeed = std::max(m_MaxSpeed, m_InitialSpeed);
    InstantiateSpawnTemplates();
    if (weapon) {
        // The shot's layer is the weapon's layer name plus "Proj", so a weapon on "TeamEnemy" asks
        // for "TeamEnemyProj". If there is no such layer the shot keeps its own, and
        // OnChangedLayer is sent in either case.
        const int previous = gameObject()->layer();
        const int projLayer =
            Layer((engine::LayerMask::LayerToName(weapon->gameObject()->layer()) + "Proj").c_str());
        if (projLayer >= 0) gameObject()->SetLayer(projLayer);
        gameObject()->SendMessage("OnChangedLayer", previous);
        // The down vector of an air strike's drop only says "straight down": taken as a target point, a
        // bomb that bursts in the air would end at the world's origin.
        if (weapon->m_Target)
            SetTarget(weapon->m_Target.get());
        else if (weapon->m_TargetPos != Vector3::zero() && !down)
            m_TargetPos = weapon->m_TargetPos;
    }
    DestroyedByAPS = false;
    // The event is held back only when the instigator is known to be on TeamHovren; a shot without
    // an instigator is announced too. The transform passed along is null for shots that have no
    // target object.
    if (!m_instigator) m_instigator = GetComponent<InstigatorScript>();
    auto* unit = m_instigator ? m_instigator->GetInstigator() : nullptr;
    if (!(unit && unit->layer() == Layer("TeamHovren")))
        MM::SendProjectileEvent(gameObject()->name(), m_Target ? m_Target->transform() : nullptr);
}

void ProjectileScript::InstantiateSpawnTemplates() {
    // The slots match the template list by index and are filled anew on each launch. OnLifeSpanEnd
    // later walks them to return the effects.
    m_SpawnedRefList.resize(m_SpawnTemplateList.size());
    for (size_t i = 0; i < m_SpawnTemplateList.size(); ++i)
        m_SpawnedRefList[i] = PoolManagerScript::FindAndParentPooledObject(
            transform(), m_SpawnTemplateList[i].get(), transform()->position(), transform()->rotation(), -1);
}

// Drops everything derived from the old target before looking at the new one, so the cached bodies
// and the lead helper always belong to m_Target. Passing null just releases the target. The old
// tracker is told first, as its reference is lost in the next step.
void ProjectileScript::SetTarget(GameObject* target) {
    if (m_Target && m_TargetTrackedByProj) m_TargetTrackedByProj->OnEndTrackedByProj(gameObject());
    m_TargetTrackedByProj = nullptr;
    m_Target = target;
    m_TargetRigidBody = nullptr;
    m_TargetMockRigid = nullptr;
    m_PlayerProjLead = nullptr;
    if (!target) return;
    // Only homing shots that are not silent report themselves to the target's tracker.
    if (m_Homing && !m_SilentHoming) {
        m_TargetTrackedByProj = target->GetComponent<TrackedByProjScript>();
        if (m_TargetTrackedByProj) m_TargetTrackedByProj->OnTrackedByProj(gameObject());
    }
    m_TargetRigidBody = target->GetComponent<engine::Rigidbody>();
    // The mock body is looked up only when there is no real one, so at most one of the two
    // supplies the target's speed in Home.
    if (!m_TargetRigidBody) m_TargetMockRigid = target->GetComponent<MockRigidBodyScript>();
    m_TargetWasHovren = target->CompareTag("Hovren");
    m_PlayerProjLead = target->GetComponent<PlayerProjLeadScript>();
    // The random offset is drawn once per target and not per step, so the aim point does not
    // jitter.
    if (m_PlayerProjLead) m_PlayerProjOffset = m_PlayerProjLead->GetRandomLeadOffset();
}

// Values of 0 or less leave the template's settings alone, except in the cluster branch, which
// writes both damage and radius as given. Countermeasures are never changed, and a weapon of type
// None keeps its explosion but still takes the direct damage.
void ProjectileScript::SetDamageValues(float damage, float aoe, float explosionDmg) {
    if (!isClusterBomb) {
        if (WeaponPK == TypeInfoScript::WeaponType::Countermeasures) return;
        if (m_ExplosionAOETemplate && WeaponPK != TypeInfoScript::WeaponType::None) {
            if (auto* explosion = m_ExplosionAOETemplate->GetComponent<ExplosionScript>()) {
                if (aoe > 0.0f) explosion->m_ExplosionRadius = aoe;
                auto* cause = m_ExplosionAOETemplate->GetComponent<DamageCauseScript>();
                // The explosion's damage is split over its expansion steps: 100 over 4 steps gives
                // 25 each. The lower bound of 1 avoids dividing by zero.
                if (explosionDmg > 0.0f && cause)
                    cause->m_DamageAmount =
                        explosionDmg / static_cast<float>(std::max(1, explosion->m_ExpandSteps));
            }
        }
        if (damage > 0.0f)
            if (auto* cause = GetComponent<DamageCauseScript>()) cause->m_DamageAmount = damage;
    } else if (m_ClusterBombSkeetTemplate) {
        auto* skeet = m_ClusterBombSkeetTemplate->GetComponent<ProjectileScript>();
        // A cluster bomb's damage is shared among its sub-munitions, so 200 over 8 gives 25 each,
        // while the radius goes to the explosion of the sub-munition. The count is checked first
        // because it is the divisor.
        if (auto* cause = m_ClusterBombSkeetTemplate->GetComponent<DamageCauseScript>();
            cause && m_SkeetNumber > 0)
            cause->m_DamageAmount = damage / static_cast<float>(m_SkeetNumber);
        if (skeet && skeet->m_ExplosionAOETemplate)
            if (auto* explosion = skeet->m_ExplosionAOETemplate->GetComponent<ExplosionScript>())
                explosion->m_ExplosionRadius = aoe;
    }
}

// The given groups replace the previous list on both sources of damage, the direct hit and the
// explosion template.
void ProjectileScript::SetIgnoreList(const std::vector<TypeInfoScript::UnitGroup>& groups) {
    if (m_ExplosionAOETemplate)
        if (auto* cause = m_ExplosionAOETemplate->GetComponent<DamageCauseScript>())
            cause->m_AvoidDamageRuntarGroup = groups;
    if (auto* cause = GetComponent<DamageCauseScript>()) cause->m_AvoidDamageRuntarGroup = groups;
}

void ProjectileScript::Update() {
    m_HomingDelayTimer += engine::Time::deltaTime();
    // The homing timer stands still until the delay has run out; Home uses it to bring the turn
    // rate up gradually.
    if (m_HomingDelayTimer > m_HomingDelayTime) m_HomingTimer += engine::Time::deltaTime();
}

void ProjectileScript::FixedUpdate() {
    // PassingTest starts this countdown at 0.01, so the shot ends roughly 0.14 seconds later. The
    // early return keeps steering and acceleration from moving it off the point where it was put.
    if (m_ForceDetonateTimer > 0.0f) {
        m_ForceDetonateTimer += engine::Time::deltaTime();
        if (m_ForceDetonateTimer > 0.15f) StartDestruction(nullptr, transform()->position(), Vector3::up());
        return;
    }
    if (!m_RigidBody) return;
    if (m_Homing) {
        // A zero velocity has no direction to look along, so a resting shot keeps its rotation.
        // With a step of 0.02 seconds the turn covers 0.05 of the remaining angle.
        Home();
    } else if (m_RotationFollowsVelocity && m_RigidBody->velocity() != Vector3::zero()) {
        transform()->SetRotation(Quaternion::Slerp(transform()->rotation(),
                                                   Quaternion::LookRotation(m_RigidBody->velocity()),
                                                   engine::Time::fixedDeltaTime() * 2.5f));
    }
    const float speed = m_RigidBody->velocity().magnitude();
    // m_Accelleration is added per physics step, not per second: at speed 99.5, with a gain of 1
    // and a cap of 100, the result is 100. Below the cap the velocity is also turned to the nose,
    // so the rotation above must come first. At or over the cap the velocity is left to physics.
    if (speed < m_MaxSpeed)
        m_RigidBody->SetVelocity(transform()->forward() * std::min(speed + m_Accelleration, m_MaxSpeed));
    PassingTest();
}

// Turns the nose toward a predicted meeting point and points the velocity along it, keeping the
// speed. With a target object m_TargetPos is refreshed in each step; without one the shot steers
// at the stored point.
void ProjectileScript::Home() {
    const Vector3 own = transform()->position();
    if (m_Target) {
        auto* tt = m_Target->transform();
        m_TargetPos = tt->position();
        const float d = Vector3::Distance(own, m_TargetPos);
        if (d > 250.0f) {
            // Weave while far away, so that a missile does not fly a straight line at its target.
            const float k = std::max(1.0f, (d - 350.0f) / 1000.0f);
            const float a = std::sin(d / 60.0f * k * m_HomingRandomness * 0.2f);
            const float b = std::sin(d / 60.0f * k * m_HomingRandomness * 0.6f + 50.0f);
            // The width of the weave is 0 at 250 and 10 at 430, so it fades out without a jump as
            // the shot closes in.
            const float e = (d - 250.0f) / 18.0f;
            m_TargetPos += tt->forward() * (e * a) + tt->right() * (e * b);
        }
        // A lead helper on the target replaces the point altogether, weave included.
        if (m_PlayerProjLead) m_TargetPos = m_PlayerProjLead->GetTrackPosition(own) + m_PlayerProjOffset;
    }
    Vector3 v = m_TargetPos - own;
    const float speed = m_RigidBody->velocity().magnitude();
    if (m_Target && speed > 0.0f) {
        // Distance divided by the shot's speed is the flight time, and the target's speed times
        // that is the lead. At 200 units, with a shot speed of 100 and a target speed of 20, the
        // aim moves 40 ahead. The speed check above keeps the division valid.
        if (m_TargetMockRigid)
            v += m_TargetMockRigid->GetHeading() * (v.magnitude() * m_TargetMockRigid->m_VelocityMag / speed);
        else if (m_TargetRigidBody)
            v += m_Target->transform()->forward() *
                 (v.magnitude() * m_TargetRigidBody->velocity().magnitude() / speed);
    }
    // Ramps from 0 to 1 over m_HomingStartTime, with a floor on the divisor for a start time of 0.
    // Halfway through, at rate 5 and a step of 0.02 seconds, the turn fraction is 0.5 * 5 * 0.02 =
    // 0.05.
    const float s = std::clamp(m_HomingTimer / std::max(0.001f, m_HomingStartTime), 0.0f, 1.0f);
    if (v != Vector3::zero())
        transform()->SetRotation(Quaternion::Slerp(transform()->rotation(), Quaternion::LookRotation(v),
                                                   s * m_HomingRate * engine::Time::fixedDeltaTime()));
    m_RigidBody->SetVelocity(transform()->forward() * speed);
}

// Detects that the shot has flown past its target by comparing the vector to the aim point with
// that of the step before. When the two point in opposite directions, the point was crossed in
// between: 10 ahead and then 2 behind gives a product of -20.
void ProjectileScript::PassingTest() {
    if (!m_Target && m_TargetPos == Vector3::zero()) return;
    const Vector3 own = transform()->position();
    const Vector3 vel = m_RigidBody->velocity();
    Vector3 p = m_TargetPos;
    if (m_Target) {
        const Vector3 u = vel.normalized();
        // This is the point on the flight line nearest to the target, so a shot that goes by at a
        // distance is noticed as well as one on course.
        p = own + u * Vector3::Dot(m_Target->transform()->position() - own, u);
    }
    const Vector3 w = p - own;
    // A shot under gravity is tested only while falling, so a lobbed one can't end on its way up.
    // The zero check skips the first step, which has no earlier vector.
    if ((!m_RigidBody->useGravity() || vel.y < 0.0f) && m_LastVecToTarget != Vector3::zero() &&
        Vector3::Dot(w, m_LastVecToTarget) < 0.0f) {
        // A shot that never misses counts the pass as a hit on the target and ends at once.
        if (m_NeverMiss) {
            m_TargetPos = p;
            StartDestruction(m_Target.get(), p, w);
            return;
        }
        // Other shots are stopped at the crossed point and wait for the countdown in FixedUpdate.
        // A contact during that wait can still end them with a victim, whereas the countdown
        // passes none.
        m_RigidBody->SetVelocity(Vector3::zero());
        transform()->SetPosition(p);
        m_TargetPos = p;
        m_ForceDetonateTimer = 0.01f;
    }
    m_LastVecToTarget = w;
}

void ProjectileScript::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    auto* go = other->gameObject();
    if (go->CompareTag("AITrigger")) return;
    if (go->CompareTag("APS")) {
        // The mark does not end the flight. It makes StartDestruction skip all damage and effects
        // when something else ends it.
        if (gameObject()->CompareTag("Missile")) DestroyedByAPS = true;
        return;
    }
    if (!gameObject()->activeInHierarchy()) return;
    const Vector3 own = transform()->position();
    const Vector3 dir = m_RigidBody ? m_RigidBody->velocity().normalized() : transform()->forward();
    engine::RaycastHit hit;
    // The ray starts 25 units behind the shot and reaches 25 ahead, since the shot may already be
    // inside the collider when the trigger fires. The point found goes into m_TargetPos, which
    // StartDestruction prefers; zero makes it use the shot's own position.
    m_TargetPos = engine::Physics::Raycast(own - dir * 25.0f, dir, hit, 50.0f, engine::Physics::AllLayers)
                      ? hit.point()
                      : Vector3::zero();
    StartDestruction(go, own, own - go->transform()->position());
}

void ProjectileScript::OnCollisionEnter(const engine::Collision& collision) {
    if (Collided) return;
    // Clearing the aim point lets the contact point below decide where the effects appear.
    m_TargetPos = Vector3::zero();
    GameObject* victim = collision.gameObject();
    Vector3 hit = transform()->position();
    Vector3 normal = Vector3::up();
    if (collision.contactCount() > 0) {
        const auto contact = collision.GetContact(0);
        for (auto* c :
             engine::Physics::OverlapSphere(contact.point(), m_DirectHitRadius, m_TargetTraceMask)) {
            auto* other = c ? c->gameObject() : nullptr;
            // The victim is left out because StartDestruction sends it the damage message itself.
            if (other && other != victim) other->SendMessage("OnTakeDamage", gameObject());
        }
        hit = contact.point();
        normal = contact.normal();
    }
    StartDestruction(victim, hit, normal);
    // Set only afterwards, since StartDestruction damages the victim only while this flag is
    // false. OnEnable resets it for the next flight.
    Collided = true;
}

void ProjectileScript::OnTakeDamage(GameObject*) {
    Explode();
}

// Ends the shot without a victim: no direct damage is sent, but the impacts tagged "Vehicle", the
// explosion and the sub-munitions still appear.
void ProjectileScript::Explode() {
    StartDestruction(nullptr, transform()->position(), Vector3::up());
}

Quaternion ProjectileScript::ImpactFacing(const Vector3& normal, bool forceWorldUp) {
    // Downward or very short normals, up to a length of about 0.32, are replaced by straight up,
    // so effects are not spawned upside down or with an undefined facing.
    const Vector3 facing =
        (normal.y < 0.0f || forceWorldUp || normal.sqrMagnitude() <= 0.1f) ? Vector3::up() : normal;
    return Quaternion::FromToRotation(Vector3::up(), facing);
}

void ProjectileScript::SpawnImpactTemplates(GameObject* spawner,
                                            const std::vector<engine::Ref<GameObject>>& templates,
                                            const Vector3& hit, const Vector3& normal, bool forceWorldUp) {
    for (const auto& t : templates) SpawnSingleTemplate(spawner, t.get(), hit, normal, forceWorldUp, 1.0f);
}

GameObject* ProjectileScript::SpawnSingleTemplate(GameObject* spawner, GameObject* poolTemplate,
                                                  const Vector3& hit, const Vector3& normal,
                                                  bool forceWorldUp, float multiplier) {
    GameObject* object =
        PoolManagerScript::FindPooledObject(poolTemplate, hit, ImpactFacing(normal, forceWorldUp), -1);
    // The pool may yield nothing, so callers have to accept a null result.
    if (!object) return nullptr;
    // Only multipliers above 1 are passed on; 1 leaves the object's own value untouched.
    if (multiplier > 1.0f)
        if (auto* cause = object->GetComponent<DamageCauseScript>()) cause->SetMultiplier(multiplier);
    object->SendMessage("OnSpawnedBy", spawner);
    if (auto* inst = object->GetComponent<InstigatorScript>()) inst->SetInstigator(spawner);
    return object;
}

void ProjectileScript::StartDestruction(GameObject* victim, const Vector3& hitPosition,
                                        const Vector3& normal) {
    // DestroyMissile deactivates the object, so a second contact in the same step stops here and
    // can't spawn the effects twice.
    if (!gameObject()->activeInHierarchy()) return;  // already ended this step
    if (!DestroyedByAPS) {
        Vector3 hit = hitPosition;
        if (m_TargetPos != Vector3::zero()) hit = m_TargetPos;
        const SpecialImpactInfo* impact = nullptr;
        const SpecialImpactInfo* sound = nullptr;
        const std::string tag = victim ? victim->tag() : std::string("Vehicle");
        // The first entry with a matching tag wins, so later duplicates are never used. Impacts
        // and sounds are looked up separately, and either may be missing.
        for (const auto& info : m_impactList)
            if (info.m_HitTag == tag) {
                impact = &info;
                break;
            }
        for (const auto& info : m_imapctSoundList)
            if (info.m_HitTag == tag) {
                sound = &info;
                break;
            }
        if (victim) {
            if (!Collided) victim->SendMessage("OnTakeDamage", gameObject());
            const std::string& name = victim->name();
            // GroundImpactTemplate must be set even for the water effect, which uses the other
            // template. For a hit at y 10 the effect appears at 11.5 on ground or water and at 9.3
            // on TeamEnemy.
            if (GroundImpactTemplate && name != "Heli_MI17_Prefab" && name != "Heli_Ka50_Prefab" &&
                name.find("HeliTrigger") == std::string::npos) {
                const Quaternion facing = Quaternion::FromToRotation(Vector3::up(), normal);
                if (victim->layer() == Layer("Water") && GroundImpactTemplateForPVP)
                    PoolManagerScript::FindPooledObject(GroundImpactTemplateForPVP.get(),
                                                        hit + Vector3(0, 1.5f, 0), facing, -1);
                else if (victim->layer() == Layer("Ground"))
                    PoolManagerScript::FindPooledObject(GroundImpactTemplate.get(), hit + Vector3(0, 1.5f, 0),
                                                        facing, -1);
                else if (victim->layer() == Layer("TeamEnemy"))
                    PoolManagerScript::FindPooledObject(GroundImpactTemplate.get(), hit - Vector3(0, 0.7f, 0),
                                                        facing, -1);
            }
        }
        if (impact)
            SpawnImpactTemplates(gameObject(), impact->m_ImpactTemplateList, hit, normal, m_ImpactWorldUp);
        if (sound)
            SpawnImpactTemplates(gameObject(), sound->m_ImpactTemplateList, hit, normal, m_ImpactWorldUp);
        auto* cause = GetComponent<DamageCauseScript>();
        // The explosion needs a DamageCauseScript on the shot, because its multiplier is handed on
        // to the spawned object.
        if (m_ExplosionAOETemplate && cause)
            SpawnSingleTemplate(gameObject(), m_ExplosionAOETemplate.get(), hit, normal, m_ImpactWorldUp,
                                cause->GetMultiplier());
        if (isClusterBomb)
            for (int i = 0; i < m_SkeetNumber; ++i)
                SpawnSingleTemplate(gameObject(), m_ClusterBombSkeetTemplate.get(), hit, normal,
                                    m_ImpactWorldUp, 1.0f);
    }
    // Runs for intercepted shots too, so they also return their effects and leave play.
    DestroyMissile();
}

void ProjectileScript::OnLifeSpanEnd() {
    for (auto& ref : m_SpawnedRefList)
        if (ref) PoolManagerScript::ReturnToPool(ref.get());
}

// The effects are returned while the shot is still active; the deactivation then triggers
// OnDisable, which releases the target and the subscriptions.
void ProjectileScript::DestroyMissile() {
    OnLifeSpanEnd();
    gameObject()->SetActive(false);
}

// Methods are registered under the same strings that Invoke and SendMessage use, such as
// "ExplodeTimeout" and "OnDetonate", so a renamed method needs both places changed.
ENGINE_COMPONENT(ProjectileScript) {
    type.Field("WeaponPK", &ProjectileScript::WeaponPK)
        .Field("m_InitialSpeed", &ProjectileScript::m_InitialSpeed)
        .Field("m_MaxSpeed", &ProjectileScript::m_MaxSpeed)
        .Field("m_Accelleration", &ProjectileScript::m_Accelleration)
        .Field("m_SpawnTemplateList", &ProjectileScript::m_SpawnTemplateList)
        .Field("m_impactList", &ProjectileScript::m_impactList)
        .Field("m_imapctSoundList", &ProjectileScript::m_imapctSoundList)
        .Field("m_ExplosionAOETemplate", &ProjectileScript::m_ExplosionAOETemplate)
        .Field("GroundImpactTemplate", &ProjectileScript::GroundImpactTemplate)
        .Field("GroundImpactTemplateForPVP", &ProjectileScript::GroundImpactTemplateForPVP)
        .Field("isClusterBomb", &ProjectileScript::isClusterBomb)
        .Field("m_ClusterBombSkeetTemplate", &ProjectileScript::m_ClusterBombSkeetTemplate)
        .Field("m_SkeetNumber", &ProjectileScript::m_SkeetNumber)
        .Field("m_ImpactWorldUp", &ProjectileScript::m_ImpactWorldUp)
        .Field("m_ExplodeTime", &ProjectileScript::m_ExplodeTime)
        .Field("m_RotationFollowsVelocity", &ProjectileScript::m_RotationFollowsVelocity)
        .Field("m_Homing", &ProjectileScript::m_Homing)
        .Field("m_HomingDelayTime", &ProjectileScript::m_HomingDelayTime)
        .Field("m_HomingStartTime", &ProjectileScript::m_HomingStartTime)
        .Field("m_HomingRate", &ProjectileScript::m_HomingRate)
        .Field("m_HomingRandomness", &ProjectileScript::m_HomingRandomness)
        .Field("m_SilentHoming", &ProjectileScript::m_SilentHoming)
        .Field("m_NeverMiss", &ProjectileScript::m_NeverMiss)
        .Field("m_DirectHitRadius", &ProjectileScript::m_DirectHitRadius)
        .Method("OnTakeDamage", &ProjectileScript::OnTakeDamage)
        .Method("OnDetonate", &ProjectileScript::OnDetonate)
        .Method("ExplodeTimeout", &ProjectileScript::ExplodeTimeout)
        .Method("OnLifeSpanEnd", &ProjectileScript::OnLifeSpanEnd)
        .Method("Explode", &ProjectileScript::Explode)
        .Method("PoolSDHDResources", &ProjectileScript::PoolSDHDResources);
}
