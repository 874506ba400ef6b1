#include "engine/rendering/MeshRenderer.h"

#include "engine/Engine.h"
#include "engine/rendering/MeshFilter.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = gameObject() ? gameObject()->GetComponent<MeshFilter>() : nullptr;
    const Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh) return Renderer::bounds();
    return mesh->bounds().Transformed(transform()->localToWorldMatrix());
}

ENGINE_COMPONENT(MeshRenderer) {
    type.Base<Renderer>();
}

}  // namespace engine
