/*
 * Holds the level's fog settings, the list of timed windows and the running state. Public fields
 * are inputs; the private values are worked out from them by Start and Update, and two accessors
 * expose the blended distances.
 */
#pragma once
#include <vector>

#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/rendering/Texture.h"

/// Feeds the level's fog, shadow plane, lightmap tuning and unit tints to the shaders, and blends the fog
/// distances through timed windows.
class FogController : public engine::Behaviour {
public:
    /// One timed window: inside (start, end), seconds since the level started, the fog blends to its values.
    struct FogVaues {
        float fStartTime = 0.0f;
        float fEndTime = 0.0f;
        float fFogStartValue = 0.0f;
        float fFogEndValue = 0.0f;
        // Pairs each member's name with its pointer; a new member has to be added here to be part
        // of the list.
        static auto ContentFields() {
            return std::make_tuple(std::pair{"fStartTime", &FogVaues::fStartTime},
                                   std::pair{"fEndTime", &FogVaues::fEndTime},
                                   std::pair{"fFogStartValue", &FogVaues::fFogStartValue},
                                   std::pair{"fFogEndValue", &FogVaues::fFogEndValue});
        }
    };

    // While FogDelay is on, this pair is the resting state that the fog returns to outside the
    // windows.
    float FogStart = 1000.0f;
    float FogEnd = 1001.0f;
    // Read in Start alone, so changing it later does not switch the shader keywords.
    bool InWorldSpace = false;
    float FogHeightStart = -100.0f;
    float FogHeightEnd = 500.0f;
    engine::Color FogColor = engine::Color::white();
    engine::Ref<engine::Texture> VolFogTexture;
    float WindSpeed = 1.0f;
    float m_fGlowMult = 0.0f;
    engine::Color m_ShipColor = engine::Color::white();
    float m_fShadowPlaneHeight = 0.0f;
    float m_fShadowOpacity = 0.7f;
    bool FogDelay = false;
    // A rate, not a duration: at 0.5, a frame of 0.1 seconds closes 5% of the remaining gap.
    float FogFadeInSpeed = 0.5f;
    float FogFadeOutSpeed = 0.5f;
    engine::Ref<engine::Transform> m_HovrenAnchor;
    std::vector<FogVaues> fogValues;
    engine::Color m_fVehicleColor = engine::Color::white();
    engine::Color m_fPlayerVehicleColor = engine::Color::white();
    float m_fLightMapMult = 1.0f;
    float m_fLightMapAdd = 0.5f;

    void Start() override;
    void Update() override;

    // The distance now in use, which differs from FogStart during a blend.
    float fogStartInForce() const { return m_fFogStartCurrValue; }
    float fogEndInForce() const { return m_fFogEndCurrValue; }

private:
    engine::Matrix4x4 m_matView = engine::Matrix4x4::identity();
    engine::Matrix4x4 m_matProj = engine::Matrix4x4::identity();
    // Grows only while FogDelay is on, so switching that off pauses the window clock.
    float m_fCurrTime = 0.0f;
    float m_fFogStartCurrValue = 1.0f;
    float m_fFogEndCurrValue = 0.0f;
};
