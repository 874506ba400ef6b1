/*
 * Records where a moving object has been as a list of ageing points, oldest first. Attaching puts
 * a trail on the shared list of live trails; removal and destruction take it off. Advance does the
 * work for a frame: it ages points, drops expired ones, records the current position and may
 * destroy the object. The bounds are worked out on request and cached until the next Advance.
 */
#include "engine/rendering/TrailRenderer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/rendering/LiveScene.h"

namespace engine {
namespace {

std::vector<TrailRenderer*>& Live() {
    return AdvancedEachFrame<TrailRenderer, World::Phase::PostLateUpdate>();
}

}  // namespace

TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Renderer(other),
      m_time(other.m_time),
      m_emitting(other.m_emitting),
      m_startWidth(other.m_startWidth),
      m_endWidth(other.m_endWidth),
      m_startColor(other.m_startColor),
      m_endColor(other.m_endColor),
      m_minVertexDistance(other.m_minVertexDistance),
      m_autodestruct(other.m_autodestruct) {}  // a copy starts without a trail

TrailRenderer::~TrailRenderer() {
    auto& v = Live();
    // Repeats the removal in OnRemoved so that no dangling pointer stays listed; if the trail is
    // already gone from the list, this does nothing.
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void TrailRenderer::OnAttached() {
    Renderer::OnAttached();
    Live().push_back(this);
}

void TrailRenderer::OnRemoved() {
    Renderer::OnRemoved();
    auto& v = Live();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3::zero();
    return m_points[index].position;
}

Bounds TrailRenderer::bounds() const {
    if (m_points.empty()) return Renderer::bounds();
    if (!m_pointsBox) {
        // Starts from the first point, since an empty box at the origin would stretch the bounds
        // to (0, 0, 0).
        Bounds b(m_points.front().position, Vector3::zero());
        for (std::size_t i = 1; i < m_points.size(); ++i) b.Encapsulate(m_points[i].position);
        m_pointsBox = b;
    }
    return *m_pointsBox;
}

void TrailRenderer::Advance(float seconds) {
    m_pointsBox.reset();
    for (auto& p : m_points) p.age += seconds;
    m_points.erase(
        std::remove_if(m_points.begin(), m_points.end(), [this](const Point& p) { return p.age > m_time; }),
        m_points.end());
    if (m_emitting && transform()) {
        Vector3 at = transform()->position();
        // The distance is taken from the last recorded point, not the last frame: at 0.04 a frame
        // and a minimum of 0.1, a point is added on every third frame, after 0.12.
        if (m_points.empty() || (at - m_points.back().position).magnitude() >= m_minVertexDistance)
            m_points.push_back({at, 0.0f});
    }
    // Tested after recording, so an emitting trail with a transform has at least one point and
    // survives; the object goes once emission has stopped and the last point has expired.
    if (m_autodestruct && m_points.empty() && gameObject()) Object::Destroy(gameObject());
}

ENGINE_COMPONENT(TrailRenderer) {
    type.Base<Renderer>()
        .Field("time", &TrailRenderer::m_time)
        .Field("emitting", &TrailRenderer::m_emitting)
        .Field("startWidth", &TrailRenderer::m_startWidth)
        .Field("endWidth", &TrailRenderer::m_endWidth)
        .Field("startColor", &TrailRenderer::m_startColor)
        .Field("endColor", &TrailRenderer::m_endColor)
        .Field("minVertexDistance", &TrailRenderer::m_minVertexDistance)
        .Field("autodestruct", &TrailRenderer::m_autodestruct);
}

}  // namespace engine
