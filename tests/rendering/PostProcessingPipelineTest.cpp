/*
 * Runs the post processing component on a 600x300 screen and works out what it did from the
 * commands Graphics recorded: which passes of its material were drawn, in what order and into
 * targets of which sizes. The fixture owns the settings object and the component only points at
 * it, so a test can change a field between frames. Some changes take effect on the next frame,
 * while the choice of keywords and vision mode is renewed by calling SetShaderParams. Many tests
 * end a frame by checking that no temporary target is still in use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "rendering/PostProcessingCopier.h"
#include "rendering/PostProcessingScriptable.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Graphics;
using engine::RenderCommand;
using engine::RenderTexture;
using engine::Shader;
using engine::Vector4;

class PostProcessingPipelineTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(600, 300);
        // The shader is set before the test body runs, so a test can still remove it before it
        // makes the camera.
        settings.m_PPShader = Shader::Find("Hidden/PostProcessing");
    }
    /// A main camera with the pass; `settings` already filled in.
    PostProcessingScriptable* MakeCamera() {
        camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        // The object stays inactive while it is put together. Activating it is what starts the
        // component, which by then must have its settings or it would disable itself.
        camera->SetActive(false);
        camera->AddComponent<engine::Camera>();
        auto* pp = camera->AddComponent<PostProcessingScriptable>();
        pp->m_PPSettings = &settings;
        camera->SetActive(true);
        return pp;
    }
    /// The passes the component's material drew this frame, in order.
    std::vector<int> Passes(const PostProcessingScriptable* pp) const {
        // Matching on the material keeps out the blits of other components. While the component
        // has no material the comparison is with null, so it would pick up blits drawn without
        // one.
        std::vector<int> passes;
        for (const auto& c : Graphics::commands())
            if (c.kind == RenderCommand::Kind::Blit && c.material == pp->m_Material.get())
                passes.push_back(c.pass);
        return passes;
    }
    /// The sizes of the distinct temporary targets the pass drew into, sorted ("100x50").
    std::multiset<std::string> TargetsTaken(const PostProcessingScriptable* pp) const {
        // Targets are told apart by address, so one that is drawn into twice counts once, while
        // two different targets of equal size both appear in the result.
        std::set<RenderTexture*> seen;
        std::multiset<std::string> sizes;
        for (const auto& c : Graphics::commands())
            if (c.kind == RenderCommand::Kind::Blit && c.material == pp->m_Material.get() && c.destination &&
                c.destination->isTemporary() && seen.insert(c.destination).second)
                sizes.insert(std::to_string(c.destination->width()) + "x" +
                             std::to_string(c.destination->height()));
        return sizes;
    }
    /// Everything the frame's pass made except its output.
    std::multiset<std::string> Scratch(const PostProcessingScriptable* pp) const {
        auto all = TargetsTaken(pp);
        for (const auto& c : Graphics::commands())
            if (c.kind == RenderCommand::Kind::ImagePass && c.destination) {
                // Erasing through the iterator removes a single entry. Erasing by value would also
                // drop scratch targets that happen to have the output's size. A pass that draws
                // straight to the screen has no destination, so nothing is removed for it.
                const auto it = all.find(std::to_string(c.destination->width()) + "x" +
                                         std::to_string(c.destination->height()));
                if (it != all.end()) all.erase(it);
            }
        return all;
    }

    // The component holds a pointer to this member, so edits made here are what the running pass
    // reads.
    PostProcessSettings settings;
    GameObject* camera = nullptr;
};

using Sizes = std::multiset<std::string>;

TEST_F(PostProcessingPipelineTest, LowDetailDisablesThePassAndTheFrameShowsAsRendered) {
    // The limit must be set before the camera is made, because the component decides on activation
    // whether to stay enabled.
    Shader::SetGlobalMaximumLOD(200);
    // Bloom is on so that the absence of passes cannot be put down to every stage being off.
    settings.m_bBloom = true;
    auto* pp = MakeCamera();
    EXPECT_FALSE(pp->enabled());
    Frames(1);
    EXPECT_TRUE(Passes(pp).empty());
    EXPECT_EQ(pp->m_Material.get(), nullptr);
    for (const auto& c : Graphics::commands()) EXPECT_NE(c.component, pp);
}

TEST_F(PostProcessingPipelineTest, WithEveryStageOffAFrameTakesOnlyTheFourBaseTargetsAndGivesThemBack) {
    auto* pp = MakeCamera();
    Frames(1);
    ASSERT_NE(pp->m_Material.get(), nullptr);
    EXPECT_EQ(pp->m_Material->hideFlags(), engine::HideFlags::DontSave);
    EXPECT_EQ(Passes(pp), (std::vector<int>{1, 1, 9, 0}));
    EXPECT_EQ(Scratch(pp), (Sizes{"300x150", "150x75", "100x50"}));  // scratch is taken but not drawn into
    EXPECT_EQ(RenderTexture::temporariesInUse(), 0);
    const Vector4 params = pp->m_Material->GetVector("_BloomParams");
    // The first two parameters are 1/1024 and 1/512, so x is half of y.
    EXPECT_FLOAT_EQ(params.x, 1.0f / (2.0f * 512.0f));
    EXPECT_FLOAT_EQ(params.y, 1.0f / 512.0f);
    EXPECT_FALSE(pp->m_Material->HasProperty("_Bloom"));
    EXPECT_EQ(pp->m_Material->GetTexture("_DofBlurTexture"), nullptr);
    // The bloom keyword belongs to the component's material, while the vision mode and depth of
    // field keywords are global and have to be asked of Shader.
    EXPECT_TRUE(pp->m_Material->IsKeywordEnabled("BLOOM_OFF"));
    EXPECT_TRUE(Shader::IsKeywordEnabled("SIMPLE_MODE"));
    EXPECT_TRUE(Shader::IsKeywordEnabled("NO_DOF"));
}

TEST_F(PostProcessingPipelineTest, BloomRunsItsIterationsAndZeroIterationsTakeNoBloomTarget) {
    settings.m_bBloom = true;
    // Bloom is enabled but has nothing to run, and the pass must then behave as if it were off:
    // same pass list, same keyword and no bloom texture bound.
    settings.m_iBloomIterations = 0;
    auto* pp = MakeCamera();
    Frames(1);
    EXPECT_EQ(Passes(pp), (std::vector<int>{1, 1, 9, 0}));
    EXPECT_TRUE(pp->m_Material->IsKeywordEnabled("BLOOM_OFF"));
    EXPECT_FALSE(pp->m_Material->IsKeywordEnabled("BLOOM_ON"));
    EXPECT_FALSE(pp->m_Material->HasProperty("_Bloom"));

    settings.m_iBloomIterations = 2;
    settings.m_fLensDirtMultiplier = 0.0f;
    // The settings changed after activation, so the keywords have to be chosen again for BLOOM_ON
    // to appear. The lens dirt multiplier changed further down needs no such call.
    pp->SetShaderParams();
    Frames(1);
    EXPECT_TRUE(pp->m_Material->IsKeywordEnabled("BLOOM_ON"));
    // Each iteration draws pass 3 twice, so two iterations add four entries between the bright
    // pass 9 and the final composite 0.
    EXPECT_EQ(Passes(pp), (std::vector<int>{1, 1, 9, 3, 3, 3, 3, 0}));
    EXPECT_NE(pp->m_Material->GetTexture("_Bloom"), nullptr);
    EXPECT_FALSE(pp->m_Material->HasProperty("_LensBlur"));
    EXPECT_EQ(RenderTexture::temporariesInUse(), 0);

    settings.m_fLensDirtMultiplier = 0.5f;  // the dirt blur comes from the last vertical bloom step
    Frames(1);
    // The fifth pass 3 is the extra blur for the lens dirt, which is drawn only while its
    // multiplier is above zero.
    EXPECT_EQ(Passes(pp), (std::vector<int>{1, 1, 9, 3, 3, 3, 3, 3, 0}));
    EXPECT_FLOAT_EQ(pp->m_Material->GetFloat("_LensDirtIntensity"), 0.5f);
    EXPECT_NE(pp->m_Material->GetTexture("_LensBlur"), nullptr);
}

TEST_F(PostProcessingPipelineTest, DepthOfFieldWithoutBokehTakesOneHalfSizeTarget) {
    settings.m_bDOF = true;
    settings.m_fFocusDistance = 0.25f;
    auto* pp = MakeCamera();
    Frames(1);
    EXPECT_EQ(Passes(pp), (std::vector<int>{1, 1, 9, 5, 0}));
    // One of the two 300x150 targets is there with every stage off; the other is the one that
    // depth of field adds.
    EXPECT_EQ(Scratch(pp), (Sizes{"300x150", "300x150", "150x75", "100x50"}));
    EXPECT_NE(pp->m_Material->GetTexture("_DofBlurTexture"), nullptr);
    EXPECT_FLOAT_EQ(pp->m_Material->GetVector("_DOFParameter").x, 0.25f);

    settings.m_bBokeh = true;
    Frames(1);
    // Bokeh keeps pass 5 and puts 6, 7 and 8 after it.
    EXPECT_EQ(Passes(pp), (std::vector<int>{1, 1, 9, 5, 6, 7, 8, 0}));
    EXPECT_FLOAT_EQ(pp->m_Material->GetVector("_DOFParameter").x, 0.25f) << "restored after the bokeh";
    EXPECT_EQ(RenderTexture::temporariesInUse(), 0);
}

TEST_F(PostProcessingPipelineTest, GodRayQualitySizesTargetsAndPicksTheMaskSource) {
    // The object has to exist before the camera is made, since the component is expected to hold
    // its transform straight after activation.
    auto* sun = GameObject::Create("Directional Light");
    sun->transform()->SetRotation(engine::Quaternion::Euler(0, 180, 0));
    settings.m_bGodRays = true;
    struct Case {
        int quality;
        std::string targetSize;
        std::string maskSourceSize;  // "" is the frame itself
    };
    // On a 600x300 screen quality 0 draws the mask at a quarter of each side, 1 at half and 2 at
    // full size. The value 7 matches none of these and gets the quarter size, but reads the full
    // frame as its source.
    const Case cases[] = {
        {0, "150x75", "150x75"}, {1, "300x150", "300x150"}, {2, "600x300", ""}, {7, "150x75", ""}};
    auto* pp = MakeCamera();
    ASSERT_EQ(pp->sun(), sun->transform());
    for (const auto& c : cases) {
        settings.m_GodRaysQuality = static_cast<PostProcessSettings::EQuality>(c.quality);
        Frames(1);
        EXPECT_EQ(Passes(pp), (std::vector<int>{1, 1, 9, 12, 10, 11, 0})) << c.quality;
        // Both pointers refer to entries of the recorded command list, so they are used before the
        // next frame is run.
        const RenderCommand* mask = nullptr;
        const RenderCommand* frame = nullptr;
        for (const auto& cmd : Graphics::commands()) {
            if (cmd.kind == RenderCommand::Kind::ImagePass && cmd.component == pp) frame = &cmd;
            if (cmd.kind == RenderCommand::Kind::Blit && cmd.pass == 12) mask = &cmd;
        }
        // A missing command would leave one of the pointers null, so the test stops here before
        // either is read.
        ASSERT_TRUE(mask && frame);
        EXPECT_EQ(
            std::to_string(mask->destination->width()) + "x" + std::to_string(mask->destination->height()),
            c.targetSize)
            << c.quality;
        if (c.maskSourceSize.empty())
            EXPECT_EQ(mask->source, frame->source) << c.quality;
        else
            EXPECT_EQ(std::to_string(mask->source->width()) + "x" + std::to_string(mask->source->height()),
                      c.maskSourceSize)
                << c.quality;
        EXPECT_FLOAT_EQ(pp->m_Material->GetVector("_GodRaysParams").w, settings.m_fDensity * 1.5f);
        EXPECT_EQ(RenderTexture::temporariesInUse(), 0);
    }
}

TEST_F(PostProcessingPipelineTest, PausedLookBlursTwiceAndEndsWithThePauseComposite) {
    auto* pp = MakeCamera();
    pp->m_bIsPaused = true;
    Frames(1);
    // The normal composite 0 is still drawn but is no longer the last step: two blurs of two pass
    // 3 blits each follow, and pass 15 produces the output.
    EXPECT_EQ(Passes(pp), (std::vector<int>{1, 1, 9, 0, 3, 3, 3, 3, 15}));
    EXPECT_FLOAT_EQ(pp->m_Material->GetVector("_Offsets").x, 6.0f);
    EXPECT_EQ(RenderTexture::temporariesInUse(), 0);
}

TEST_F(PostProcessingPipelineTest, MissingSettingsOrShaderShowTheFrameAndDisableThePass) {
    camera = GameObject::Create("Main Camera");
    camera->SetActive(false);
    camera->AddComponent<engine::Camera>();
    auto* pp = camera->AddComponent<PostProcessingScriptable>();
    pp->m_PPSettingsPath = "PostProcessing/Nothing";
    camera->SetActive(true);
    // Settings that cannot be loaded disable the component on activation, before any frame is
    // drawn.
    EXPECT_FALSE(pp->enabled());
    EXPECT_TRUE(Logged("Failed to load post processing settings. Disabling."));

    settings.m_PPShader = nullptr;
    auto* noShader = MakeCamera();
    // A missing shader is found out later than missing settings: the component survives activation
    // and switches itself off in the first frame, without keeping any temporary target.
    EXPECT_TRUE(noShader->enabled());
    Frames(1);
    EXPECT_FALSE(noShader->enabled());
    EXPECT_EQ(RenderTexture::temporariesInUse(), 0);
}

TEST_F(PostProcessingPipelineTest, AnEmptySettingsPathKeepsTheSettingsAlreadyHeld) {
    auto* pp = MakeCamera();
    // The settings were assigned directly and not through a path, so refreshing has nothing to
    // load and must neither drop the pointer nor disable the component.
    pp->RefreshAssets();
    EXPECT_EQ(pp->m_PPSettings.get(), &settings);
    EXPECT_TRUE(pp->enabled());
}

TEST_F(PostProcessingPipelineTest, VisionModesChooseTheirBrightPassThresholdAndBrightness) {
    settings.m_fNVBloomThreshold = 0.4f;
    settings.m_iNVBloomIterations = 1;
    settings.m_fNVBrightness = 3.0f;
    settings.m_fFlirBrightness = 0.8f;
    settings.m_fThermalBrightness = 1.1f;
    settings.m_fENVBrightness = 1.3f;
    auto* pp = MakeCamera();
    struct Case {
        EVisionModes mode;
        int brightPass;
        float threshold;
        float brightness;
    };
    // The heat and ENV modes share the night vision threshold of 0.4 and bright pass 13, and
    // differ only in brightness. Both FLIR modes use bright pass 2 with a threshold of 0, whatever
    // the night vision setting says.
    const Case cases[] = {{EVisionModes::NightVision, 13, 0.4f, 3.0f},
                          {EVisionModes::HeatVision, 13, 0.4f, 1.1f},
                          {EVisionModes::FLIR, 2, 0.0f, 0.8f},
                          {EVisionModes::FLIR_Black, 2, 0.0f, 0.8f},
                          {EVisionModes::ENV, 13, 0.4f, 1.3f}};
    for (const auto& c : cases) {
        settings.m_PPvisionMode = c.mode;
        // The mode is read when the parameters are set, so changing the field alone would leave
        // the previous mode's keyword and brightness in place.
        pp->SetShaderParams();
        Frames(1);
        // A single night vision bloom iteration draws pass 3 four times, because there are two
        // blooms, a normal and a large one, with two blits each.
        EXPECT_EQ(Passes(pp), (std::vector<int>{1, 1, c.brightPass, 3, 3, 3, 3, 14}))
            << static_cast<int>(c.mode);
        EXPECT_FLOAT_EQ(pp->m_Material->GetVector("_BloomParams").w, c.threshold);
        EXPECT_FLOAT_EQ(pp->m_Material->GetFloat("_Brightness"), c.brightness);
        // The four 60x30 targets are a tenth of the screen on each side. They replace the 100x50
        // target seen in the normal look.
        EXPECT_EQ(Scratch(pp), (Sizes{"300x150", "150x75", "60x30", "60x30", "60x30", "60x30"}));
        EXPECT_EQ(RenderTexture::temporariesInUse(), 0);
    }
    // A value past the last mode keeps the last chosen values and enables no mode keyword.
    settings.m_PPvisionMode = EVisionModes::EVisionModes_MAX;
    pp->SetShaderParams();
    // ENV was the last mode in the loop, so its brightness of 1.3 is the one that remains.
    EXPECT_FLOAT_EQ(pp->m_fBrightness, 1.3f);
    for (const char* k : {"SIMPLE_MODE", "NIGHTVISION", "HEATVISION", "FLIR", "FLIR_BLACK", "ENV"})
        EXPECT_FALSE(Shader::IsKeywordEnabled(k)) << k;
    Frames(1);
    // Index 2 is the bright pass, after the two downsampling blits of pass 1, and it too stays at
    // the ENV choice of 13.
    EXPECT_EQ(Passes(pp)[2], 13);
}

TEST_F(PostProcessingPipelineTest, PauseInAVisionModeSilencesTheGrainAndEndsWithThePauseComposite) {
    engine::Texture grain;
    settings.m_PPvisionMode = EVisionModes::NightVision;
    settings.m_fNVNoiseAmt = 0.6f;
    settings.m_fNVBrightness = 2.5f;
    settings.m_sNoiseTexPath = "Common/Grain";
    // With no bloom iterations, every pass 3 in the expected list must come from the pause blur.
    settings.m_iNVBloomIterations = 0;  // the blooms are bound without being drawn into
    auto* pp = MakeCamera();
    // The settings name a grain texture, but none was written to the content, so the lookup leaves
    // null and the frame has to cope without it.
    ASSERT_EQ(pp->grain(), nullptr) << "no grain texture in the content";
    pp->m_bIsPaused = true;
    Frames(1);
    // Pass 14 is the composite of the vision mode. It takes the place of pass 0, and the pause
    // blur and pass 15 then follow as they do in the normal look.
    EXPECT_EQ(Passes(pp), (std::vector<int>{1, 1, 13, 14, 3, 3, 3, 3, 15}));
    EXPECT_NE(pp->m_Material->GetTexture("_Bloom"), nullptr);
    EXPECT_NE(pp->m_Material->GetTexture("_LargeBloom"), nullptr);
    EXPECT_FLOAT_EQ(pp->m_Material->GetFloat("_Brightness"), 2.5f);
    EXPECT_FALSE(pp->m_Material->HasProperty("_NoiseMult")) << "grain is skipped without its texture";
    EXPECT_EQ(RenderTexture::temporariesInUse(), 0);
}

TEST_F(PostProcessingPipelineTest, HackedAndJammedEffectsToggleTheirKeywordsAndFeedTheShader) {
    auto* pp = MakeCamera();
    // One frame is run first, so the toggles act on a material that has already been drawn with.
    Frames(1);
    auto* m = pp->m_Material.get();
    // The keywords flip within the call itself, while the glitch strength reaches the material
    // only when the next frame is drawn.
    pp->ToggleHacker();
    EXPECT_TRUE(m->IsKeywordEnabled("GLITCH_ON"));
    EXPECT_FALSE(m->IsKeywordEnabled("GLITCH_OFF"));
    Frames(1);
    EXPECT_FLOAT_EQ(m->GetFloat("_GlitchInfluence"), 2.0f);
    // Remembered while the effect is on, to show that switching it off does not reset the timer.
    const float flicker = pp->m_fFlickerTime;
    pp->ToggleHacker();
    EXPECT_TRUE(m->IsKeywordEnabled("GLITCH_OFF"));
    EXPECT_FALSE(m->IsKeywordEnabled("GLITCH_ON"));
    EXPECT_FALSE(pp->m_bHacker);
    EXPECT_FLOAT_EQ(pp->m_fFlickerTime, flicker) << "the timers keep their values";

    pp->fMaxJamVibrate = 0.0f;  // a range of one value fixes the shake at its smallest
    pp->ToggleJammer();
    EXPECT_TRUE(m->IsKeywordEnabled("JAMMED"));
    Frames(1);
    const Vector4 a = m->GetVector("_AbberAmplitude");
    // The shake is computed in floating point, so the four amplitudes are compared with a small
    // tolerance.
    EXPECT_NEAR(a.x, 0.005f, 1e-6f);
    EXPECT_NEAR(a.y, 0.02f, 1e-6f);
    EXPECT_NEAR(a.z, 0.08f, 1e-6f);
    EXPECT_NEAR(a.w, 0.4f, 1e-6f);
    pp->ToggleJammer();
    EXPECT_TRUE(m->IsKeywordEnabled("JAMMED_OFF"));
}

TEST_F(PostProcessingPipelineTest, WithoutAMaterialTheTogglesChangeNothing) {
    // This component has neither settings nor a camera, so it never makes a material. Each toggle
    // must notice that before it changes its flag, or the flag would claim an effect that no
    // keyword backs.
    auto* pp = GameObject::Create("Camera")->AddComponent<PostProcessingScriptable>();
    pp->ToggleHacker();
    pp->ToggleJammer();
    EXPECT_FALSE(pp->m_bHacker);
    EXPECT_FALSE(pp->m_bJammer);
}

}  // namespace

namespace {

TEST_F(PostProcessingPipelineTest, TheCopierGivesASecondCameraTheMainCamerasSettings) {
    auto* main = MakeCamera();
    // This value is a field of the component and not of the shared settings, so finding it on the
    // second camera shows that the component's own fields are copied too.
    main->m_fPauseBlurAmt = 9.0f;
    auto* second = GameObject::Create("UICamera");
    // Kept inactive so that the copier does its work only when activated below, with the log sink
    // already in place.
    second->SetActive(false);
    second->AddComponent<engine::Camera>();
    second->AddComponent<PostProcessingCopier>();
    second->SetLayer(5);
    std::vector<std::string> errors, layers;
    // The sink writes into two local vectors by reference, so the previous one has to be put back
    // before they go out of scope. It sorts lines in two: errors and exceptions by type, layer
    // lines by their text.
    const auto previous = engine::Debug::SetSink([&](engine::LogType type, std::string_view line) {
        if (type == engine::LogType::Error || type == engine::LogType::Exception) errors.emplace_back(line);
        if (line.find("PostProcessingCopier layer") != std::string_view::npos) layers.emplace_back(line);
    });
    second->SetActive(true);
    engine::Debug::SetSink(previous);
    EXPECT_EQ(errors, std::vector<std::string>{}) << "the layer is a diagnostic, not an error line";
    EXPECT_EQ(layers, (std::vector<std::string>{"PostProcessingCopier layer before: 5",
                                                "PostProcessingCopier layer after: 5"}));
    // The test never added this component to the second object, so the copier must have done so.
    auto* copy = second->GetComponent<PostProcessingScriptable>();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, main);
    EXPECT_EQ(copy->m_PPSettings.get(), &settings) << "an empty path keeps the copied settings";
    EXPECT_FLOAT_EQ(copy->m_fPauseBlurAmt, 9.0f);
    EXPECT_EQ(second->tag(), "GameController");
    Frames(1);
    EXPECT_TRUE(copy->enabled());
    EXPECT_EQ(copy->m_PPSettings.get(), &settings);
    // Both cameras render in this frame, yet only four passes are found, because the copy draws
    // with a material of its own and not with the main camera's.
    EXPECT_EQ(Passes(copy), (std::vector<int>{1, 1, 9, 0}));
}

}  // namespace

namespace {

// The shipped combat settings load with their shader and give the main camera a working pipeline.
TEST_F(PostProcessingPipelineTest, TheShippedCombatSettingsLoadWithTheirShaderAndTextures) {
    // With a limit of 200 the component disables itself, so a higher one has to be set before
    // activation.
    Shader::SetGlobalMaximumLOD(500);
    // The root must point at the shipped assets before the object is activated, since that is when
    // the settings path is resolved.
    engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    auto* go = GameObject::Create("Main Camera");
    go->SetActive(false);
    go->AddComponent<engine::Camera>();
    auto* pp = go->AddComponent<PostProcessingScriptable>();
    pp->m_PPSettingsPath = "PostProcessing/CombatSettings";
    go->SetActive(true);
    ASSERT_NE(pp->m_PPSettings.get(), nullptr);
    ASSERT_NE(pp->m_Material.get(), nullptr);
    // Sixteen passes are numbered 0 to 15, and the pause composite uses the last of them, so a
    // smaller count would break the paused look.
    EXPECT_EQ(pp->m_Material->shader()->passCount(), 16);
    EXPECT_NE(pp->glitchVectors(), nullptr);
    EXPECT_TRUE(Logged("Sniper Scope Loaded."));
    Frames(1);
    // This is the same list that two bloom iterations without lens dirt produce, so the shipped
    // settings run bloom and leave depth of field and god rays off.
    EXPECT_EQ(Passes(pp), (std::vector<int>{1, 1, 9, 3, 3, 3, 3, 0}));
}

}  // namespace
