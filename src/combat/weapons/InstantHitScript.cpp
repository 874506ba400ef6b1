/*
 * Resolves a shot within one call and animates only its tracer afterwards. OnFired casts one ray
 * to alarm trigger areas and a second to find the impact, damages what is near that point, spawns
 * effects and starts a free tracer, which Update then moves and hides. The tracer lists run in
 * parallel: one index names a tracer, its end point and its start time. A tracer's enabled
 * renderer is the mark that it is in use.
 */
#include "combat/weapons/InstantHitScript.h"

#include "combat/weapons/PoolManagerScript.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Renderer.h"

using engine::GameObject;
using engine::Vector3;

// A null tracer or one without a renderer counts as hidden.
bool InstantHitScript::TracerVisible(GameObject* tracer) {
    auto* r = tracer ? tracer->GetComponent<engine::Renderer>() : nullptr;
    return r && r->enabled();
}

void InstantHitScript::ShowTracer(GameObject* tracer, bool visible) {
    if (auto* r = tracer ? tracer->GetComponent<engine::Renderer>() : nullptr) r->SetEnabled(visible);
}

void InstantHitScript::Awake() {
    m_Transform = transform();
    if (m_TracerTemplate) {
        for (int i = 0; i < m_NumTracers; ++i) {
            auto* tracer = engine::Instantiate(m_TracerTemplate.get(), transform());
            ShowTracer(tracer, false);
            m_TracerRefList.emplace_back(tracer);
        }
        // Both lists must stay as long as m_TracerRefList, because OnFired and Update index all
        // three alike. Without a template all stay empty and no tracer is drawn.
        m_TracerImpactPosList.assign(m_TracerRefList.size(), Vector3::zero());
        m_TracerTimeList.assign(m_TracerRefList.size(), 0.0f);
    }
    StartCoroutine(PoolResources());
    m_TriggerMask = engine::LayerMask::GetMask({"TriggerProj"});
    // Inverted mask: the ray stops at everything except the named trigger and projectile layers.
    m_TraceMask = ~engine::LayerMask::GetMask({"Trigger", "TriggerProj", "TeamAllyProj", "TeamEnemyProj",
                                               "TeamHovrenProj", "CounterProj", "SAMProj", "SAMProjCountered",
                                               "APS_Trigger"});
    m_DamageMask = engine::LayerMask::GetMask({"TeamEnemy", "TeamAlly", "Building", "Ground"});
}

// Swaps the impact templates in place for what HighDetailTemplate returns, then prefills. The swap
// comes first because pools are keyed by template name, and the pool to fill is that of the
// template later asked for. Prefills are capped, so a repeated run adds nothing to a pool that
// already has enough. The only co_await comes last, so the work is not spread over frames.
engine::Routine InstantHitScript::PoolResources() {
    for (auto& info : m_impactList)
        for (auto& t : info.m_ImpactTemplateList) {
            t = ProjectileScript::HighDetailTemplate(t);
            PoolManagerScript::PrefillObjectsIntoPool(t.get(), 1, true);
        }
    for (const auto& info : m_impactSoundList)
        for (const auto& t : info.m_ImpactTemplateList)
            PoolManagerScript::PrefillObjectsIntoPool(t.get(), 1, true);
    GroundImpactTemplate = ProjectileScript::HighDetailTemplate(GroundImpactTemplate);
    PoolManagerScript::PrefillObjectsIntoPool(GroundImpactTemplate.get(), 10, true);
    co_await engine::WaitForEndOfFrame{};
}

void InstantHitScript::PoolSDHDResources() {
    StartCoroutine(PoolResources());
}

void InstantHitScript::OnFiredMessage(GameObject*) {
    OnFired(nullptr);
}

// The weapon argument is not used, which is why OnFiredMessage can pass null.
void InstantHitScript::OnFired(WeaponScript*) {
    const Vector3 origin = transform()->position();
    const Vector3 dir = transform()->forward();
    engine::RaycastHit hit;
    // Separate from the damaging ray and done before it, so an area panics even when the shot then
    // hits nothing.
    if (engine::Physics::Raycast(origin, dir, hit, 2500.0f, m_TriggerMask) && hit.collider()) {
        auto* area = hit.collider()->gameObject();
        if (area->CompareTag("AITrigger")) area->SendMessage("ActivatePanic");
    }
    // A miss ends the shot here: no damage, no impact and no tracer.
    if (!engine::Physics::Raycast(origin, dir, hit, 2500.0f, m_TraceMask) || !hit.collider()) return;
    GameObject* victim = nullptr;
    // Gathered before any message goes out, as OnTakeDamage may destroy objects still waiting in
    // the list; their references then read as null and are skipped. An object with several
    // colliders in range is listed once for each.
    std::vector<engine::Ref<GameObject>> damaged;
    for (auto* c : engine::Physics::OverlapSphere(hit.point(), m_DamageRadius, m_DamageMask))
        if (c && c->gameObject()) damaged.emplace_back(c->gameObject());
    for (const auto& go : damaged) {
        if (!go) continue;
        go->SendMessage("OnTakeDamage", gameObject());
        // The last object damaged becomes the victim whose tag selects the impact effects, and it
        // need not be the one the ray struck. With nothing damaged it stays null and no tagged
        // impacts appear.
        victim = go.get();
    }
    SpawnImpactTemplates(hit, victim);
    // Asked again because the damage messages may have removed the collider.
    GameObject* hitObject = hit.collider() ? hit.collider()->gameObject() : nullptr;
    if (hitObject && hitObject->name() != "Heli_MI17_Prefab") {
        // Turns the effect to face away from the surface. It is raised 0.35 on ground and lowered
        // 1.5 on an enemy; the -1 leaves its layer unchanged.
        const auto facing = engine::Quaternion::LookRotation(hit.normal());
        if (hitObject->layer() == engine::LayerMask::NameToLayer("Ground"))
            PoolManagerScript::FindPooledObject(GroundImpactTemplate.get(),
                                                hit.point() + Vector3(0, 0.35f, 0), facing, -1);
        else if (hitObject->layer() == engine::LayerMask::NameToLayer("TeamEnemy"))
            PoolManagerScript::FindPooledObject(GroundImpactTemplate.get(), hit.point() - Vector3(0, 1.5f, 0),
                                                facing, -1);
    }
    // Takes the first hidden tracer and stops, so a shot starts at most one. While all are
    // visible, further shots go without.
    for (size_t i = 0; i < m_TracerRefList.size(); ++i) {
        auto* tracer = m_TracerRefList[i].get();
        if (!tracer || TracerVisible(tracer)) continue;
        ShowTracer(tracer, true);
        // Stored in local space and turned back into world space by Update, so the end point
        // follows this object as it moves or turns.
        m_TracerImpactPosList[i] = transform()->InverseTransformPoint(hit.point());
        tracer->transform()->SetPosition(origin);
        tracer->transform()->SetRotation(engine::Quaternion::FromToRotation(Vector3::right(), dir));
        m_TracerTimeList[i] = engine::Time::time();
        if (m_ScaleTracer) {
            auto scale = tracer->transform()->localScale();
            // The tracer's x axis lies along the shot, so this scale sets its length: a hit 40
            // units away gives 100. A scaled tracer is placed at the hit point instead of flying
            // there.
            scale.x = 2.5f * Vector3::Distance(origin, hit.point());
            tracer->transform()->SetLocalScale(scale);
            tracer->transform()->SetPosition(hit.point());
        }
        break;
    }
}

// Effects and sounds are matched separately, and in each list only the first entry with the
// victim's tag is used.
void InstantHitScript::SpawnImpactTemplates(const engine::RaycastHit& hit, GameObject* victim) {
    if (!victim) return;
    for (const auto& info : m_impactList)
        if (info.m_HitTag == victim->tag()) {
            ProjectileScript::SpawnImpactTemplates(gameObject(), info.m_ImpactTemplateList, hit.point(),
                                                   hit.normal(), false);
            break;
        }
    for (const auto& info : m_impactSoundList)
        if (info.m_HitTag == victim->tag()) {
            ProjectileScript::SpawnImpactTemplates(gameObject(), info.m_ImpactTemplateList, hit.point(),
                                                   hit.normal(), false);
            break;
        }
}

void InstantHitScript::Update() {
    for (size_t i = 0; i < m_TracerRefList.size(); ++i) {
        auto* tracer = m_TracerRefList[i].get();
        if (!tracer || !TracerVisible(tracer)) continue;
        bool arrived = false;
        if (m_TracerSpeed > 0.0f) {
            const Vector3 target = transform()->TransformPoint(m_TracerImpactPosList[i]);
            // m_TracerSpeed is the distance covered per Update, not per second: at 200, a point
            // 500 units away is reached on the third call.
            tracer->transform()->SetPosition(
                Vector3::MoveTowards(tracer->transform()->position(), target, m_TracerSpeed));
            arrived = Vector3::Distance(tracer->transform()->position(), target) < 1.0f;
        }
        // The 0.25 s limit also frees tracers that do not arrive in time, or do not move because
        // their speed is zero or less.
        if (arrived || engine::Time::time() - m_TracerTimeList[i] > 0.25f) ShowTracer(tracer, false);
    }
}

// The name "OnFired" is bound to OnFiredMessage, the form that takes a GameObject.
ENGINE_COMPONENT(InstantHitScript) {
    type.Field("WeaponPK", &InstantHitScript::WeaponPK)
        .Field("m_impactList", &InstantHitScript::m_impactList)
        .Field("m_impactSoundList", &InstantHitScript::m_impactSoundList)
        .Field("m_TracerTemplate", &InstantHitScript::m_TracerTemplate)
        .Field("m_NumTracers", &InstantHitScript::m_NumTracers)
        .Field("m_TracerSpeed", &InstantHitScript::m_TracerSpeed)
        .Field("m_ScaleTracer", &InstantHitScript::m_ScaleTracer)
        .Field("m_DamageRadius", &InstantHitScript::m_DamageRadius)
        .Field("GroundImpactTemplate", &InstantHitScript::GroundImpactTemplate)
        .Method("OnFired", &InstantHitScript::OnFiredMessage)
        .Method("OnLifeSpanEnd", &InstantHitScript::OnLifeSpanEnd)
        .Method("PoolSDHDResources", &InstantHitScript::PoolSDHDResources);
}
