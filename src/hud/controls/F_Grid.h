#pragma once
#include "engine/Engine.h"

/// Lays out the direct children of its object in a grid of fixed cells, sorted by name.
class F_Grid : public engine::Behaviour {
public:
    enum class Direction : int { Horizontal = 0, Vertical = 1 };

    Direction MaxDirection = Direction::Horizontal;
    float SizeX = 100.0f;
    float SizeY = 100.0f;
    /// Cells per row (horizontal) or per column (vertical); 0 for no limit.
    int MaxObjects = 0;
    bool isActive = false;
    bool RepositionNow = false;
    bool invert = false;

    void Update() override;
};
