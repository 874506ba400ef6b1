/*
 * Works out how far ahead of a moving target to aim. The short overload looks up the target's
 * movers and passes them to the long one, which prefers the mock body.
 */
#include "combat/units/AILead.h"

#include "combat/units/MockRigidBodyScript.h"
#include "engine/physics/Rigidbody.h"

engine::Vector3 AILead::For(engine::Transform* target, float distance, float factor) {
    if (!target || factor == 0.0f) return engine::Vector3::zero();
    return For(target, target->gameObject()->GetComponent<MockRigidBodyScript>(),
               target->gameObject()->GetComponent<engine::Rigidbody>(), distance, factor);
}

engine::Vector3 AILead::For(engine::Transform* target, const MockRigidBodyScript* mock,
                            const engine::Rigidbody* body, float distance, float factor) {
    // A zero factor turns the lead off, which also avoids dividing by it.
    if (!target || factor == 0.0f) return engine::Vector3::zero();
    // At distance 100, speed 20 and factor 50 the lead is 100 * 20 / 50 = 40 units along the
    // heading.
    if (mock) return mock->GetHeading() * (distance * mock->GetVelocityMag() / factor);
    if (body) return target->forward() * (distance * body->velocity().magnitude() / factor);
    return engine::Vector3::zero();
}
