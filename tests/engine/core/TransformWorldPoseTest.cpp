#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Instantiate.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using TransformWorldPoseTest = testsupport::EngineTest;

// The pose as the matrices make it, a path of its own: the world pose (its rotation read through the kept
// one) must match it after every kind of change above or at the transform.
void ExpectPoseOf(const Transform* t, const std::string& after) {
    const Matrix4x4 m = t->localToWorldMatrix();
    const Vector3 at = m.MultiplyPoint(Vector3::zero());
    const Vector3 p = t->position();
    EXPECT_NEAR(p.x, at.x, 1e-4f) << after;
    EXPECT_NEAR(p.y, at.y, 1e-4f) << after;
    EXPECT_NEAR(p.z, at.z, 1e-4f) << after;
    for (const Vector3& axis : {Vector3::forward(), Vector3::up()}) {
        const Vector3 turned = t->rotation() * axis;
        const Vector3 expected = m.MultiplyVector(axis).normalized();
        EXPECT_NEAR(turned.x, expected.x, 1e-4f) << after;
        EXPECT_NEAR(turned.y, expected.y, 1e-4f) << after;
        EXPECT_NEAR(turned.z, expected.z, 1e-4f) << after;
    }
    // A second read gives the same values.
    EXPECT_EQ(t->position(), p) << after;
}

TEST_F(TransformWorldPoseTest, AReadPoseFollowsEveryChangeAboveOrAtTheTransform) {
    auto* top = GameObject::Create("Top")->transform();
    auto* mid = GameObject::Create("Mid")->transform();
    auto* other = GameObject::Create("Other")->transform();
    auto* leaf = GameObject::Create("Leaf")->transform();
    mid->SetParent(top);
    leaf->SetParent(mid);
    other->SetPosition({-5, 0, 2});
    other->SetLocalRotation(Quaternion::Euler(30, 0, 0));
    leaf->SetLocalPosition({1, 0, 0});
    mid->SetLocalPosition({0, 1, 0});
    ExpectPoseOf(leaf, "set up");

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the top moved",
         [&] {
             top->SetPosition({1, 2, 3});
         }},
        {"the top turned", [&] { top->SetLocalRotation(Quaternion::Euler(0, 90, 0)); }},
        {"the middle scaled",
         [&] {
             mid->SetLocalScale({2, 2, 2});
         }},
        {"the middle turned", [&] { mid->SetRotation(Quaternion::Euler(0, 0, 45)); }},
        {"the leaf moved",
         [&] {
             leaf->SetLocalPosition({0, 0, 3});
         }},
        {"re-parented, world pose kept", [&] { leaf->SetParent(other, true); }},
        {"re-parented, local pose kept", [&] { leaf->SetParent(mid, false); }},
        {"the old parent moved",
         [&] {
             other->SetPosition({9, 9, 9});
         }},
        {"made a root", [&] { leaf->SetParent(nullptr, false); }},
        {"back under the middle", [&] { leaf->SetParent(mid, false); }},
        {"the top moved again",
         [&] {
             top->SetPosition({-1, 0, 4});
         }},
    };
    for (const auto& [what, change] : changes) {
        (void)leaf->position();  // read before the change
        (void)leaf->rotation();
        change();
        ExpectPoseOf(leaf, what);
        ExpectPoseOf(mid, what);
    }
    // The copy of a hierarchy read before its copying has a pose of its own, which follows its own parents.
    GameObject* copy = Instantiate(top->gameObject());
    Transform* copiedLeaf = copy->transform()->GetChild(0)->GetChild(0);
    ExpectPoseOf(copiedLeaf, "copied");
    EXPECT_EQ(copiedLeaf->position(), leaf->position());
    copy->transform()->SetPosition({0, 0, 0});
    ExpectPoseOf(copiedLeaf, "the copy moved");
    ExpectPoseOf(leaf, "the copy moved, not the original");
}

}  // namespace
