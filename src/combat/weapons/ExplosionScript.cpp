#include "combat/weapons/ExplosionScript.h"

#include <algorithm>

#include "core/events/MessageManagerScript.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

void ExplosionScript::OnEnable() {
    m_CurrentExpandStep = static_cast<float>(std::max(1, m_ExpandSteps));
    victimCollList.clear();
    index = 0;
    m_StepActive = false;
    if (m_ExplodeOnStart) Invoke("OnExplode", 0.1f);
    if (m_ShakeCamera) MessageManagerScript::CameraShakeEvent(m_CameraShakeMagnitude);
}

void ExplosionScript::OnExplode() {
    victimCollList.clear();
    index = 0;
    for (auto* c : engine::Physics::OverlapSphere(transform()->position(),
                                                  m_ExplosionRadius / m_CurrentExpandStep, m_CollideMask))
        victimCollList.emplace_back(c);
    _hitTracked = true;
    m_StepActive = true;
}

void ExplosionScript::LateUpdate() {
    if (!m_StepActive) return;
    if (index < static_cast<int>(victimCollList.size())) {
        victimColl = victimCollList[index++].get();
        if (victimColl && victimColl->gameObject()) {
            victimColl->gameObject()->SendMessage("OnTakeDamage", gameObject());
            if (auto* body = victimColl->attachedRigidbody())
                body->AddExplosionForce(m_ExplosionForce, transform()->position(), 0.0f);
        }
        return;
    }
    victimCollList.clear();
    index = 0;
    m_StepActive = false;
    if (m_CurrentExpandStep > 1.0f) {
        m_CurrentExpandStep -= 1.0f;
        Invoke("OnExplode", 0.1f);
    }
}

ENGINE_COMPONENT(ExplosionScript) {
    type.Field("m_ExplodeOnStart", &ExplosionScript::m_ExplodeOnStart)
        .Field("m_ExplosionRadius", &ExplosionScript::m_ExplosionRadius)
        .Field("m_ExplosionForce", &ExplosionScript::m_ExplosionForce)
        .Field("m_ExpandSteps", &ExplosionScript::m_ExpandSteps)
        .Field("m_ShakeCamera", &ExplosionScript::m_ShakeCamera)
        .Field("m_CameraShakeMagnitude", &ExplosionScript::m_CameraShakeMagnitude)
        .Field("m_CollideMask", &ExplosionScript::m_CollideMask)
        .Method("OnExplode", &ExplosionScript::OnExplode);
}
