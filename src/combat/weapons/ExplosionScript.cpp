/*
 * Spreads the hits of an explosion over frames. OnExplode collects the victims of one radius,
 * LateUpdate hits one of them per frame, and only when the list is used up does it schedule the
 * next, wider step. m_StepActive keeps LateUpdate idle between steps.
 */
#include "combat/weapons/ExplosionScript.h"

#include "combat/weapons/ExplosionCommon.h"

void ExplosionScript::OnEnable() {
    // Drops what an interrupted step left behind, so a re-enabled object does not go on hitting
    // old victims.
    victimCollList.clear();
    index = 0;
    m_StepActive = false;
    m_CurrentExpandStep =
        ExplosionCommon::Begin(*this, m_ExpandSteps, m_ExplodeOnStart, m_ShakeCamera, m_CameraShakeMagnitude);
}

void ExplosionScript::OnExplode() {
    victimCollList = ExplosionCommon::Victims(transform()->position(),
                                              m_ExplosionRadius / m_CurrentExpandStep, m_CollideMask);
    index = 0;
    _hitTracked = true;
    m_StepActive = true;
}

void ExplosionScript::LateUpdate() {
    if (!m_StepActive) return;
    if (index < static_cast<int>(victimCollList.size())) {
        victimColl = victimCollList[index++].get();
        ExplosionCommon::Hit(victimColl, gameObject(), m_ExplosionForce, transform()->position());
        return;
    }
    // Reached one frame after the last hit: 12 victims take 12 frames and the 13th ends the step,
    // so the 0.1 s pause starts only then.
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
