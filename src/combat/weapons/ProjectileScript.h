#pragma once
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "combat/weapons/IOrdinanceScript.h"
#include "core/foundations/TypeInfoScript.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

class MockRigidBodyScript;
class PlayerProjLeadScript;

class InstigatorScript;
class TrackedByProjScript;

/// The physical shot of rockets, missiles, bombs and shells: a pooled object that flies under physics, may
/// home on a target or a point, hits on contact, trigger entry or passing its target, and on its end damages
/// the victim, spawns its impacts, explosion and sub-munitions from the pool and deactivates itself.
class ProjectileScript : public engine::Behaviour, public IOrdinanceScript {
public:
    struct SpecialImpactInfo {
        std::string m_HitTag;
        std::vector<engine::Ref<engine::GameObject>> m_ImpactTemplateList;

        static auto ContentFields() {
            return std::make_tuple(
                std::pair{"m_HitTag", &SpecialImpactInfo::m_HitTag},
                std::pair{"m_ImpactTemplateList", &SpecialImpactInfo::m_ImpactTemplateList});
        }
    };

    engine::Ref<engine::Transform> m_Transform;
    engine::Ref<engine::Rigidbody> m_RigidBody;
    TypeInfoScript::WeaponType WeaponPK = TypeInfoScript::WeaponType::None;
    float m_InitialSpeed = 100.0f;
    float m_MaxSpeed = 0.0f;
    float m_Accelleration = 1.0f;
    std::vector<engine::Ref<engine::GameObject>> m_SpawnTemplateList;
    std::vector<engine::Ref<engine::GameObject>> m_SpawnedRefList;
    std::vector<SpecialImpactInfo> m_impactList;
    std::vector<SpecialImpactInfo> m_imapctSoundList;
    engine::Ref<engine::GameObject> m_ExplosionAOETemplate;
    engine::Ref<engine::GameObject> GroundImpactTemplate;
    engine::Ref<engine::GameObject> GroundImpactTemplateForPVP;
    int SelectedWeaponFXIndex = 0;
    bool isClusterBomb = false;
    bool isClusterBombSkeet = false;
    engine::Ref<engine::GameObject> m_ClusterBombSkeetTemplate;
    int m_SkeetNumber = 0;
    bool m_ImpactWorldUp = false;
    float m_ExplodeTime = 0.0f;
    bool m_RotationFollowsVelocity = false;
    bool m_Homing = false;
    float m_HomingDelayTime = 0.0f;
    float m_HomingStartTime = 1.0f;
    float m_HomingDelayTimer = 0.0f;
    float m_HomingTimer = 0.0f;
    float m_HomingRate = 5.0f;
    float m_HomingRandomness = 0.0f;
    bool m_SilentHoming = false;
    bool m_NeverMiss = false;
    float m_DirectHitRadius = 2.5f;
    bool Collided = false;
    bool DestroyedByAPS = false;
    engine::Ref<engine::GameObject> m_Target;
    engine::Ref<MockRigidBodyScript> m_TargetMockRigid;
    engine::Ref<TrackedByProjScript> m_TargetTrackedByProj;
    engine::Ref<PlayerProjLeadScript> m_PlayerProjLead;
    engine::Vector3 m_PlayerProjOffset;
    engine::Ref<engine::Rigidbody> m_TargetRigidBody;
    engine::Vector3 m_TargetPos;
    engine::Vector3 m_LastVecToTarget;
    float m_ForceDetonateTimer = 0.0f;
    int m_TargetTraceMask = 0;
    engine::Ref<InstigatorScript> m_instigator;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void OnFired(WeaponScript* weapon) override;
    void SetTarget(engine::GameObject* target);
    /// Writes the weapon's damage onto this template (and its explosion or sub-munition template).
    void SetDamageValues(float damage, float aoe, float explosionDmg);
    void SetIgnoreList(const std::vector<TypeInfoScript::UnitGroup>& groups);
    void StartDestruction(engine::GameObject* victim, const engine::Vector3& hitPosition,
                          const engine::Vector3& normal);
    void Explode();
    void ExplodeTimeout() { Explode(); }
    void OnDetonate() { Explode(); }
    void OnTakeDamage(engine::GameObject* causer);
    void OnLifeSpanEnd();
    void InstantiateSpawnTemplates();
    /// Runs the resource routine again: high-detail effect templates and their pools.
    void PoolSDHDResources();
    /// On high-detail devices, the template's "VFX_HD/<name>_HD" resource when there is one; else the
    /// template.
    static engine::Ref<engine::GameObject> HighDetailTemplate(
        const engine::Ref<engine::GameObject>& poolTemplate);

    static void SpawnImpactTemplates(engine::GameObject* spawner,
                                     const std::vector<engine::Ref<engine::GameObject>>& templates,
                                     const engine::Vector3& hit, const engine::Vector3& normal,
                                     bool forceWorldUp);
    static engine::GameObject* SpawnSingleTemplate(engine::GameObject* spawner,
                                                   engine::GameObject* poolTemplate,
                                                   const engine::Vector3& hit, const engine::Vector3& normal,
                                                   bool forceWorldUp, float multiplier);

private:
    /// Enemy missiles, Scuds and anti-aircraft shots announce themselves by voice.
    void NotifyIncomingFireVoice();
    engine::Routine PoolResources();
    void DestroyMissile();
    void Home();
    void PassingTest();
    static engine::Quaternion ImpactFacing(const engine::Vector3& normal, bool forceWorldUp);
    bool m_TargetWasHovren = false;
};
