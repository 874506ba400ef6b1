#pragma once
#include "engine/Engine.h"

/// Merges the meshes below its object into its own mesh filter when created, taking their materials onto
/// its own renderer and switching their renderers off.
class CombineMeshScript : public engine::Behaviour {
public:
    void Awake() override;
};
