#pragma once
#include "engine/Engine.h"
#include "engine/rendering/Mesh.h"

/// Draws its cloud mesh on demand, with whatever material pass is current.
class VolumetricCloudsRenderer : public engine::Behaviour {
public:
    engine::Ref<engine::Mesh> mf;

    void Render();
};
