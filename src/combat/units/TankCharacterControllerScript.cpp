/*
 * Drives or drops a unit through the character controller, choosing by the ground contact that the
 * last Move reported. The flag starts false, so a new unit falls until its first contact. Falling
 * uses the gravity value as a constant speed and does not build up.
 */
#include "combat/units/TankCharacterControllerScript.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"

using engine::Vector3;

void TankCharacterControllerScript::Awake() {
    if (!m_Controller) m_Controller = GetComponent<engine::CharacterController>();
}

void TankCharacterControllerScript::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    Vector3 velocity;
    if (m_OnGround) {
        velocity = transform()->forward() * (m_Gas * m_MaxSpeed);
        transform()->Rotate(Vector3::up(), m_Steering * m_MaxTurnSpeed * dt, engine::Space::Self);
    } else {
        velocity = Vector3(0.0f, engine::Physics::gravity().y, 0.0f);
    }
    // Below 0.5 units per second nothing moves and the ground flag keeps its value, so a standing
    // unit stays grounded. Turning has already happened by then, so it can still turn on the spot.
    if (!m_Controller || velocity.sqrMagnitude() <= 0.25f) return;
    const engine::CollisionFlags flags = m_Controller->Move(velocity * dt);
    m_OnGround = (flags & engine::CollisionFlags::Below) == engine::CollisionFlags::Below;
}

ENGINE_COMPONENT(TankCharacterControllerScript) {
    type.Field("m_Controller", &TankCharacterControllerScript::m_Controller)
        .Field("m_MaxSpeed", &TankCharacterControllerScript::m_MaxSpeed)
        .Field("m_MaxTurnSpeed", &TankCharacterControllerScript::m_MaxTurnSpeed)
        .Method("OnSetGas", &TankCharacterControllerScript::OnSetGas)
        .Method("OnSetSteering", &TankCharacterControllerScript::OnSetSteering);
}
