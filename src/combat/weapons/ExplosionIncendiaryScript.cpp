/*
 * Repeats one hit pass on a timer. OnEnable sets the two countdowns, then OnExplode hits everyone
 * in range and schedules itself again, first every 0.1 s until the expand count is down to 1, then
 * every second until the burn time is. Victims are looked up anew on each pass, so newcomers are
 * hit and those who have left are spared.
 */
#include "combat/weapons/ExplosionIncendiaryScript.h"

#include <algorithm>

#include "combat/weapons/ExplosionCommon.h"

void ExplosionIncendiaryScript::OnEnable() {
    m_CurrentBurnTime = std::max(2.0f, m_BurnTime);
    m_CurrentExpandStep =
        ExplosionCommon::Begin(*this, m_ExpandSteps, m_ExplodeOnStart, m_ShakeCamera, m_CameraShakeMagnitude);
}

void ExplosionIncendiaryScript::OnExplode() {
    const engine::Vector3 centre = transform()->position();
    // A burning blast hits everyone of a step in the same frame.
    for (const auto& victim :
         ExplosionCommon::Victims(centre, m_ExplosionRadius / m_CurrentExpandStep, m_CollideMask))
        ExplosionCommon::Hit(victim, gameObject(), m_ExplosionForce, centre);
    // With radius 10 and a count of 3 the radii are 3.33, 5 and 10.
    if (m_CurrentExpandStep > 1.0f) {
        m_CurrentExpandStep -= 1.0f;
        Invoke("OnExplode", 0.1f);
    } else if (m_CurrentBurnTime > 1.0f) {
        // The first full-radius pass counts towards the burn: a time of 2, the least OnEnable
        // allows, gives two such passes.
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
