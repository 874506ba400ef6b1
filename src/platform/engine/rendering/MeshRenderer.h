#pragma once
#include "engine/rendering/Renderer.h"

namespace engine {

/// The renderer of an object's mesh.
class MeshRenderer : public Renderer {};

}  // namespace engine
