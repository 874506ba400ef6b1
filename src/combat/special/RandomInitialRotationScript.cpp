/*
 * Turns the object to a random direction whenever it is enabled and swings its velocity round to
 * match.
 */
#include "combat/special/RandomInitialRotationScript.h"

#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"

void RandomInitialRotationScript::Awake() {
    m_Transform = transform();
    m_Rigidbody = GetComponent<engine::Rigidbody>();
}

void RandomInitialRotationScript::OnEnable() {
    if (!m_Transform) m_Transform = transform();
    const engine::Vector3 dir = engine::Random::onUnitSphere();
    m_Transform->SetRotation(engine::Quaternion::LookRotation(dir));
    // Only the direction changes: a velocity of (3, 0, 4) keeps its length of 5. The rotation has
    // to be set first, since forward() follows from it.
    if (m_Rigidbody) m_Rigidbody->SetVelocity(m_Transform->forward() * m_Rigidbody->velocity().magnitude());
}

ENGINE_COMPONENT(RandomInitialRotationScript) {}
