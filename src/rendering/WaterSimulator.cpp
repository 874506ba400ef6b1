/*
 * Describes the sea as three summed waves. Update publishes their settings as global shader
 * properties every frame, and CalcOffsets works out the displacement of a point on the CPU from
 * the same fields. Ripples are not handled here but passed on to the RippleGenerator on the same
 * object, which Start looks up. Until that lookup succeeds, ripple requests are ignored.
 */
#include "rendering/WaterSimulator.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/rendering/Shader.h"
#include "rendering/RippleGenerator.h"

using engine::Vector2;
using engine::Vector3;

void WaterSimulator::Start() {
    if (perlinNoise) {
        heightValues = perlinNoise->GetPixels();
        engine::Debug::Log("Height values: " + std::to_string(heightValues.size()));
    }
    rippleGen = GetComponent<RippleGenerator>();
}

void WaterSimulator::Update() {
    using engine::Shader;
    const auto dir = [](const Vector2& d) { return engine::Vector4(d.x, d.y, 0.0f, 0.0f); };
    // The property names of each wave, made once rather than every frame.
    struct Names {
        std::string wavelength, speed, amplitude, waveDir, choppiness;
    };
    static const std::array<Names, 3> names = [] {
        std::array<Names, 3> out;
        // The suffixes lag the field numbers by one: wave 1 has none, wave 2 uses "1" and wave 3
        // uses "2", so m_fSpeed2 ends up in "_Speed1".
        const char* suffixes[] = {"", "1", "2"};
        for (int i = 0; i < 3; ++i) {
            const std::string s = suffixes[i];
            out[i] = {"_Wavelength" + s, "_Speed" + s, "_Amplitude" + s, "_WaveDir" + s, "_Choppiness" + s};
        }
        return out;
    }();
    struct W {
        // The table below fills these members by position. The four floats share a type, so
        // swapping two of them would still compile and quietly mix up the settings.
        float wavelength, speed, amplitude, choppiness;
        Vector2 direction;
    };
    // Rebuilt from the fields on each call, so a value changed at run time reaches the shader at
    // the next Update.
    const W waves[] = {{m_fWavelength1, m_fSpeed1, m_fAmplitude1, m_fChoppiness1, m_vWaveDir1},
                       {m_fWavelength2, m_fSpeed2, m_fAmplitude2, m_fChoppiness2, m_vWaveDir2},
                       {m_fWavelength3, m_fSpeed3, m_fAmplitude3, m_fChoppiness3, m_vWaveDir3}};
    for (int i = 0; i < 3; ++i) {
        const W& w = waves[i];
        const Names& n = names[i];
        Shader::SetGlobalFloat(n.wavelength, w.wavelength);
        Shader::SetGlobalFloat(n.speed, w.speed);
        Shader::SetGlobalFloat(n.amplitude, w.amplitude);
        Shader::SetGlobalVector(n.waveDir, dir(w.direction));
        Shader::SetGlobalFloat(n.choppiness, w.choppiness);
    }
}

// One wave at one point: a sine gives the height and a cosine pushes the point sideways along the
// wave direction. With direction (1, 0), amplitude 2 and choppiness 0.5, phase 0 gives (1, 0, 0)
// and a quarter turn gives (0, 2, 0).
Vector3 WaterSimulator::CalcOffset(float choppiness, const Vector3& position, float amplitude,
                                   float wavelength, float speed, const Vector2& direction) {
    const Vector2 d = direction.normalized();
    const float t = engine::Time::time();
    // The direction is two-dimensional over the ground, so its y pairs with world z. The time part
    // advances the phase by speed / 20 radians per second: a speed of 20 means one radian each
    // second.
    const float p = Frequency(wavelength) * (position.x * d.x + position.z * d.y) + t * speed / 20.0f;
    const float c = std::cos(p);
    return {d.x * choppiness * amplitude * c, amplitude * std::sin(p), d.y * choppiness * amplitude * c};
}

Vector3 WaterSimulator::CalcOffsets(Vector2& uv, const Vector3& position) const {
    uv = Vector2(0.0f, 0.0f);
    const Vector3 sum =
        CalcOffset(m_fChoppiness1, position, m_fAmplitude1, m_fWavelength1, m_fSpeed1, m_vWaveDir1) +
        CalcOffset(m_fChoppiness2, position, m_fAmplitude2, m_fWavelength2, m_fSpeed2, m_vWaveDir2) +
        CalcOffset(m_fChoppiness3, position, m_fAmplitude3, m_fWavelength3, m_fSpeed3, m_vWaveDir3);
    // The sum is scaled down as a whole, so three waves of amplitude 1 that peak together lift the
    // point by 1.8, not 3.
    return sum * 0.6f;
}

void WaterSimulator::GenerateRipple(const Vector2& uv, float size) {
    if (rippleGen) rippleGen->GenerateRipple(uv, size);
}

ENGINE_COMPONENT(WaterSimulator) {
    type.Field("m_fWavelength1", &WaterSimulator::m_fWavelength1)
        .Field("m_fWavelength2", &WaterSimulator::m_fWavelength2)
        .Field("m_fWavelength3", &WaterSimulator::m_fWavelength3)
        .Field("m_fSpeed1", &WaterSimulator::m_fSpeed1)
        .Field("m_fSpeed2", &WaterSimulator::m_fSpeed2)
        .Field("m_fSpeed3", &WaterSimulator::m_fSpeed3)
        .Field("m_fAmplitude1", &WaterSimulator::m_fAmplitude1)
        .Field("m_fAmplitude2", &WaterSimulator::m_fAmplitude2)
        .Field("m_fAmplitude3", &WaterSimulator::m_fAmplitude3)
        .Field("m_vWaveDir1", &WaterSimulator::m_vWaveDir1)
        .Field("m_vWaveDir2", &WaterSimulator::m_vWaveDir2)
        .Field("m_vWaveDir3", &WaterSimulator::m_vWaveDir3)
        .Field("m_fChoppiness1", &WaterSimulator::m_fChoppiness1)
        .Field("m_fChoppiness2", &WaterSimulator::m_fChoppiness2)
        .Field("m_fChoppiness3", &WaterSimulator::m_fChoppiness3)
        .Field("perlinNoise", &WaterSimulator::perlinNoise)
        .Field("waterPlane", &WaterSimulator::waterPlane);
}
