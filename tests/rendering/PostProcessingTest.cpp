/*
 * Runs a post-processing component through simulated quarter-second frames and checks it from
 * outside, by reading global shader keywords, material properties and the blits recorded for the
 * frame. One fixture builds a camera with the component and runs its first frame; the other starts
 * from an empty scene and serves the shared-material registry. Screen size, keywords and the pool
 * of temporary textures are global, so two of the tests end by checking that no temporary is still
 * in use. Fields are set before a frame is run, because the material shows their effect only after
 * drawing.
 */
#include <gtest/gtest.h>

#include "engine/platform/InputDriver.h"
#include "engine/platform/Screen.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "rendering/PostProcessing.h"
#include "rendering/SharedMaterialManagerScript.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Material;
using engine::Shader;

class PostProcessingTest : public testsupport::EngineTest {};

class StunTest : public testsupport::EngineTest {
protected:
    // The base set-up comes first, and the shader and shake range are set before the first frame,
    // in which the component makes its material. A width of 1000 keeps the sizes easy to follow:
    // the lowered width is 0.7 * 1000 = 700.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(1000, 500);
        camera = GameObject::Create("Camera");
        camera->AddComponent<engine::Camera>();
        pp = camera->AddComponent<PostProcessing>();
        pp->m_postProcessShader = Shader::Find("Hidden/PostProcess");
        pp->fMaxJamVibrate = 0.0f;  // a shake range of one value fixes the random draw
        Frames(1, 0.25);
    }
    /// Blits of the component's material this frame into `target`.
    int BlitsInto(const engine::RenderTexture* target) const {
        // Material and destination must both match, so blits by other effects or into other
        // targets are not counted.
        int n = 0;
        for (const auto& c : engine::Graphics::commands())
            if (c.kind == engine::RenderCommand::Kind::Blit && c.material == pp->material() &&
                c.destination == target)
                ++n;
        return n;
    }
    GameObject* camera = nullptr;
    PostProcessing* pp = nullptr;
};

TEST_F(StunTest, AStunWashesOutCapturesTheFrameAndEndsAfterFourSeconds) {
    EXPECT_EQ(engine::Screen::width(), 700) << "the start lowers the resolution";
    ASSERT_NE(pp->material(), nullptr);
    ASSERT_NE(pp->captureTarget(), nullptr);
    EXPECT_EQ(pp->captureTarget()->width(), 700);
    pp->m_fBloomThreshold = 0.8f;
    pp->m_fBloomIntensity = 0.5f;
    pp->StartStun();
    EXPECT_TRUE(Shader::IsKeywordEnabled("STUN_ON"));
    EXPECT_FALSE(Shader::IsKeywordEnabled("STUN_OFF"));
    // A quarter-second frame takes 0.25 / 4 = 0.0625 off the wash time, and the tolerance allows
    // for one such step having been taken already.
    EXPECT_NEAR(pp->m_fCurrentWashTime, 1.0f, 0.0625f + 1e-5f);
    Frames(1, 0.25);
    EXPECT_EQ(BlitsInto(pp->captureTarget()), 1) << "the frame is captured once";
    // At a wash time of 0.875 a linear blend from 0.5 towards 2 gives about 1.81, and one from 0.8
    // towards 0 gives 0.1, so both bounds leave some room.
    const auto params = pp->material()->GetVector("_BloomParams");
    EXPECT_GT(params.z, 1.7f) << "intensity near 2 at the start of the stun";
    EXPECT_LT(params.w, 0.15f) << "threshold near 0";
    Frames(1, 0.25);
    EXPECT_EQ(BlitsInto(pp->captureTarget()), 0);

    pp->StartStun();  // a second flash restarts from full with a fresh capture
    EXPECT_NEAR(pp->m_fCurrentWashTime, 0.9375f, 1e-5f);
    EXPECT_NEAR(pp->m_fCurrentFrameLerpTime, 0.9375f, 1e-5f);
    Frames(1, 0.25);
    EXPECT_EQ(BlitsInto(pp->captureTarget()), 1);
    // Together with the frame above, 15 steps of 0.0625 use up 0.9375 exactly. The wash time then
    // reads zero while the keyword is still on; the sixteenth frame, at 4 s, switches it off and
    // brings the bloom values back.
    Frames(14, 0.25);
    EXPECT_FLOAT_EQ(pp->m_fCurrentWashTime, 0.0f);
    EXPECT_TRUE(Shader::IsKeywordEnabled("STUN_ON")) << "3.75 s in";
    Frames(1, 0.25);
    EXPECT_TRUE(Shader::IsKeywordEnabled("STUN_OFF"));
    EXPECT_FALSE(Shader::IsKeywordEnabled("STUN_ON"));
    const auto settled = pp->material()->GetVector("_BloomParams");
    EXPECT_FLOAT_EQ(settled.z, 0.5f);
    EXPECT_FLOAT_EQ(settled.w, 0.8f);
    EXPECT_EQ(engine::RenderTexture::temporariesInUse(), 0);
}

TEST_F(StunTest, TheQKeyStartsAStun) {
    // The stun begins on the release, not on the press, so holding the key for a frame must leave
    // the keyword off.
    engine::InputDriver::PressKey(engine::KeyCode::Q);
    Frames(1, 0.25);
    EXPECT_FALSE(Shader::IsKeywordEnabled("STUN_ON"));
    engine::InputDriver::ReleaseKey(engine::KeyCode::Q);
    Frames(1, 0.25);
    EXPECT_TRUE(Shader::IsKeywordEnabled("STUN_ON"));
}

TEST_F(StunTest, HalosFollowTheIterationsAndTheSplitAppliesWhateverTheState) {
    pp->m_bBloom = true;
    // With no iterations there is no halo texture to bind, so the properties stay absent even
    // though bloom is switched on.
    pp->m_iBloomIterations = 0;
    Frames(1, 0.25);
    EXPECT_FALSE(pp->material()->HasProperty("_Bloom"));
    EXPECT_FALSE(pp->material()->HasProperty("_LargeBloom"));
    const auto a = pp->material()->GetVector("_AbberAmplitude");  // influence 0.5, shake 0
    EXPECT_NEAR(a.x, 0.005f, 1e-6f);
    EXPECT_NEAR(a.y, 0.1f, 1e-6f);
    EXPECT_NEAR(a.z, 0.4f, 1e-6f);
    EXPECT_NEAR(a.w, 0.4f, 1e-6f);

    pp->m_iBloomIterations = 2;
    pp->m_bHacked = true;
    // The second amplitude component follows the influence, 0.2 * 0.5 = 0.1 before and 0.2 * 1 =
    // 0.2 now, while the glitch value is half of it.
    pp->m_fHackInfluence = 1.0f;
    Frames(1, 0.25);
    EXPECT_NE(pp->material()->GetTexture("_Bloom"), nullptr);
    EXPECT_NE(pp->material()->GetTexture("_LargeBloom"), nullptr);
    EXPECT_NE(pp->material()->GetTexture("_LensBlur"), nullptr);
    EXPECT_NEAR(pp->material()->GetVector("_AbberAmplitude").y, 0.2f, 1e-6f);
    EXPECT_FLOAT_EQ(pp->material()->GetFloat("_GlitchInfluence"), 0.5f);
    EXPECT_TRUE(pp->material()->IsKeywordEnabled("HACK_OFF")) << "keywords are set when the material is made";
    EXPECT_EQ(engine::RenderTexture::temporariesInUse(), 0);
}

TEST_F(StunTest, WithoutAShaderTheFrameShowsOnceAndThePassStops) {
    // The component gets no shader, so no material can be made, and it must switch itself off
    // during its first frame.
    auto* bare = GameObject::Create("Other")->AddComponent<PostProcessing>();
    bare->gameObject()->AddComponent<engine::Camera>();
    Frames(1, 0.25);
    EXPECT_FALSE(bare->enabled());
    EXPECT_EQ(bare->material(), nullptr);
}

TEST_F(PostProcessingTest, SharedMaterialCopiesAreMadeOncePerOwnerNameAndMaterial) {
    Material body(Shader::Find("Mobile/Dual Texture FLIR"));
    // A value set on the source shows later that the copy takes over its properties and not only
    // its shader.
    body.SetFloat("_Gloss", 0.25f);
    // Same shader as body but a separate object: copies are told apart by the material itself, not
    // by its shader.
    Material tracks(Shader::Find("Mobile/Dual Texture FLIR"));
    // Two owners share a name and one differs, so the calls below can tell a key made from the
    // name from one made from the object.
    auto* tankA = GameObject::Create("Tank");
    auto* tankB = GameObject::Create("Tank");
    auto* jeep = GameObject::Create("Jeep");
    EXPECT_EQ(SharedMaterialManagerScript::GetSharedMaterial(tankA, &body), nullptr) << "no registry yet";

    // The lookup finds nothing until an object with this tag carries the registry component; the
    // same call that returned null above then succeeds.
    auto* registry = GameObject::Create("Registry");
    registry->SetTag("SharedMaterialManager");
    registry->AddComponent<SharedMaterialManagerScript>();
    auto* copy = SharedMaterialManagerScript::GetSharedMaterial(tankA, &body);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &body);
    EXPECT_FLOAT_EQ(copy->GetFloat("_Gloss"), 0.25f);
    EXPECT_EQ(SharedMaterialManagerScript::GetSharedMaterial(tankB, &body), copy) << "same owner name";
    EXPECT_NE(SharedMaterialManagerScript::GetSharedMaterial(jeep, &body), copy);
    EXPECT_NE(SharedMaterialManagerScript::GetSharedMaterial(tankA, &tracks), copy);
    EXPECT_EQ(SharedMaterialManagerScript::GetSharedMaterial(tankA, nullptr), nullptr);
}

}  // namespace
