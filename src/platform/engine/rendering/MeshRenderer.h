#pragma once
#include "engine/rendering/Renderer.h"

namespace engine {

/// The renderer of an object's mesh.
class MeshRenderer : public Renderer {
public:
    /// The mesh of the object's filter, its bounds placed in the world.
    Bounds bounds() const override;
};

}  // namespace engine
