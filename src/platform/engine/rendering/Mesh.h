#pragma once
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/CombineInstance.h"

namespace engine {

/// Geometry: vertices, triangles (three vertex indices each) and uv, with bounds. Content:
/// {"type": "Mesh", "vertices": [[x, y, z], ...], "triangles": [0, 1, 2, ...]}.
class Mesh : public DataAsset {
public:
    const std::vector<Vector3>& vertices() const { return m_vertices; }
    void SetVertices(const std::vector<Vector3>& v) { m_vertices = v; }
    const std::vector<int>& triangles() const { return m_triangles; }
    /// Indices outside the vertices are refused with a logged error.
    void SetTriangles(const std::vector<int>& t);
    const std::vector<Vector2>& uv() const { return m_uv; }
    void SetUV(const std::vector<Vector2>& uv) { m_uv = uv; }
    int vertexCount() const { return static_cast<int>(m_vertices.size()); }

    /// The bounds as last set or recalculated.
    Bounds bounds() const { return m_bounds; }
    void SetBounds(const Bounds& b) { m_bounds = b; }
    void RecalculateBounds();
    void Clear();
    /// Replaces this mesh with the given meshes placed by their matrices (triangles re-indexed).
    void CombineMeshes(const std::vector<CombineInstance>& parts);

    std::vector<Vector3> m_vertices;
    std::vector<int> m_triangles;
    std::vector<Vector2> m_uv;

private:
    Bounds m_bounds;
};

}  // namespace engine
