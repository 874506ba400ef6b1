/*
 * Holds the tuning values that PostProcessingScriptable reads while it renders, and has no logic
 * of its own. Textures named by the path fields are loaded into that component's slots, not into
 * the refs kept here. Its shader keywords are derived from these values only when its
 * SetShaderParams runs, so a changed switch needs that call as well.
 */
#pragma once
#include <string>

#include "core/shared/EVisionModes.h"
#include "engine/Engine.h"
#include "engine/content/DataAsset.h"
#include "engine/math/Color.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Texture.h"

/// The camera post-processing tuning: which stages run and their values, the texture paths, the vision mode
/// being shown and the per-mode brightness and grain.
class PostProcessSettings : public engine::DataAsset {
public:
    // Picks the god-ray buffer size: Low works at a quarter of the screen's width and height,
    // Medium at half, High at full size.
    enum EQuality : int { Low = 0, Medium = 1, High = 2 };

    bool m_bBloom = false;
    float m_fBloomThreshold = 1.0f;
    float m_fBloomIntensity = 1.0f;
    // Zero or less turns bloom off even while m_bBloom is set.
    int m_iBloomIterations = 1;
    float m_fBloomBlurSize = 0.5f;
    engine::Color m_cBloomColor = engine::Color::white();

    bool m_bLensFlares = false;
    engine::Color m_cLensFlareColor = engine::Color::white();
    float m_fLensFlareSize = 1.0f;
    int m_iLensFlareInterations = 1;

    bool m_bLensDirt = false;
    engine::Ref<engine::Texture> m_LensDirtTexture;
    // An empty path clears the loaded texture on the next refresh; the other texture paths follow
    // the same rule.
    std::string m_LensDirtPath;
    float m_fLensDirtMultiplier = 1.0f;
    float m_fLensDirtExtent = 1.0f;

    float m_fBrightness = 1.0f;
    float m_fContrast = 1.0f;
    float m_fSaturation = 1.0f;
    engine::Ref<engine::Texture> m_LUT;
    std::string m_LUTPath;
    engine::Ref<engine::Texture> m_NoiseTex;
    std::string m_sNoiseTexPath;
    // Half-width of the random shift given to the grain texture each frame: 1 draws offsets
    // between -1 and 1.
    float m_fNoiseFlickerAmt = 1.0f;
    float m_fNoiseAmt = 1.0f;
    float m_fColorGradingMult = 0.0f;
    engine::Color m_cMoodColor = engine::Color::white();

    bool m_bDOF = false;
    bool m_bBokeh = false;
    float m_fBokehSize = 1.2f;
    float m_fFocusDistance = 0.5f;
    float m_fApature = 1.0f;
    bool m_bSmartBlur = true;

    bool m_bGodRays = false;
    float m_fGodRaysExposure = 0.5f;
    // The second god-ray pass uses 1.5 times this value, so 0.29 becomes 0.435 there.
    float m_fDensity = 0.29f;
    float m_fWeight = 1.2f;
    EQuality m_GodRaysQuality = Low;

    bool m_bWaterDistortion = false;
    engine::Ref<engine::Texture> m_waterDistortion;
    std::string m_waterDistortionPath;
    engine::Ref<engine::Texture> m_OnScreenCaustics;
    std::string m_OnScreenCausticsPath;

    // A mode other than Simple_Mode takes a separate render route that skips lens flares, depth of
    // field and god rays.
    EVisionModes m_PPvisionMode = EVisionModes::Simple_Mode;
    float m_fNVBloomThreshold = 0.25f;
    float m_fNVBloomRadius = 1.0f;
    float m_fNVLargeBloomRadius = 5.0f;
    int m_iNVBloomIterations = 2;
    float m_fNVBrightness = 3.0f;
    float m_fNVNoiseAmt = 0.0f;
    // FLIR and FLIR_Black share this pair of values.
    float m_fFlirBrightness = 1.0f;
    float m_fFlirNoiseAmt = 0.0f;
    float m_fThermalBrightness = 1.0f;
    float m_fThermalNoiseAmt = 0.0f;
    float m_fENVBrightness = 1.0f;
    float m_fENVNoiseAmt = 0.0f;

    engine::Ref<engine::Shader> m_PPShader;
};
