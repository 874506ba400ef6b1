/*
 * Holds the settings and running state of one weapon component, together with the operations that
 * take it from a fire request through a shot to stopping, waiting or reloading. Nearly all of that
 * state is public, so other code can change it between calls. Two nested records describe fire
 * templates chosen by level and the muzzles, and each publishes a name-to-member table for generic
 * code. Per-weapon events tell listeners about the steps of firing, reloading and overheating.
 * Pending delayed calls and the private reload flag are part of the state too, and are read
 * through small query functions.
 */
#pragma once
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/foundations/TypeInfoScript.h"
#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"

// Only Refs and raw pointers to these classes appear below, so their names are enough and their
// headers need not be included.
class GameSoundScript;
class HovrenWeaponScript;
class InstigatorScript;
class MockRigidBodyScript;
class ProjectileScript;

/// One weapon in a level, on the Hovren or on an enemy unit: fire mode, shot interval, bursts, clip and
/// reload, heat, wind-up, accuracy drift, muzzles, the fire template with its pool, damage and target.
class WeaponScript : public engine::Behaviour {
public:
    // The modes run from 0 to 3. EFM_Max is 4, one past the last mode, so it serves as an upper
    // bound and is not a way of firing.
    enum class WeaponFireMode : int {
        EFM_Single = 0,
        EFM_SemiAuto = 1,
        EFM_Auto = 2,
        EFM_Burst = 3,
        EFM_Max = 4
    };

    // Ties a replacement fire template to a level. A new entry has an empty template and level 0,
    // and is not marked as cached.
    struct FireTemplateOverrideInfo {
        engine::Ref<engine::GameObject> m_FireTemplateOverride;
        int LevelToOverride = 0;
        bool isCachedFire = false;

        // Pairs a text key with a pointer to each member, so generic code can reach the fields by
        // name. The keys are plain strings: renaming a member does not change its key, and
        // changing a key breaks any data that uses the old one.
        static auto ContentFields() {
            return std::make_tuple(
                std::pair{"m_FireTemplateOverride", &FireTemplateOverrideInfo::m_FireTemplateOverride},
                std::pair{"LevelToOverride", &FireTemplateOverrideInfo::LevelToOverride},
                std::pair{"isCachedFire", &FireTemplateOverrideInfo::isCachedFire});
        }
    };

    // The templates and the Refs beside them are separate slots: m_MuzzleFlashTemplate goes with
    // m_MuzzleFlashRef, and m_MuzzleAudioTemplate with m_MuzzleAudioRef.
    struct MuzzleInfo {
        engine::Ref<engine::GameObject> m_MuzzleRef;
        engine::Ref<engine::GameObject> m_MissileRef;
        engine::Ref<engine::GameObject> m_MuzzleFlashTemplate;
        engine::Ref<engine::GameObject> m_MuzzleFlashRef;
        engine::Ref<engine::GameObject> m_MuzzleAudioTemplate;
        engine::Ref<engine::GameObject> m_MuzzleAudioRef;
        bool m_IsHUDMuzzleFlash = false;

        // Lists five of the seven members. m_MuzzleFlashRef and m_MuzzleAudioRef are left out, so
        // code that walks this table does not see them; a new field that content must reach needs
        // an entry here.
        static auto ContentFields() {
            return std::make_tuple(std::pair{"m_MuzzleRef", &MuzzleInfo::m_MuzzleRef},
                                   std::pair{"m_MissileRef", &MuzzleInfo::m_MissileRef},
                                   std::pair{"m_MuzzleFlashTemplate", &MuzzleInfo::m_MuzzleFlashTemplate},
                                   std::pair{"m_MuzzleAudioTemplate", &MuzzleInfo::m_MuzzleAudioTemplate},
                                   std::pair{"m_IsHUDMuzzleFlash", &MuzzleInfo::m_IsHUDMuzzleFlash});
        }
    };

    std::vector<TypeInfoScript::UnitGroup> m_damageRuntarGroup;
    TypeInfoScript::WeaponType WeaponPK = TypeInfoScript::WeaponType::None;
    std::string m_WeaponType = "NULL";
    std::string m_WeaponName = "NULL";
    WeaponFireMode m_FireMode = WeaponFireMode::EFM_SemiAuto;
    engine::Ref<engine::GameObject> m_FireTemplate;
    std::vector<FireTemplateOverrideInfo> m_FireTemplateOverrideList;
    engine::Ref<ProjectileScript> m_FireTemplateProj;
    bool m_CacheFired = false;
    engine::Ref<engine::GameObject> m_CachedFireRef;
    int m_NumFireTemplateToPool = 10;
    std::vector<MuzzleInfo> m_MuzzleInfoList;
    // The starting value 0 is a valid index into m_MuzzleInfoList only once that list has an
    // entry.
    int m_CurrentMuzzleIndex = 0;
    engine::Ref<GameSoundScript> missAudioScript;
    float missDelay = 1.0f;
    float missPercentChance = 60.0f;
    bool m_WantsToFire = false;
    bool m_CanFire = true;
    bool m_IsFiring = false;
    float m_WindUpTime = 0.0f;
    float m_WindDownTime = 0.0f;
    float m_WindTimer = 0.0f;
    float m_OverheatTime = 0.0f;
    float m_CooldownTime = 0.0f;
    bool m_Overheated = false;
    float m_CurrentHeatValue = 0.0f;
    float m_CurrentOverHeatPercent = 0.0f;
    float m_ReleaseCooldownDelay = 0.0f;
    float m_CurrentReleaseCooldownDelay = 0.0f;
    float m_PrefireTime = 0.0f;
    float m_MinPrefireTime = 0.0f;
    float m_MaxPrefireTime = 0.0f;
    float m_LeadTargetMult = 1.0f;
    float m_RandomSpread = 0.0f;
    float m_CurrentAccuracy = 0.0f;
    float m_MinAccuracy = 0.0f;
    float m_MaxAccuracy = 0.0f;
    float m_AccuracyFalloffRate = 0.0f;
    float m_criticalDamage = 0.0f;
    float bonusDamage = 1.0f;
    int m_BurstCount = 0;
    int m_BurstAmount = 0;
    float m_BurstRate = 0.0f;
    float m_RateOfFire = 5.0f;
    // Zero, the default, means there is no clip limit: OutOfAmmo then answers false whatever
    // m_currentClipAmmo holds.
    int m_ClipSize = 0;
    float m_CurrentAmmoReloadPercent = 0.0f;
    // Starts at 0, so a weapon given a clip size above 0 counts as out of ammunition until this is
    // filled.
    int m_currentClipAmmo = 0;
    bool m_CanReload = true;
    float m_ReloadTime = 5.0f;
    bool m_ReloadOverTime = false;
    float m_ReloadOverTimeTimer = 0.0f;
    bool m_TraceCameraForTargetPos = false;
    int m_TraceMask = 0;
    bool useCameraRayCastForPosition = false;
    bool m_ForceMuzzleAiming = false;
    bool m_AutoAimToTarget = true;
    bool m_FindTargetToTrack = false;
    // The dot product of two unit vectors is never below -1, so as a lower limit the default rules
    // out no direction.
    float m_RequiredTargetDot = -1.0f;
    engine::Ref<engine::GameObject> m_Target;
    engine::Ref<engine::Rigidbody> m_TargetRigidbody;
    engine::Ref<MockRigidBodyScript> m_TargetMockRigidbody;
    engine::Vector3 m_TargetVec;
    engine::Vector3 m_TargetPos;
    engine::Vector3 m_LastLaunchPos;
    engine::Vector3 m_LastTargetPos;
    engine::Ref<engine::GameObject> LeftWing;
    engine::Ref<engine::GameObject> RightWing;
    bool isLeftWingShooting = true;
    bool OverrideMuzzleShootingPosition = false;
    engine::Ref<engine::Transform> m_Transform;
    engine::Ref<InstigatorScript> m_Instigator;
    engine::Ref<engine::Transform> m_CameraTransform;
    engine::Ref<engine::GameObject> m_Raycaster;
    float m_baseDamage = 0.0f;
    float m_aoe = 0.0f;
    float m_explosionDmg = 0.0f;
    int m_weaponCapacity = 0;
    int m_currWeaponCapacity = 0;
    std::string m_Silvete;

    // These events belong to the object, unlike the static ones of the message hub: a listener
    // hears only the weapon it subscribed to.
    engine::InstanceEvent<engine::GameObject*> WeaponPrefireEventList;
    engine::InstanceEvent<engine::GameObject*> WeaponFiredEventList;
    engine::InstanceEvent<engine::GameObject*> WeaponStopFiringEventList;
    engine::InstanceEvent<engine::GameObject*> WeaponReadyEventList;
    engine::InstanceEvent<engine::GameObject*> WeaponReloadOverTimeReadyList;
    engine::InstanceEvent<engine::GameObject*> WeaponReloadedEventList;
    engine::InstanceEvent<engine::GameObject*> WeaponStartReloadEventList;
    engine::InstanceEvent<engine::GameObject*> WeaponWaitToFireEventList;
    engine::InstanceEvent<engine::GameObject*> WeaponOverheatEventList;

    TypeInfoScript::WeaponGroup m_weaponGroup = TypeInfoScript::WeaponGroup::None;
    bool isDead = false;
    engine::Ref<HovrenWeaponScript>
        m_hovrenWeaponScript;  ///< the Hovren's profile of this weapon, when present

    // These accessors copy the field in or out and nothing more: no range check, no event, and no
    // change to a projectile template.
    float BaseDamage() const { return m_baseDamage; }
    void SetBaseDamage(float v) { m_baseDamage = v; }
    float AreaOfEffect() const { return m_aoe; }
    void SetAreaOfEffect(float v) { m_aoe = v; }
    float ExplosionDmg() const { return m_explosionDmg; }
    void SetExplosionDmg(float v) { m_explosionDmg = v; }
    int WeaponCapacity() const { return m_weaponCapacity; }
    void SetWeaponCapacity(int v) { m_weaponCapacity = v; }
    // Hands out a plain pointer while the Ref stays here. It is null when no profile is set, so
    // check it before use.
    HovrenWeaponScript* HovrenWeaponScriptRef() const { return m_hovrenWeaponScript.get(); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void OnStartFiring();
    void OnStartFiringTarget(engine::GameObject* target);
    void OnStartFiringPosition(const engine::Vector3& point);
    void StartFiring();
    void Firing();
    /// One shot: launch point, aim, shot object, muzzle effects, ammunition, heat, event and what follows.
    void FireWeapon();
    void OnStopFiring();
    bool IsReadyToFire() const;
    // Asks the engine whether a delayed call with this name is pending. The text must stay equal
    // to the name WaitToFire is scheduled under, or the answer is always false.
    bool IsWaitingToFire() const { return IsInvoking("WaitToFire"); }
    // The flag is private, so outside code can ask about a reload but cannot start or end one by
    // writing to it.
    bool IsReloading() const { return m_Reloading; }
    void SetTarget(engine::GameObject* target);
    void SetTargetWeaponLock(bool locked);
    void OnDeathLoseTarget();
    engine::GameObject* FindTargetToTrack();
    void Reloaded();
    void ContinueBurst();
    void ContinueFiring();
    void WaitToFire();
    engine::Routine ReloadWeaponDelay(float delay);
    void FireNormal();
    void FireCritical();

    void CoolingMod(float p);
    void RateOfFireMod(float p);
    void SetDamageBonus(float b);
    void GuidedWareheadMod(float value);
    void AssignDamageUnitGroupToProj();
    // Returns the share, not the changed total, and p is in percent: 80 at 25 gives 80 * 25 / 100
    // = 20, while p = 0.25 would give only 0.2.
    static float PercentageOfValue(float v, float p) { return v * p / 100.0f; }

    /// A hit rate in percent; 0 while nothing has been fired.
    static float HitRate(float hits, float fired);
    static std::string WeaponGroupName(TypeInfoScript::WeaponGroup group);
    static std::string WeaponTypeName(TypeInfoScript::WeaponType type);

private:
    bool AnyFiringCallPending() const;
    // A clip size of 6 with 0 rounds left gives true and with 1 left gives false; a clip size of 0
    // gives false at any count.
    bool OutOfAmmo() const { return m_ClipSize > 0 && m_currentClipAmmo < 1; }
    void ScheduleFireWeapon();
    void OnWeaponFired(engine::GameObject* weapon);
    void OnWeaponOverheat(engine::GameObject* weapon);
    void OnToggleHovrenDeath();
    void OnTutorialProgression();
    void FindWings();
    void SetDamageValuesOnTemplate(float damage, float aoe, float explosionDmg);
    void SetCachedDamage(float damage);

    bool m_Reloading = false;
    engine::Coroutine m_ReloadRoutine;
};
