/*
 * Runs a weapon's fire cycle. A trigger call sets the aim, Firing checks whether a shot may start,
 * and FireWeapon launches it and chooses what follows: a delayed call named by string or the
 * reload coroutine. Update moves heat, accuracy, wind-up and gradual reloading along, guided by
 * flags such as m_IsFiring that FireWeapon and OnStopFiring set. The shot is either a single
 * cached object, made in Start and moved for each shot, or one taken from the pool that Awake
 * filled. Event lists announce the phases, and the statistics handlers here listen to two of them.
 */
#include "combat/weapons/WeaponScript.h"

#include <algorithm>
#include <cmath>

#include "audio/GameSoundScript.h"
#include "combat/hovren/HovrenWeaponScript.h"
#include "combat/units/DamageCauseScript.h"
#include "combat/units/MockRigidBodyScript.h"
#include "combat/units/StatManagerScript.h"
#include "combat/weapons/AirStrikeWeapon.h"
#include "combat/weapons/InstigatorScript.h"
#include "combat/weapons/LockedByWeaponScript.h"
#include "combat/weapons/PoolManagerScript.h"
#include "combat/weapons/ProjectileScript.h"
#include "combat/weapons/TrackedByProjScript.h"
#include "combat/weapons/WeaponSoundScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/state/GlobalManager.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "hud/weapons/PlayerWeaponUIScript.h"
#include "missions/TutorialManager.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using MM = MessageManagerScript;
using WG = TypeInfoScript::WeaponGroup;

namespace {
// The delayed calls that belong to the fire cycle. OnDisable cancels them and AnyFiringCallPending
// looks for them, so a new delayed call that leads to a shot belongs here too; otherwise it would
// outlive a disable, and Firing could start a second chain beside it.
const char* const kFiringCalls[] = {"FireWeapon", "WaitToFire", "ContinueBurst", "ContinueFiring"};

int LayerOf(const char* name) {
    return engine::LayerMask::NameToLayer(name);
}

/// Every layer but those of shots and trigger volumes.
int TraceMaskWithout(std::initializer_list<const char*> excluded) {
    // Starts with all bits set and clears one for each name: a layer numbered 9 clears bit 9,
    // value 512.
    int mask = ~0;
    for (const char* name : excluded) {
        const int layer = LayerOf(name);
        // A negative number means the name gave no layer; shifting by it would be undefined, so
        // the name is passed over.
        if (layer >= 0) mask &= ~(1 << layer);
    }
    return mask;
}
}  // namespace

// A percentage: 30 hits from 120 shots give 25. With no shots the result is 0 instead of a
// division by zero.
float WeaponScript::HitRate(float hits, float fired) {
    return fired > 0.0f ? hits * 100.0f / fired : 0.0f;
}

std::string WeaponScript::WeaponGroupName(WG group) {
    switch (group) {
        case WG::None:
            return "None";
        case WG::Any:
            return "Any";
        case WG::Machinegun:
            return "Machinegun";
        case WG::Cannon:
            return "Cannon";
        case WG::Howitzer:
            return "Howitzer";
        case WG::Rocket:
            return "Rocket";
        case WG::Missile:
            return "Missile";
        case WG::Bomb:
            return "Bomb";
        case WG::AMR:
            return "AMR";
        case WG::Countermeasure:
            return "Countermeasure";
    }
    // A value outside the named groups becomes its number, so the statistics keys built from it
    // still differ from one another.
    return std::to_string(static_cast<int>(group));
}

std::string WeaponScript::WeaponTypeName(TypeInfoScript::WeaponType type) {
    using WT = TypeInfoScript::WeaponType;
    // Indexed by the numeric value of WeaponType, so the order must follow the enum and a new type
    // needs its name at the same place.
    static const char* const names[] = {"None",
                                        "Gattling_20mm",
                                        "Chaingun_30mm",
                                        "Rocket_CRV7PG",
                                        "Rocket_Hydra70",
                                        "Missile_AT16",
                                        "Missile_HF114K",
                                        "Bomb_Scalpel",
                                        "Bomb_Paveway",
                                        "Bomb_CBU97",
                                        "Bomb_MK20",
                                        "Rotary_25mm",
                                        "Laser_HEL",
                                        "Rocket_Zuni",
                                        "Bomb_MK77",
                                        "Missile_AGM65",
                                        "Missile_Griffin",
                                        "Bomb_AirStrike",
                                        "Bomb_SOLCannon",
                                        "Gattling_7mm",
                                        "Countermeasures",
                                        "DLCWeapon1",
                                        "DLCWeapon2",
                                        "DLCWeapon3",
                                        "DLCWeapon4",
                                        "DLCWeapon5",
                                        "DLCWeapon6",
                                        "DLCWeapon7",
                                        "DLCWeapon8",
                                        "DLCWeapon9",
                                        "Rocket_CRV_MKII",
                                        "Missile_HF114K_MKII",
                                        "Cannon_Scythe_Minigun",
                                        "Cannon_Longbow",
                                        "Bomb_Scalpel_MKII",
                                        "QM7_Rocket_Hydra70",
                                        "QM7_Minigun_M100",
                                        "Count"};
    const int i = static_cast<int>(type);
    // Count itself is accepted, as the table ends with a name for it; anything beyond is returned
    // as a number.
    if (i >= 0 && i <= static_cast<int>(WT::Count)) return names[i];
    return std::to_string(i);
}

// ---- lifecycle ------------------------------------------------------------------------------------------

void WeaponScript::FindWings() {
    // Looks the wings up by name and replaces the references held so far. FireWeapon copes with a
    // wing that is missing.
    RightWing = GameObject::Find("RightWing");
    LeftWing = GameObject::Find("LeftWing");
}

void WeaponScript::Awake() {
    auto* gm = SingletonManager<GlobalManager>::Get();
    // In PVP each weapon draws its own prefire delay, which replaces the configured m_PrefireTime;
    // elsewhere the configured one stands.
    if (gm && gm->m_IsPVP) m_PrefireTime = engine::Random::Range(m_MinPrefireTime, m_MaxPrefireTime);
    auto* tutorial = SingletonManager<TutorialManager>::Get();
    if (!tutorial) {
        FindWings();
    } else {
        const auto s = tutorial->CurrentState();
        using TS = TutorialManager::TutorialState;
        // In other tutorial states the lookup is left to OnTutorialProgression, which repeats it
        // as the tutorial moves on.
        if (s == TS::S5_REWARDS_5 || s == TS::TUTORIAL_COMPLETED || s == TS::S6_REWARD_6 ||
            s == TS::PVE_ENDS || s == TS::S6_GO_TO_MISSION)
            FindWings();
    }
    // This copy decides the wing and countermeasure cases in FireWeapon and Firing. Without a
    // TypeInfoScript it keeps its initial value.
    if (auto* typeInfo = GetComponent<TypeInfoScript>()) m_weaponGroup = typeInfo->m_WeaponGroup;
    m_Transform = transform();
    m_Instigator = GetComponent<InstigatorScript>();
    if (auto* cam = GameObject::FindWithTag("MainCamera")) m_CameraTransform = cam->transform();
    m_Raycaster = GameObject::Find("Raycaster");
    // Each entry overwrites the one before, so the last in the list wins, and template and cache
    // flag change together. This has to come before the projectile lookup and the pool filling
    // below, which both work from m_FireTemplate.
    for (const auto& entry : m_FireTemplateOverrideList) {
        m_FireTemplate = entry.m_FireTemplateOverride.get();
        m_CacheFired = entry.isCachedFire;
    }
    if (m_FireTemplate) m_FireTemplateProj = m_FireTemplate->GetComponent<ProjectileScript>();
    // A cached weapon reuses one object and needs no pool. Otherwise a count below 1 falls back to
    // the clip size: with a count of 0 and a clip of 8, eight objects are made.
    if (!m_CacheFired)
        PoolManagerScript::PrefillObjectsIntoPool(
            m_FireTemplate.get(), m_NumFireTemplateToPool < 1 ? m_ClipSize : m_NumFireTemplateToPool, true);
    for (auto& muzzle : m_MuzzleInfoList) {
        if (muzzle.m_MuzzleFlashTemplate) {
            // A HUD flash takes the template's own local pose and gets no parent; any other flash
            // becomes a child of its muzzle and follows it.
            if (muzzle.m_IsHUDMuzzleFlash) {
                auto* t = muzzle.m_MuzzleFlashTemplate->transform();
                muzzle.m_MuzzleFlashRef = engine::Instantiate(muzzle.m_MuzzleFlashTemplate.get(),
                                                              t->localPosition(), t->localRotation());
            } else if (muzzle.m_MuzzleRef) {
                auto* m = muzzle.m_MuzzleRef->transform();
                muzzle.m_MuzzleFlashRef =
                    engine::Instantiate(muzzle.m_MuzzleFlashTemplate.get(), m->position(), m->rotation(), m);
            }
        }
        if (muzzle.m_MuzzleAudioTemplate && muzzle.m_MuzzleRef) {
            auto* m = muzzle.m_MuzzleRef->transform();
            muzzle.m_MuzzleAudioRef =
                engine::Instantiate(muzzle.m_MuzzleAudioTemplate.get(), m->position(), m->rotation(), m);
            if (auto* sound = muzzle.m_MuzzleAudioRef
                                  ? muzzle.m_MuzzleAudioRef->GetComponent<WeaponSoundScript>()
                                  : nullptr)
                sound->SetWeaponType(WeaponPK);
        }
    }
    // Used by the camera ray in FireWeapon, so that shots in flight and trigger volumes do not
    // become the aim point.
    m_TraceMask = TraceMaskWithout({"Trigger", "TriggerProj", "TeamAllyProj", "TeamEnemyProj",
                                    "TeamHovrenProj", "CounterProj", "SAMProj", "SAMProjCountered"});
    WeaponFiredEventList.Subscribe(this, &WeaponScript::OnWeaponFired);
    WeaponOverheatEventList.Subscribe(this, &WeaponScript::OnWeaponOverheat);
    MM::ToggleHovrenDeathEventList.Subscribe(this, &WeaponScript::OnToggleHovrenDeath);
    MM::TutorialProgressionEventList.Subscribe(this, &WeaponScript::OnTutorialProgression);
    m_hovrenWeaponScript = GetComponent<HovrenWeaponScript>();
}

void WeaponScript::Start() {
    if (m_CacheFired) {
        if (!m_FireTemplate) return;
        // Created far from the scene, at 10000 on each axis, where it waits until the first shot
        // moves it.
        m_CachedFireRef =
            engine::Instantiate(m_FireTemplate.get(), Vector3(10000, 10000, 10000), Quaternion::identity());
        if (!m_CachedFireRef) return;
        m_CachedFireRef->transform()->SetParent(transform(), true);
        if (gameObject()->layer() == LayerOf("TeamHovren")) SetCachedDamage(m_baseDamage * bonusDamage);
        // The interface is searched for across all components with a dynamic_cast, so an object
        // may carry several ordnance scripts and each one is told.
        for (auto* c : m_CachedFireRef->GetComponents<engine::Component>())
            if (auto* ordnance = dynamic_cast<IOrdinanceScript*>(c)) ordnance->OnFired(this);
        if (auto* inst = m_CachedFireRef->GetComponent<InstigatorScript>()) inst->SetInstigator(gameObject());
    } else if (m_FireTemplateProj) {
        m_FireTemplateProj->SetDamageValues(m_baseDamage, m_aoe, m_explosionDmg);
    }
}

// Starts with a full clip at the first muzzle. Heat, overheating and accuracy are not touched
// here, so they carry over from before a disable.
void WeaponScript::OnEnable() {
    m_WantsToFire = false;
    m_CanFire = true;
    m_CurrentMuzzleIndex = 0;
    m_currentClipAmmo = m_ClipSize;
}

void WeaponScript::OnDisable() {
    for (const char* call : kFiringCalls) CancelInvoke(call);
    // With the coroutine stopped, Reloaded will not run at its end, so the flag is cleared here;
    // left set, it would keep Firing's gate shut.
    if (m_Reloading) {
        StopCoroutine(m_ReloadRoutine);
        m_Reloading = false;
    }
}

void WeaponScript::OnDestroy() {
    // Mirrors the subscriptions in Awake. The MM lists are static and outlive this weapon, so a
    // subscription added there needs its counterpart here.
    WeaponFiredEventList.Unsubscribe(this, &WeaponScript::OnWeaponFired);
    WeaponOverheatEventList.Unsubscribe(this, &WeaponScript::OnWeaponOverheat);
    MM::ToggleHovrenDeathEventList.Unsubscribe(this, &WeaponScript::OnToggleHovrenDeath);
    MM::TutorialProgressionEventList.Unsubscribe(this, &WeaponScript::OnTutorialProgression);
}

void WeaponScript::OnToggleHovrenDeath() {
    // The event carries no state, so each one flips the flag and the events must come in pairs.
    // The flip back to alive gives a full clip and no heat through Reloaded.
    isDead = !isDead;
    if (!isDead) Reloaded();
}

void WeaponScript::OnTutorialProgression() {
    auto* tutorial = SingletonManager<TutorialManager>::Get();
    if (!tutorial) return;
    using TS = TutorialManager::TutorialState;
    switch (tutorial->CurrentState()) {
        case TS::CINE_ATTACK_DESC:
        case TS::CINE_SYSTEM_CHECK:
        case TS::SHIELD_DESC:
        case TS::TAP_ON_MISSILE:
        case TS::MISSILE_EVADED:
        case TS::TAKEDOWN_AIRCRAFTS:
        case TS::S3_GO_TO_MISSION:
        case TS::S4_GO_TO_MISSION:
        case TS::S5_GO_TO_MISSION:
        case TS::S5_REWARDS_5:
        case TS::PVE_ENDS:
        case TS::S6_GO_TO_MISSION:
        case TS::S6_DESTROY_SHIELD_SHIP:
        case TS::S6_DESTROY_CARRIER_SHIP:
        case TS::S6_DESTROY_BRIDGES:
        case TS::TUTORIAL_COMPLETED:
            FindWings();
            break;
        default:
            break;
    }
}

// ---- statistics -----------------------------------------------------------------------------------------

void WeaponScript::OnWeaponFired(GameObject*) {
    auto* typeInfo = GetComponent<TypeInfoScript>();
    if (!typeInfo) return;
    const std::string group = WeaponGroupName(typeInfo->m_WeaponGroup);
    MM::IncStatEvent("Fired" + WeaponTypeName(typeInfo->m_WeaponType), 1.0f);
    MM::IncStatEvent("Fired" + group, 1.0f);
    // Countermeasures count under their own type and group but not in FiredAny, so they do not
    // lower HitRateWithAny: 50 cannon shots and 10 countermeasures make 50.
    if (typeInfo->m_WeaponType != TypeInfoScript::WeaponType::Countermeasures &&
        typeInfo->m_WeaponGroup != WG::Countermeasure)
        MM::IncStatEvent("FiredAny", 1.0f);
    // For the Cannon group, 20 in HitsWithCannon and 80 in FiredCannon set HitRateWithCannon to
    // 25.
    MM::SetStatEvent("HitRateWith" + group, HitRate(StatManagerScript::GetStat("HitsWith" + group),
                                                    StatManagerScript::GetStat("Fired" + group)));
    MM::SetStatEvent("HitRateWithAny", HitRate(StatManagerScript::GetStat("HitsWithAny"),
                                               StatManagerScript::GetStat("FiredAny")));
}

void WeaponScript::OnWeaponOverheat(GameObject*) {
    if (GetComponent<TypeInfoScript>()) MM::IncStatEvent("OverheatedCount", 1.0f);
}

// ---- trigger --------------------------------------------------------------------------------------------

void WeaponScript::OnStartFiring() {
    SetTarget(nullptr);
    m_TargetPos = Vector3::zero();
    m_TargetVec = Vector3::zero();
    StartFiring();
}

// Only the object is stored. FireWeapon reads its position anew for each shot, so later shots
// follow a moving target.
void WeaponScript::OnStartFiringTarget(GameObject* target) {
    SetTarget(target);
    m_TargetPos = Vector3::zero();
    m_TargetVec = Vector3::zero();
    StartFiring();
}

void WeaponScript::OnStartFiringPosition(const Vector3& point) {
    SetTarget(nullptr);
    m_TargetVec = Vector3::zero();
    m_TargetPos = point;
    StartFiring();
}

// Records the wish to fire even when the weapon is not wound up. With a wind-up of 0.5 seconds the
// first call does only that; Update then raises m_WindTimer and calls back here once it has passed
// 0.5.
void WeaponScript::StartFiring() {
    m_WantsToFire = true;
    if (!(m_WindUpTime > 0.0f) || m_WindTimer >= m_WindUpTime) Firing();
}

bool WeaponScript::AnyFiringCallPending() const {
    return std::any_of(std::begin(kFiringCalls), std::end(kFiringCalls),
                       [this](const char* c) { return IsInvoking(c); });
}

// During the prefire delay the pending FireWeapon call shuts the gate in Firing, so pressing again
// does not queue a second shot through it.
void WeaponScript::ScheduleFireWeapon() {
    if (m_PrefireTime > 0.0f)
        Invoke("FireWeapon", m_PrefireTime);
    else
        FireWeapon();
}

// The first branch is the normal gate. A countermeasure that fails it is launched all the same, so
// heat, a reload or an empty clip does not hold it back, but no prefire event is raised for it.
void WeaponScript::Firing() {
    if (m_CanFire && !m_Overheated && !AnyFiringCallPending() && !m_Reloading && !OutOfAmmo()) {
        ScheduleFireWeapon();
        WeaponPrefireEventList.Raise(gameObject());
    } else if (m_weaponGroup == WG::Countermeasure) {
        ScheduleFireWeapon();
    }
}

// WaitToFire is left pending on purpose: it holds the pause between shots, so quick tapping cannot
// beat the rate of fire. ContinueBurst is left as well, so a burst that has begun runs on after
// release.
void WeaponScript::OnStopFiring() {
    CancelInvoke("FireWeapon");
    CancelInvoke("ContinueFiring");
    // Tested before the flag is cleared, so listeners hear of a stop only if the weapon was
    // firing.
    if (m_IsFiring) WeaponStopFiringEventList.Raise(gameObject());
    m_IsFiring = false;
    m_WantsToFire = false;
    // Releasing the trigger re-arms single mode, where FireWeapon clears this flag after each
    // shot.
    m_CanFire = true;
    // Sets the timer to the time it should take to run down: with 0.4, Update needs 0.4 seconds to
    // bring it to zero, however far the wind-up had come.
    if (m_WindTimer > 0.0f) m_WindTimer = m_WindDownTime;
}

// The gate of Firing without its ammunition test; keep the shared conditions in step.
bool WeaponScript::IsReadyToFire() const {
    return m_CanFire && !m_Overheated && !AnyFiringCallPending() && !m_Reloading;
}

// ---- targets --------------------------------------------------------------------------------------------

void WeaponScript::SetTarget(GameObject* target) {
    // The old target's lock has to be released while m_Target still points to it, because
    // SetTargetWeaponLock works on m_Target. Setting the same target again does not drop its lock.
    if (m_Target && m_Target.get() != target) SetTargetWeaponLock(false);
    m_Target = target;
    if (target) {
        // Kept for the lead calculation in FireWeapon, which then needs no component lookup for
        // each shot.
        m_TargetRigidbody = target->GetComponent<engine::Rigidbody>();
        m_TargetMockRigidbody = target->GetComponent<MockRigidBodyScript>();
        SetTargetWeaponLock(true);
    } else {
        m_TargetRigidbody = nullptr;
        m_TargetMockRigidbody = nullptr;
    }
}

void WeaponScript::SetTargetWeaponLock(bool locked) {
    // Only a homing projectile that is not silent marks its target; for other weapons this does
    // nothing.
    if (!m_FireTemplateProj || !m_FireTemplateProj->m_Homing || m_FireTemplateProj->m_SilentHoming ||
        !m_Target)
        return;
    if (auto* marker = m_Target->GetComponent<LockedByWeaponScript>()) marker->SetLocked(locked);
}

void WeaponScript::OnDeathLoseTarget() {
    if (m_Target) SetTargetWeaponLock(false);
}

// Sweeps a sphere of radius 5 from the raycaster towards m_TargetPos, up to 2500 units, over the
// TeamEnemy layer. The winner is the vehicle hit closest to its own position, not the one nearest
// to the raycaster: of hits 3 and 1.2 units from their vehicles' positions, the second is taken.
// Success moves m_TargetPos to the hit point; with no hit it stays as it was and null is returned.
GameObject* WeaponScript::FindTargetToTrack() {
    if (!m_Raycaster) return nullptr;
    const Vector3 origin = m_Raycaster->transform()->position();
    const Vector3 dir = (m_TargetPos - origin).normalized();
    GameObject* best = nullptr;
    float bestDistance = 0.0f;
    Vector3 bestPoint;
    // Only untracked vehicles are candidates: the cast drops the rest before testing their shapes.
    const auto candidate = [](const engine::Collider& c) {
        const GameObject* go = c.gameObject();
        if (!go || !go->CompareTag("Vehicle")) return false;
        const auto* tracked = go->GetComponent<TrackedByProjScript>();
        return !tracked || !tracked->m_TrackingProj;
    };
    for (const auto& hit :
         engine::Physics::SphereCastAll(origin, 5.0f, dir, 2500.0f, 1 << LayerOf("TeamEnemy"),
                                        engine::QueryTriggerInteraction::UseGlobal, candidate)) {
        auto* go = hit.collider()->gameObject();
        const float d = Vector3::Distance(go->transform()->position(), hit.point());
        if (!best || d < bestDistance) {
            best = go;
            bestDistance = d;
            bestPoint = hit.point();
        }
    }
    if (best) m_TargetPos = bestPoint;
    return best;
}

// ---- continuation ---------------------------------------------------------------------------------------

void WeaponScript::Reloaded() {
    // Reached when the reload coroutine ends and when the Hovren comes back to life. Heat falls to
    // zero, but m_Overheated is left to Update, which clears it and announces that the weapon is
    // ready.
    m_Reloading = false;
    m_BurstCount = 0;
    m_CurrentAmmoReloadPercent = 1.0f;
    m_currentClipAmmo = m_ClipSize;
    m_CurrentHeatValue = 0.0f;
    WeaponReloadedEventList.Raise(gameObject());
}

void WeaponScript::ContinueBurst() {
    // Keeps m_BurstCount, so the shot counts towards the running burst; ContinueFiring resets it
    // and so begins a new one.
    FireWeapon();
}

void WeaponScript::ContinueFiring() {
    m_BurstCount = 0;
    FireWeapon();
}

// Fires nothing. While this call is pending it is the pause between shots, since
// AnyFiringCallPending keeps the gate shut; when it runs, the pause is over and the weapon reports
// ready.
void WeaponScript::WaitToFire() {
    m_BurstCount = 0;
    WeaponReadyEventList.Raise(gameObject());
}

engine::Routine WeaponScript::ReloadWeaponDelay(float delay) {
    m_CurrentAmmoReloadPercent = 0.0f;
    float elapsed = 0.0f;
    // Advances once a frame. The last step can overshoot, as 2.01 of 2 seconds gives 1.005, so the
    // progress is set to exactly 1 afterwards. A delay of zero skips the loop and with it the
    // division.
    while (elapsed < delay) {
        elapsed += engine::Time::deltaTime();
        m_CurrentAmmoReloadPercent = elapsed / delay;
        co_await engine::NextFrame{};
    }
    m_CurrentAmmoReloadPercent = 1.0f;
    Reloaded();
}

void WeaponScript::Update() {
    const float dt = engine::Time::deltaTime();
    const float scale = engine::Time::timeScale();
    if (m_IsFiring) {
        // The value grows while firing, and FireWeapon adds it to the spread, so a larger number
        // means wider scatter. After release it shrinks at twice the rate. std::clamp requires
        // that m_MinAccuracy is not above m_MaxAccuracy.
        m_CurrentAccuracy =
            std::clamp(m_CurrentAccuracy + m_AccuracyFalloffRate * dt, m_MinAccuracy, m_MaxAccuracy);
        if (m_OverheatTime > 0.0f) {
            // The displayed share covers 70 percent of the remaining distance each frame: from 0.2
            // towards 0.6 it goes to 0.48. At full heat it jumps straight to the value. A weapon
            // that cannot overheat heads for -1, the value the cooling branch sets at once.
            const float f = m_CurrentHeatValue / m_OverheatTime;
            m_CurrentOverHeatPercent =
                f < 1.0f ? m_CurrentOverHeatPercent + (f - m_CurrentOverHeatPercent) * 0.7f : f;
        } else {
            m_CurrentOverHeatPercent += (-1.0f - m_CurrentOverHeatPercent) * 0.7f;
        }
        if (!m_Overheated && m_OverheatTime > 0.0f && m_CurrentHeatValue >= m_OverheatTime) {
            m_Overheated = true;
            m_CurrentHeatValue = m_OverheatTime;
            // Called while m_IsFiring is still true, so that the stop event goes out before the
            // overheat event.
            OnStopFiring();
            // OnStopFiring leaves this call pending. Here it must go, or it would announce a ready
            // weapon while m_Overheated is still set; the end of the cooling does that instead.
            CancelInvoke("WaitToFire");
            WeaponOverheatEventList.Raise(gameObject());
        }
        m_CurrentReleaseCooldownDelay = 0.0f;
    } else if (m_CurrentReleaseCooldownDelay < m_ReleaseCooldownDelay) {
        // Neither heat nor accuracy recovers until this pause after the last firing has run out. A
        // delay of 0 goes straight to the cooling branch.
        m_CurrentReleaseCooldownDelay += dt;
    } else {
        m_CurrentAccuracy =
            std::clamp(m_CurrentAccuracy - 2.0f * m_AccuracyFalloffRate * dt, m_MinAccuracy, m_MaxAccuracy);
        // Full heat drains in m_CooldownTime seconds whatever its size: an m_OverheatTime of 6 and
        // a cooldown of 3 lose 2 units a second. Without a cooldown time the heat vanishes at
        // once.
        if (m_OverheatTime > 0.0f && m_CooldownTime > 0.0f)
            m_CurrentHeatValue =
                std::max(m_CurrentHeatValue - dt * scale * m_OverheatTime / m_CooldownTime, 0.0f);
        else if (m_OverheatTime > 0.0f)
            m_CurrentHeatValue = 0.0f;
        m_CurrentOverHeatPercent = m_OverheatTime > 0.0f ? m_CurrentHeatValue / m_OverheatTime : -1.0f;
        // An overheated weapon has to cool right down to zero, not just below the limit, before it
        // may fire again.
        if (m_Overheated && m_CurrentHeatValue <= 0.0f) {
            m_Overheated = false;
            WeaponReadyEventList.Raise(gameObject());
        }
    }
    if (m_ReloadOverTime && m_ClipSize >= 1 && m_currentClipAmmo < m_ClipSize) {
        // The whole reload time is shared out among the rounds: 8 seconds for a clip of 4 give one
        // round every 2 seconds, even while firing. The percentage here is the progress of the
        // next round, not of the clip.
        const float perShot = m_ReloadTime / static_cast<float>(m_ClipSize);
        m_ReloadOverTimeTimer += dt;
        m_CurrentAmmoReloadPercent = m_ReloadOverTimeTimer / perShot;
        if (m_ReloadOverTimeTimer > perShot) {
            m_ReloadOverTimeTimer = 0.0f;
            m_CurrentAmmoReloadPercent = 0.0f;
            ++m_currentClipAmmo;
            WeaponReloadOverTimeReadyList.Raise(gameObject());
        }
    }
    if (!m_IsFiring) {
        if (m_WantsToFire && !m_Overheated && m_WindUpTime > 0.0f) {
            m_WindTimer += dt * scale;
            // Called again in each frame that the trigger is held past the wind-up without firing;
            // the gate in Firing turns away the calls that come too early.
            if (m_WindTimer > m_WindUpTime) StartFiring();
        } else {
            m_WindTimer = std::max(m_WindTimer - dt * scale, 0.0f);
        }
    }
}

// ---- damage set-up and mods -----------------------------------------------------------------------------

void WeaponScript::SetCachedDamage(float damage) {
    if (!m_CachedFireRef) return;
    if (auto* cause = m_CachedFireRef->GetComponent<DamageCauseScript>()) cause->m_DamageAmount = damage;
}

void WeaponScript::FireNormal() {
    if (!m_CachedFireRef) {
        if (m_FireTemplateProj) m_FireTemplateProj->SetDamageValues(m_baseDamage, m_aoe, m_explosionDmg);
    } else if (gameObject()->layer() == LayerOf("TeamHovren")) {
        SetCachedDamage(m_baseDamage * bonusDamage);
    }
}

void WeaponScript::FireCritical() {
    if (!m_CachedFireRef) {
        // The explosion gets half of the critical damage, so 80 sets 40, while the area stays as
        // configured.
        if (m_FireTemplateProj)
            m_FireTemplateProj->SetDamageValues(m_criticalDamage, m_aoe, m_criticalDamage * 0.5f);
    } else if (gameObject()->layer() == LayerOf("TeamHovren")) {
        SetCachedDamage(m_criticalDamage * bonusDamage);
    }
}

// The percentage applies to the current value, so repeated calls compound: 4 seconds with -25
// become 3, then 2.25. A shorter time means faster cooling.
void WeaponScript::CoolingMod(float p) {
    m_CooldownTime += m_CooldownTime * p / 100.0f;
}
void WeaponScript::RateOfFireMod(float p) {
    m_RateOfFire += m_RateOfFire * p / 100.0f;
}
void WeaponScript::SetDamageBonus(float b) {
    bonusDamage = b;
}

void WeaponScript::GuidedWareheadMod(float) {
    if (auto* reticle = GetComponent<PlayerWeaponUIScript>()) reticle->ChangeReticleForGuidedwarhead();
    // The argument is ignored and each call flips the mode. Auto-aim and the muzzle override go
    // together, while the camera trace takes the opposite value, so an aim point from the camera
    // does not compete with the guided target.
    const bool old = m_AutoAimToTarget;
    m_AutoAimToTarget = !old;
    OverrideMuzzleShootingPosition = m_AutoAimToTarget;
    m_TraceCameraForTargetPos = old;
    if (auto* profile = m_hovrenWeaponScript.get()) {
        profile->m_FireOnHold = m_AutoAimToTarget;
        profile->m_ContinueFiringOnDrag = m_AutoAimToTarget;
        profile->m_SalvoOnRelease = m_AutoAimToTarget;
    }
}

void WeaponScript::AssignDamageUnitGroupToProj() {
    // Works only on the cached object, so it has no effect before Start has created it. An empty
    // group leaves the object's setting alone.
    if (m_damageRuntarGroup.empty() || !m_CachedFireRef) return;
    if (auto* cause = m_CachedFireRef->GetComponent<DamageCauseScript>())
        cause->m_AvoidDamageRuntarGroup = m_damageRuntarGroup;
}

// ---- one shot -------------------------------------------------------------------------------------------

void WeaponScript::FireWeapon() {
    // 1. Launch point: rockets and missiles alternate wings, the right one first.
    Vector3 launch = transform()->position();
    Quaternion rotation = transform()->rotation();
    if (m_weaponGroup == WG::Rocket || m_weaponGroup == WG::Missile) {
        GameObject* wing = isLeftWingShooting ? RightWing.get() : LeftWing.get();
        isLeftWingShooting = !isLeftWingShooting;
        // This position lasts only if OverrideMuzzleShootingPosition is set or there is no muzzle;
        // otherwise the aiming step replaces it with the muzzle's.
        if (wing) launch = wing->transform()->position();
    }
    // 2. The missile model of the previous rail shows again, the current one's leaves.
    const int count = static_cast<int>(m_MuzzleInfoList.size());
    if (count > 0) {
        // Adding count keeps the remainder from going negative: at index 0 of 4 the previous entry
        // is (0 - 1 + 4) % 4 = 3.
        const int prev = (m_CurrentMuzzleIndex - 1 + count) % count;
        if (m_MuzzleInfoList[prev].m_MissileRef) m_MuzzleInfoList[prev].m_MissileRef->SetActive(true);
        if (m_CurrentMuzzleIndex >= 0 && m_CurrentMuzzleIndex < count &&
            m_MuzzleInfoList[m_CurrentMuzzleIndex].m_MissileRef)
            m_MuzzleInfoList[m_CurrentMuzzleIndex].m_MissileRef->SetActive(false);
    }
    // 3. Aim.
    const bool haveMuzzle = m_CurrentMuzzleIndex >= 0 && m_CurrentMuzzleIndex < count;
    if (haveMuzzle) {
        auto& muzzle = m_MuzzleInfoList[m_CurrentMuzzleIndex];
        // An entry without a muzzle object is fired from the weapon's own transform.
        engine::Transform* mt = muzzle.m_MuzzleRef ? muzzle.m_MuzzleRef->transform() : transform();
        if (!OverrideMuzzleShootingPosition) launch = mt->position();
        m_LastLaunchPos = launch;
        rotation = mt->rotation();
        Vector3 cameraAim = Vector3::zero();
        if (m_TraceCameraForTargetPos && m_Raycaster) {
            engine::RaycastHit hit;
            auto* rt = m_Raycaster->transform();
            if (engine::Physics::Raycast(rt->position(), rt->forward(), hit, 2500.0f, m_TraceMask))
                cameraAim = hit.point();
            // A ray that hits nothing leaves zero here, which the next line reads as no aim point.
            m_TargetPos = cameraAim;
        }
        if (m_TargetPos != Vector3::zero()) m_TargetVec = (m_TargetPos - launch).normalized();
        // Searches only when no target is set. The result is assigned directly, not through
        // SetTarget, so no lock mark is placed on it.
        if (m_FindTargetToTrack && !m_Target) m_Target = FindTargetToTrack();
        bool aligned = true;
        if (m_Target) {
            m_TargetPos = m_Target->transform()->position();
            m_TargetVec = m_TargetPos - launch;
            if (m_FireTemplateProj && m_FireTemplateProj->m_InitialSpeed > 0.0f) {
                // Flight time to the target, scaled: 300 units at speed 150 take 2 seconds, so
                // with a multiplier of 1 a target moving at 10 is led by 20 units. The vector
                // keeps its full length for this. A rigid body is taken to move along its forward
                // direction.
                const float lead =
                    m_TargetVec.magnitude() / m_FireTemplateProj->m_InitialSpeed * m_LeadTargetMult;
                // Soldiers and other units moved without physics report their motion through the mock.
                if (m_TargetMockRigidbody)
                    m_TargetVec +=
                        m_TargetMockRigidbody->GetHeading() * (lead * m_TargetMockRigidbody->m_VelocityMag);
                else if (m_TargetRigidbody)
                    m_TargetVec +=
                        m_Target->transform()->forward() * (lead * m_TargetRigidbody->velocity().magnitude());
            }
            // Without auto-aim the rotation stays that of the muzzle, and the direction with the
            // lead in it does not steer the shot.
            if (m_AutoAimToTarget && m_TargetVec != Vector3::zero())
                rotation = Quaternion::LookRotation(m_TargetVec);
            // A limit of -1 or less switches the check off. Heights are left out of the
            // comparison: for a level muzzle, 0.5 accepts targets up to 60 degrees to either side.
            if (m_RequiredTargetDot > -1.0f) {
                Vector3 d = m_TargetPos - launch;
                d.y = 0.0f;
                d = d.normalized();
                Vector3 f = mt->forward();
                f.y = 0.0f;
                if (Vector3::Dot(f, d) < m_RequiredTargetDot) aligned = false;
            }
        } else if (!m_ForceMuzzleAiming && m_TargetVec != Vector3::zero()) {
            rotation = Quaternion::LookRotation(m_TargetVec);
        } else {
            rotation = mt->rotation();
        }
        // Pulls the aim 60 percent of the way back to the muzzle: auto-aim that points 30 degrees
        // off ends up 12 degrees off.
        if (m_ForceMuzzleAiming) rotation = Quaternion::Slerp(rotation, mt->rotation(), 0.6f);
        // The sum is the share of the way towards a random rotation: 0.02 towards one 90 degrees
        // away turns the shot by 1.8 degrees.
        if (m_RandomSpread > 0.0f || m_CurrentAccuracy > 0.0f)
            rotation =
                Quaternion::Slerp(rotation, engine::Random::rotation(), m_RandomSpread + m_CurrentAccuracy);
        // The distance must be measured before m_TargetPos is replaced. Direction and point are
        // then rebuilt from the final rotation, so after the spread they agree with where the shot
        // is heading.
        const float reach = (m_TargetPos - launch).magnitude();
        m_TargetVec = rotation * Vector3::forward();
        m_TargetPos = launch + m_TargetVec * reach;
        // Starts the shot 200 units above the camera's aim point and turns it 90 degrees about the
        // x axis. cameraAim is filled only when m_TraceCameraForTargetPos is set and a raycaster
        // exists.
        if (useCameraRayCastForPosition) {
            launch = cameraAim + Vector3(0, 200, 0);
            rotation = Quaternion::AngleAxis(90.0f, Vector3::right());
        }
        if (!aligned) {
            // Tries again in a second without spending ammunition. The pending call keeps the gate
            // in Firing shut meanwhile, and OnStopFiring cancels it.
            Invoke("FireWeapon", 1.0f);
            return;
        }
    }
    // 4. The shot object.
    if (m_CachedFireRef) {
        m_CachedFireRef->transform()->SetPosition(launch);
        m_CachedFireRef->transform()->SetRotation(rotation);
        SetCachedDamage(m_baseDamage);
        m_CachedFireRef->SendMessage("OnFired", gameObject());
    } else if (m_FireTemplate) {
        GameObject* shot = PoolManagerScript::FindPooledObject(m_FireTemplate.get(), launch, rotation, -1);
        // An empty result skips only the set-up of the object; the effects, ammunition and events
        // below still follow.
        if (shot) {
            if (auto* cause = shot->GetComponent<DamageCauseScript>()) {
                // A base damage of zero keeps the amount the object already carries. Damage is set
                // before OnFired, so the ordnance scripts find it in place.
                if (m_baseDamage > 0.0f) cause->m_DamageAmount = m_baseDamage;
                if (gameObject()->layer() == LayerOf("TeamHovren")) cause->SetMultiplier(bonusDamage);
            }
            for (auto* c : shot->GetComponents<engine::Component>())
                if (auto* ordnance = dynamic_cast<IOrdinanceScript*>(c)) ordnance->OnFired(this);
            if (auto* strike = shot->GetComponent<AirStrikeWeapon>()) {
                // A strike is laid out level: its rotation is reset and its direction loses the
                // height difference, pointing to the target or, without one, along the weapon's
                // forward axis.
                shot->transform()->SetRotation(Quaternion::identity());
                Vector3 dir = m_Target ? m_Target->transform()->position() - transform()->position()
                                       : transform()->forward();
                dir.y = 0.0f;
                strike->SetStartPositions(transform()->position(), dir, this);
            }
            if (auto* inst = shot->GetComponent<InstigatorScript>()) inst->SetInstigator(gameObject());
        }
    }
    // 5. Muzzle effects.
    if (haveMuzzle) {
        auto& muzzle = m_MuzzleInfoList[m_CurrentMuzzleIndex];
        if (muzzle.m_MuzzleFlashRef) muzzle.m_MuzzleFlashRef->SendMessage("Play");
        if (muzzle.m_MuzzleAudioRef) muzzle.m_MuzzleAudioRef->SendMessage("PlaySound");
    }
    // 6. Miss sound.
    if (missAudioScript && engine::Random::Range(0.0f, 100.0f) <= missPercentChance)
        missAudioScript->PlayDelayed(missDelay);
    // 7-10. Muzzle, single mode, ammunition, heat.
    if (count > 0) m_CurrentMuzzleIndex = (m_CurrentMuzzleIndex + 1) % count;
    // Set before the choice of what follows, because the automatic branch there tests it.
    if (m_FireMode == WeaponFireMode::EFM_Single) m_CanFire = false;
    // A clip size of 0 leaves the count at 0, and the empty-clip branch below does not apply to
    // such a weapon.
    if (m_currentClipAmmo >= 1) --m_currentClipAmmo;
    if (m_BurstAmount >= 1) ++m_BurstCount;
    // Each shot adds its own interval as heat, so m_OverheatTime is roughly the seconds of steady
    // fire allowed: 0.1 a shot against 3 makes about 30 shots. The value is only capped here;
    // Update declares the overheating.
    m_CurrentHeatValue =
        m_OverheatTime > 0.0f ? std::clamp(m_CurrentHeatValue + m_RateOfFire, 0.0f, m_OverheatTime) : 0.0f;
    // 11. Announce.
    WeaponFiredEventList.Raise(gameObject());
    // 12. What follows.
    if (m_ClipSize >= 1 && m_currentClipAmmo <= 0) {
        // An empty clip comes before the other cases, so it cuts a burst short.
        m_IsFiring = false;
        if (m_CanReload) {
            WeaponStartReloadEventList.Raise(gameObject());
            if (!m_ReloadOverTime) {
                // Set before the coroutine starts, because Reloaded clears it at the end and a
                // reload without delay may finish very soon. Gradual reloading never sets it;
                // Update adds the rounds.
                m_Reloading = true;
                m_ReloadRoutine = StartCoroutine(ReloadWeaponDelay(m_ReloadTime));
            }
        }
    } else if (m_BurstAmount >= 1 && m_BurstCount < m_BurstAmount) {
        // With a burst of 3 the first two shots come through here; the third brings the count to 3
        // and falls to the branches below, which apply the longer pause. The trigger is not
        // consulted.
        m_IsFiring = true;
        Invoke("ContinueBurst", m_BurstRate);
    } else if (m_WantsToFire && m_CanFire && m_FireMode == WeaponFireMode::EFM_Auto && m_RateOfFire > 0.0f) {
        m_IsFiring = true;
        // Both calls are due after the same interval: one fires the next shot, the other ends the
        // pause. If the trigger is released in between, OnStopFiring cancels only the first, and
        // the pause still holds.
        Invoke("ContinueFiring", m_RateOfFire);
        Invoke("WaitToFire", m_RateOfFire);
        WeaponWaitToFireEventList.Raise(gameObject());
    } else if (m_RateOfFire > 0.0f) {
        // Single mode or a released trigger: no further shot is scheduled, only the pause before
        // the next one.
        m_IsFiring = false;
        Invoke("WaitToFire", m_RateOfFire);
        WeaponWaitToFireEventList.Raise(gameObject());
    }
}

ENGINE_COMPONENT(WeaponScript) {
    // The four fire-cycle methods are registered under the same strings that kFiringCalls and the
    // Invoke calls use, so renaming one means changing it in all of these places.
    type.Field("m_damageRuntarGroup", &WeaponScript::m_damageRuntarGroup)
        .Field("WeaponPK", &WeaponScript::WeaponPK)
        .Field("m_WeaponType", &WeaponScript::m_WeaponType)
        .Field("m_WeaponName", &WeaponScript::m_WeaponName)
        .Field("m_FireMode", &WeaponScript::m_FireMode)
        .Field("m_FireTemplate", &WeaponScript::m_FireTemplate)
        .Field("m_FireTemplateOverrideList", &WeaponScript::m_FireTemplateOverrideList)
        .Field("m_CacheFired", &WeaponScript::m_CacheFired)
        .Field("m_NumFireTemplateToPool", &WeaponScript::m_NumFireTemplateToPool)
        .Field("m_MuzzleInfoList", &WeaponScript::m_MuzzleInfoList)
        .Field("missAudioScript", &WeaponScript::missAudioScript)
        .Field("missDelay", &WeaponScript::missDelay)
        .Field("missPercentChance", &WeaponScript::missPercentChance)
        .Field("m_WindUpTime", &WeaponScript::m_WindUpTime)
        .Field("m_WindDownTime", &WeaponScript::m_WindDownTime)
        .Field("m_OverheatTime", &WeaponScript::m_OverheatTime)
        .Field("m_CooldownTime", &WeaponScript::m_CooldownTime)
        .Field("m_ReleaseCooldownDelay", &WeaponScript::m_ReleaseCooldownDelay)
        .Field("m_PrefireTime", &WeaponScript::m_PrefireTime)
        .Field("m_MinPrefireTime", &WeaponScript::m_MinPrefireTime)
        .Field("m_MaxPrefireTime", &WeaponScript::m_MaxPrefireTime)
        .Field("m_LeadTargetMult", &WeaponScript::m_LeadTargetMult)
        .Field("m_RandomSpread", &WeaponScript::m_RandomSpread)
        .Field("m_MinAccuracy", &WeaponScript::m_MinAccuracy)
        .Field("m_MaxAccuracy", &WeaponScript::m_MaxAccuracy)
        .Field("m_AccuracyFalloffRate", &WeaponScript::m_AccuracyFalloffRate)
        .Field("m_criticalDamage", &WeaponScript::m_criticalDamage)
        .Field("bonusDamage", &WeaponScript::bonusDamage)
        .Field("m_BurstAmount", &WeaponScript::m_BurstAmount)
        .Field("m_BurstRate", &WeaponScript::m_BurstRate)
        .Field("m_RateOfFire", &WeaponScript::m_RateOfFire)
        .Field("m_ClipSize", &WeaponScript::m_ClipSize)
        .Field("m_CanReload", &WeaponScript::m_CanReload)
        .Field("m_ReloadTime", &WeaponScript::m_ReloadTime)
        .Field("m_ReloadOverTime", &WeaponScript::m_ReloadOverTime)
        .Field("m_TraceCameraForTargetPos", &WeaponScript::m_TraceCameraForTargetPos)
        .Field("useCameraRayCastForPosition", &WeaponScript::useCameraRayCastForPosition)
        .Field("m_ForceMuzzleAiming", &WeaponScript::m_ForceMuzzleAiming)
        .Field("m_AutoAimToTarget", &WeaponScript::m_AutoAimToTarget)
        .Field("m_FindTargetToTrack", &WeaponScript::m_FindTargetToTrack)
        .Field("m_RequiredTargetDot", &WeaponScript::m_RequiredTargetDot)
        .Field("LeftWing", &WeaponScript::LeftWing)
        .Field("RightWing", &WeaponScript::RightWing)
        .Field("OverrideMuzzleShootingPosition", &WeaponScript::OverrideMuzzleShootingPosition)
        .Field("m_baseDamage", &WeaponScript::m_baseDamage)
        .Field("m_aoe", &WeaponScript::m_aoe)
        .Field("m_explosionDmg", &WeaponScript::m_explosionDmg)
        .Field("m_Silvete", &WeaponScript::m_Silvete)
        .Method("OnStartFiring", &WeaponScript::OnStartFiring)
        .Method("OnStartFiringTarget", &WeaponScript::OnStartFiringTarget)
        .Method("OnStartFiringPosition", &WeaponScript::OnStartFiringPosition)
        .Method("StartFiring", &WeaponScript::StartFiring)
        .Method("OnStopFiring", &WeaponScript::OnStopFiring)
        .Method("OnDeathLoseTarget", &WeaponScript::OnDeathLoseTarget)
        .Method("FireWeapon", &WeaponScript::FireWeapon)
        .Method("ContinueBurst", &WeaponScript::ContinueBurst)
        .Method("ContinueFiring", &WeaponScript::ContinueFiring)
        .Method("WaitToFire", &WeaponScript::WaitToFire)
        .Method("Reloaded", &WeaponScript::Reloaded)
        .Method("CoolingMod", &WeaponScript::CoolingMod)
        .Method("RateOfFireMod", &WeaponScript::RateOfFireMod)
        .Method("SetDamageBonus", &WeaponScript::SetDamageBonus)
        .Method("GuidedWareheadMod", &WeaponScript::GuidedWareheadMod)
        .Method("AssignDamageUnitGroupToProj", &WeaponScript::AssignDamageUnitGroupToProj);
}
