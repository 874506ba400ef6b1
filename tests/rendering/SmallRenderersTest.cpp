/*
 * Runs the engine's renderers frame by frame and checks visibility, the order of camera passes,
 * level-of-detail choice, line and trail points, sprites, lightmaps, meshes and world bounds.
 * Tests build objects in code or from JSON content, then read the state back. Visibility and trail
 * points change when a frame runs, while bounds answer straight after a change of pose or mesh.
 * The component classes at the top record callbacks, so that a test can compare their counts or
 * order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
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

// Counts pre-render calls. OnWillRenderObject is no override here: the engine reaches it through
// the name registered in the ENGINE_COMPONENT block, and without that entry the count would stay
// at 0.
class VisibilityProbe : public Behaviour {
public:
    int calls = 0;
    void OnWillRenderObject() { ++calls; }
};
ENGINE_COMPONENT(VisibilityProbe) {
    type.Method("OnWillRenderObject", &VisibilityProbe::OnWillRenderObject);
}

// Counts changes of visibility, not frames drawn. Both callbacks override virtual methods of
// Behaviour, so they need no entry by name.
class VisibilityCounter : public Behaviour {
public:
    int shown = 0, hidden = 0;
    void OnBecameVisible() override { ++shown; }
    void OnBecameInvisible() override { ++hidden; }
};

// Shared by the recorders on A, B and C, because the order across objects and cameras matters. The
// test empties it before each frame it checks.
std::vector<std::string> g_seen;  // "renderer's object by camera"

/// Notes each pre-render call with the camera drawing; the first one on an object named "A" makes a renderer
/// "C" and renders the second camera from inside the pass.
class PassRecorder : public Behaviour {
public:
    Camera* second = nullptr;
    void OnWillRenderObject() {
        g_seen.push_back(gameObject()->name() + " by " + Camera::current()->gameObject()->name());
        if (!second || gameObject()->name() != "A") return;
        Camera* inner = second;
        // Cleared before Render because the second camera's pass calls this same method on A
        // again; with the pointer still set, that call would make another C and render again,
        // without end.
        second = nullptr;
        GameObject* c = GameObject::Create("C");
        // Between A at z 10 and B at z 12, so C is in view of both cameras and its absence from a
        // pass can't come from culling.
        c->transform()->SetPosition(Vector3(0, 0, 11));
        c->AddComponent<MeshRenderer>();
        c->AddComponent<PassRecorder>();
        inner->Render();
    }
};
ENGINE_COMPONENT(PassRecorder) {
    type.Method("OnWillRenderObject", &PassRecorder::OnWillRenderObject);
}

void ExpectBounds(const Bounds& b, const Vector3& center, const Vector3& extents) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(b.center[i], center[i], 1e-4f) << "center axis " << i;
        EXPECT_NEAR(b.extents[i], extents[i], 1e-4f) << "extents axis " << i;
    }
}

class SmallRenderersTest : public testsupport::EngineTest {};

TEST_F(SmallRenderersTest, RendererIsVisibleWhileACameraWhoseMaskHoldsItsLayerDrawsIt) {
    GameObject* camGo = GameObject::Create("Cam");
    Camera* cam = camGo->AddComponent<Camera>();
    GameObject* water = GameObject::Create("Water");
    water->transform()->SetPosition(Vector3(0, 0, 10));  // in front of the camera
    water->SetLayer(4);
    auto* r = water->AddComponent<MeshRenderer>();
    auto* probe = water->AddComponent<VisibilityProbe>();
    Frames(1);
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(probe->calls, 1);
    // Clears bit 4, the water's layer, and keeps the other bits. No camera then draws the
    // renderer, so the probe's count stays at 1.
    cam->SetCullingMask(~(1 << 4));
    Frames(1);
    EXPECT_FALSE(r->isVisible());
    EXPECT_EQ(probe->calls, 1);
}

TEST_F(SmallRenderersTest, APassGoesOverTheRenderersItBeganWithWhateverItsReceiversAddOrRender) {
    // A and B before the first camera; A's receiver adds C and renders the second camera inside the pass.
    g_seen.clear();
    Camera* first = GameObject::Create("First")->AddComponent<Camera>();
    Camera* second = GameObject::Create("Second")->AddComponent<Camera>();
    second->SetEnabled(false);  // drawn only when asked
    (void)first;
    PassRecorder* a = nullptr;
    for (const char* name : {"A", "B"}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(Vector3(0, 0, name[0] == 'A' ? 10.0f : 12.0f));
        go->AddComponent<MeshRenderer>();
        auto* recorder = go->AddComponent<PassRecorder>();
        if (!a) a = recorder;
    }
    a->second = second;
    Frames(1);
    // First's pass starts with A and B. A's receiver adds C, and Second's pass, which begins after
    // that, takes in A, B and C. When it returns, First goes on to B and leaves out C, which came
    // after its own pass began.
    EXPECT_EQ(g_seen, (std::vector<std::string>{"A by First", "A by Second", "B by Second", "C by Second",
                                                "B by First"}));
    g_seen.clear();
    Frames(1);  // the next frame's pass holds C
    EXPECT_EQ(g_seen, (std::vector<std::string>{"A by First", "B by First", "C by First"}));
}

TEST_F(SmallRenderersTest, LodGroupEnablesOnlyTheChosenLevel) {
    GameObject* go = GameObject::Create("Tank");
    auto* hi = GameObject::Create("hi")->AddComponent<MeshRenderer>();
    auto* lo = GameObject::Create("lo")->AddComponent<MeshRenderer>();
    auto* group = go->AddComponent<LODGroup>();
    // Takes effect at once, with no frame run: hi goes on and lo off. Levels are indexed in list
    // order, so 0 is hi and 1 is lo.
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
    // A new line has two points, so index 2 is one past the end: the call is logged and adds no
    // point.
    line->SetPosition(2, Vector3(1, 1, 1));
    EXPECT_TRUE(Logged("LineRenderer.SetPosition"));
    EXPECT_EQ(line->GetPosition(1), Vector3(0, 0, 10));
    EXPECT_EQ(line->positionCount(), 2);

    GameObject* missile = GameObject::Create("Missile");
    auto* trail = missile->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    // Ten frames of 0.1 s lay points at z 0 to 9. With a life of 0.5 s, those at z 4 to 9 remain,
    // aged 0.5 down to 0 s, which makes six.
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
    // The pivot is a fraction of the rect: (0, 1) of 16 by 16 pixels gives (0, 16).
    EXPECT_EQ(icon->pivotPixels(), Vector2(0, 16));
    // An empty Rect stands for the whole 64 by 32 texture, and the sprite takes the texture's
    // name.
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
    // Index 5 has no vertex in a mesh of three, so the list is refused and 0, 1, 2 stays; the
    // combined indices below depend on that.
    tri->SetTriangles({0, 1, 5});
    EXPECT_TRUE(Logged("Mesh.SetTriangles"));
    EXPECT_EQ(tri->triangles().size(), 3u);

    Mesh combined;
    // The second copy's indices move up by the three vertices before it, so 0, 1, 2 becomes 3, 4,
    // 5. Its x moves by 10, which makes the largest x 11.
    combined.CombineMeshes({{tri, Matrix4x4::identity()}, {tri, Matrix4x4::Translate(Vector3(10, 0, 0))}});
    EXPECT_EQ(combined.vertexCount(), 6);
    EXPECT_EQ(combined.triangles(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(combined.bounds().max(), Vector3(11, 2, 0));

    auto* filter = GameObject::Create("Rock")->AddComponent<MeshFilter>();
    filter->SetSharedMesh(tri);
    // The first mesh() call gives this filter a mesh of its own with the shared one's vertices;
    // the next call returns the same one rather than copying again.
    Mesh* own = filter->mesh();
    EXPECT_NE(own, tri);
    EXPECT_EQ(filter->mesh(), own);
    EXPECT_EQ(own->vertexCount(), 3);

    Graphics::DrawMesh(own, Matrix4x4::identity(), nullptr, 0);
    ASSERT_FALSE(Graphics::commands().empty());
    EXPECT_EQ(Graphics::commands().back().mesh, own);
}

TEST_F(SmallRenderersTest, BoundsOfARotatedScaledMeshAndOfLinesInWorldAndLocalSpace) {
    // A unit cube from (0,0,0) to (1,1,1), scaled (2,1,1), turned 45 degrees about y, placed at (10,0,0).
    Mesh cube;
    cube.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}});
    cube.RecalculateBounds();
    GameObject* box = GameObject::Create("Box");
    box->AddComponent<MeshFilter>()->SetSharedMesh(&cube);
    auto* boxRenderer = box->AddComponent<MeshRenderer>();
    box->transform()->SetPosition(Vector3(10, 0, 0));
    box->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    box->transform()->SetLocalScale(Vector3(2, 1, 1));
    // Scaled centre (1, .5, .5) turned: x goes to (c, 0, -c), z to (c, 0, c) with c = cos 45.
    const float c = std::sqrt(0.5f);
    // The half sizes (1, 0.5, 0.5) turn with absolute values: x and z both get 1 * c + 0.5 * c =
    // 1.5c, while y stays. The centre's z is 0.5 * c - 1 * c = -0.5c.
    ExpectBounds(boxRenderer->bounds(), Vector3(10 + 1.5f * c, 0.5f, -0.5f * c),
                 Vector3(1.5f * c, 0.5f, 1.5f * c));

    GameObject* without = GameObject::Create("NoMesh");
    without->transform()->SetPosition(Vector3(3, 4, 5));
    ExpectBounds(without->AddComponent<MeshRenderer>()->bounds(), Vector3(3, 4, 5), Vector3::zero());

    auto* line = GameObject::Create("Beam")->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {4, -2, 6}, {1, 3, 2}});
    ExpectBounds(line->bounds(), Vector3(2, 0.5f, 3), Vector3(2, 2.5f, 3));
    line->transform()->SetPosition(Vector3(1, 0, 0));
    line->transform()->SetLocalScale(Vector3(2, 2, 2));
    ExpectBounds(line->bounds(), Vector3(2, 0.5f, 3), Vector3(2, 2.5f, 3));  // world points ignore the pose
    line->SetUseWorldSpace(false);
    // The points now count as local: scale 2 doubles centre and extents, and the position adds 1
    // to x, so 2 becomes 2 * 2 + 1 = 5.
    ExpectBounds(line->bounds(), Vector3(5, 1, 6), Vector3(4, 5, 6));

    GameObject* missile = GameObject::Create("Missile");
    auto* trail = missile->AddComponent<TrailRenderer>();
    // A point is laid when a frame runs, so the origin, where the missile stood before its first
    // frame, isn't in the trail. z spans -2 to 4: centre 1, extent 3.
    for (float z : {0.0f, 4.0f, -2.0f}) {
        missile->transform()->SetPosition(Vector3(1, 0, z));
        Frames(1);
    }
    ExpectBounds(trail->bounds(), Vector3(1, 0, 1), Vector3(0, 0, 3));
    // Asked again after each change of the points: a new point, the first ones aged out, all cleared.
    missile->transform()->SetPosition(Vector3(1, 6, -2));
    Frames(1);
    ExpectBounds(trail->bounds(), Vector3(1, 3, 1), Vector3(0, 3, 3));
    trail->m_time = 1.5f / 60.0f;  // a frame and a half: only the newest point stays
    Frames(1);
    ExpectBounds(trail->bounds(), Vector3(1, 6, -2), Vector3::zero());
    // With no points left, the box falls back to the object's present position. No frame runs
    // before the read, as it could lay a new point.
    trail->Clear();
    missile->transform()->SetPosition(Vector3(7, 8, 9));
    ExpectBounds(trail->bounds(), Vector3(7, 8, 9), Vector3::zero());
}

TEST_F(SmallRenderersTest, MeshBoundsAskedAgainFollowEachChangeOfPoseParentMeshAndMeshBounds) {
    // A 2x2x2 box around its origin; each step changes one input after a read and reads again.
    Mesh box;
    box.SetVertices({{-1, -1, -1}, {1, 1, 1}});
    box.RecalculateBounds();
    Mesh tall;
    tall.SetVertices({{0, 0, 0}, {1, 4, 1}});
    tall.RecalculateBounds();
    GameObject* holder = GameObject::Create("Holder");
    GameObject* other = GameObject::Create("Other");
    other->transform()->SetPosition(Vector3(0, 0, 100));
    GameObject* unit = GameObject::Create("Unit");
    unit->transform()->SetParent(holder->transform(), false);
    auto* filter = unit->AddComponent<MeshFilter>();
    filter->SetSharedMesh(&box);
    auto* renderer = unit->AddComponent<MeshRenderer>();
    ExpectBounds(renderer->bounds(), Vector3::zero(), Vector3(1, 1, 1));
    ExpectBounds(renderer->bounds(), Vector3::zero(), Vector3(1, 1, 1));  // asked again, unchanged

    unit->transform()->SetLocalPosition(Vector3(5, 0, 0));
    ExpectBounds(renderer->bounds(), Vector3(5, 0, 0), Vector3(1, 1, 1));
    unit->transform()->SetLocalScale(Vector3(3, 1, 1));
    ExpectBounds(renderer->bounds(), Vector3(5, 0, 0), Vector3(3, 1, 1));
    holder->transform()->SetPosition(Vector3(0, 10, 0));  // an ancestor moves
    ExpectBounds(renderer->bounds(), Vector3(5, 10, 0), Vector3(3, 1, 1));
    holder->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    // A 90 degree turn about y takes local (5, 0, 0) to (0, 0, -5), and the holder adds 10 to y.
    // The long side, extent 3, moves from x to z.
    ExpectBounds(renderer->bounds(), Vector3(0, 10, -5), Vector3(1, 1, 3));
    unit->transform()->SetParent(other->transform(), false);  // another parent, same local pose
    ExpectBounds(renderer->bounds(), Vector3(5, 0, 100), Vector3(3, 1, 1));

    filter->SetSharedMesh(&tall);  // another mesh
    // The mesh's centre and extents are both (0.5, 2, 0.5). Scale 3 on x gives 5 + 1.5 = 6.5 and
    // extent 1.5; the parent puts z at 100.5.
    ExpectBounds(renderer->bounds(), Vector3(6.5f, 2, 100.5f), Vector3(1.5f, 2, 0.5f));
    // The second argument is the full size, so 2 means an extent of 1. The filter still holds the
    // same mesh pointer, so comparing pointers would not reveal this change.
    tall.SetBounds(Bounds(Vector3(0, 1, 0), Vector3(2, 2, 2)));  // the same mesh's bounds change
    ExpectBounds(renderer->bounds(), Vector3(5, 1, 100), Vector3(3, 1, 1));
    tall.SetBounds(Bounds(Vector3(0, 1, 0), Vector3(2, 2.000002f, 2)));  // below the boxes' own == tolerance
    // Half of 2.000002 is 1.000001, above the limit, whereas the former box would give 1.
    // Detecting the change with the boxes' == would miss it and keep the old answer.
    EXPECT_GT(renderer->bounds().extents.y, 1.0000005f);

    // A copy is placed by its own transform, not by the original's answer.
    GameObject* copy = Instantiate(unit, holder->transform());
    // The copy keeps the local pose and the mesh but hangs under holder, which is still turned and
    // at y 10: local centre (5, 1, 0) goes to (0, 11, -5).
    ExpectBounds(copy->GetComponent<MeshRenderer>()->bounds(), Vector3(0, 11, -5), Vector3(1, 1, 3));

    // Without a mesh the box shrinks to the object's place and follows each move of it or its parent; a
    // mesh again gives its box.
    filter->SetSharedMesh(nullptr);
    ExpectBounds(renderer->bounds(), Vector3(5, 0, 100), Vector3::zero());
    ExpectBounds(renderer->bounds(), Vector3(5, 0, 100), Vector3::zero());
    other->transform()->SetPosition(Vector3(0, 0, 50));
    ExpectBounds(renderer->bounds(), Vector3(5, 0, 50), Vector3::zero());
    unit->transform()->SetLocalPosition(Vector3(-2, 0, 0));
    ExpectBounds(renderer->bounds(), Vector3(-2, 0, 50), Vector3::zero());
    filter->SetSharedMesh(&box);
    ExpectBounds(renderer->bounds(), Vector3(-2, 0, 50), Vector3(3, 1, 1));
    filter->SetSharedMesh(nullptr);
    ExpectBounds(renderer->bounds(), Vector3(-2, 0, 50), Vector3::zero());
}

TEST_F(SmallRenderersTest, RendererOutsideEveryFrustumIsInvisibleAndCallbacksFireOncePerChange) {
    Camera* cam = GameObject::Create("Cam")->AddComponent<Camera>();  // at the origin, looking along +z
    GameObject* unit = GameObject::Create("Unit");
    auto* r = unit->AddComponent<MeshRenderer>();
    auto* counter = unit->AddComponent<VisibilityCounter>();
    // One frame of the script with the state expected after it. shown and hidden are running
    // totals, not changes within the step.
    struct Step {
        const char* what;
        Vector3 at;
        bool cameraOn;
        bool visible;
        int shown, hidden;
    };
    // The steps run in order on one renderer, so moving or adding one can shift the totals after
    // it. With no mesh, the box is a point at the given place. Distances 999 and 1001 lie on
    // either side of the far plane, and "no camera renders" keeps the unit in front but turns the
    // camera off.
    const Step steps[] = {
        {"in front", {0, 0, 10}, true, true, 1, 0},
        {"still in front", {0, 0, 20}, true, true, 1, 0},
        {"100 behind", {0, 0, -100}, true, false, 1, 1},
        {"still behind", {0, 0, -50}, true, false, 1, 1},
        {"beside, outside the field of view", {100, 0, 10}, true, false, 1, 1},
        {"beyond the far plane", {0, 0, 1001}, true, false, 1, 1},
        {"back in front", {0, 0, 999}, true, true, 2, 1},
        {"no camera renders", {0, 0, 10}, false, false, 2, 2},
        {"camera back", {0, 0, 10}, true, true, 3, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        unit->transform()->SetPosition(s.at);
        cam->SetEnabled(s.cameraOn);
        Frames(1);
        EXPECT_EQ(r->isVisible(), s.visible);
        EXPECT_EQ(counter->shown, s.shown);
        EXPECT_EQ(counter->hidden, s.hidden);
    }

    // A point behind the camera whose box reaches into the view is drawn.
    Mesh big;
    // Placed at z -5, this box spans z -15 to 5, so part of it lies ahead of the camera though its
    // centre is behind.
    big.SetVertices({{-10, -10, -10}, {10, 10, 10}});
    big.RecalculateBounds();
    unit->AddComponent<MeshFilter>()->SetSharedMesh(&big);
    unit->transform()->SetPosition(Vector3(0, 0, -5));
    Frames(1);
    EXPECT_TRUE(r->isVisible());
    // Still 3: the renderer was already visible after the last step, and staying visible brings no
    // new call.
    EXPECT_EQ(counter->shown, 3);
}

}  // namespace
