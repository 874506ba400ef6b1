/*
 * Renders the camera image from the values of a PostProcessSettings asset. Awake loads the asset
 * and its textures, then builds a material; SetShaderParams turns the asset's switches into
 * keywords, and OnRenderImage uploads values and runs the passes. Simple_Mode goes through the
 * full chain of bloom, flares, depth of field, god rays and grading, while the other modes take
 * the shorter VisionModeRoute. Both routes blur their finished image when paused. The hacker and
 * jammer effects are switched separately and update their uniforms before the routes divide.
 */
#include "rendering/PostProcessingScriptable.h"

#include <array>
#include <vector>

#include "core/foundations/UtilityClass.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/SystemInfo.h"
#include "rendering/GlitchFlicker.h"

using engine::Material;
using engine::RenderTexture;
using engine::Shader;
using engine::Texture;
using engine::Vector4;
using GeneralUtils::UtilityClass;

/// The frame's temporary targets: all go back to the pool when the pass ends, however it ends.
class PostProcessingScriptable::Targets {
public:
    explicit Targets(engine::RenderTextureFormat format) : m_format(format) {}
    // Two holders of the same list would release each target twice, so copying is ruled out.
    Targets(const Targets&) = delete;
    Targets& operator=(const Targets&) = delete;
    ~Targets() {
        for (auto* t : m_taken) RenderTexture::ReleaseTemporary(t);
    }
    RenderTexture* Take(int width, int height) {
        auto* t =
            RenderTexture::GetTemporary(width, height, 0, m_format, engine::RenderTextureReadWrite::Default,
                                        engine::FilterMode::Bilinear);
        m_taken.push_back(t);
        return t;
    }
    // Hands a target back before the pass ends, for reuse by a later Take. It is struck from the
    // list first so that the destructor doesn't release it again; a target not in the list is left
    // alone.
    void Give(RenderTexture* t) {
        for (auto it = m_taken.begin(); it != m_taken.end(); ++it)
            if (*it == t) {
                m_taken.erase(it);
                RenderTexture::ReleaseTemporary(t);
                return;
            }
    }

private:
    engine::RenderTextureFormat m_format;
    std::vector<RenderTexture*> m_taken;
};

namespace {

void ScriptableKeywordPair(Material* m, bool on, const char* onKeyword, const char* offKeyword) {
    m->EnableKeyword(on ? onKeyword : offKeyword);
    m->DisableKeyword(on ? offKeyword : onKeyword);
}

// Sets the pair for all shaders, not for one material, so other shaders can react to the same
// choice.
void ScriptableGlobalKeywordPair(bool on, const char* onKeyword, const char* offKeyword) {
    Shader::EnableKeyword(on ? onKeyword : offKeyword);
    Shader::DisableKeyword(on ? offKeyword : onKeyword);
}

// Packs the x step, y step, intensity and threshold in that order. The x step is divided by the
// aspect so that both steps cover the same number of pixels: a 1600x800 screen gives 1/1024 and
// 1/512, each about 1.6 pixels. The height must not be zero.
Vector4 BloomParams(int w, int h, float intensity, float threshold) {
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    return {1.0f / (aspect * 512.0f), 1.0f / 512.0f, intensity, threshold};
}

}  // namespace

void PostProcessingScriptable::Awake() {
    m_Camera = GetComponent<engine::Camera>();
    m_bSupportsHalf = engine::SystemInfo::SupportsRenderTextureFormat(engine::RenderTextureFormat::ARGBHalf);
    // On a low shader detail setting the component turns off before it loads anything.
    if (Shader::globalMaximumLOD() < 300) {
        SetEnabled(false);
        return;
    }
    // The order from here on matters. RefreshAssets can replace the settings that hold the shader
    // and loads the LUT; the sun is found next; building the material then runs SetShaderParams,
    // which reads all of these to choose keywords.
    RefreshAssets();
    if (auto* light = engine::GameObject::Find("Directional Light")) m_Sun = light->transform();
    if (m_PPSettings && !m_Material && m_PPSettings->m_PPShader)
        CheckShaderAndCreateMaterial(m_PPSettings->m_PPShader);
}

// Brings one texture slot in line with its path. An empty path clears the slot, an unwanted or
// already held texture changes nothing, and otherwise the path is loaded and remembered. For
// example, a held texture loaded from A is kept while the path is A and replaced once the path
// becomes B. The caller decides what counts as held, which need not be the slot itself.
void PostProcessingScriptable::LoadIfNeeded(const std::string& path, bool wanted, bool held,
                                            engine::Ref<Texture>& slot, std::string& loadedPath,
                                            const char* logOnLoad) {
    if (path.empty()) {
        slot = nullptr;
        loadedPath.clear();
        return;
    }
    // Switching a feature off doesn't unload its texture; the slot keeps it until the path is
    // emptied or changed.
    if (!wanted || (held && path == loadedPath)) return;
    slot = UtilityClass::Load<Texture>(path);
    loadedPath = path;
    if (logOnLoad && slot) engine::Debug::Log(logOnLoad);
}

// Can be called repeatedly, for instance after the settings path has changed. The settings are
// loaded again on each call that has a path, and the textures only where needed. It doesn't touch
// keywords, so follow it with SetShaderParams.
void PostProcessingScriptable::RefreshAssets() {
    // With no path, settings assigned directly to m_PPSettings stay in use.
    if (!m_PPSettingsPath.empty()) {
        m_PPSettings = UtilityClass::Load<PostProcessSettings>(m_PPSettingsPath);
        if (!m_PPSettings) {
            engine::Debug::LogWarning("Failed to load post processing settings. Disabling.");
            SetEnabled(false);
            return;
        }
    }
    // The three common textures don't depend on the settings. Each is tried again on a later call
    // as long as its slot is empty.
    if (!m_GlitchVectors) m_GlitchVectors = UtilityClass::Load<Texture>("Common/RandomVectors2");
    if (!m_BarrelDistort) m_BarrelDistort = UtilityClass::Load<Texture>("Common/BarrelDistort");
    if (!m_SniperScope) {
        m_SniperScope = UtilityClass::Load<Texture>("Common/SniperScopeNormalMap");
        engine::Debug::Log(m_SniperScope ? "Sniper Scope Loaded." : "Sniper Scope failed to load.");
    }
    if (!m_PPSettings) return;
    const PostProcessSettings& s = *m_PPSettings;
    // Reads through m_PPSettings without a check of its own, so it has to stay below the null
    // test.
    ChoosePerModeValues();
    // The asset's own slots decide whether a reload is due, as the content sets them.
    LoadIfNeeded(s.m_LensDirtPath, s.m_bLensDirt, static_cast<bool>(s.m_LensDirtTexture), m_LensDirt,
                 m_sCurrentLensDirtPath, nullptr);
    // The LUT and the grain test this component's own slot, so an unchanged path loads once. Lens
    // dirt, water distortion and caustics test the asset's slot: while that is empty and the
    // feature is on, each refresh loads them again.
    LoadIfNeeded(s.m_LUTPath, s.m_fColorGradingMult > 0.0f, static_cast<bool>(m_LUTTex), m_LUTTex, m_sLUTPath,
                 "LUT texture loaded..");
    LoadIfNeeded(s.m_sNoiseTexPath, s.m_fNoiseAmt > 0.0f, static_cast<bool>(m_GrainTex), m_GrainTex,
                 m_sGrainTexPath, nullptr);
    LoadIfNeeded(s.m_waterDistortionPath, s.m_bWaterDistortion, static_cast<bool>(s.m_waterDistortion),
                 m_WaterDistortion, m_sWaterDistortionPath, nullptr);
    LoadIfNeeded(s.m_OnScreenCausticsPath, s.m_bWaterDistortion, static_cast<bool>(s.m_OnScreenCaustics),
                 m_Caustics, m_sCausticsPath, nullptr);
}

// Copies the noise and brightness of the current mode into m_fNoiseAmt and m_fBrightness.
// VisionModeRoute and the film grain keyword use these copies, whereas the simple route reads the
// asset directly. After a mode change they are stale until RefreshAssets or SetShaderParams runs.
// The settings must not be null.
void PostProcessingScriptable::ChoosePerModeValues() {
    const PostProcessSettings& s = *m_PPSettings;
    switch (s.m_PPvisionMode) {
        case EVisionModes::Simple_Mode:
            m_fNoiseAmt = s.m_fNoiseAmt, m_fBrightness = s.m_fBrightness;
            break;
        case EVisionModes::NightVision:
            m_fNoiseAmt = s.m_fNVNoiseAmt, m_fBrightness = s.m_fNVBrightness;
            break;
        case EVisionModes::HeatVision:
            m_fNoiseAmt = s.m_fThermalNoiseAmt, m_fBrightness = s.m_fThermalBrightness;
            break;
        case EVisionModes::FLIR:
        case EVisionModes::FLIR_Black:
            m_fNoiseAmt = s.m_fFlirNoiseAmt, m_fBrightness = s.m_fFlirBrightness;
            break;
        case EVisionModes::ENV:
            m_fNoiseAmt = s.m_fENVNoiseAmt, m_fBrightness = s.m_fENVBrightness;
            break;
        // An unlisted mode keeps the values chosen last.
        default:
            break;
    }
}

// Does nothing when the current material already uses this shader. Otherwise m_OwnMaterial keeps
// the new material alive and m_Material points at it, so both must change together. The new
// material has no keyword choices yet, which is why SetShaderParams follows.
void PostProcessingScriptable::CheckShaderAndCreateMaterial(Shader* shader) {
    if (!shader) return;
    if (m_Material && m_Material->shader() == shader) return;
    m_OwnMaterial = std::make_shared<Material>(shader);
    m_OwnMaterial->SetHideFlags(engine::HideFlags::DontSave);
    m_Material = m_OwnMaterial.get();
    m_bMatCreated = true;
    SetShaderParams();
}

// Tries again to build a material whenever there is none and the settings offer a shader. The
// result tells OnRenderImage whether a material has been created.
bool PostProcessingScriptable::CheckResources() {
    if (m_PPSettings && !m_Material && m_PPSettings->m_PPShader)
        CheckShaderAndCreateMaterial(m_PPSettings->m_PPShader);
    return m_bMatCreated;
}

// Translates the settings into keywords, some on the material and some global. It doesn't run per
// frame, so call it after a switch, the mode, the sun or the LUT changes. The per-mode values are
// refreshed first because the grain keyword depends on them, and this happens even without a
// material.
void PostProcessingScriptable::SetShaderParams() {
    if (m_PPSettings) ChoosePerModeValues();
    if (!m_Material) return;
    Material* m = m_Material.get();
    // Stands in for a missing asset, so the keyword pairs still get a definite state.
    static const PostProcessSettings kDefaults;
    const PostProcessSettings& s = m_PPSettings ? *m_PPSettings : kDefaults;
    ScriptableKeywordPair(m, s.m_bBloom && s.m_iBloomIterations > 0, "BLOOM_ON", "BLOOM_OFF");
    ScriptableKeywordPair(m, s.m_bLensFlares && s.m_iLensFlareInterations > 0, "LENS_FLARES_ON",
                          "LENS_FLARES_OFF");
    ScriptableKeywordPair(m, s.m_bLensDirt && s.m_fLensDirtMultiplier > 0.0f, "LENS_DIRT_ON",
                          "LENS_DIRT_OFF");
    // Grading follows the loaded texture rather than the multiplier, so it stays on after the
    // multiplier drops to zero for as long as the LUT is held.
    ScriptableKeywordPair(m, static_cast<bool>(m_LUTTex), "COLOR_GRADING_ON", "COLOR_GRADING_OFF");
    ScriptableKeywordPair(m, s.m_bDOF, "DOF_ON", "DOF_OFF");
    ScriptableGlobalKeywordPair(s.m_bDOF, "WITH_DOF", "NO_DOF");
    // Matches the condition in OnRenderImage, so the keyword is on only when that pass also fills
    // the god-ray texture.
    const bool godRays = s.m_bGodRays && m_Sun;
    ScriptableKeywordPair(m, godRays, "GODRAYS_ON", "GODRAYS_OFF");
    ScriptableGlobalKeywordPair(godRays, "WITH_GODRAYS", "NO_GODRAYS");
    ScriptableKeywordPair(m, s.m_bSmartBlur, "SMART_BLUR", "SIMPLE_BLUR");
    ScriptableKeywordPair(m, m_fNoiseAmt > 0.0f, "FILM_GRAIN_ON", "FILM_GRAIN_OFF");
    // These keywords are global, so the one from the previous mode has to be cleared before the
    // new one is set. A mode without a keyword leaves all of them off.
    for (int mode = 0; mode < static_cast<int>(EVisionModes::EVisionModes_MAX); ++mode)
        Shader::DisableKeyword(VisionModeKeyword(static_cast<EVisionModes>(mode)));
    if (const char* keyword = VisionModeKeyword(s.m_PPvisionMode)) Shader::EnableKeyword(keyword);
}

// The value goes straight to the material and isn't kept in a field; without a material the call
// does nothing.
void PostProcessingScriptable::SetBarrelDistortMult(float value) {
    if (m_Material) m_Material->SetFloat("_BarrelDistort", value);
}

// Half-float targets are used only when the device supports them and the camera renders in HDR;
// otherwise the default format applies.
engine::RenderTextureFormat PostProcessingScriptable::TargetFormat() const {
    const bool hdr = m_Camera ? m_Camera->allowHDR() : false;
    return m_bSupportsHalf && hdr ? engine::RenderTextureFormat::ARGBHalf
                                  : engine::RenderTextureFormat::Default;
}

// Each round blurs with a y offset into scratch and with an x offset into output. Only the first
// round reads input, which is never written, so the caller can go on using it. With zero
// iterations output stays unwritten. The last y pass remains in scratch, where the lens dirt picks
// it up.
void PostProcessingScriptable::Blur(Targets&, Texture* input, RenderTexture* output, RenderTexture* scratch,
                                    int iterations, float step) {
    Material* m = m_Material.get();
    for (int i = 0; i < iterations; ++i) {
        m->SetVector("_Offsets", Vector4(0.0f, step, 0.0f, 0.0f));
        engine::Graphics::Blit(i == 0 ? input : output, scratch, m, m_iPass_Blur);
        m->SetVector("_Offsets", Vector4(step, 0.0f, 0.0f, 0.0f));
        engine::Graphics::Blit(scratch, output, m, m_iPass_Blur);
    }
}

void PostProcessingScriptable::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    using engine::Graphics;
    // Published before the early exits, so shaders that sample it get this frame's image on either
    // route and even when the component gives up.
    Shader::SetGlobalTexture("_FinalRenderTexture", source);
    // The image is passed on unchanged so that the camera still shows something, and the component
    // then stops running.
    if (!CheckResources()) {
        Graphics::Blit(source, destination);
        SetEnabled(false);
        return;
    }
    // Both effects only upload values to the material, so they must run before the split to reach
    // the simple and the vision composites alike.
    if (m_bHacker) ProcessHacker();
    if (m_bJammer) ProcessJammer();
    const PostProcessSettings& s = *m_PPSettings;
    if (s.m_PPvisionMode != EVisionModes::Simple_Mode) {
        VisionModeRoute(source, destination);
        return;
    }
    Material* m = m_Material.get();
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    Targets t(TargetFormat());
    // On a 1920x1080 screen these are 960x540, 480x270 and, for the last two, 320x180.
    RenderTexture* half = t.Take(w / 2, h / 2);
    RenderTexture* quarter = t.Take(w / 4, h / 4);
    RenderTexture* bright = t.Take(w / 6, h / 6);
    RenderTexture* scratch = t.Take(w / 6, h / 6);
    Graphics::Blit(source, half, m, m_iPass_Downsample);
    Graphics::Blit(half, quarter, m, m_iPass_Downsample);
    const Vector4 bloomParams = BloomParams(w, h, s.m_fBloomIntensity, s.m_fBloomThreshold);
    m->SetVector("_BloomParams", bloomParams);
    Graphics::Blit(quarter, bright, m, m_iPass_DownsampleBrightPass);

    if (s.m_bBloom && s.m_iBloomIterations >= 1) {
        RenderTexture* bloom = t.Take(w / 6, h / 6);
        Blur(t, bright, bloom, scratch, s.m_iBloomIterations, s.m_fBloomBlurSize);
        // Dirt is made from what Blur left in scratch, so this has to run before the flares
        // overwrite it.
        if (s.m_fLensDirtMultiplier > 0.0f) {
            RenderTexture* dirt = t.Take(w / 6, h / 6);
            m->SetVector("_Offsets", Vector4(s.m_fLensDirtExtent, 0.0f, 0.0f, 0.0f));
            Graphics::Blit(scratch, dirt, m, m_iPass_Blur);
            m->SetTexture("_LensBlur", dirt);
            m->SetTexture("_LensDirt", m_LensDirt.get());
            m->SetFloat("_LensDirtIntensity", s.m_fLensDirtMultiplier);
        }
        m->SetTexture("_Bloom", bloom);
    }
    m->SetVector("_BloomParams", bloomParams);

    if (s.m_bLensFlares && s.m_iLensFlareInterations >= 1) {
        RenderTexture* flare = t.Take(w / 6, h / 6);
        // Starts from bright, which the bloom blur has only read. At size 1 the x offsets grow
        // from 5 to 7.5 to 10, and both blits of a round use the same one.
        for (int i = 0; i < s.m_iLensFlareInterations; ++i) {
            const float d = (static_cast<float>(i) * 0.5f + 1.0f) * s.m_fLensFlareSize * 5.0f;
            m->SetVector("_Offsets", Vector4(d, 0.0f, 0.0f, 0.0f));
            Graphics::Blit(i == 0 ? bright : flare, scratch, m, m_iPass_Blur);
            Graphics::Blit(scratch, flare, m, m_iPass_Blur);
        }
        m->SetTexture("_LensFlare", flare);
        m->SetColor("_LensFlareColor", s.m_cLensFlareColor);
    }

    // Stays null when depth of field is off, and is bound in that state further down.
    RenderTexture* dof = nullptr;
    if (s.m_bDOF) {
        const Vector4 dofParams(s.m_fFocusDistance, s.m_fApature, 0.0f, 0.0f);
        m->SetVector("_DOFParameter", dofParams);
        dof = t.Take(w / 2, h / 2);
        Graphics::Blit(source, dof, m, m_iPassBloomCombine);
        if (s.m_bBokeh) {
            RenderTexture* first = t.Take(w / 2, h / 2);
            RenderTexture* second = t.Take(w / 2, h / 2);
            const float aspect = static_cast<float>(w) / static_cast<float>(h);
            // At size 1.2 on a 16:9 screen the steps are about 0.0023 and 0.0042; the aspect goes
            // into y here, where BloomParams puts it into x.
            const Vector4 bokeh(s.m_fBokehSize / 512.0f, s.m_fBokehSize * aspect / 512.0f, 0.0f, 1.0f);
            m->SetVector("_DOFParameter", bokeh);
            // Both directional blurs must read dof before the final bokeh pass writes its result
            // back into it. That is also why two extra targets are needed.
            Graphics::Blit(dof, first, m, m_iPass_UpBlur);
            m->SetTexture("_VertBlurRT", first);
            m->SetVector("_DOFParameter", bokeh);
            Graphics::Blit(dof, second, m, m_iPass_LeftDownBlur);
            m->SetTexture("_VertBlurRT", first);
            m->SetVector("_DOFParameter", bokeh);
            Graphics::Blit(second, dof, m, m_iPass_FinalBokeh);
            t.Give(first);
            t.Give(second);
            m->SetTexture("_DOFTexture", dof);
            // The bokeh passes used the same shader value for their own steps, so the focus
            // distance and aperture are put back for the passes that follow.
            m->SetVector("_DOFParameter", dofParams);
        }
    }

    if (s.m_bGodRays && m_Sun) {
        // At 1920x1080, High gives 1920x1080, Medium 960x540 and Low 480x270. The mask source
        // chosen below has the same size in each case, so the mask pass doesn't rescale.
        const int divisor = s.m_GodRaysQuality == PostProcessSettings::High     ? 1
                            : s.m_GodRaysQuality == PostProcessSettings::Medium ? 2
                                                                                : 4;
        RenderTexture* a = t.Take(w / divisor, h / divisor);
        RenderTexture* b = t.Take(w / divisor, h / divisor);
        // The sun's forward is turned round to point back towards the light. The position
        // projected below lies 500 units along it from the world origin.
        const engine::Vector3 lightDir = (m_Sun->forward() * -1.0f).normalized();
        engine::Camera* cam = engine::Camera::current() ? engine::Camera::current() : m_Camera;
        // Without a camera the material keeps the light position it had before.
        if (cam) {
            const engine::Vector3 p = cam->WorldToViewportPoint(lightDir * 500.0f);
            m->SetVector("_ScreenLightPos", Vector4(p.x, p.y, p.z, 0.0f));
        }
        Texture* mask = s.m_GodRaysQuality == PostProcessSettings::Low      ? static_cast<Texture*>(quarter)
                        : s.m_GodRaysQuality == PostProcessSettings::Medium ? static_cast<Texture*>(half)
                                                                            : static_cast<Texture*>(source);
        // The work alternates between two targets, since a pass can't read the one it writes: mask
        // into a, rays into b, blur back into a. The second pass uses 1.5 times the density, so
        // 0.29 becomes 0.435.
        Graphics::Blit(mask, a, m, m_iPass_GodRaysMask);
        m->SetVector("_GodRaysParams", Vector4(s.m_fGodRaysExposure, 0.0f, s.m_fWeight, s.m_fDensity));
        Graphics::Blit(a, b, m, m_iPass_GodRays);
        m->SetVector("_GodRaysParams", Vector4(s.m_fGodRaysExposure, 0.0f, s.m_fWeight, s.m_fDensity * 1.5f));
        Graphics::Blit(b, a, m, m_iPass_GodRaysBlur);
        m->SetTexture("_GodRaysOutput", a);
    }

    if (m_LUTTex) m->SetTexture("_LUTexture", m_LUTTex.get());
    if (s.m_fNoiseAmt > 0.0f && m_GrainTex) {
        m->SetTexture("_FilmNoiseTex", m_GrainTex.get());
        // Drawn in two statements so that the order of the random numbers is fixed; as arguments
        // of one call their order would be left to the compiler. A new shift each frame makes the
        // grain flicker.
        const float r1 = engine::Random::Range(-s.m_fNoiseFlickerAmt, s.m_fNoiseFlickerAmt);
        const float r2 = engine::Random::Range(-s.m_fNoiseFlickerAmt, s.m_fNoiseFlickerAmt);
        m->SetVector("_NoiseUV", Vector4(r1, r2, 0.0f, 0.0f));
        m->SetFloat("_NoiseMult", s.m_fNoiseAmt);
    }
    m->SetFloat("_Brightness", s.m_fBrightness);
    m->SetFloat("_Contrast", s.m_fContrast);
    m->SetFloat("_Saturation", s.m_fSaturation);
    m->SetFloat("_ColorGradingMult", s.m_fColorGradingMult);
    m->SetColor("_MoodColor", s.m_cMoodColor);
    m->SetColor("_BloomColor", s.m_cBloomColor);
    // Bound even when null, so the material doesn't keep a depth-of-field target from an earlier
    // frame that has gone back to the pool.
    m->SetTexture("_DofBlurTexture", dof);

    if (!m_bIsPaused) {
        Graphics::Blit(source, destination, m, m_iPass_Composite);
    } else {
        // Reuses quarter as the composite's destination, which works because the bright pass and
        // the god-ray mask have already read it. The small image is then blurred for two rounds
        // and stretched to full size behind the pause screen.
        Graphics::Blit(source, quarter, m, m_iPass_Composite);
        RenderTexture* pause = t.Take(w / 4, h / 4);
        Blur(t, quarter, pause, scratch, 2, m_fPauseBlurAmt);
        Graphics::Blit(pause, destination, m, m_iPass_PauseComposite);
    }
}

// Draws the modes other than Simple_Mode: a bright pass, a small and a large bloom, grain and one
// composite. It reads the settings and the material without checks, so it may be called only after
// CheckResources has succeeded.
void PostProcessingScriptable::VisionModeRoute(RenderTexture* source, RenderTexture* destination) {
    using engine::Graphics;
    const PostProcessSettings& s = *m_PPSettings;
    Material* m = m_Material.get();
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    Targets t(TargetFormat());
    RenderTexture* half = t.Take(w / 2, h / 2);
    RenderTexture* quarter = t.Take(w / 4, h / 4);
    RenderTexture* bright = t.Take(w / 10, h / 10);
    Graphics::Blit(source, half, m, m_iPass_Downsample);
    Graphics::Blit(half, quarter, m, m_iPass_Downsample);
    // Covers the two FLIR modes only; HeatVision takes the night-vision branch. FLIR uses a
    // threshold of 0 and its own bright pass.
    const bool thermal =
        s.m_PPvisionMode == EVisionModes::FLIR || s.m_PPvisionMode == EVisionModes::FLIR_Black;
    m->SetVector("_BloomParams", BloomParams(w, h, 1.0f, thermal ? 0.0f : s.m_fNVBloomThreshold));
    Graphics::Blit(quarter, bright, m, thermal ? m_iPass_BrightPass : m_iPass_DownBrightPassVision);

    RenderTexture* smallBloom = t.Take(w / 10, h / 10);
    RenderTexture* scratch = t.Take(w / 10, h / 10);
    Blur(t, bright, smallBloom, scratch, s.m_iNVBloomIterations, s.m_fNVBloomRadius);
    m->SetTexture("_Bloom", smallBloom);
    RenderTexture* largeBloom = t.Take(w / 10, h / 10);
    // Continues from the small bloom, so it has to come second. Both halos use the same number of
    // rounds and differ in radius.
    Blur(t, smallBloom, largeBloom, scratch, s.m_iNVBloomIterations, s.m_fNVLargeBloomRadius);
    m->SetTexture("_LargeBloom", largeBloom);
    // Brightness and noise are the per-mode copies made by ChoosePerModeValues, not the simple
    // mode's settings.
    m->SetFloat("_Brightness", m_fBrightness);
    if (m_fNoiseAmt > 0.0f && m_GrainTex) {
        m->SetTexture("_FilmNoiseTex", m_GrainTex.get());
        const float r1 = engine::Random::Range(-s.m_fNoiseFlickerAmt, s.m_fNoiseFlickerAmt);
        const float r2 = engine::Random::Range(-s.m_fNoiseFlickerAmt, s.m_fNoiseFlickerAmt);
        m->SetVector("_NoiseUV", Vector4(r1, r2, 0.0f, 0.0f));
        // Pausing mutes the grain, so no noise is baked into the image that is about to be
        // blurred.
        m->SetFloat("_NoiseMult", m_bIsPaused ? 0.0f : m_fNoiseAmt);
    }
    if (!m_bIsPaused) {
        Graphics::Blit(source, destination, m, m_iPass_VisionModeComposite);
    } else {
        Graphics::Blit(source, quarter, m, m_iPass_VisionModeComposite);
        RenderTexture* pause = t.Take(w / 4, h / 4);
        // Replaces the fixed intensity of 1 and the vision threshold with the normal bloom values.
        // It has to come after the vision composite, which still needs the former.
        m->SetVector("_BloomParams", BloomParams(w, h, s.m_fBloomIntensity, s.m_fBloomThreshold));
        Blur(t, quarter, pause, scratch, 2, m_fPauseBlurAmt);
        m->SetFloat("_Brightness", m_fBrightness);
        Graphics::Blit(pause, destination, m, m_iPass_PauseComposite);
    }
}

// Changes the keyword and the flag together. The flag is passed by reference and decides whether
// OnRenderImage runs the matching process step. Without a material neither changes, so a request
// made that early has no effect.
void PostProcessingScriptable::SwitchScreenEffect(bool& flag, bool on, const char* onKeyword,
                                                  const char* offKeyword) {
    if (!m_Material) return;
    ScriptableKeywordPair(m_Material.get(), on, onKeyword, offKeyword);
    flag = on;
}

void PostProcessingScriptable::ToggleHacker() {
    SwitchScreenEffect(m_bHacker, !m_bHacker, "GLITCH_ON", "GLITCH_OFF");
}
void PostProcessingScriptable::EnableHacker() {
    SwitchScreenEffect(m_bHacker, true, "GLITCH_ON", "GLITCH_OFF");
}
void PostProcessingScriptable::DisableHacker() {
    SwitchScreenEffect(m_bHacker, false, "GLITCH_ON", "GLITCH_OFF");
}
// Jammer and hacker have separate flags and keywords, so both can be on at once.
void PostProcessingScriptable::ToggleJammer() {
    SwitchScreenEffect(m_bJammer, !m_bJammer, "JAMMED", "JAMMED_OFF");
}
void PostProcessingScriptable::EnableJammer() {
    SwitchScreenEffect(m_bJammer, true, "JAMMED", "JAMMED_OFF");
}
void PostProcessingScriptable::DisableJammer() {
    SwitchScreenEffect(m_bJammer, false, "JAMMED", "JAMMED_OFF");
}

// Runs once per rendered frame while the hacker flag is set. An amount of zero or less skips the
// step, which leaves the material's last glitch values in place.
void PostProcessingScriptable::ProcessHacker() {
    if (!m_Material || m_fGlitchAmount <= 0.0f) return;
    Material* m = m_Material.get();
    GlitchFlicker{m_fFlickerTime, m_fFlipTime, glitchup, glitchupTime}.Step(
        *m, m_fGlitchAmount, m_iMaxGlitchTimeInterval, 1, 5, 0.5f);
    if (m_GlitchVectors) m->SetTexture("_GlitchTex", m_GlitchVectors.get());
}

void PostProcessingScriptable::ProcessJammer() {
    if (!m_Material) return;
    const float r = engine::Random::Range(0.0f, fMaxJamVibrate);
    const float a = 0.02f + 0.003f * r;
    // For r = 0.5, a is 0.0215 and the vector is (0.01075, 0.043, 0.172, 0.81). It is then scaled
    // by m_fJamInfluence.
    m_vAbberAmplitude = Vector4(a * 0.5f, a * 2.0f, a * 8.0f, 0.8f + 0.02f * r);
    m_Material->SetVector("_AbberAmplitude", m_vAbberAmplitude * m_fJamInfluence);
}

// Moves one cell through a 4 by 4 grid on each call and publishes the matching offset and
// projection to all shaders. The row advances first and carries into the column when it passes 3,
// so sixteen calls lead back to the same cell. The cell advances even when there is no camera to
// compute an offset from.
void PostProcessingScriptable::UpdateCaustics() {
    m_iCurrentRow += 1.0f;
    if (m_iCurrentRow >= 4.0f) {
        m_iCurrentRow = 0.0f;
        m_iCurrentCol += 1.0f;
        if (m_iCurrentCol >= 4.0f) m_iCurrentCol = 0.0f;
    }
    engine::Camera* cam = engine::Camera::current() ? engine::Camera::current() : m_Camera;
    if (!cam) return;
    const engine::Vector3 camPos = cam->transform()->position();
    const float d = camPos.magnitude();
    const float angle = engine::Vector3::Angle(engine::Vector3::forward(), cam->transform()->forward());
    // The camera's distance from the world origin shifts both cell coordinates. The third part
    // maps the angle from world forward to -1 through 1: 0 degrees gives -1, 90 gives 0 and 180
    // gives 1.
    Shader::SetGlobalVector(
        "_CausticsOffset", Vector4(d + m_iCurrentRow, d + m_iCurrentCol, angle / 180.0f * 2.0f - 1.0f, 0.0f));
    // Without a sun the matrix from the last call is used again.
    if (m_Sun) m_matView = m_Sun->worldToLocalMatrix();
    m_matProj = engine::Matrix4x4::Perspective(60.0f, 1.0f, 1.0f, 1000.0f).transpose();
    Shader::SetGlobalMatrix("_CausticsProjMatrix", m_matProj * m_matView);
}

// PostProcessingCopier copies registered fields, so only these four values reach a second camera.
// Textures, material and effect flags don't, and its Start therefore calls RefreshAssets and
// SetShaderParams on the copy.
ENGINE_COMPONENT(PostProcessingScriptable) {
    type.Field("m_PPSettingsPath", &PostProcessingScriptable::m_PPSettingsPath)
        .Field("m_fPauseBlurAmt", &PostProcessingScriptable::m_fPauseBlurAmt)
        .Field("m_PPSettings", &PostProcessingScriptable::m_PPSettings)
        .Field("m_bIsPaused", &PostProcessingScriptable::m_bIsPaused)
        .Method("RefreshAssets", &PostProcessingScriptable::RefreshAssets)
        .Method("SetShaderParams", &PostProcessingScriptable::SetShaderParams)
        .Method("ToggleHacker", &PostProcessingScriptable::ToggleHacker)
        .Method("ToggleJammer", &PostProcessingScriptable::ToggleJammer)
        .Method("UpdateCaustics", &PostProcessingScriptable::UpdateCaustics)
        .Method("SetBarrelDistortMult", &PostProcessingScriptable::SetBarrelDistortMult);
}
