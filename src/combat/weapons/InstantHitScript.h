#pragma once
#include <vector>

#include "combat/weapons/IOrdinanceScript.h"
#include "combat/weapons/ProjectileScript.h"
#include "engine/Engine.h"
#include "engine/physics/RaycastHit.h"

/// The shot object of hitscan weapons, kept by its weapon: traces a ray at once, damages everything close to
/// the hit point, spawns impacts by the victim's tag and draws a short-lived tracer from a small ring.
class InstantHitScript : public engine::Behaviour, public IOrdinanceScript {
public:
    engine::Ref<engine::Transform> m_Transform;
    TypeInfoScript::WeaponType WeaponPK = TypeInfoScript::WeaponType::None;
    std::vector<ProjectileScript::SpecialImpactInfo> m_impactList;
    std::vector<ProjectileScript::SpecialImpactInfo> m_impactSoundList;
    int SelectedWeaponFXIndex = 0;
    engine::Ref<engine::GameObject> m_TracerTemplate;
    std::vector<engine::Ref<engine::GameObject>> m_TracerRefList;
    int m_NumTracers = 5;
    std::vector<engine::Vector3> m_TracerImpactPosList;
    std::vector<float> m_TracerTimeList;
    float m_TracerSpeed = 200.0f;
    bool m_ScaleTracer = false;
    float m_DamageRadius = 2.5f;
    int m_TriggerMask = 0;
    int m_TraceMask = 0;
    int m_DamageMask = 0;
    engine::Ref<engine::GameObject> GroundImpactTemplate;

    void Awake() override;
    void Update() override;

    void OnFired(WeaponScript* weapon) override;
    /// The by-name form sent by the weapon for each shot.
    void OnFiredMessage(engine::GameObject* weapon);
    void SpawnImpactTemplates(const engine::RaycastHit& hit, engine::GameObject* victim);
    void OnLifeSpanEnd() {}
    /// Runs the resource routine again: high-detail impact templates and their pools.
    void PoolSDHDResources();

private:
    engine::Routine PoolResources();
    static bool TracerVisible(engine::GameObject* tracer);
    static void ShowTracer(engine::GameObject* tracer, bool visible);
};
