#pragma once
#include <cstdint>

#include "engine/rendering/Renderer.h"

namespace engine {

class Mesh;

/// The renderer of an object's mesh.
class MeshRenderer : public Renderer {
public:
    /// The mesh of the object's filter, its bounds placed in the world.
    Bounds bounds() const override;

private:
    /// The last answer and what it was made from: cameras ask every frame, and most meshes stand still.
    struct Placed {
        const Transform* transform = nullptr;
        std::uint64_t poseStamp = 0;
        const Mesh* mesh = nullptr;
        Bounds meshBounds;
        Bounds world;
    };
    mutable Placed m_placed;
};

}  // namespace engine
