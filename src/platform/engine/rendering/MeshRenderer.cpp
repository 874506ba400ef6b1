#include "engine/rendering/MeshRenderer.h"

#include "engine/Engine.h"
#include "engine/rendering/MeshFilter.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = nullptr;
    if (const GameObject* go = gameObject())
        for (auto& c : go->components())
            if ((filter = ComponentAs<MeshFilter>(c.get()))) break;
    const Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
    const Transform* t = transform();
    if (!mesh) {
        if (!t) return Renderer::bounds();
        // Without a mesh the box is the object's place, kept while its pose stands as a mesh's box is.
        if (m_placed.transform != t || m_placed.poseStamp != t->poseStamp() || m_placed.mesh)
            m_placed = {t, t->poseStamp(), nullptr, Bounds(), Renderer::bounds()};
        return m_placed.world;
    }
    const Bounds local = mesh->bounds();
    // Exact float equality: the box's own == is approximate and would keep a slightly moved mesh's box.
    auto same = [](const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
    if (m_placed.transform != t || m_placed.poseStamp != t->poseStamp() || m_placed.mesh != mesh ||
        !same(m_placed.meshBounds.center, local.center) || !same(m_placed.meshBounds.extents, local.extents))
        m_placed = {t, t->poseStamp(), mesh, local, local.Transformed(t->localToWorldMatrix())};
    return m_placed.world;
}

ENGINE_COMPONENT(MeshRenderer) {
    type.Base<Renderer>();
}

}  // namespace engine
