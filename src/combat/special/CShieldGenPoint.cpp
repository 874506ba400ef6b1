/*
 * Remembers where this object was when a collider entered its trigger, and from then on writes
 * that point to the global shader vector _GeneratePos every frame.
 */
#include "combat/special/CShieldGenPoint.h"

#include "engine/math/Vector4.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Shader.h"

void CShieldGenPoint::OnTriggerEnter(engine::Collider* other) {
    m_startCascade = true;
    // Copied at contact, so the origin stays put while this object moves on, until another contact
    // replaces it.
    m_startPoint = transform()->position();
    engine::Debug::Log("Shield emiiter collision " + (other ? other->gameObject()->name() : std::string()));
}

void CShieldGenPoint::Update() {
    if (m_startCascade)
        engine::Shader::SetGlobalVector("_GeneratePos",
                                        engine::Vector4(m_startPoint.x, m_startPoint.y, m_startPoint.z, 0));
}

ENGINE_COMPONENT(CShieldGenPoint) {}
