/*
 * Renders a camera's image through one material: it shrinks the frame in steps, extracts the
 * bright parts, builds bloom, dirt and flare textures from them, and merges the lot in a final
 * composite pass. Keywords choose the shader variants and are set in SetShaderParams, while
 * numeric values and textures are uploaded again in OnRenderImage. The stun effect runs beside
 * this as a coroutine that lowers two amounts, which the render pass reads. The material is made
 * on first use, and if that isn't possible the image is copied through and the component turns
 * itself off.
 */
#include "rendering/PostProcessing.h"

#include <algorithm>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/SystemInfo.h"
#include "rendering/GlitchFlicker.h"
#include "rendering/ResolutionManager.h"

using engine::Graphics;
using engine::Material;
using engine::RenderTexture;
using engine::Shader;
using engine::Vector4;

namespace {

// Leaves exactly one keyword of the pair enabled on the material, so the shader never sees both or
// neither.
void KeywordPair(Material* m, bool on, const char* onKeyword, const char* offKeyword) {
    m->EnableKeyword(on ? onKeyword : offKeyword);
    m->DisableKeyword(on ? offKeyword : onKeyword);
}

// Indexed by the integer value of EVisionModes, so the order here has to follow that enum, and the
// bound of 6 in SetShaderParams has to follow the length of this list.
const char* const kModeKeywords[] = {"SIMPLE_MODE", "NIGHTVISION", "HEATVISION", "FLIR", "FLIR_BLACK", "ENV"};

/// The frame's temporaries, all given back when the pass ends.
class FrameTargets {
public:
    explicit FrameTargets(engine::RenderTextureFormat format) : m_format(format) {}
    // A copy would hold the same pointers and release them a second time, so copying is ruled out.
    FrameTargets(const FrameTargets&) = delete;
    FrameTargets& operator=(const FrameTargets&) = delete;
    ~FrameTargets() {
        for (auto* t : m_taken) RenderTexture::ReleaseTemporary(t);
    }
    RenderTexture* Take(int w, int h) {
        m_taken.push_back(RenderTexture::GetTemporary(
            w, h, 0, m_format, engine::RenderTextureReadWrite::Default, engine::FilterMode::Bilinear));
        return m_taken.back();
    }
    // Returns one target early so that a later Take can reuse it. The pointer leaves the list
    // before the release, which keeps the destructor from releasing it again; a pointer that isn't
    // in the list is ignored.
    void Give(RenderTexture* t) {
        const auto it = std::find(m_taken.begin(), m_taken.end(), t);
        if (it == m_taken.end()) return;
        m_taken.erase(it);
        RenderTexture::ReleaseTemporary(t);
    }

private:
    engine::RenderTextureFormat m_format;
    std::vector<RenderTexture*> m_taken;
};

}  // namespace

// Looks up the camera and the half-float support once, for use in every rendered frame. The
// capture target is made only here, so it keeps the screen size read at this moment.
void PostProcessing::Start() {
    m_Camera = GetComponent<engine::Camera>();
    m_bSupportsHalf = engine::SystemInfo::SupportsRenderTextureFormat(engine::RenderTextureFormat::ARGBHalf);
    ResolutionManager::SetLowResolution();
    if (!m_Capture)
        m_Capture = std::make_unique<RenderTexture>(engine::Screen::width(), engine::Screen::height(), 0,
                                                    engine::RenderTextureFormat::ARGBHalf);
}

void PostProcessing::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Q)) StartStun();
}

// Restarts the flash from full strength, even in the middle of an earlier one. The frame isn't
// grabbed here: m_bCaptureFrame asks the next OnRenderImage to do it.
void PostProcessing::StartStun() {
    m_bCaptureFrame = true;
    m_fCurrentWashTime = 1.0f;
    m_fCurrentFrameLerpTime = 1.0f;
    Shader::EnableKeyword("STUN_ON");
    Shader::DisableKeyword("STUN_OFF");
    // Two routines running together would both subtract from the same amounts and fade them at
    // twice the rate, so the old one is stopped first.
    if (m_StunRoutine) StopCoroutine(m_StunRoutine);
    m_StunRoutine = StartCoroutine(Stun());
}

// Lowers both amounts once per frame. The two fields named as times act as rates: at 0.25 an
// amount falls from 1 to 0 in four seconds, and doubling the value halves the fade.
engine::Routine PostProcessing::Stun() {
    while (true) {
        const float dt = engine::Time::deltaTime();
        m_fCurrentWashTime = std::max(0.0f, m_fCurrentWashTime - dt * m_fWhiteWashTime);
        m_fCurrentFrameLerpTime = std::max(0.0f, m_fCurrentFrameLerpTime - dt * m_fFrameLerpTime);
        co_await engine::WaitForEndOfFrame{};
        // The exact comparison with zero works because std::max clamps to 0.0f. The slower of the
        // two fades decides when the stun ends.
        if (m_fCurrentWashTime == 0.0f && m_fCurrentFrameLerpTime == 0.0f) {
            Shader::EnableKeyword("STUN_OFF");
            Shader::DisableKeyword("STUN_ON");
            co_return;
        }
    }
}

// Keeps the present material when it already uses this shader. A different shader gets a new
// material, which starts without the keyword choices, so SetShaderParams has to follow at once.
void PostProcessing::CheckShaderAndCreateMaterial(Shader* shader) {
    if (!shader) return;
    if (m_Material && m_Material->shader() == shader) return;
    m_Material = std::make_shared<Material>(shader);
    m_Material->SetHideFlags(engine::HideFlags::DontSave);
    m_bMatCreated = true;
    SetShaderParams();
}

// Builds the material on first need and reports false as long as no shader is assigned. After that
// the flag stays set, so a later change of m_postProcessShader takes effect only through
// CheckShaderAndCreateMaterial.
bool PostProcessing::CheckResources() {
    if (!m_bMatCreated) CheckShaderAndCreateMaterial(m_postProcessShader.get());
    return m_bMatCreated;
}

// Turns the current switches into shader keywords. It doesn't run per frame, so call it after
// changing a switch, the vision mode, m_bHacked or m_bJammed; otherwise the shader variant and the
// branches in OnRenderImage can disagree.
void PostProcessing::SetShaderParams() {
    if (!m_Material) return;
    Material* m = m_Material.get();
    KeywordPair(m, m_bBloom && m_iBloomIterations > 0, "BLOOM_ON", "BLOOM_OFF");
    KeywordPair(m, m_bLensFlares && m_iLensFlareInterations > 0, "LENS_FLARES_ON", "LENS_FLARES_OFF");
    KeywordPair(m, m_bLensDirt && m_fLensDirtMultiplier > 0.0f, "LENS_DIRT_ON", "LENS_DIRT_OFF");
    KeywordPair(m, m_LUT && m_fColorGradingMult > 0.0f, "COLOR_GRADING_ON", "COLOR_GRADING_OFF");
    // Mode keywords are global and outlive a mode change, so all are cleared before one is set. A
    // mode value outside 0 to 5 leaves none enabled.
    for (const char* k : kModeKeywords) Shader::DisableKeyword(k);
    const int mode = static_cast<int>(m_PPvisionMode);
    if (mode >= 0 && mode < 6) Shader::EnableKeyword(kModeKeywords[mode]);
    const bool heat = m_PPvisionMode == EVisionModes::HeatVision || m_PPvisionMode == EVisionModes::FLIR ||
                      m_PPvisionMode == EVisionModes::FLIR_Black;
    if (heat) {
        Shader::EnableKeyword("FLIR_HEAT");
    } else {
        Shader::DisableKeyword("FLIR_HEAT");
    }
    KeywordPair(m, m_bHacked, "HACKED", "HACK_OFF");
    KeywordPair(m, m_bJammed, "JAMMED", "JAM_OFF");
}

// Blurs with a y offset into scratch, then with an x offset into output, and repeats on its own
// result. The input is only read, in the first round. With zero iterations output is never
// written, so callers check the count first. Afterwards scratch still holds the last y pass, which
// the lens dirt relies on.
void PostProcessing::Blur(engine::Texture* input, RenderTexture* output, RenderTexture* scratch,
                          int iterations, float step) {
    Material* m = m_Material.get();
    for (int i = 0; i < iterations; ++i) {
        m->SetVector("_Offsets", Vector4(0.0f, step, 0.0f, 0.0f));
        Graphics::Blit(i == 0 ? input : output, scratch, m, m_iPass_Blur);
        m->SetVector("_Offsets", Vector4(step, 0.0f, 0.0f, 0.0f));
        Graphics::Blit(scratch, output, m, m_iPass_Blur);
    }
}

// Needs the material, so it may run only after CheckResources has succeeded.
void PostProcessing::ProcessGlitch() {
    Material* m = m_Material.get();
    GlitchFlicker{m_fFlickerTime, m_fFlipTime, glitchup, glitchupTime}.Step(
        *m, m_fGlitchAmount, m_iMaxGlitchTimeInterval, 5, 25, 0.05f);
    m->SetTexture("_GlitchTex", m_DisplacementTexture.get());
}

void PostProcessing::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    // Without a material the picture still has to reach the destination, so it is copied unchanged
    // before the component switches itself off.
    if (!CheckResources()) {
        Graphics::Blit(source, destination);
        SetEnabled(false);
        return;
    }
    Material* m = m_Material.get();
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    const bool hdr = m_Camera ? m_Camera->allowHDR() : false;
    FrameTargets t(m_bSupportsHalf && hdr ? engine::RenderTextureFormat::ARGBHalf
                                          : engine::RenderTextureFormat::Default);
    // Integer division sets the sizes: a 1920x1080 screen gives 960x540, 480x270 and 192x108. Each
    // step reads the one before it, so the three blits below must keep their order.
    RenderTexture* half = t.Take(w / 2, h / 2);
    RenderTexture* quarter = t.Take(w / 4, h / 4);
    RenderTexture* tenth = t.Take(w / 10, h / 10);
    Graphics::Blit(source, half, m, m_iPass_Downsample);
    Graphics::Blit(half, quarter, m, m_iPass_Downsample);
    Graphics::Blit(quarter, tenth, m, m_iPass_Downsample);
    RenderTexture* bright = t.Take(w / 10, h / 10);

    // The flash washes the bloom out: everything bright, twice as strong.
    const float threshold = engine::Mathf::Lerp(m_fBloomThreshold, 0.0f, m_fCurrentWashTime);
    // With the default settings and the wash at 0.5, the threshold drops to 0.5 and the intensity
    // rises to 1.5.
    const float intensity = engine::Mathf::Lerp(m_fBloomIntensity, 2.0f, m_fCurrentWashTime);
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    // Dividing x by the aspect makes both steps equally long in pixels: at 1920x1080 each comes to
    // about 2.1. The threshold travels in w and must be uploaded before the bright pass reads it.
    const Vector4 bloomParams(1.0f / (aspect * 512.0f), 1.0f / 512.0f, intensity, threshold);
    m->SetVector("_BloomParams", bloomParams);
    Graphics::Blit(tenth, bright, m, m_iPass_BrightPass);

    if (m_bBloom && m_iBloomIterations > 0) {
        RenderTexture* small = t.Take(w / 10, h / 10);
        RenderTexture* scratch = t.Take(w / 10, h / 10);
        Blur(bright, small, scratch, m_iBloomIterations, m_fBloomBlurSize);
        RenderTexture* large = t.Take(w / 10, h / 10);
        // The large halo starts from the finished small one, so the small blur has to come first.
        Blur(small, large, scratch, m_iBloomIterations, m_fLargeBloomSize);
        if (m_fLensDirtMultiplier > 0.0f) {
            RenderTexture* dirt = t.Take(w / 10, h / 10);
            m->SetVector("_Offsets", Vector4(m_fLensDirtExtent, 0.0f, 0.0f, 0.0f));
            // Reads scratch, which at this point holds the last y pass of the large blur.
            Graphics::Blit(scratch, dirt, m, m_iPass_Blur);
            m->SetTexture("_LensBlur", dirt);
            m->SetTexture("_LensDirt", m_LensDirtTexture.get());
            m->SetFloat("_LensDirtIntensity", m_fLensDirtMultiplier);
        }
        // Only scratch can go back now. The other targets are bound to the material and are
        // sampled by the composite at the end.
        t.Give(scratch);
        m->SetTexture("_Bloom", small);
        m->SetTexture("_LargeBloom", large);
    }
    m->SetVector("_BloomParams", bloomParams);

    if (m_bLensFlares && m_iLensFlareInterations > 0) {
        RenderTexture* flare = t.Take(w / 10, h / 10);
        RenderTexture* scratch = t.Take(w / 10, h / 10);
        for (int i = 0; i < m_iLensFlareInterations; ++i) {
            // The spread grows with each round: at size 1 the offsets are 5, 7.5 and 10. Unlike
            // Blur, both blits use the same x offset and leave y at zero.
            const float d = (static_cast<float>(i) * 0.5f + 1.0f) * m_fLensFlareSize * 5.0f;
            m->SetVector("_Offsets", Vector4(d, 0.0f, 0.0f, 0.0f));
            Graphics::Blit(i == 0 ? bright : flare, scratch, m, m_iPass_Blur);
            Graphics::Blit(scratch, flare, m, m_iPass_Blur);
        }
        t.Give(scratch);
        m->SetTexture("_LensFlare", flare);
        m->SetColor("_LensFlareColor", m_cLensFlareColor);
    }

    if (m_LUT) m->SetTexture("_LUTexture", m_LUT.get());
    m->SetFloat("_Brightness", m_fBrightness);
    m->SetFloat("_Contrast", m_fContrast);
    m->SetFloat("_Saturation", m_fSaturation);
    m->SetFloat("_ColorGradingMult", m_fColorGradingMult);
    m->SetTexture("_HeatLookup", HeatLUT.get());

    if (m_fGlitchAmount > 0.0f && m_bHacked) ProcessGlitch();

    m->SetTexture("_Noise", m_NoiseTex.get());
    // Drawn one statement each, V first: the order of a call's arguments is up to the compiler.
    const float noiseV = engine::Random::Range(-_NoiseAmt, _NoiseAmt);
    const float noiseU = engine::Random::Range(-_NoiseAmt, _NoiseAmt);
    m->SetVector("_NoiseUV", Vector4(noiseU, noiseV, 0.0f, 0.0f));
    m->SetFloat("_NoiseMult", m_fNoiseMult);

    // Hacked wins when both states are on; with neither, the colour split still runs at 0.5.
    const float influence = m_bHacked ? m_fHackInfluence : m_bJammed ? m_fJamInfluence : 0.5f;
    const float r = engine::Random::Range(0.0f, fMaxJamVibrate);
    const float a = 0.02f + 0.003f * r;
    // For r = 0.5, a is 0.0215 and the vector becomes (0.01075, 0.215, 0.86, 0.81), before
    // influence scales all four parts.
    m_vAbberAmplitude = Vector4(a * 0.5f, a * 10.0f, a * 40.0f, 0.8f + 0.02f * r);
    m->SetVector("_AbberAmplitude", m_vAbberAmplitude * influence);

    // Comes after the bloom, grading and noise uploads, so the frozen frame carries them too.
    // Clearing the flag limits this to one capture per StartStun.
    if (m_bCaptureFrame && m_Capture) {
        Graphics::Blit(source, m_Capture.get(), m, m_iPass_Composite);
        m_bCaptureFrame = false;
    }
    m->SetVector("_CurrentWashTime", Vector4(m_fCurrentWashTime, m_fCurrentFrameLerpTime, 0.0f, 0.0f));
    m->SetTexture("_StaticFrameTexture", m_Capture.get());
    if (m_LensFlareTexture) m->SetTexture("_LensFlareTexture", m_LensFlareTexture.get());
    // The temporaries bound above are still held by t here and are released only when the function
    // returns.
    Graphics::Blit(source, destination, m, m_iPass_Composite);
}

// The strings are the names under which the engine finds these members. The stun rates and current
// amounts aren't registered, so they can be changed only from code.
ENGINE_COMPONENT(PostProcessing) {
    type.Field("m_bBloom", &PostProcessing::m_bBloom)
        .Field("m_fBloomThreshold", &PostProcessing::m_fBloomThreshold)
        .Field("m_fBloomIntensity", &PostProcessing::m_fBloomIntensity)
        .Field("m_iBloomIterations", &PostProcessing::m_iBloomIterations)
        .Field("m_fBloomBlurSize", &PostProcessing::m_fBloomBlurSize)
        .Field("m_fLargeBloomSize", &PostProcessing::m_fLargeBloomSize)
        .Field("m_bLensFlares", &PostProcessing::m_bLensFlares)
        .Field("m_cLensFlareColor", &PostProcessing::m_cLensFlareColor)
        .Field("m_fLensFlareSize", &PostProcessing::m_fLensFlareSize)
        .Field("m_iLensFlareInterations", &PostProcessing::m_iLensFlareInterations)
        .Field("m_bLensDirt", &PostProcessing::m_bLensDirt)
        .Field("m_LensDirtTexture", &PostProcessing::m_LensDirtTexture)
        .Field("m_fLensDirtMultiplier", &PostProcessing::m_fLensDirtMultiplier)
        .Field("m_fLensDirtExtent", &PostProcessing::m_fLensDirtExtent)
        .Field("m_fBrightness", &PostProcessing::m_fBrightness)
        .Field("m_fContrast", &PostProcessing::m_fContrast)
        .Field("m_fSaturation", &PostProcessing::m_fSaturation)
        .Field("m_LUT", &PostProcessing::m_LUT)
        .Field("m_fColorGradingMult", &PostProcessing::m_fColorGradingMult)
        .Field("HeatLUT", &PostProcessing::HeatLUT)
        .Field("m_DisplacementTexture", &PostProcessing::m_DisplacementTexture)
        .Field("m_NoiseTex", &PostProcessing::m_NoiseTex)
        .Field("_NoiseAmt", &PostProcessing::_NoiseAmt)
        .Field("m_fNoiseMult", &PostProcessing::m_fNoiseMult)
        .Field("m_fGlitchAmount", &PostProcessing::m_fGlitchAmount)
        .Field("m_iMaxGlitchTimeInterval", &PostProcessing::m_iMaxGlitchTimeInterval)
        .Field("m_LensFlareTexture", &PostProcessing::m_LensFlareTexture)
        .Field("m_postProcessShader", &PostProcessing::m_postProcessShader)
        .Field("m_PPvisionMode", &PostProcessing::m_PPvisionMode)
        .Field("m_bJammed", &PostProcessing::m_bJammed)
        .Field("m_bHacked", &PostProcessing::m_bHacked)
        .Field("m_fJamInfluence", &PostProcessing::m_fJamInfluence)
        .Field("m_fHackInfluence", &PostProcessing::m_fHackInfluence)
        .Field("fMaxJamVibrate", &PostProcessing::fMaxJamVibrate)
        .Method("StartStun", &PostProcessing::StartStun);
}
