/*
 * Holds the dust template, the socket it hangs on and the position of the last check.
 */
#pragma once
#include "engine/Engine.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"

/// Raises dust while its vehicle moves, checked every 2.5 seconds.
class MovementEffectsScript : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> m_DustEffectTemplate;
    // Created from the template in Awake and null without one, so its users test it first.
    engine::Ref<engine::ParticleSystem> m_DustEffectRef;
    engine::Ref<engine::GameObject> m_DustEffectSocketRef;
    engine::Vector3 m_LastPos;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void CheckForMovement();

private:
    void StopDust();
};
