#pragma once
#include <vector>

#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/rendering/Texture2D.h"

class RippleGenerator;

/// The level's sea (on the object tagged "WaterSimulator"): three travelling waves handed to the water
/// shaders each frame and evaluated the same way on the processor, so floating things follow the surface.
class WaterSimulator : public engine::Behaviour {
public:
    float m_fWavelength1 = 246.0f, m_fWavelength2 = 246.0f, m_fWavelength3 = 246.0f;
    float m_fSpeed1 = 10.0f, m_fSpeed2 = 10.0f, m_fSpeed3 = 10.0f;
    float m_fAmplitude1 = 2.0f, m_fAmplitude2 = 2.0f, m_fAmplitude3 = 2.0f;
    engine::Vector2 m_vWaveDir1, m_vWaveDir2, m_vWaveDir3;
    float m_fChoppiness1 = 1.0f, m_fChoppiness2 = 1.0f, m_fChoppiness3 = 1.0f;
    engine::Ref<engine::Texture2D> perlinNoise;
    engine::Ref<engine::Transform> waterPlane;

    void Start() override;
    void Update() override;

    static float Frequency(float wavelength) { return 6.28f / wavelength; }
    /// One wave's offset at a world position, at the current game time.
    static engine::Vector3 CalcOffset(float choppiness, const engine::Vector3& position, float amplitude,
                                      float wavelength, float speed, const engine::Vector2& direction);
    /// The surface offset at `position`: 0.6 of the three waves' sum; `uv` comes back (0, 0).
    engine::Vector3 CalcOffsets(engine::Vector2& uv, const engine::Vector3& position) const;
    /// Hands a ripple request to the generator on this object; nothing without one.
    void GenerateRipple(const engine::Vector2& uv, float size);

    std::size_t heightValueCount() const { return heightValues.size(); }

private:
    std::vector<engine::Color> heightValues;
    engine::Ref<RippleGenerator> rippleGen;
};
