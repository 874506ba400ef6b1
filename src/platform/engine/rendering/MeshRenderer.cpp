#include "engine/rendering/MeshRenderer.h"

#include "engine/Engine.h"

namespace engine {

ENGINE_COMPONENT(MeshRenderer) {
    type.Base<Renderer>();
}

}  // namespace engine
