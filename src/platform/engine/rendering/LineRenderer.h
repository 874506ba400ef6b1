#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Renderer.h"

namespace engine {

/// A polyline through its positions (world or local space), with widths and colours along it.
class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(m_positions.size()); }
    /// Grows with zero points or drops points from the end.
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    /// Out-of-range indices are ignored with a logged error.
    void SetPosition(int index, const Vector3& position);
    void SetPositions(const std::vector<Vector3>& positions) { m_positions = positions; }
    const std::vector<Vector3>& positions() const { return m_positions; }
    /// The box around the points in world space (widths are not added).
    Bounds bounds() const override;

    float startWidth() const { return m_startWidth; }
    void SetStartWidth(float w) { m_startWidth = w; }
    float endWidth() const { return m_endWidth; }
    void SetEndWidth(float w) { m_endWidth = w; }
    void SetWidth(float start, float end) { m_startWidth = start, m_endWidth = end; }
    Color startColor() const { return m_startColor; }
    void SetStartColor(const Color& c) { m_startColor = c; }
    Color endColor() const { return m_endColor; }
    void SetEndColor(const Color& c) { m_endColor = c; }
    void SetColors(const Color& start, const Color& end) { m_startColor = start, m_endColor = end; }
    bool useWorldSpace() const { return m_useWorldSpace; }
    void SetUseWorldSpace(bool v) { m_useWorldSpace = v; }
    bool loop() const { return m_loop; }
    void SetLoop(bool v) { m_loop = v; }

    std::vector<Vector3> m_positions =
        std::vector<Vector3>(2, Vector3::zero());  // two points, as new lines have
    float m_startWidth = 1.0f;
    float m_endWidth = 1.0f;
    Color m_startColor = Color::white();
    Color m_endColor = Color::white();
    bool m_useWorldSpace = true;
    bool m_loop = false;
};

}  // namespace engine
