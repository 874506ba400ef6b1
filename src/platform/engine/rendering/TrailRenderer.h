#pragma once
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Renderer.h"

namespace engine {

/// A trail behind a moving object: while emitting it records the object's position every frame (once it
/// has moved minVertexDistance) and drops points older than `time` seconds.
class TrailRenderer : public Renderer {
public:
    TrailRenderer() = default;
    TrailRenderer(const TrailRenderer& other);
    ~TrailRenderer() override;

    float time() const { return m_time; }
    void SetTime(float seconds) { m_time = seconds; }
    bool emitting() const { return m_emitting; }
    void SetEmitting(bool v) { m_emitting = v; }
    float startWidth() const { return m_startWidth; }
    void SetStartWidth(float w) { m_startWidth = w; }
    float endWidth() const { return m_endWidth; }
    void SetEndWidth(float w) { m_endWidth = w; }
    Color startColor() const { return m_startColor; }
    void SetStartColor(const Color& c) { m_startColor = c; }
    Color endColor() const { return m_endColor; }
    void SetEndColor(const Color& c) { m_endColor = c; }
    float minVertexDistance() const { return m_minVertexDistance; }
    void SetMinVertexDistance(float d) { m_minVertexDistance = d; }
    bool autodestruct() const { return m_autodestruct; }
    void SetAutodestruct(bool v) { m_autodestruct = v; }

    int positionCount() const { return static_cast<int>(m_points.size()); }
    Vector3 GetPosition(int index) const;
    /// The box around the recorded points (widths are not added).
    Bounds bounds() const override;
    /// Forgets the recorded points.
    void Clear() { m_points.clear(); }

    /// Records and ages points (the engine calls it every frame after LateUpdate).
    void Advance(float seconds);

    float m_time = 5.0f;
    bool m_emitting = true;
    float m_startWidth = 1.0f;
    float m_endWidth = 1.0f;
    Color m_startColor = Color::white();
    Color m_endColor = Color::white();
    float m_minVertexDistance = 0.1f;
    bool m_autodestruct = false;

protected:
    void OnAttached() override;
    void OnRemoved() override;

private:
    struct Point {
        Vector3 position;
        float age = 0.0f;
    };
    std::vector<Point> m_points;
    /// The box around the points, kept until Advance changes them (each camera of a frame asks for it); a
    /// cleared trail has no points to box.
    mutable std::optional<Bounds> m_pointsBox;
};

}  // namespace engine
