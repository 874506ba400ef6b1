/*
 * Sends OnDetonate to its own object once the shot has sunk to a burst height. OnEnable works that
 * height out with one ray cast down onto the Ground layer, and Update compares the shot's height
 * with it.
 */
#include "combat/weapons/ProjHeightDetonateScript.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

using engine::Physics;
using engine::Vector3;

void ProjHeightDetonateScript::Awake() {
    m_Transform = transform();
}

bool ProjHeightDetonateScript::HitsOther(const engine::RaycastHit& hit) const {
    // Names are compared, not objects, so a collider whose object shares the shot's name counts as
    // the shot itself.
    return hit.collider() && hit.collider()->name() != gameObject()->name();
}

void ProjHeightDetonateScript::OnEnable() {
    engine::RaycastHit hit;
    // With the ground object at y 10 and m_MinHeight 25 the burst height is 35, whatever height
    // the shot starts from.
    if (Physics::Raycast(m_Transform->position(), Vector3::down(), hit, 2000.0f,
                         engine::LayerMask::GetMask({"Ground"})) &&
        HitsOther(hit))
        // The ground object's own height, not the hit point's: the burst height is level over slopes.
        m_pointOfDetonation = hit.collider()->transform()->position().y + m_MinHeight;
}

void ProjHeightDetonateScript::OnDisable() {
    CancelInvoke("HeightCheck");
}

void ProjHeightDetonateScript::Update() {
    if (m_Transform->position().y <= m_pointOfDetonation) gameObject()->SendMessage("OnDetonate");
}

void ProjHeightDetonateScript::HeightCheck() {
    engine::RaycastHit hit;
    if (Physics::Raycast(m_Transform->position(), Vector3::down(), hit, m_MinHeight, Physics::AllLayers) &&
        HitsOther(hit))
        gameObject()->SendMessage("OnDetonate");
}

ENGINE_COMPONENT(ProjHeightDetonateScript) {
    type.Field("m_MinHeight", &ProjHeightDetonateScript::m_MinHeight)
        .Method("HeightCheck", &ProjHeightDetonateScript::HeightCheck);
}
