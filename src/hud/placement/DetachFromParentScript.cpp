/*
 * Works once, in Awake: the move to the new root keeps the world pose, and only afterwards may a
 * recentring transform replace it.
 */
#include "hud/placement/DetachFromParentScript.h"

#include "engine/math/Random.h"

void DetachFromParentScript::Awake() {
    auto* root = engine::GameObject::Create(name());
    transform()->SetParent(root->transform(), true);
    if (!m_RecenterRef) return;
    // The single reference joins the candidates: three listed positions give a draw among four,
    // indices 0 to 3, as the upper bound is exclusive.
    if (!m_RecenteringPositions.empty()) {
        m_RecenteringPositions.push_back(m_RecenterRef);
        m_RecenterRef = m_RecenteringPositions[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(m_RecenteringPositions.size())))];
    }
    // Tested again because the draw may have picked an empty entry; the pose then stays as it was.
    if (m_RecenterRef)
        transform()->SetPositionAndRotation(m_RecenterRef->position(), engine::Quaternion::identity());
}

ENGINE_COMPONENT(DetachFromParentScript) {
    type.Field("m_RecenterRef", &DetachFromParentScript::m_RecenterRef)
        .Field("m_RecenteringPositions", &DetachFromParentScript::m_RecenteringPositions);
}
