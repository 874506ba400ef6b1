#include "combat/units/AILead.h"

#include "combat/units/MockRigidBodyScript.h"
#include "engine/physics/Rigidbody.h"

engine::Vector3 AILead::For(engine::Transform* target, float distance, float factor) {
    if (!target || factor == 0.0f) return engine::Vector3::zero();
    if (auto* mock = target->gameObject()->GetComponent<MockRigidBodyScript>())
        return mock->GetHeading() * (distance * mock->GetVelocityMag() / factor);
    if (auto* body = target->gameObject()->GetComponent<engine::Rigidbody>())
        return target->forward() * (distance * body->velocity().magnitude() / factor);
    return engine::Vector3::zero();
}
