/*
 * Can start a visible marker along the path when the node awakes; the other fields are data for
 * the code that follows the path.
 */
#include "combat/units/PathNodeScript.h"

#include "combat/units/NavigationHelper.h"
#include "combat/units/PathScript.h"

void PathNodeScript::Awake() {
    if (!m_ShowPathWith) return;
    auto* marker = engine::Instantiate(m_ShowPathWith.get());
    // The marker starts at the successor, not at this node. On a last node Initialize gets null,
    // and the marker then stays where it was created.
    if (auto* helper = marker ? marker->GetComponent<NavigationHelper>() : nullptr)
        helper->Initialize(m_NextPathNode.get());
}

ENGINE_COMPONENT(PathNodeScript) {
    type.Field("m_NextPathNode", &PathNodeScript::m_NextPathNode)
        .Field("m_PathId", &PathNodeScript::m_PathId)
        .Field("m_PathColor", &PathNodeScript::m_PathColor)
        .Field("m_Wait", &PathNodeScript::m_Wait)
        .Field("m_ParentPath", &PathNodeScript::m_ParentPath)
        .Field("m_LeftPathOffset", &PathNodeScript::m_LeftPathOffset)
        .Field("m_RightPathOffset", &PathNodeScript::m_RightPathOffset)
        .Field("m_AIStopOnTargetOverride", &PathNodeScript::m_AIStopOnTargetOverride)
        .Field("m_ShowPathWith", &PathNodeScript::m_ShowPathWith);
}
