#include <gtest/gtest.h>

#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/LODGroup.h"
#include "engine/rendering/LightmapSettings.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/TrailRenderer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class VisibilityProbe : public Behaviour {
public:
    int calls = 0;
    void OnWillRenderObject() { ++calls; }
};
ENGINE_COMPONENT(VisibilityProbe) {
    type.Method("OnWillRenderObject", &VisibilityProbe::OnWillRenderObject);
}

class SmallRenderersTest : public testsupport::EngineTest {};

}  // namespace

TEST_F(SmallRenderersTest, RendererIsVisibleWhileACameraWhoseMaskHoldsItsLayerDrawsIt) {
    GameObject* camGo = GameObject::Create("Cam");
    Camera* cam = camGo->AddComponent<Camera>();
    GameObject* water = GameObject::Create("Water");
    water->SetLayer(4);
    auto* r = water->AddComponent<MeshRenderer>();
    auto* probe = water->AddComponent<VisibilityProbe>();
    Frames(1);
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(probe->calls, 1);
    cam->SetCullingMask(~(1 << 4));
    Frames(1);
    EXPECT_FALSE(r->isVisible());
    EXPECT_EQ(probe->calls, 1);
}

TEST_F(SmallRenderersTest, LodGroupEnablesOnlyTheChosenLevel) {
    GameObject* go = GameObject::Create("Tank");
    auto* hi = GameObject::Create("hi")->AddComponent<MeshRenderer>();
    auto* lo = GameObject::Create("lo")->AddComponent<MeshRenderer>();
    auto* group = go->AddComponent<LODGroup>();
    group->SetLODs({LOD{0.5f, {hi}}, LOD{0.1f, {lo}}});
    EXPECT_TRUE(hi->enabled());
    EXPECT_FALSE(lo->enabled());
    group->ForceLOD(1);
    EXPECT_EQ(group->currentLOD(), 1);
    EXPECT_FALSE(hi->enabled());
    EXPECT_TRUE(lo->enabled());
    group->ForceLOD(7);  // out of range: back to the group's own choice
    EXPECT_TRUE(hi->enabled());
}

TEST_F(SmallRenderersTest, LineAndTrailPositions) {
    auto* line = GameObject::Create("Beam")->AddComponent<LineRenderer>();
    EXPECT_EQ(line->positionCount(), 2);
    line->SetPosition(1, Vector3(0, 0, 10));
    line->SetPosition(2, Vector3(1, 1, 1));
    EXPECT_TRUE(Logged("LineRenderer.SetPosition"));
    EXPECT_EQ(line->GetPosition(1), Vector3(0, 0, 10));
    EXPECT_EQ(line->positionCount(), 2);

    GameObject* missile = GameObject::Create("Missile");
    auto* trail = missile->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    for (int i = 0; i < 10; ++i) {
        missile->transform()->SetPosition(Vector3(0, 0, static_cast<float>(i)));
        Frames(1, 0.1);
    }
    EXPECT_EQ(trail->positionCount(), 6);  // points of the last half second
    EXPECT_EQ(trail->GetPosition(trail->positionCount() - 1), Vector3(0, 0, 9));
    trail->SetEmitting(false);
    Frames(6, 0.1);
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(SmallRenderersTest, SpriteAndLightmapsFromContentAndCode) {
    WriteContent("Resources/UI/Atlas.json", R"({"type": "Texture2D", "width": 64, "height": 32})");
    WriteContent(
        "Resources/UI/Icon.json",
        R"({"type": "Sprite", "texture": {"asset": "UI/Atlas"}, "rect": [0, 0, 16, 16], "pivot": [0, 1]})");
    auto* icon = Resources::Load<Sprite>("UI/Icon");
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->texture(), nullptr);
    EXPECT_EQ(icon->texture()->width(), 64);
    EXPECT_EQ(icon->rect.width, 16.0f);
    EXPECT_EQ(icon->pivotPixels(), Vector2(0, 16));
    auto whole = Sprite::Create(icon->texture(), Rect(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(whole->rect.height, 32.0f);
    EXPECT_EQ(whole->name(), "Atlas");

    Texture2D a(4, 4), b(4, 4);
    LightmapSettings::SetLightmaps({LightmapData{&a, nullptr}, LightmapData{&b, nullptr}});
    ASSERT_EQ(LightmapSettings::lightmaps().size(), 2u);
    EXPECT_EQ(LightmapSettings::lightmaps()[1].lightmapColor.get(), &b);
    World::Reset();
    EXPECT_TRUE(LightmapSettings::lightmaps().empty());
}

TEST_F(SmallRenderersTest, MeshesCombineAndFiltersHandOutOwnCopies) {
    WriteContent(
        "Resources/Meshes/Tri.json",
        R"({"type": "Mesh", "vertices": [[0, 0, 0], [1, 0, 0], [0, 2, 0]], "triangles": [0, 1, 2]})");
    auto* tri = Resources::Load<Mesh>("Meshes/Tri");
    ASSERT_NE(tri, nullptr);
    tri->RecalculateBounds();
    EXPECT_EQ(tri->bounds().max(), Vector3(1, 2, 0));
    tri->SetTriangles({0, 1, 5});
    EXPECT_TRUE(Logged("Mesh.SetTriangles"));
    EXPECT_EQ(tri->triangles().size(), 3u);

    Mesh combined;
    combined.CombineMeshes({{tri, Matrix4x4::identity()}, {tri, Matrix4x4::Translate(Vector3(10, 0, 0))}});
    EXPECT_EQ(combined.vertexCount(), 6);
    EXPECT_EQ(combined.triangles(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(combined.bounds().max(), Vector3(11, 2, 0));

    auto* filter = GameObject::Create("Rock")->AddComponent<MeshFilter>();
    filter->SetSharedMesh(tri);
    Mesh* own = filter->mesh();
    EXPECT_NE(own, tri);
    EXPECT_EQ(filter->mesh(), own);
    EXPECT_EQ(own->vertexCount(), 3);

    Graphics::DrawMesh(own, Matrix4x4::identity(), nullptr, 0);
    ASSERT_FALSE(Graphics::commands().empty());
    EXPECT_EQ(Graphics::commands().back().mesh, own);
}
