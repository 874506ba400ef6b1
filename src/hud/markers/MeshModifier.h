#pragma once
#include "engine/Engine.h"

/// Gives a scene object's mesh a quad of a size and pivot.
class MeshModifier {
public:
    enum class XPivot { CENTER = 0, RIGHT = 1, LEFT = 2 };
    enum class YPivot { MIDDLE = 0, BOTTOM = 1, TOP = 2 };

    static void SetSize(engine::GameObject* go);
    static void SetSize(engine::GameObject* go, engine::Vector2 size);
    /// A zero size takes the main texture's pixel size times 0.1.
    static void SetSize(engine::GameObject* go, engine::Vector2 size, XPivot xPivot, YPivot yPivot);
    static engine::Vector2 GetOffset(XPivot xPivot, YPivot yPivot);
};
