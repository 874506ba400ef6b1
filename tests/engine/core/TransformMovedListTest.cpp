/*
 * Checks the shared list of watched transforms that have moved since it was last taken. Each test
 * marks transforms as watched, drains what the set-up left behind, makes changes and compares the
 * list with what it expects. Taking the list also empties it, so each comparison starts a new
 * round.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/EngineTest.h"

using namespace engine;

namespace {

using TransformMovedListTest = testsupport::EngineTest;

// Returns the moved transforms and clears the list as a side effect, so a second call with no
// change between gives an empty vector.
std::vector<Transform*> Taken() {
    std::vector<Transform*> out;
    Transform::TakeMoved(out);
    return out;
}

TEST_F(TransformMovedListTest, AWatchedTransformIsListedOnceAtItsFirstChangeUntilTaken) {
    auto* parent = GameObject::Create("Parent")->transform();
    auto* child = GameObject::Create("Child")->transform();
    auto* plain = GameObject::Create("Plain")->transform();
    child->SetWatched(true);
    plain->SetParent(parent);
    (void)Taken();
    using List = std::vector<Transform*>;

    child->SetParent(parent);  // a parent change
    child->SetLocalRotation(Quaternion::Euler(0, 45, 0));
    plain->SetPosition({4, 0, 0});  // not watched
    EXPECT_TRUE(Transform::AnyMoved());
    // Two changes to the child give one entry, and the unwatched transform gives none.
    EXPECT_EQ(Taken(), List{child});
    EXPECT_FALSE(Transform::AnyMoved());

    // The parent is not watched yet, so it is not listed itself, but its change still lists the
    // child below it.
    parent->SetLocalScale({2, 2, 2});  // moves the watched child with it
    parent->SetPosition({1, 2, 3});
    EXPECT_EQ(Taken(), List{child});

    // Reading the pose, a layer change and frames move nothing.
    (void)child->position();
    child->gameObject()->SetLayer(4);
    Frames(3);
    EXPECT_EQ(Taken(), List{});

    parent->SetWatched(true);
    child->SetLocalPosition({0, 1, 0});
    // This moves the child as well, but the child is already listed and keeps its earlier place.
    parent->SetPosition({0, 0, 0});
    EXPECT_EQ(Taken(), (List{child, parent})) << "in the order they first moved";
}

TEST_F(TransformMovedListTest, ADestroyedTransformLeavesTheList) {
    auto* kept = GameObject::Create("Kept")->transform();
    auto* gone = GameObject::Create("Gone")->transform();
    kept->SetWatched(true);
    gone->SetWatched(true);
    (void)Taken();
    gone->SetPosition({1, 0, 0});
    kept->SetPosition({1, 0, 0});
    // The destroyed transform was listed first. Its entry must go with it, or the list would hand
    // out a dangling pointer.
    Object::DestroyImmediate(gone->gameObject());
    EXPECT_EQ(Taken(), std::vector<Transform*>{kept});
}

}  // namespace
