/*
 * Checks planar water reflections: a second camera is mirrored across the water plane and renders
 * into its own target, which is then bound as a global texture. The fixture builds a main camera,
 * a reflection camera and a water object; the tests run frames and read the results from the
 * graphics command list, global shader values and a probe on the reflection camera. The detail
 * limit passed to the fixture decides whether the reflection runs. Rendering changes the global
 * culling and detail settings for a moment, so they are checked both during the render and after
 * it.
 */
#include <gtest/gtest.h>

#include "engine/rendering/Camera.h"
#include "engine/rendering/GL.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Texture2D.h"
#include "rendering/RealtimeReflections.h"
#include "support/EngineTest.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::RenderCommand;
using engine::Shader;
using engine::Vector3;

// Notes whether back faces were inverted while its camera drew.
class CullingProbe : public engine::Behaviour {
public:
    bool inverted = false;
    int renders = 0;
    // The inverted state lasts only for the reflection render, so it has to be noted here, just
    // before this object's camera draws; once the frame is over it reads false again.
    void OnPreRender() override {
        inverted = engine::GL::invertCulling();
        ++renders;
    }
};

class ReflectionTest : public testsupport::EngineTest {
protected:
    // The limit is set first because it decides whether the component stays on: 200 leaves it
    // disabled, while 300 and 500 let it run.
    void Build(int lod) {
        Shader::SetGlobalMaximumLOD(lod);
        auto* main = GameObject::Create("Main Camera");
        main->AddComponent<Camera>();
        main->transform()->SetPosition(Vector3(0, 10, -20));
        main->transform()->SetEulerAngles(Vector3(20, 0, 0));
        auto* reflObject = GameObject::Create("Reflection Camera");
        reflectionCam = reflObject->AddComponent<Camera>();
        reflectionCam->SetEnabled(false);  // it draws only when asked
        reflectionCam->SetCullingMask(0);
        probe = reflObject->AddComponent<CullingProbe>();
        water = GameObject::Create("Water");
        water->transform()->SetPosition(Vector3(0, 2, 0));
        // Inactive until reflectionCam is assigned, so the component does not start without its
        // camera.
        water->SetActive(false);
        water->AddComponent<engine::MeshRenderer>();
        reflections = water->AddComponent<RealtimeReflections>();
        reflections->reflectionCam = reflectionCam;
        water->SetActive(true);
    }
    // The pointer refers to an entry in the command list, so use it before running another frame.
    // Null means the reflection camera did not render.
    const RenderCommand* ReflectionRender() const {
        for (const auto& c : engine::Graphics::commands())
            if (c.kind == RenderCommand::Kind::CameraRender && c.camera == reflectionCam) return &c;
        return nullptr;
    }

    Camera* reflectionCam = nullptr;
    CullingProbe* probe = nullptr;
    GameObject* water = nullptr;
    RealtimeReflections* reflections = nullptr;
};

TEST_F(ReflectionTest, TheMirrorMatrixReflectsAcrossThePlane) {
    // The first three numbers are the plane's normal and the last is its offset, so y - 2 = 0. The
    // point at y = 5 lies 3 above the plane and lands 3 below it, at 2 - 3 = -1.
    const auto r = RealtimeReflections::CalculateReflectionMatrix({0, 1, 0, -2});  // the plane y = 2
    EXPECT_EQ(r.MultiplyPoint(Vector3(3, 5, 1)), Vector3(3, -1, 1));
    EXPECT_EQ(r.MultiplyPoint(Vector3(-4, 2, 7)), Vector3(-4, 2, 7)) << "points on the plane stay";
    const auto tilted = RealtimeReflections::CalculateReflectionMatrix({1, 0, 0, 0});  // the plane x = 0
    EXPECT_EQ(tilted.MultiplyPoint(Vector3(3, 5, 1)), Vector3(-3, 5, 1));
}

TEST_F(ReflectionTest, AtLowDetailNoReflectionRuns) {
    // A texture bound beforehand shows that the disabled component leaves the global binding
    // untouched and does not clear it.
    engine::Texture2D old(2, 2);
    Shader::SetGlobalTexture("_ReflectionTexture", &old);
    Build(200);
    Frames(2);
    EXPECT_FALSE(reflections->enabled());
    EXPECT_EQ(ReflectionRender(), nullptr);
    EXPECT_EQ(Shader::GetGlobalTexture("_ReflectionTexture"), &old);
}

TEST_F(ReflectionTest, TheMirroredViewRendersCheaplyWithInvertedWindingIntoItsTarget) {
    Build(300);
    Frames(2);
    ASSERT_TRUE(reflections->enabled());
    ASSERT_NE(reflections->reflectionTarget(), nullptr);
    EXPECT_EQ(reflections->reflectionTarget()->width(), 512);
    EXPECT_EQ(reflections->reflectionTarget()->depth(), 24);
    const RenderCommand* render = ReflectionRender();
    ASSERT_NE(render, nullptr);
    // The drop to 100 must be temporary: the limit is global, so leaving it there would lower the
    // detail of the main view too.
    EXPECT_EQ(render->lod, 100);
    EXPECT_EQ(render->destination, reflections->reflectionTarget());
    EXPECT_TRUE(probe->inverted);
    EXPECT_FALSE(engine::GL::invertCulling());
    EXPECT_EQ(Shader::globalMaximumLOD(), 300) << "restored after the render";
    EXPECT_EQ(Shader::GetGlobalTexture("_ReflectionTexture"), reflections->reflectionTarget());
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_WaterPlaneHeight"), 2.0f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_Caustics_Radius"), 0.3f);
    // The camera at height 10 is mirrored to 2 - 8 = -6 below the water.
    EXPECT_NEAR(reflectionCam->transform()->position().y, -6.0f, 1e-4f);
    // If the reflection target stayed active, later drawing without a target of its own would land
    // in it.
    EXPECT_EQ(engine::RenderTexture::active(), nullptr);
}

TEST_F(ReflectionTest, BlurWithoutIterationsBindsTheUndrawnSecondTarget) {
    // The component is given this local object's address; the water is destroyed at the end of the
    // test, before the material goes out of scope.
    engine::Material blur(Shader::Find("Water/Blur"));
    Build(500);
    reflections->BlurReflection = true;
    reflections->BlurMaterial = &blur;
    // With no iterations the second target is still bound as the blurred texture, and the sharp
    // one is bound under its own name, so the two must differ and no blit may use the blur
    // material.
    reflections->m_iBlurIterations = 0;
    Frames(1);
    auto* bound = Shader::GetGlobalTexture("_ReflectionTexture");
    ASSERT_NE(bound, nullptr);
    EXPECT_NE(bound, reflections->reflectionTarget());
    EXPECT_EQ(Shader::GetGlobalTexture("_SharpReflectionTexture"), reflections->reflectionTarget());
    for (const auto& c : engine::Graphics::commands())
        EXPECT_FALSE(c.kind == RenderCommand::Kind::Blit && c.material == &blur);

    // Each iteration makes two blits, so 2 * 2 = 4.
    reflections->m_iBlurIterations = 2;
    Frames(1);
    int blurs = 0;
    for (const auto& c : engine::Graphics::commands())
        if (c.kind == RenderCommand::Kind::Blit && c.material == &blur) {
            ++blurs;
            EXPECT_EQ(c.pass, 3);
        }
    EXPECT_EQ(blurs, 4);
    EXPECT_EQ(blur.GetVector("_Offsets"), engine::Vector4(0, 5, 0, 0)) << "both steps are vertical";
    EXPECT_LE(engine::RenderTexture::temporariesInUse(), 1) << "only the blurred target outlives the frame";
    // The blurred target is kept between frames, so it goes back to the pool only when the
    // component is taken down.
    water->SetActive(false);
    GameObject::DestroyImmediate(water);
    EXPECT_EQ(engine::RenderTexture::temporariesInUse(), 0);
}

}  // namespace
