#pragma once
#include "engine/Engine.h"

/// Turns its object about its own up axis every physics step: the Hovren's orbit anchor in levels, a
/// turntable in menus.
class ObjectRotateScript : public engine::Behaviour {
public:
    /// Degrees per second per unit of orbit speed; only y is used.
    engine::Vector3 m_RotateRate{0.0f, 1.0f, 0.0f};
    float m_MaxOrbitSpeed = 1.0f;
    /// Set while a pressure touch eases the main camera's view in; the Hovren leaves the view alone then.
    static inline bool m_isZoominIn = false;

    float OrbitSpeed() const { return m_OrbitSpeed; }
    /// Also the highest orbit speed.
    void SetOrbitSpeed(float speed) {
        m_OrbitSpeed = speed;
        m_MaxOrbitSpeed = speed;
    }

    void FixedUpdate() override;
    void OnDestroy() override { m_isZoominIn = false; }

    float m_OrbitSpeed = 1.0f;
};
