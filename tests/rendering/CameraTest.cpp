#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/rendering/Camera.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class CameraTest : public testsupport::EngineTest {
protected:
    Camera* MakeCamera(const Vector3& pos, const Vector3& euler) {
        GameObject* go = GameObject::Create("Camera");
        go->transform()->SetPosition(pos);
        go->transform()->SetRotation(Quaternion::Euler(euler.x, euler.y, euler.z));
        return go->AddComponent<Camera>();
    }
};

float DistanceToRay(const Ray& ray, const Vector3& p) {
    Vector3 d = p - ray.origin;
    return Vector3::Cross(ray.direction, d).magnitude();
}

TEST_F(CameraTest, ScreenPointCastBackAsRayPassesThroughTheWorldPoint) {
    Screen::SetSize(1280, 720);
    struct Case {
        bool ortho;
        Vector3 pos, euler, point;
    };
    const Case cases[] = {
        {false, {0, 0, 0}, {0, 0, 0}, {1, 2, 10}},
        {false, {5, 10, -20}, {20, 30, 0}, {12, 3, 4}},
        {false, {-3, 2, 1}, {-10, 200, 15}, {-8, 0, -12}},
        {true, {0, 5, -10}, {10, 0, 0}, {2, 1, 3}},
    };
    for (const auto& c : cases) {
        Camera* cam = MakeCamera(c.pos, c.euler);
        cam->SetOrthographic(c.ortho);
        Vector3 screen = cam->WorldToScreenPoint(c.point);
        ASSERT_GT(screen.z, 0.0f);
        Ray ray = cam->ScreenPointToRay(screen);
        EXPECT_LT(DistanceToRay(ray, c.point), 1e-3f) << "ortho " << c.ortho;
        EXPECT_GT(Vector3::Dot(c.point - ray.origin, ray.direction), 0.0f);
        Vector3 back = cam->ScreenToWorldPoint(screen);
        EXPECT_LT((back - c.point).magnitude(), 1e-2f);
        Vector3 vp = cam->WorldToViewportPoint(c.point);
        EXPECT_LT((cam->ViewportToWorldPoint(vp) - c.point).magnitude(), 1e-2f);
    }
}

TEST_F(CameraTest, ViewportCentreIsStraightAheadAndDepthIsDistanceAlongView) {
    Camera* cam = MakeCamera({0, 0, 0}, {0, 90, 0});  // looking down +x
    Vector3 vp = cam->WorldToViewportPoint({7, 0, 0});
    EXPECT_NEAR(vp.x, 0.5f, 1e-5f);
    EXPECT_NEAR(vp.y, 0.5f, 1e-5f);
    EXPECT_NEAR(vp.z, 7.0f, 1e-4f);
    Vector3 above = cam->WorldToViewportPoint({7, 1, 0});
    EXPECT_GT(above.y, 0.5f);
}

TEST_F(CameraTest, EachCameraProjectsWithItsOwnFieldOfViewAndAspectAsTheyAndTheScreenChange) {
    // More cameras than any short list of recent projections holds, each asked twice in turn, two of them
    // alike but for their aspect; between the rounds the screen and one camera's field of view change.
    // Expected: viewport (0.5 + 0.5 f x / (a d), 0.5 + 0.5 f y / d) for f = 1 / tan(fov / 2), a the aspect, d
    // the depth.
    struct Lens {
        float fov;
        float aspect;  // 0: the screen's
    };
    const Lens lenses[] = {{30, 0}, {45, 2}, {60, 0}, {60, 2}, {75, 0.5f}, {90, 0}, {100, 1.25f}};
    Screen::SetSize(1280, 720);
    std::vector<Camera*> cams;
    for (const Lens& l : lenses) {
        cams.push_back(MakeCamera({0, 0, 0}, {0, 0, 0}));
        cams.back()->SetFieldOfView(l.fov);
        if (l.aspect > 0) cams.back()->SetAspect(l.aspect);
    }
    const Vector3 point{1.5f, -0.75f, 10};
    for (int round = 0; round < 3; ++round) {
        if (round == 1) Screen::SetSize(1000, 1000);
        if (round == 2) cams[2]->SetFieldOfView(20);
        const double screenAspect = round == 0 ? 1280.0 / 720.0 : 1.0;
        for (std::size_t i = 0; i < cams.size(); ++i) {
            const double fov = round == 2 && i == 2 ? 20 : lenses[i].fov;
            const double a = lenses[i].aspect > 0 ? lenses[i].aspect : screenAspect;
            const double f = 1.0 / std::tan(fov * 3.14159265358979323846 / 360.0);
            SCOPED_TRACE(testing::Message() << "round " << round << ", fov " << fov << ", aspect " << a);
            for (int ask = 0; ask < 2; ++ask) {
                const Vector3 vp = cams[i]->WorldToViewportPoint(point);
                EXPECT_NEAR(vp.x, 0.5 + 0.5 * f * point.x / (a * point.z), 1e-5);
                EXPECT_NEAR(vp.y, 0.5 + 0.5 * f * point.y / point.z, 1e-5);
            }
        }
    }
}

// The view follows every change of the camera's pose, its own or an ancestor's, asked again after each.
TEST_F(CameraTest, ViewFollowsEachMoveOrTurnOfTheCameraAndItsParent) {
    GameObject* rig = GameObject::Create("Rig");
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    Transform* t = cam->transform();
    t->SetParent(rig->transform(), true);
    struct Step {
        const char* what;
        std::function<void()> change;
        Vector3 ahead;  // a world point straight ahead
        float depth;
    };
    const Step steps[] = {
        {"start", [] {}, {0, 0, 10}, 10},
        {"own move",
         [&] {
             t->SetPosition({0, 0, 4});
         },
         {0, 0, 10},
         6},
        {"own turn", [&] { t->SetRotation(Quaternion::Euler(0, 90, 0)); }, {7, 0, 4}, 7},
        {"parent's move",
         [&] {
             rig->transform()->SetPosition({0, 3, 0});
         },
         {7, 3, 4},
         7},
        // Turned half round with the rig: at (0, 3, -4), looking down -x.
        {"parent's turn",
         [&] { rig->transform()->SetRotation(Quaternion::Euler(0, 180, 0)); },
         {-5, 3, -4},
         5},
        {"unparented, then the rig moves",
         [&] {
             t->SetParent(nullptr, true);
             rig->transform()->SetPosition({50, 0, 0});
         },
         {-5, 3, -4},
         5},
    };
    for (const Step& step : steps) {
        step.change();
        const Vector3 vp = cam->WorldToViewportPoint(step.ahead);
        EXPECT_NEAR(vp.x, 0.5f, 1e-4f) << step.what;
        EXPECT_NEAR(vp.y, 0.5f, 1e-4f) << step.what;
        EXPECT_NEAR(vp.z, step.depth, 1e-3f) << step.what;
    }
}

TEST_F(CameraTest, ObliqueProjectionClipsAtTheGivenPlaneAndKeepsTheImage) {
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    // Plane z = 5 in front of the camera: camera space looks down -z, so the plane is (0, 0, -1, -5)
    // with points behind it (nearer the camera) on the negative side.
    Vector4 plane(0, 0, -1, -5);
    Matrix4x4 oblique = cam->CalculateObliqueMatrix(plane);
    auto ndcZ = [&](float dist) {
        Vector4 clip = oblique * Vector4(0.3f, 0.2f, -dist, 1);
        return clip.z / clip.w;
    };
    EXPECT_NEAR(ndcZ(5.0f), -1.0f, 1e-3f);  // the plane becomes the near plane
    EXPECT_GT(ndcZ(20.0f), -1.0f);
    Vector4 a = oblique * Vector4(1, 2, -10, 1);
    Vector4 b = cam->projectionMatrix() * Vector4(1, 2, -10, 1);
    EXPECT_NEAR(a.x / a.w, b.x / b.w, 1e-5f);  // x and y untouched
    EXPECT_NEAR(a.y / a.w, b.y / b.w, 1e-5f);
}

TEST_F(CameraTest, MainCameraIsTheEnabledOneTaggedMainCamera) {
    Camera* other = MakeCamera({}, {});
    Camera* tagged = MakeCamera({}, {});
    tagged->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    (void)other;
}

}  // namespace
