/*
 * Checks the sea's wave offsets, the shader globals it publishes, ripples stamped into a texture,
 * and spray bursts under passing crests. WaterSimulator is the common source: RippleSpawn depends
 * on an object tagged "WaterSimulator", while OceanParticleController is handed the simulator
 * directly. Running frames publishes the wave values and advances the clock behind the wave phase,
 * so the expected numbers rest on the exact time run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "rendering/OceanParticleController.h"
#include "rendering/RippleGenerator.h"
#include "rendering/RippleSpawn.h"
#include "rendering/WaterSimulator.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Shader;
using engine::Vector2;
using engine::Vector3;

class WaterTest : public testsupport::EngineTest {
protected:
    // Sets the tag as well as the component, because RippleSpawn needs both: it disables itself
    // when the tagged object has no simulator.
    WaterSimulator* MakeSea() {
        auto* sea = GameObject::Create("Sea");
        sea->SetTag("WaterSimulator");
        return sea->AddComponent<WaterSimulator>();
    }
};

TEST_F(WaterTest, WavesGiveTheirKnownOffsetsAndADirectionlessWaveOnlyRises) {
    // The phase grows with time, so the offsets below hold at time 0.
    ASSERT_FLOAT_EQ(engine::Time::time(), 0.0f);
    // Wavelength 6.28 makes the frequency 1: at x = pi/2 the phase is a quarter turn.
    const Vector3 crest =
        WaterSimulator::CalcOffset(0.5f, Vector3(1.5707963f, 0, 7), 2.0f, 6.28f, 10.0f, {3, 0});
    // The direction (3, 0) counts by its heading, not its length: phase pi / 2 gives height 2 and
    // no sideways push, whereas 3 * pi / 2 would give -2.
    EXPECT_NEAR(crest.x, 0.0f, 1e-5f);
    EXPECT_NEAR(crest.y, 2.0f, 1e-5f);
    EXPECT_NEAR(crest.z, 0.0f, 1e-5f);
    const Vector3 zero = WaterSimulator::CalcOffset(0.5f, Vector3(0, 0, 0), 2.0f, 6.28f, 10.0f, {0, 4});
    EXPECT_NEAR(zero.z, 0.5f * 2.0f, 1e-5f) << "choppiness pushes along the direction at phase 0";
    EXPECT_NEAR(zero.y, 0.0f, 1e-5f);

    auto* sea = MakeSea();
    sea->m_fAmplitude2 = sea->m_fAmplitude3 = 0.0f;
    Frames(1, 0.25);  // a quarter second: phase t * speed / 20 = 0.125
    // Starts at 9 so that the zeros found afterwards must have been written by the call.
    Vector2 uv(9, 9);
    const Vector3 offset = sea->CalcOffsets(uv, Vector3(40, 0, -13));
    EXPECT_EQ(uv, Vector2(0, 0));
    EXPECT_FLOAT_EQ(offset.x, 0.0f);
    EXPECT_FLOAT_EQ(offset.z, 0.0f);
    EXPECT_NEAR(offset.y, 0.6f * 2.0f * std::sin(0.125f), 1e-5f);
}

TEST_F(WaterTest, TheShadersGetEachWavesValuesUnderItsOwnNames) {
    auto* sea = MakeSea();
    sea->m_fWavelength1 = 100.0f;
    sea->m_vWaveDir2 = Vector2(0.5f, -1.0f);
    sea->m_fChoppiness3 = 0.25f;
    Frames(1);
    // Shader names lag the field numbers by one: wave 1 has no suffix, wave 2 has 1 and wave 3 has
    // 2. The test doesn't set 246 or 10, so those are the component's own starting values.
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Wavelength"), 100.0f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Wavelength1"), 246.0f);
    EXPECT_EQ(Shader::GetGlobalVector("_WaveDir1"), engine::Vector4(0.5f, -1.0f, 0, 0));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Choppiness2"), 0.25f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Speed2"), 10.0f);
}

TEST_F(WaterTest, RippleSpawnWithoutASeaDisablesItself) {
    auto* lonely = GameObject::Create("Spawner")->AddComponent<RippleSpawn>();
    auto* tagged = GameObject::Create("NotASea");
    tagged->SetTag("WaterSimulator");
    Frames(1);
    EXPECT_FALSE(lonely->enabled()) << "a tagged object without a simulator";
    // Untagged so that the second spawner finds no tagged object at all.
    tagged->SetTag("Untagged");
    auto* nothing = GameObject::Create("Spawner2")->AddComponent<RippleSpawn>();
    Frames(1);
    EXPECT_FALSE(nothing->enabled()) << "no tagged object at all";
}

TEST_F(WaterTest, RippleSpawnStampsIntoTheGeneratorsTexture) {
    engine::RenderTexture ripples(64, 32, 0);
    engine::Material rippleMat(Shader::Find("Water/Ripple"));
    auto* sea = GameObject::Create("Sea");
    sea->SetTag("WaterSimulator");
    // Inactive while the fields are filled, since activation publishes the generator's texture and
    // makes the previous buffer from it, before a frame runs.
    sea->SetActive(false);
    auto* gen = sea->AddComponent<RippleGenerator>();
    gen->m_bufferCurrent = &ripples;
    gen->rippleMaterial = &rippleMat;
    gen->damping = 0.9f;
    sea->AddComponent<WaterSimulator>();
    sea->SetActive(true);
    EXPECT_EQ(Shader::GetGlobalTexture("_RippleTex"), &ripples);
    ASSERT_NE(gen->previousBuffer(), nullptr);
    EXPECT_EQ(gen->previousBuffer()->width(), 64);
    auto* spawn = GameObject::Create("Spawner")->AddComponent<RippleSpawn>();
    spawn->m_fRippleSize = 3.0f;
    Frames(1);
    EXPECT_TRUE(spawn->enabled());
    EXPECT_FLOAT_EQ(rippleMat.GetFloat("_DropSize"), 3.0f);
    EXPECT_FLOAT_EQ(rippleMat.GetFloat("_Damping"), 0.9f);
    EXPECT_EQ(rippleMat.GetVector("_MousePos"), engine::Vector4(0, 0, 0, 0));
    // Pass 1 counts as a step and any other pass as a stamp; blits with another material are left
    // out.
    int stepPasses = 0, stampPasses = 0;
    for (const auto& c : engine::Graphics::commands())
        if (c.kind == engine::RenderCommand::Kind::Blit && c.material == &rippleMat)
            ++(c.pass == 1 ? stepPasses : stampPasses);
    EXPECT_EQ(stepPasses, 1);
    EXPECT_EQ(stampPasses, 2);
    EXPECT_EQ(engine::RenderTexture::temporariesInUse(), 0);
}

TEST_F(WaterTest, SprayBurstsOncePerDelayWhileCrestsPassAbove) {
    auto* sea = MakeSea();
    sea->m_fAmplitude1 = 5.0f;
    sea->m_fAmplitude2 = sea->m_fAmplitude3 = 0.0f;
    sea->m_fSpeed1 = 20.0f;  // phase = time
    auto* spray = GameObject::Create("Spray");
    spray->transform()->SetPosition(Vector3(0, -10, 0));  // always under the surface offset
    spray->AddComponent<engine::ParticleSystem>();
    auto* controller = spray->AddComponent<OceanParticleController>();
    controller->waterSimulator = sea;
    Frames(1, 0.1);
    EXPECT_FALSE(controller->emitting()) << "the first frame ends the initial emitting";
    EXPECT_EQ(CountLogged("Emitting"), 0);
    Frames(1, 0.1);
    EXPECT_EQ(CountLogged("Emitting"), 1);
    // The first burst came at 0.2 s. These frames reach 2.1 s without a second one, and the two
    // after them reach 2.3 s and bring it.
    Frames(19, 0.1);  // 1.9 s more: still inside the delay
    EXPECT_EQ(CountLogged("Emitting"), 1);
    Frames(2, 0.1);
    EXPECT_EQ(CountLogged("Emitting"), 2);

    spray->transform()->SetPosition(Vector3(0, 10, 0));  // above every crest
    Frames(40, 0.1);
    // Four seconds leave time for about two more bursts at the earlier rate, so one at most shows
    // that they stopped.
    EXPECT_LE(CountLogged("Emitting"), 3);
    EXPECT_FALSE(controller->emitting());
}

}  // namespace
