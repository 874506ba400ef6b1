/*
 * Drives the weather components through simulated frames and checks what they leave in shader
 * globals, keywords, transforms and the recorded draw commands. A test builds a game object, sets
 * the component's public fields, steps time and then reads the result back. The shader state is
 * global rather than owned by a component, so several tests plant a wrong value or keyword first
 * to prove that the component itself overwrote it.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationCurve.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Texture2D.h"
#include "rendering/FogController.h"
#include "rendering/LightningScene.h"
#include "rendering/MaterialWetLayer.h"
#include "rendering/MoveRainWithCam.h"
#include "rendering/VolumetricCloudsRenderer.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Shader;
using engine::Vector3;

// Adds nothing of its own; Frames, which steps the engine by a count and an optional frame length,
// comes from the base fixture.
class WeatherTest : public testsupport::EngineTest {};

TEST_F(WeatherTest, FogWindowsAreStrictAndTheFirstOfOverlappingOnesWins) {
    auto* fog = GameObject::Create("Fog")->AddComponent<FogController>();
    fog->FogStart = 100.0f;
    fog->FogEnd = 200.0f;
    fog->FogDelay = true;
    fog->FogFadeInSpeed = 2.0f;  // with frames of 0.25 s the blend factor is 0.5
    fog->fogValues = {{0.5f, 2.0f, 10.0f, 20.0f}, {0.25f, 5.0f, 50.0f, 60.0f}};
    // Quarter seconds are exact in binary, so the time lands precisely on a window's start and the
    // strict comparison is really exercised.
    Frames(1, 0.25);  // start, then the first update at t = 0.25: the second window starts exactly now
    EXPECT_FLOAT_EQ(fog->fogEndInForce(), 200.0f) << "a window starting now is not yet active";
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_FogMult"), 1.0f);
    Frames(1, 0.25);  // t = 0.5: only the second window is open
    // The blend starts from the distance in force: halfway from 200 to 60 is 130, and halfway from
    // 100 to 50 is 75.
    EXPECT_FLOAT_EQ(fog->fogEndInForce(), 130.0f);
    EXPECT_FLOAT_EQ(fog->fogStartInForce(), 75.0f);
    Frames(1, 0.25);  // t = 0.75: both open, the first listed wins
    // Blending goes on from the last result, not from the base distances: halfway from 130 to 20
    // is 75, and from 75 to 10 is 42.5. Had the second window won, the end would be 95.
    EXPECT_FLOAT_EQ(fog->fogEndInForce(), 75.0f);
    EXPECT_FLOAT_EQ(fog->fogStartInForce(), 42.5f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("FogEnd"), 75.0f);
}

TEST_F(WeatherTest, WithoutFogDelayTheBaseDistancesApplyAtOnce) {
    auto* fog = GameObject::Create("Fog")->AddComponent<FogController>();
    fog->InWorldSpace = true;
    // This window is open from the start, so an end distance of 2, or one drifting towards it,
    // would show that it was used although FogDelay was not set.
    fog->fogValues = {{0.0f, 100.0f, 1.0f, 2.0f}};
    Frames(1);
    EXPECT_TRUE(Shader::IsKeywordEnabled("WORLD_SPACE"));
    EXPECT_FALSE(Shader::IsKeywordEnabled("VIEW_SPACE"));
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("FogEnd"), 1001.0f);
    // The new distance must arrive whole after one frame, with no fade.
    fog->FogEnd = 300.0f;
    Frames(1);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("FogEnd"), 300.0f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_ShadowOpacity"), 0.7f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_GlobalLightmapAdd"), 0.5f);
    EXPECT_EQ(Shader::GetGlobalTexture("_FogNoise"), nullptr);
}

TEST_F(WeatherTest, RainFollowsTheShowingCameraAndOnlyTheFlaggedAngles) {
    auto* main = GameObject::Create("Main Camera");
    main->SetTag("MainCamera");
    auto* cam = main->AddComponent<engine::Camera>();
    main->transform()->SetPosition(Vector3(10, 20, 30));
    main->transform()->SetEulerAngles(Vector3(30, 90, 0));
    auto* rain = GameObject::Create("Rain");
    auto* follow = rain->AddComponent<MoveRainWithCam>();
    follow->m_vOffset = Vector3(0, 2, 0);  // along the rain's own up
    // Only the heading is copied. If the camera's pitch of 30 degrees came along, the rain's up
    // would tilt and the offset of 2 would raise it by only about 1.73 instead of 2.
    follow->y = true;
    Frames(1);
    const Vector3 pos = rain->transform()->position();
    EXPECT_NEAR(pos.x, 10.0f, 1e-4f);
    EXPECT_NEAR(pos.y, 22.0f, 1e-4f);
    EXPECT_NEAR(pos.z, 30.0f, 1e-4f);
    // The offset follows the rain's own axes, so it is cleared before the rain is tilted.
    follow->m_vOffset = Vector3();
    rain->transform()->SetEulerAngles(Vector3(10, 0, 5));
    Frames(1);
    const Vector3 e = rain->transform()->eulerAngles();
    EXPECT_NEAR(e.x, 10.0f, 1e-3f) << "own pitch kept";
    EXPECT_NEAR(e.y, 90.0f, 1e-3f) << "the camera's heading";
    EXPECT_NEAR(e.z, 5.0f, 1e-3f) << "own roll kept";

    // This object has a transform but no Camera component; the rain turns to it only once the main
    // camera is disabled.
    auto* cine = GameObject::Create("CinematicCamera");
    cine->transform()->SetPosition(Vector3(-5, 0, 0));
    follow->m_vOffset = Vector3();
    Frames(1);
    EXPECT_NEAR(rain->transform()->position().x, 10.0f, 1e-3f) << "the main camera is on";
    cam->SetEnabled(false);
    Frames(1);
    EXPECT_NEAR(rain->transform()->position().x, -5.0f, 1e-3f);
}

TEST_F(WeatherTest, LightningFlashesAfterARandomWaitAndClearsTheIntensity) {
    auto* go = GameObject::Create("Lightning");
    // Kept inactive until the particle duration, intervals and curve are set, so the component
    // does not start on its defaults.
    go->SetActive(false);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->SetDuration(0.5f);
    auto* lightning = go->AddComponent<LightningScene>();
    // Equal bounds leave the random draw one possible result, a wait of exactly 1 s.
    lightning->fMinTimeInterval = lightning->fMaxTimeInterval = 1.0f;
    lightning->LightningCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    go->SetActive(true);
    Shader::SetGlobalFloat("_LightningIntensity", 7.0f);
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_LightningIntensity"), 0.0f);
    Frames(4, 0.25);  // the second wait ends: the flash starts
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_LightningIntensity"), 2.0f) << "curve 1 times intensity 2";
    // These 0.75 s outlast the 0.5 s flash but are shorter than another 1 s wait, so no new flash
    // can hide the cleared value.
    Frames(3, 0.25);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_LightningIntensity"), 0.0f) << "the flash lasted the duration";
    Shader::SetGlobalFloat("_LightningIntensity", 3.0f);
    // No frame runs before the check, so the clearing has to happen in the deactivation itself.
    go->SetActive(false);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_LightningIntensity"), 0.0f);
}

TEST_F(WeatherTest, LightningWithoutParticlesNeverFlashes) {
    auto* lightning = GameObject::Create("Lightning")->AddComponent<LightningScene>();
    lightning->fMinTimeInterval = lightning->fMaxTimeInterval = 0.1f;
    // Two seconds hold many waits of 0.1 s, so a flash would have had ample chance to start.
    Frames(20, 0.1);
    EXPECT_EQ(Shader::GetGlobalVector("_LightningDir"), engine::Vector4());
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_LightningIntensity"), 0.0f);
}

TEST_F(WeatherTest, TheWetLayerAndCloudsFeedTheirShaders) {
    engine::Texture2D normals(4, 4);
    auto* wet = GameObject::Create("Wet")->AddComponent<MaterialWetLayer>();
    wet->m_WetMatBaseNormalMap = &normals;
    wet->m_fWetMatBaseNormalTiling = 3.0f;
    // Switched on beforehand so that finding it off later shows the component disabled it.
    Shader::EnableKeyword("WET_LAYER_OFF");
    Frames(1);
    EXPECT_TRUE(Shader::IsKeywordEnabled("WET_LAYER_ON"));
    EXPECT_FALSE(Shader::IsKeywordEnabled("WET_LAYER_OFF"));
    EXPECT_EQ(Shader::GetGlobalTexture("_WetMatBaseNormalMap"), &normals);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_WetMatBaseNormalTiling"), 3.0f);

    engine::Mesh mesh;
    auto* clouds = GameObject::Create("Clouds")->AddComponent<VolumetricCloudsRenderer>();
    clouds->transform()->SetPosition(Vector3(1, 2, 3));
    clouds->Render();  // no mesh: nothing
    clouds->mf = &mesh;
    clouds->Render();
    int draws = 0;
    for (const auto& c : engine::Graphics::commands())
        if (c.kind == engine::RenderCommand::Kind::DrawMesh && c.mesh == &mesh) {
            ++draws;
            // The origin maps to the object's position, which shows that the draw uses the
            // object's own transform.
            EXPECT_EQ(c.matrix.MultiplyPoint(Vector3()), Vector3(1, 2, 3));
        }
    // Without this count the test would also pass if nothing had been drawn, since the check in
    // the loop would never run.
    EXPECT_EQ(draws, 1);
}

}  // namespace
