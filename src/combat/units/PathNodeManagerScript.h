#pragma once
#include <vector>

#include "engine/Engine.h"

/// Knows every path node of the level (gathered once) and finds the nearest.
class PathNodeManagerScript : public engine::Behaviour {
public:
    static inline std::vector<engine::Ref<engine::GameObject>> m_PathNodeList;

    void Awake() override;
    /// previous = the nearest node (nodes of path `pathId` are left out unless it is -1), next = its
    /// successor.
    static void GetClosestPath(engine::GameObject* unit, engine::GameObject*& previous,
                               engine::GameObject*& next, int pathId);
    static engine::GameObject* GetNextPathNode(engine::GameObject* node);
};
