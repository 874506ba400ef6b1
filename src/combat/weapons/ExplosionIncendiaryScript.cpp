#include "combat/weapons/ExplosionIncendiaryScript.h"

#include <algorithm>

#include "core/events/MessageManagerScript.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

void ExplosionIncendiaryScript::OnEnable() {
    m_CurrentExpandStep = static_cast<float>(std::max(1, m_ExpandSteps));
    m_CurrentBurnTime = std::max(2.0f, m_BurnTime);
    if (m_ExplodeOnStart) Invoke("OnExplode", 0.1f);
    if (m_ShakeCamera) MessageManagerScript::CameraShakeEvent(m_CameraShakeMagnitude);
}

void ExplosionIncendiaryScript::OnExplode() {
    const engine::Vector3 centre = transform()->position();
    std::vector<engine::Ref<engine::Collider>> victims;
    for (auto* c :
         engine::Physics::OverlapSphere(centre, m_ExplosionRadius / m_CurrentExpandStep, m_CollideMask))
        victims.emplace_back(c);
    for (const auto& c : victims) {
        if (!c || !c->gameObject()) continue;
        c->gameObject()->SendMessage("OnTakeDamage", gameObject());
        if (c && c->attachedRigidbody())
            c->attachedRigidbody()->AddExplosionForce(m_ExplosionForce, centre, 0.0f);
    }
    if (m_CurrentExpandStep > 1.0f) {
        m_CurrentExpandStep -= 1.0f;
        Invoke("OnExplode", 0.1f);
    } else if (m_CurrentBurnTime > 1.0f) {
        m_CurrentBurnTime -= 1.0f;
        Invoke("OnExplode", 1.0f);
    }
}

ENGINE_COMPONENT(ExplosionIncendiaryScript) {
    type.Field("m_ExplodeOnStart", &ExplosionIncendiaryScript::m_ExplodeOnStart)
        .Field("m_ExplosionRadius", &ExplosionIncendiaryScript::m_ExplosionRadius)
        .Field("m_ExplosionForce", &ExplosionIncendiaryScript::m_ExplosionForce)
        .Field("m_ExpandSteps", &ExplosionIncendiaryScript::m_ExpandSteps)
        .Field("m_BurnTime", &ExplosionIncendiaryScript::m_BurnTime)
        .Field("m_ShakeCamera", &ExplosionIncendiaryScript::m_ShakeCamera)
        .Field("m_CameraShakeMagnitude", &ExplosionIncendiaryScript::m_CameraShakeMagnitude)
        .Field("m_CollideMask", &ExplosionIncendiaryScript::m_CollideMask)
        .Method("OnExplode", &ExplosionIncendiaryScript::OnExplode);
}
