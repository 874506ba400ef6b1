#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;

namespace {

using RootListTest = testsupport::EngineTest;

std::vector<std::string> RootNames() {
    std::vector<std::string> out;
    for (GameObject* r : Scene(World::Get().activeScene()).GetRootGameObjects()) out.push_back(r->name());
    return out;
}

TEST_F(RootListTest, RootsDestroyedOneByOneLeaveTheOthersInOrderAndFindable) {
    std::vector<GameObject*> roots;
    for (int i = 0; i < 10; ++i) {
        roots.push_back(GameObject::Create("r" + std::to_string(i)));
        GameObject::Create("child")->transform()->SetParent(roots.back()->transform(), false);
    }
    // Fewer than half of them: the destroyed ones may stay listed, but nothing may see them.
    for (int i : {1, 4, 8}) Object::DestroyImmediate(roots[i]);
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"r0", "r2", "r3", "r5", "r6", "r7", "r9"}));
    EXPECT_EQ(GameObject::Find("/r9/child"), roots[9]->transform()->GetChild(0)->gameObject());
    EXPECT_EQ(GameObject::Find("r4"), nullptr);
    EXPECT_EQ(GameObject::AllInScenes(true).size(), 14u);
    EXPECT_EQ(roots[5]->transform()->GetSiblingIndex(), 3);

    roots[9]->transform()->SetSiblingIndex(0);
    Object::Destroy(roots[2]);  // at the end of a frame
    Frames(1);
    GameObject* late = GameObject::Create("late");
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"r9", "r0", "r3", "r5", "r6", "r7", "late"}));
    EXPECT_EQ(late->transform()->GetSiblingIndex(), 6);

    // The rest, one by one, then a scene reload of what is left.
    for (int i : {0, 3, 5, 6, 7, 9}) Object::DestroyImmediate(roots[i]);
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"late"}));
    EXPECT_EQ(late->transform()->GetSiblingIndex(), 0);
    World::Get().UnloadScene(World::Get().activeScene());
    EXPECT_TRUE(GameObject::AllInScenes(true).empty());
}

}  // namespace
