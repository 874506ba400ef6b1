// The countermeasure side of the Hovren controller: a tap on an incoming missile, and the key L against
// several at once.
#include <algorithm>

#include "combat/hovren/PlayerHovrenControllerScript.h"
#include "combat/hovren/PlayerWeaponControllerScript.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"

using engine::Vector3;

void PlayerHovrenControllerScript::Update() {
    // Acts on release of the key, so holding it down fires one burst rather than one per frame.
    if (engine::Input::GetKeyUp(engine::KeyCode::L)) FireCountermeasuresAtIncoming();
}

void PlayerHovrenControllerScript::OnInputTouch(int, Vector3 pos) {
    // Cleared at every new touch. While it is set, OnInputTouchHold ignores the finger, so the tap
    // that launched a countermeasure does not also fire or paint as it is held.
    m_FiredCountermeasure = false;
    auto* controller = m_WeaponController.get();
    if (!controller || controller->CountermeasureRounds() < 1 || !m_Camera) return;
    engine::RaycastHit hit;
    // The cast is a sphere of radius 2.5, so a tap slightly beside a small, fast missile still
    // counts.
    if (!engine::Physics::SphereCast(m_Camera->ScreenPointToRay(pos), 2.5f, hit, 2500.0f,
                                     m_CountermeasureMask))
        return;
    controller->OnFireCountermeasures(hit.collider()->gameObject(), controller->CountermeasureRounds());
    m_FiredCountermeasure = true;
}

void PlayerHovrenControllerScript::FireCountermeasuresAtIncoming() {
    auto* controller = m_WeaponController.get();
    if (!controller || controller->CountermeasureRounds() < 1) return;
    // The large sphere starts at the world origin and sweeps upwards, so the search does not
    // depend on where the camera looks.
    const auto missiles = engine::Physics::SphereCastAll(Vector3::zero(), 2500.0f, Vector3::up(), 2500.0f,
                                                         m_CountermeasureMask);
    // Fixed before the loop, since firing may change the round count. With 3 rounds and 5
    // missiles, the first 3 hits are answered, in the order the cast returned them.
    const int n = std::min(controller->CountermeasureRounds(), static_cast<int>(missiles.size()));
    for (int i = 0; i < n; ++i)
        controller->OnFireCountermeasures(missiles[i].collider()->gameObject(),
                                          controller->CountermeasureRounds());
    if (n > 0) m_FiredCountermeasure = true;
}
