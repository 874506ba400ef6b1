/*
 * Gives area explosions their shared steps: Begin schedules the first blast, Victims collects the
 * colliders in a sphere, and Hit damages and pushes one of them. No state is kept between calls;
 * the caller carries the step count and the victim list.
 */
#include "combat/weapons/ExplosionCommon.h"

#include <algorithm>

#include "core/events/MessageManagerScript.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

float ExplosionCommon::Begin(engine::Behaviour& explosion, int expandSteps, bool explodeOnStart,
                             bool shakeCamera, float shakeMagnitude) {
    // Invoked by name, so the explosion's class must provide a method registered as "OnExplode".
    if (explodeOnStart) explosion.Invoke("OnExplode", 0.1f);
    if (shakeCamera) MessageManagerScript::CameraShakeEvent(shakeMagnitude);
    return static_cast<float>(std::max(1, expandSteps));
}

std::vector<engine::Ref<engine::Collider>> ExplosionCommon::Victims(const engine::Vector3& centre,
                                                                    float radius, int mask) {
    std::vector<engine::Ref<engine::Collider>> out;
    // Kept as Refs because damage to one victim may remove others still waiting in the list; Hit
    // checks each again before using it.
    for (auto* c : engine::Physics::OverlapSphere(centre, radius, mask)) out.emplace_back(c);
    return out;
}

void ExplosionCommon::Hit(const engine::Ref<engine::Collider>& victim, engine::GameObject* explosion,
                          float force, const engine::Vector3& centre) {
    if (!victim || !victim->gameObject()) return;
    victim->gameObject()->SendMessage("OnTakeDamage", explosion);
    // The damage may have removed the victim.
    if (victim)
        if (auto* body = victim->attachedRigidbody()) body->AddExplosionForce(force, centre, 0.0f);
}
