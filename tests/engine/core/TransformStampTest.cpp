/*
 * Checks the change stamp shared by all transforms, a number that grows when a pose or a parent
 * changes and stays put otherwise.
 */
#include <gtest/gtest.h>

#include "support/EngineTest.h"

using namespace engine;

namespace {

using TransformStampTest = testsupport::EngineTest;

TEST_F(TransformStampTest, GrowsOnEveryPoseOrParentChangeAndOnlyThen) {
    auto* parent = GameObject::Create("Parent");
    auto* child = GameObject::Create("Child");
    // Read after both objects exist, so creating them does not count as a change.
    std::uint64_t last = Transform::changeStamp();
    // Tells whether the stamp grew since the last call and moves the mark forward, so each check
    // covers just the steps since the one before.
    auto changed = [&] {
        const std::uint64_t now = Transform::changeStamp();
        const bool grew = now > last;
        last = now;
        return grew;
    };
    child->transform()->SetParent(parent->transform());
    EXPECT_TRUE(changed());
    parent->transform()->SetPosition({1, 2, 3});
    EXPECT_TRUE(changed());
    child->transform()->SetLocalRotation(Quaternion::Euler(0, 45, 0));
    EXPECT_TRUE(changed());
    parent->transform()->SetLocalScale({2, 2, 2});
    EXPECT_TRUE(changed());
    (void)child->transform()->position();
    parent->SetLayer(4);
    Frames(3);
    EXPECT_FALSE(changed());
}

}  // namespace
