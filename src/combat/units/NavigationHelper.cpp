/*
 * Moves a marker from node to node. Initialize places it at a node, and Update then speeds it up,
 * follows the successors and destroys it after the last node.
 */
#include "combat/units/NavigationHelper.h"

#include "combat/units/PathNodeManagerScript.h"

void NavigationHelper::Initialize(engine::GameObject* node) {
    m_NextPathNode = node;
    if (!node) return;
    auto* t = node->transform();
    const engine::Vector3 p = t->position();
    // The start height is fixed at 1, but Update steers for the node's full position, height
    // included.
    transform()->SetPosition(engine::Vector3(p.x, 1.0f, p.z));
    const engine::Vector3 e = t->rotation().eulerAngles();
    transform()->SetRotation(engine::Quaternion::Euler(270.0f, e.y, e.z));
}

void NavigationHelper::Update() {
    if (!m_NextPathNode) return;
    // Added per update, not per second: from 5 to 20 in steps of 0.03 takes about 500 updates.
    if (m_Speed < m_MaxSpeed) m_Speed += m_Acceleration;
    const engine::Vector3 target = m_NextPathNode->transform()->position();
    transform()->SetPosition(
        engine::Vector3::MoveTowards(transform()->position(), target, m_Speed * engine::Time::deltaTime()));
    if (engine::Vector3::Distance(transform()->position(), target) < 1.0f) {
        m_NextPathNode = PathNodeManagerScript::GetNextPathNode(m_NextPathNode.get());
        if (!m_NextPathNode) Destroy(gameObject());
    }
}

ENGINE_COMPONENT(NavigationHelper) {
    type.Field("m_NextPathNode", &NavigationHelper::m_NextPathNode)
        .Field("m_Speed", &NavigationHelper::m_Speed)
        .Field("m_Acceleration", &NavigationHelper::m_Acceleration)
        .Field("m_MaxSpeed", &NavigationHelper::m_MaxSpeed);
}
