#include "rendering/WaterSimulator.h"

#include <cmath>

namespace {
float Height(const WaterSimulator::Wave& w, const engine::Vector3& p, float t) {
    if (w.amplitude == 0.0f || w.wavelength <= 0.0f) return 0.0f;
    const engine::Vector2 d = w.direction.normalized();
    const float k = 2.0f * engine::Mathf::PI / w.wavelength;
    return w.amplitude * std::sin(k * (d.x * p.x + d.y * p.z) + w.speed * t);
}
}  // namespace

engine::Vector3 WaterSimulator::CalcOffsets(engine::Vector2& uv, const engine::Vector3& position) const {
    uv = engine::Vector2(0.0f, 0.0f);
    const float t = engine::Time::time();
    const float h =
        Height(m_Wave1, position, t) + Height(m_Wave2, position, t) + Height(m_Wave3, position, t);
    return engine::Vector3(0.0f, h * 0.6f, 0.0f);
}

ENGINE_COMPONENT(WaterSimulator) {}
