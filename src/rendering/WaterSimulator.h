#pragma once
#include "engine/Engine.h"
#include "engine/math/Vector2.h"

/// The level's sea (on the object tagged "WaterSimulator"): three directional waves whose sum, scaled by 0.6,
/// displaces the surface.
class WaterSimulator : public engine::Behaviour {
public:
    struct Wave {
        engine::Vector2 direction{1.0f, 0.0f};
        float amplitude = 0.0f;
        float wavelength = 50.0f;
        float speed = 1.0f;
    };

    Wave m_Wave1;
    Wave m_Wave2;
    Wave m_Wave3;

    /// The surface displacement at `position`; `uv` is scratch and comes back zero.
    engine::Vector3 CalcOffsets(engine::Vector2& uv, const engine::Vector3& position) const;
};
