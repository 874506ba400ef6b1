#pragma once
#include <memory>

#include "core/shared/EVisionModes.h"
#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderTexture.h"

/// A self-contained camera image pass set up in the scene: bloom with a small and a large halo, lens dirt and
/// flares, grading, noise, the hacked glitch and the colour split, and the stun flash (a frozen frame that
/// washes out to white and fades back).
class PostProcessing : public engine::Behaviour {
public:
    bool m_bBloom = false;
    float m_fBloomThreshold = 1.0f;
    float m_fBloomIntensity = 1.0f;
    int m_iBloomIterations = 1;
    float m_fBloomBlurSize = 0.5f;
    float m_fLargeBloomSize = 5.0f;
    bool m_bLensFlares = false;
    engine::Color m_cLensFlareColor = engine::Color::white();
    float m_fLensFlareSize = 1.0f;
    int m_iLensFlareInterations = 1;
    bool m_bLensDirt = false;
    engine::Ref<engine::Texture> m_LensDirtTexture;
    float m_fLensDirtMultiplier = 1.0f;
    float m_fLensDirtExtent = 1.0f;
    float m_fBrightness = 1.0f;
    float m_fContrast = 1.0f;
    float m_fSaturation = 1.0f;
    engine::Ref<engine::Texture> m_LUT;
    float m_fColorGradingMult = 0.0f;
    engine::Ref<engine::Texture> HeatLUT;
    engine::Ref<engine::Texture> m_DisplacementTexture;
    engine::Ref<engine::Texture> m_NoiseTex;
    float _NoiseAmt = 1.0f;
    float m_fNoiseMult = 1.0f;
    float m_fGlitchAmount = 0.5f;
    int m_iMaxGlitchTimeInterval = 4;
    engine::Ref<engine::Texture> m_LensFlareTexture;
    engine::Ref<engine::Shader> m_postProcessShader;
    EVisionModes m_PPvisionMode = EVisionModes::Simple_Mode;
    bool m_bJammed = false;
    bool m_bHacked = false;
    float m_fJamInfluence = 0.5f;
    float m_fHackInfluence = 0.5f;
    float fMaxJamVibrate = 0.5f;

    // The stun: fade rates per second and the current wash and frame-blend amounts (0..1).
    float m_fWhiteWashTime = 0.25f;
    float m_fFrameLerpTime = 0.25f;
    float m_fCurrentWashTime = 0.0f;
    float m_fCurrentFrameLerpTime = 0.0f;
    bool m_bCaptureFrame = false;
    engine::Vector4 m_vAbberAmplitude;

    void Start() override;
    void Update() override;
    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

    /// Freezes on a fresh capture of the frame and washes out to white, then fades both back.
    void StartStun();
    engine::Routine Stun();
    void CheckShaderAndCreateMaterial(engine::Shader* shader);
    bool CheckResources();
    void SetShaderParams();

    engine::Material* material() const { return m_Material.get(); }
    engine::RenderTexture* captureTarget() const { return m_Capture.get(); }

    static constexpr int m_iPass_Composite = 0;
    static constexpr int m_iPass_Downsample = 1;
    static constexpr int m_iPass_BrightPass = 2;
    static constexpr int m_iPass_Blur = 3;

private:
    void ProcessGlitch();
    void Blur(engine::Texture* input, engine::RenderTexture* output, engine::RenderTexture* scratch,
              int iterations, float step);

    engine::Camera* m_Camera = nullptr;
    bool m_bSupportsHalf = false;
    std::shared_ptr<engine::Material> m_Material;
    bool m_bMatCreated = false;
    std::unique_ptr<engine::RenderTexture> m_Capture;
    engine::Coroutine m_StunRoutine;
    float glitchup = 0.0f;
    float glitchupTime = 0.05f;
    float m_fFlipTime = 0.0f;
    float m_fFlickerTime = 0.0f;
};
