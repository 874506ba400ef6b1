#pragma once
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderTexture.h"
#include "rendering/PostProcessSettings.h"

/// The main camera's image pass: bloom, lens flares and dirt, depth of field, god rays, grading and grain
/// from a settings asset, a blurred look while paused, the vision-mode looks and the hacked and jammed
/// screen effects. Runs only at a shader detail limit of 300 or more.
class PostProcessingScriptable : public engine::Behaviour {
public:
    std::string m_PPSettingsPath;
    float m_fPauseBlurAmt = 6.0f;
    engine::Ref<PostProcessSettings> m_PPSettings;
    bool m_bIsPaused = false;
    /// The material the passes draw through (made from the settings' shader).
    engine::Ref<engine::Material> m_Material;
    bool m_bMatCreated = false;

    /// The per-mode grain amount and brightness chosen from the settings.
    float m_fNoiseAmt = 0.0f;
    float m_fBrightness = 1.0f;

    // Hacked (glitch) effect.
    bool m_bHacker = false;
    float m_fGlitchAmount = 2.0f;
    int m_iMaxGlitchTimeInterval = 4;
    float glitchup = 0.0f;
    float glitchupTime = 0.05f;
    float m_fFlipTime = 0.0f;
    float m_fFlickerTime = 0.0f;
    // Jammed (colour split) effect.
    bool m_bJammer = false;
    float fMaxJamVibrate = 3.5f;
    float m_fJamInfluence = 0.5f;
    engine::Vector4 m_vAbberAmplitude;
    // Caustics atlas and projection.
    float m_iCurrentRow = 0.0f;
    float m_iCurrentCol = 0.0f;
    engine::Matrix4x4 m_matView = engine::Matrix4x4::identity();
    engine::Matrix4x4 m_matProj = engine::Matrix4x4::identity();

    void Awake() override;
    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

    /// Loads the settings (when a path is set) and every texture they name that is not yet held.
    void RefreshAssets();
    void CheckShaderAndCreateMaterial(engine::Shader* shader);
    bool CheckResources();
    /// Applies the settings to the material keywords and the global vision-mode keywords.
    void SetShaderParams();
    void SetBarrelDistortMult(float value);

    void ToggleHacker();
    void EnableHacker();
    void DisableHacker();
    void ToggleJammer();
    void EnableJammer();
    void DisableJammer();
    void ProcessHacker();
    void ProcessJammer();
    void UpdateCaustics();

    engine::Transform* sun() const { return m_Sun.get(); }
    engine::Texture* lensDirt() const { return m_LensDirt.get(); }
    engine::Texture* lut() const { return m_LUTTex.get(); }
    engine::Texture* grain() const { return m_GrainTex.get(); }
    engine::Texture* glitchVectors() const { return m_GlitchVectors.get(); }

    static constexpr int m_iPass_Composite = 0;
    static constexpr int m_iPass_Downsample = 1;
    static constexpr int m_iPass_BrightPass = 2;
    static constexpr int m_iPass_Blur = 3;
    static constexpr int m_iPassBloomCombine = 5;
    static constexpr int m_iPass_UpBlur = 6;
    static constexpr int m_iPass_LeftDownBlur = 7;
    static constexpr int m_iPass_FinalBokeh = 8;
    static constexpr int m_iPass_DownsampleBrightPass = 9;
    static constexpr int m_iPass_GodRays = 10;
    static constexpr int m_iPass_GodRaysBlur = 11;
    static constexpr int m_iPass_GodRaysMask = 12;
    static constexpr int m_iPass_DownBrightPassVision = 13;
    static constexpr int m_iPass_VisionModeComposite = 14;
    static constexpr int m_iPass_PauseComposite = 15;

private:
    class Targets;
    /// The hacked and jammed looks: one flag and one keyword pair each; nothing without a material.
    void SwitchScreenEffect(bool& flag, bool on, const char* onKeyword, const char* offKeyword);
    void ChoosePerModeValues();
    void Blur(Targets& t, engine::Texture* input, engine::RenderTexture* output,
              engine::RenderTexture* scratch, int iterations, float step);
    void VisionModeRoute(engine::RenderTexture* source, engine::RenderTexture* destination);
    engine::RenderTextureFormat TargetFormat() const;
    void LoadIfNeeded(const std::string& path, bool wanted, bool held, engine::Ref<engine::Texture>& slot,
                      std::string& loadedPath, const char* logOnLoad);

    engine::Camera* m_Camera = nullptr;
    bool m_bSupportsHalf = false;
    engine::Ref<engine::Transform> m_Sun;
    std::shared_ptr<engine::Material> m_OwnMaterial;
    engine::Ref<engine::Texture> m_LensDirt, m_LUTTex, m_GrainTex, m_WaterDistortion, m_Caustics;
    std::string m_sCurrentLensDirtPath, m_sLUTPath, m_sGrainTexPath, m_sWaterDistortionPath, m_sCausticsPath;
    engine::Ref<engine::Texture> m_GlitchVectors, m_BarrelDistort, m_SniperScope;
};
