#pragma once
#include "engine/math/Matrix4x4.h"

namespace engine {

class Mesh;

/// One mesh placed by a matrix, for Mesh::CombineMeshes.
struct CombineInstance {
    const Mesh* mesh = nullptr;
    Matrix4x4 transform = Matrix4x4::identity();
};

}  // namespace engine
