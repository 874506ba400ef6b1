#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Mesh.h"

namespace engine {

/// Holds the mesh its object's renderer draws: `sharedMesh()` as assigned, `mesh()` the filter's own copy
/// (made on first use).
class MeshFilter : public Component {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other);

    Mesh* sharedMesh() const { return m_sharedMesh.get(); }
    void SetSharedMesh(Mesh* mesh) { m_sharedMesh = mesh; }
    Mesh* mesh();
    void SetMesh(Mesh* mesh) { m_sharedMesh = mesh; }

    Ref<Mesh> m_sharedMesh;

private:
    std::unique_ptr<Mesh> m_own;
};

}  // namespace engine
