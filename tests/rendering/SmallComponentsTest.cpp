/*
 * Exercises a set of small, separate rendering components through their visible effects: global
 * shader values, material properties, the pass numbers of recorded blits, object states and mesh
 * data. The usual path is to build an object, set the component's fields, run a few frames of
 * known length and compare. Where a component needs its fields at activation, the object is kept
 * inactive until they are set. The fixture supplies a triangle loaded from written content and
 * mesh objects placed in world space, which the two mesh combiners take as input. Blur effects
 * must also give back their temporary textures.
 */
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/LightmapSettings.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/SystemInfo.h"
#include "engine/rendering/Texture2D.h"
#include "rendering/BokehDOF.h"
#include "rendering/CShaderTime.h"
#include "rendering/CombineMeshScript.h"
#include "rendering/DummyLight.h"
#include "rendering/RemoveJerkwithBlackbg.h"
#include "rendering/ScanLineEffect.h"
#include "rendering/SetLightmapsManually.h"
#include "rendering/TilingOffsetter.h"
#include "rendering/TranslationScript.h"
#include "rendering/UIBlur.h"
#include "rendering/early/CombineMeshScript.h"
#include "rendering/rotate.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Graphics;
using engine::RenderCommand;
using engine::Shader;
using engine::Vector3;

class SmallComponentsTest : public testsupport::EngineTest {
protected:
    /// A triangle (0,0,0), (1,0,0), (0,2,0) from content.
    engine::Mesh* Triangle() {
        // The file has to be written before Load can find it. With three distinct corners at known
        // places, each merged vertex can be traced back to its part.
        WriteContent(
            "Resources/Meshes/Tri.json",
            R"({"type": "Mesh", "vertices": [[0, 0, 0], [1, 0, 0], [0, 2, 0]], "triangles": [0, 1, 2]})");
        return engine::Resources::Load<engine::Mesh>("Meshes/Tri");
    }
    /// A child of `parent` at a world position, drawing `mesh` (none: an empty filter) with `material`.
    static GameObject* MeshPart(const char* name, GameObject* parent, Vector3 at, engine::Mesh* mesh,
                                engine::Material* material) {
        auto* go = GameObject::Create(name);
        // The false keeps the local values when the parent is set, and the world position is
        // written afterwards, so the part ends up at the given place wherever its parent is. In
        // the opposite order the parent's position would be added on top.
        if (parent) go->transform()->SetParent(parent->transform(), false);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        return go;
    }
};

TEST_F(SmallComponentsTest, ShaderClockWrapsAfterTwoThousandSteps) {
    auto* clock = GameObject::Create("Clock")->AddComponent<CShaderTime>();
    int wrappedAt = -1;
    float last = 0.0f;
    // FixedUpdate is called directly, without frames, so step counts the calls exactly. A drop in
    // fTime marks the wrap. The limit of 2100 ends the loop if none comes, and the -1 then fails
    // the check.
    for (int step = 1; step <= 2100 && wrappedAt < 0; ++step) {
        clock->FixedUpdate();
        if (clock->fTime < last) wrappedAt = step;
        last = clock->fTime;
    }
    // Adding up a small float 2000 times rounds a little, so the wrap may fall one step early or
    // late.
    EXPECT_NEAR(wrappedAt, 2000, 1);
    EXPECT_LT(clock->fTime, 0.001f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_ShaderTime"), clock->fTime);
}

TEST_F(SmallComponentsTest, TextureScrollsTowardsMinusOneThenJumpsBack) {
    engine::Material mat(Shader::Find("Mobile/Diffuse"));
    auto* go = GameObject::Create("Belt");
    // The material sits in the shared slot, so the scroller's changes show up on mat itself.
    go->AddComponent<engine::MeshRenderer>()->m_sharedMaterials = {&mat};
    auto* scroller = go->AddComponent<TilingOffsetter>();
    scroller->m_Offset = engine::Vector2(0.5f, 0.0f);
    scroller->m_Speed = 1.0f;
    // Each frame takes 0.5 * 1 * 0.25 = 0.125 off the offset. Eight frames reach -1 without
    // rounding, since 0.125 has an exact binary form. The ninth goes past it and the offset
    // returns to 0, not to the -0.125 that keeping the remainder would give.
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(mat.mainTextureOffset().x, -0.125f);
    Frames(7, 0.25);
    EXPECT_FLOAT_EQ(scroller->offset().x, -1.0f) << "exactly -1 is kept";
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(scroller->offset().x, 0.0f);
    EXPECT_FLOAT_EQ(mat.mainTextureOffset().x, 0.0f);
}

TEST_F(SmallComponentsTest, UIBlurBlursOnlyWithIterationsAndTintsTheBackground) {
    engine::Screen::SetSize(1000, 500);
    auto* go = GameObject::Create("MenuCamera");
    // Kept inactive so that the shader is set before the component starts; without one it switches
    // itself off, as the last part of the test shows.
    go->SetActive(false);
    go->AddComponent<engine::Camera>();
    auto* blur = go->AddComponent<UIBlur>();
    blur->blurShader = Shader::Find("UI/Blur");
    blur->m_iBloomIterations = 0;
    go->SetActive(true);
    Frames(1);
    ASSERT_NE(blur->material(), nullptr);
    EXPECT_FALSE(blur->material()->HasProperty("_Bloom"));
    EXPECT_EQ(blur->material()->GetColor("_BgColor"), engine::Color::blue());
    // Pass numbers are gathered in drawing order, so the comparison checks the sequence as well as
    // the count.
    std::vector<int> passes;
    for (const auto& c : Graphics::commands())
        if (c.kind == RenderCommand::Kind::Blit && c.material == blur->material()) passes.push_back(c.pass);
    EXPECT_EQ(passes, (std::vector<int>{1, 1, 0}));

    // One iteration puts two blits with pass 2 between the opening pair and the final pass 0. They
    // go into a target a fifth as wide as the screen, 1000 / 5 = 200.
    blur->m_iBloomIterations = 1;
    blur->m_iBlur = true;
    Frames(1);
    // The vector still holds the earlier frame's passes and must be emptied before it is filled
    // again.
    passes.clear();
    for (const auto& c : Graphics::commands())
        if (c.kind == RenderCommand::Kind::Blit && c.material == blur->material()) {
            passes.push_back(c.pass);
            if (c.pass == 2) {
                EXPECT_EQ(c.destination->width(), 200);
            }
        }
    EXPECT_EQ(passes, (std::vector<int>{1, 1, 2, 2, 0}));
    EXPECT_NE(blur->material()->GetTexture("_Bloom"), nullptr);
    EXPECT_EQ(engine::RenderTexture::temporariesInUse(), 0);

    auto* bare = GameObject::Create("Bare");
    bare->AddComponent<engine::Camera>();
    auto* noShader = bare->AddComponent<UIBlur>();
    Frames(1);
    EXPECT_FALSE(noShader->enabled());
}

TEST_F(SmallComponentsTest, BokehKindsPickTheirKeywordsAndPasses) {
    auto* go = GameObject::Create("Camera");
    go->SetActive(false);
    go->AddComponent<engine::Camera>();
    auto* dof = go->AddComponent<BokehDOF>();
    dof->shader = Shader::Find("Bokeh");
    // Disc blur uses pass 4 once per iteration, so two iterations give 4, 4 and then the closing
    // pass 0.
    dof->blurIterations = 2;
    dof->bokehType = BokehDOF::Disc;
    go->SetActive(true);
    Frames(1);
    std::vector<int> passes;
    for (const auto& c : Graphics::commands())
        if (c.kind == RenderCommand::Kind::Blit && c.material == dof->material()) passes.push_back(c.pass);
    EXPECT_EQ(passes, (std::vector<int>{4, 4, 0}));
    EXPECT_TRUE(dof->material()->IsKeywordEnabled("DISC"));
    // The kind can change on a running component and takes effect in the next frame. One hexagonal
    // iteration takes passes 1, 2 and 3 in order. The old keyword must go off, or both kinds would
    // be selected at once.
    dof->bokehType = BokehDOF::Hexagonal;
    Frames(1);
    passes.clear();
    for (const auto& c : Graphics::commands())
        if (c.kind == RenderCommand::Kind::Blit && c.material == dof->material()) passes.push_back(c.pass);
    EXPECT_EQ(passes, (std::vector<int>{1, 2, 3, 1, 2, 3, 0}));
    EXPECT_TRUE(dof->material()->IsKeywordEnabled("HEXAGONAL"));
    EXPECT_FALSE(dof->material()->IsKeywordEnabled("DISC"));
    EXPECT_FLOAT_EQ(dof->material()->GetFloat("DepthCutOff"), 10.0f) << "focus at the camera's own depth 0";
    EXPECT_EQ(engine::RenderTexture::temporariesInUse(), 0);
}

TEST_F(SmallComponentsTest, ScanLinesFollowMonochromeAndNeedImageEffects) {
    auto* go = GameObject::Create("Camera");
    go->AddComponent<engine::Camera>();
    auto* lines = go->AddComponent<ScanLineEffect>();
    // Set before the first frame, so that the ramp offset of -1 belongs to the state with
    // monochrome off.
    lines->monochrome = false;
    Frames(1);
    ASSERT_NE(lines->material(), nullptr);
    EXPECT_FLOAT_EQ(lines->material()->GetFloat("_RampOffset"), -1.0f);
    // Disabling drops the material at once, with no frame in between.
    lines->SetEnabled(false);
    EXPECT_EQ(lines->material(), nullptr);

    // The support flag is global, so it is cleared only after the first component has been
    // checked. The new component then turns itself off in its first frame.
    engine::SystemInfo::SetSupportsImageEffects(false);
    auto* other = GameObject::Create("Other")->AddComponent<ScanLineEffect>();
    Frames(1);
    EXPECT_FALSE(other->enabled());
}

TEST_F(SmallComponentsTest, LightmapRequestsAreServedOnceAndAnEmptyArrayChangesNothing) {
    engine::Texture2D existing(2, 2);
    // One lightmap is already installed, so a request with an empty array can be seen to leave it
    // in place.
    engine::LightmapSettings::SetLightmaps({{&existing, nullptr}});
    auto* go = GameObject::Create("Rock");
    go->SetActive(false);
    auto* rend = go->AddComponent<engine::MeshRenderer>();
    auto* setter = go->AddComponent<SetLightmapsManually>();
    // With this flag the index and offset reach the renderer in the first frame. The array request
    // is cleared once it is served, even though the empty array leaves nothing to install. The X
    // offset ends up in z of the scale-offset vector, after the two scale parts.
    setter->m_bSetOnStart = true;
    setter->m_lightmapIndex = 3;
    setter->m_lightmapOffsetX = 0.5f;
    setter->m_setLightmapArray = true;
    go->SetActive(true);
    Frames(1);
    EXPECT_EQ(rend->m_lightmapIndex, 3);
    EXPECT_FLOAT_EQ(rend->lightmapScaleOffset().z, 0.5f);
    EXPECT_FALSE(setter->m_setLightmapValues);
    EXPECT_FALSE(setter->m_setLightmapArray);
    ASSERT_EQ(engine::LightmapSettings::lightmaps().size(), 1u);
    EXPECT_EQ(engine::LightmapSettings::lightmaps()[0].lightmapColor.get(), &existing);

    engine::Texture2D a(2, 2), b(2, 2);
    // Now the values go the other way: the renderer is changed, and the request copies its index
    // back into the component. The filled array replaces the installed list, whose size goes from
    // one to two.
    rend->m_lightmapIndex = 7;
    setter->m_getLightmapValues = true;
    setter->m_lightmapArray = {&a, &b};
    setter->m_setLightmapArray = true;
    Frames(1);
    EXPECT_EQ(setter->m_lightmapIndex, 7);
    ASSERT_EQ(engine::LightmapSettings::lightmaps().size(), 2u);
    EXPECT_EQ(engine::LightmapSettings::lightmaps()[1].lightmapColor.get(), &b);
}

TEST_F(SmallComponentsTest, MoversHidersAndTheDummyLight) {
    auto* light = GameObject::Create("Light");
    // A yaw of 90 degrees turns the forward direction from +z to +x, hence a light direction of
    // (1, 0, 0).
    light->transform()->SetEulerAngles(Vector3(0, 90, 0));
    auto* dummy = light->AddComponent<DummyLight>();
    // Each channel is brought to the range 0 to 1 and multiplied by the brightness: 255 / 255 * 2
    // = 2 and 51 / 255 * 2 = 0.4. Values above 1 are kept and not clamped.
    dummy->LightColor = engine::Color32(255, 51, 0, 255);
    dummy->Brightness = 2.0f;
    auto* bg = GameObject::Create("BlackBg");
    bg->AddComponent<RemoveJerkwithBlackbg>()->timeinseconds = 0.5f;
    auto* show = GameObject::Create("Show");
    show->SetActive(false);
    auto* sinker = GameObject::Create("Sinker");
    auto* translation = sinker->AddComponent<TranslationScript>();
    translation->m_StartAfter = 1.0f;
    translation->m_PlayOnStart = show;
    auto* spinner = GameObject::Create("Spinner")->AddComponent<rotate>();
    spinner->m_fSpeed = 40.0f;

    // The components share the same quarter-second frames, so the checks below count time from
    // here: 0.25 s now, 1 s after three more frames and 1.25 s at the end.
    Frames(1, 0.25);
    const auto dir = Shader::GetGlobalVector("_DummyLightDir");
    EXPECT_NEAR(dir.x, 1.0f, 1e-5f);
    EXPECT_NEAR(dir.z, 0.0f, 1e-5f);
    const auto color = Shader::GetGlobalVector("_DummyLightColor");
    EXPECT_NEAR(color.x, 2.0f, 1e-5f);
    EXPECT_NEAR(color.y, 0.4f, 1e-5f);
    EXPECT_TRUE(Logged("######################## Starting bg countdown"));
    Frames(3, 0.25);  // 1 s: the translation starts, the backdrop is gone
    EXPECT_TRUE(show->activeSelf());
    EXPECT_FALSE(bg->activeSelf());
    EXPECT_TRUE(Logged("######################## remove bg"));
    EXPECT_EQ(sinker->transform()->position(), Vector3());
    // The translation started in the previous frame without moving yet. One more frame gives 2.5
    // units down, which is 10 units a second for 0.25 s.
    Frames(1, 0.25);
    EXPECT_NEAR(sinker->transform()->position().y, -2.5f, 1e-4f);
    EXPECT_NEAR(spinner->transform()->eulerAngles().z, 50.0f, 1e-2f)
        << "five quarter seconds at 40 degrees a second";
}

TEST_F(SmallComponentsTest, ContentNamesTheMainMeshCombinerAndTheEarlyOneByItsNamespace) {
    // Both classes have the same short name. The plain name must lead to the global class, and the
    // early one is reached only with its namespace; mixing them up would create the wrong
    // component from content.
    EXPECT_EQ(engine::TypeRegistry::Find("CombineMeshScript"), &engine::TypeInfo::Of<CombineMeshScript>());
    EXPECT_EQ(engine::TypeRegistry::Find("EarlyScripts::CombineMeshScript"),
              &engine::TypeInfo::Of<EarlyScripts::CombineMeshScript>());
}

TEST_F(SmallComponentsTest, MainCombinerMergesAllButTheLastFilterIntoItsOwnSpace) {
    engine::Mesh* tri = Triangle();
    ASSERT_NE(tri, nullptr);
    engine::Material first(Shader::Find("Test/First")), second(Shader::Find("Test/Second"));
    // Own filter empty and first in the engine's order; "Last" is the filter left out.
    GameObject* root = MeshPart("Group", nullptr, Vector3(10, 0, 0), nullptr, nullptr);
    // Inactive while the parts are added, because the combiner does its work on activation and
    // needs them in place by then. No frame is run before the checks.
    root->SetActive(false);
    GameObject* a = MeshPart("A", root, Vector3(11, 0, 0), tri, &first);
    GameObject* b = MeshPart("B", root, Vector3(10, 5, 0), tri, &second);
    GameObject* last = MeshPart("Last", root, Vector3(50, 0, 0), tri, &first);
    root->AddComponent<CombineMeshScript>();
    root->SetActive(true);

    engine::Mesh* combined = root->GetComponent<engine::MeshFilter>()->sharedMesh();
    ASSERT_NE(combined, nullptr);
    EXPECT_NE(combined, tri);
    // Positions become relative to the group at x = 10: A at x = 11 starts at 1, and B at (10, 5,
    // 0) starts at (0, 5, 0). The indexes of the second triangle are raised by 3, the number of
    // vertices already there.
    EXPECT_EQ(combined->vertices(),
              (std::vector<Vector3>{{1, 0, 0}, {2, 0, 0}, {1, 2, 0}, {0, 5, 0}, {1, 5, 0}, {0, 7, 0}}));
    EXPECT_EQ(combined->triangles(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(tri->vertexCount(), 3) << "the shared asset is left alone";
    // The group ends up with the material of B, the second part merged. The merged parts stop
    // drawing, otherwise their triangles would appear twice. The part named Last is not in the
    // combined mesh, so its renderer has to stay on.
    EXPECT_EQ(root->GetComponent<engine::MeshRenderer>()->sharedMaterial(), &second);
    EXPECT_FALSE(a->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_FALSE(b->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_TRUE(last->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_TRUE(root->GetComponent<engine::MeshRenderer>()->enabled());
}

TEST_F(SmallComponentsTest, EarlyCombinerMergesChildrenInWorldSpaceOnceAndRemovesThem) {
    engine::Mesh* tri = Triangle();
    ASSERT_NE(tri, nullptr);
    // Its own mesh is not an entry: only filters on other objects count.
    GameObject* root = MeshPart("Group", nullptr, Vector3(0, 0, 0), tri, nullptr);
    GameObject* a = MeshPart("A", root, Vector3(2, 0, 0), tri, nullptr);
    // Deep hangs below A, not directly below the group, and is merged all the same. Empty adds
    // nothing to the mesh but is removed with the others.
    MeshPart("Deep", a, Vector3(2, 0, 1), tri, nullptr);
    MeshPart("Empty", root, Vector3(9, 9, 9), nullptr, nullptr);
    auto* combiner = root->AddComponent<EarlyScripts::CombineMeshScript>();
    Frames(1);

    auto* filter = root->GetComponent<engine::MeshFilter>();
    engine::Mesh* combined = filter->sharedMesh();
    ASSERT_NE(combined, tri);
    // Six vertices come from A and Deep; the group's own triangle would make nine. The group
    // stands at the origin, so world and local coordinates agree here.
    EXPECT_EQ(combined->vertices(),
              (std::vector<Vector3>{{2, 0, 0}, {3, 0, 0}, {2, 2, 0}, {2, 0, 1}, {3, 0, 1}, {2, 2, 1}}));
    EXPECT_EQ(root->transform()->childCount(), 0);
    EXPECT_EQ(tri->vertexCount(), 3);

    combiner->CombineMeshes();  // once per object: a second call changes nothing
    EXPECT_EQ(filter->sharedMesh(), combined);
    EXPECT_EQ(combined->vertexCount(), 6);
}

TEST_F(SmallComponentsTest, EarlyCombinerWithoutMeshesBelowKeepsItsOwnMesh) {
    engine::Mesh* tri = Triangle();
    GameObject* root = MeshPart("Single", nullptr, Vector3(0, 0, 0), tri, nullptr);
    // The only child has a filter without a mesh, so there is nothing to merge, and the group must
    // not end up with an empty mesh in place of its own.
    MeshPart("Empty", root, Vector3(1, 0, 0), nullptr, nullptr);
    root->AddComponent<EarlyScripts::CombineMeshScript>();
    Frames(1);
    EXPECT_EQ(root->GetComponent<engine::MeshFilter>()->sharedMesh(), tri);
    EXPECT_EQ(root->transform()->childCount(), 0) << "children go even when nothing is combined";
}

}  // namespace
