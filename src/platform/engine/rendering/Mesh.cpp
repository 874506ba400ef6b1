/*
 * Edits a mesh's arrays, validating triangle indices and merging placed meshes into one. Bounds
 * are stored, so Clear resets them and CombineMeshes recomputes them.
 */
#include "engine/rendering/Mesh.h"

#include "engine/Engine.h"

namespace engine {

// One bad index rejects the whole list and keeps the old triangles. Vertices must be set first, as
// indices are checked against the current count.
void Mesh::SetTriangles(const std::vector<int>& t) {
    for (int i : t) {
        if (i < 0 || i >= vertexCount()) {
            Debug::LogError("Mesh.SetTriangles: index " + std::to_string(i) + " outside " +
                            std::to_string(vertexCount()) + " vertices");
            return;
        }
    }
    m_triangles = t;
}

void Mesh::RecalculateBounds() {
    if (m_vertices.empty()) {
        m_bounds = Bounds();
        return;
    }
    // Starting from the first vertex keeps the origin out of the box unless the vertices reach it.
    Bounds b(m_vertices.front(), Vector3::zero());
    for (const auto& v : m_vertices) b.Encapsulate(v);
    m_bounds = b;
}

void Mesh::Clear() {
    m_vertices.clear();
    m_triangles.clear();
    m_uv.clear();
    m_bounds = Bounds();
}

void Mesh::CombineMeshes(const std::vector<CombineInstance>& parts) {
    // Built in locals, so this mesh may itself be among the parts.
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    std::vector<Vector2> uv;
    for (const auto& p : parts) {
        if (!p.mesh) continue;
        // After a part with 4 vertices, the next part's index 2 becomes 6.
        const int base = static_cast<int>(vertices.size());
        for (const auto& v : p.mesh->m_vertices) vertices.push_back(p.transform.MultiplyPoint3x4(v));
        for (int i : p.mesh->m_triangles) triangles.push_back(base + i);
        // Missing uv are padded so later parts' uv stay aligned with their vertices.
        for (std::size_t i = 0; i < p.mesh->m_vertices.size(); ++i)
            uv.push_back(i < p.mesh->m_uv.size() ? p.mesh->m_uv[i] : Vector2(0, 0));
    }
    m_vertices = std::move(vertices);
    m_triangles = std::move(triangles);
    m_uv = std::move(uv);
    RecalculateBounds();
}

ENGINE_COMPONENT(Mesh) {
    type.Base<DataAsset>()
        .Field("vertices", &Mesh::m_vertices)
        .Field("triangles", &Mesh::m_triangles)
        .Field("uv", &Mesh::m_uv);
}

}  // namespace engine
