/*
 * Collects the objects tagged as path nodes into a static list and searches it in a straight line
 * for the one nearest to a unit.
 */
#include "combat/units/PathNodeManagerScript.h"

#include <limits>

#include "combat/units/PathNodeScript.h"

void PathNodeManagerScript::Awake() {
    // The list is static and outlives this component, so old entries are dropped before gathering.
    m_PathNodeList.clear();
    for (auto* node : engine::GameObject::FindGameObjectsWithTag("PathNode"))
        m_PathNodeList.emplace_back(node);
}

void PathNodeManagerScript::GetClosestPath(engine::GameObject* unit, engine::GameObject*& previous,
                                           engine::GameObject*& next, int pathId) {
    previous = nullptr;
    next = nullptr;
    if (!unit) return;
    const engine::Vector3 from = unit->transform()->position();
    float best = std::numeric_limits<float>::infinity();
    for (const auto& ref : m_PathNodeList) {
        if (!ref) continue;
        auto* script = ref->GetComponent<PathNodeScript>();
        // Nodes without a PathNodeScript are never filtered out, whatever the path id.
        if (pathId != -1 && script && script->m_PathId == pathId) continue;
        const float d = engine::Vector3::Distance(from, ref->transform()->position());
        if (d < best) {
            best = d;
            previous = ref.get();
        }
    }
    // If no node qualified, previous is null and so is next.
    next = GetNextPathNode(previous);
}

engine::GameObject* PathNodeManagerScript::GetNextPathNode(engine::GameObject* node) {
    auto* script = node ? node->GetComponent<PathNodeScript>() : nullptr;
    return script ? script->m_NextPathNode.get() : nullptr;
}

ENGINE_COMPONENT(PathNodeManagerScript) {
    // The negative order runs Awake ahead of components with the default order, so they find the
    // list filled.
    type.ExecutionOrder(-100);
}
