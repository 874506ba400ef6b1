/*
 * Stores a line's points, guards access to them by index, and computes the world-space box around
 * them.
 */
#include "engine/rendering/LineRenderer.h"

#include "engine/Engine.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // Negative counts become 0; resize takes an unsigned size, so -1 would otherwise ask for a
    // huge one.
    m_positions.resize(count > 0 ? count : 0, Vector3::zero());
}

Vector3 LineRenderer::GetPosition(int index) const {
    // Reading out of range quietly gives the zero vector, whereas SetPosition logs an error.
    if (index < 0 || index >= positionCount()) return Vector3::zero();
    return m_positions[index];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.SetPosition: index " + std::to_string(index) + " out of " +
                        std::to_string(positionCount()));
        return;
    }
    m_positions[index] = position;
}

Bounds LineRenderer::bounds() const {
    if (m_positions.empty()) return Renderer::bounds();
    if (m_useWorldSpace) return Bounds::Around(m_positions.data(), m_positions.size());
    std::vector<Vector3> world;
    // Each point is transformed before the box is taken, because transforming a finished local box
    // can give a looser fit once the object is rotated.
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    for (const Vector3& p : m_positions) world.push_back(toWorld.MultiplyPoint3x4(p));
    return Bounds::Around(world.data(), world.size());
}

ENGINE_COMPONENT(LineRenderer) {
    type.Base<Renderer>()
        .Field("positions", &LineRenderer::m_positions)
        .Field("startWidth", &LineRenderer::m_startWidth)
        .Field("endWidth", &LineRenderer::m_endWidth)
        .Field("startColor", &LineRenderer::m_startColor)
        .Field("endColor", &LineRenderer::m_endColor)
        .Field("useWorldSpace", &LineRenderer::m_useWorldSpace)
        .Field("loop", &LineRenderer::m_loop);
}

}  // namespace engine
