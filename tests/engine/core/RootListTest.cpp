/*
 * Checks that a scene's list of roots, and the searches by name, path and tag, keep agreeing while
 * objects are made, renamed, moved, hidden, cloned and destroyed. The listing order, a parent
 * before its children and siblings by index, decides which match comes first. Two tests compare
 * each search with a plain walk over AllInScenes, and their case tables run in sequence on one
 * scene, so each step builds on the state left by those before it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;

namespace {

using RootListTest = testsupport::EngineTest;

// A null parent leaves the object as a root of the scene that is active at the time of the call.
GameObject* Make(const std::string& name, GameObject* parent, const std::string& tag) {
    auto* go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    go->SetTag(tag);
    return go;
}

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
    // Ten roots with a child each make 20 objects; three destroyed roots take their children with
    // them, leaving 14.
    EXPECT_EQ(GameObject::AllInScenes(true).size(), 14u);
    // Only live siblings count: r0, r2 and r3 stand before r5, so the index is 3 although r1 and
    // r4 were once there too.
    EXPECT_EQ(roots[5]->transform()->GetSiblingIndex(), 3);

    roots[9]->transform()->SetSiblingIndex(0);
    // r2 goes only when the frame below ends, so the list is checked after it, with r9 already
    // moved to the front.
    Object::Destroy(roots[2]);  // at the end of a frame
    Frames(1);
    GameObject* late = GameObject::Create("late");
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"r9", "r0", "r3", "r5", "r6", "r7", "late"}));
    // Six live roots precede it, whatever number were ever created.
    EXPECT_EQ(late->transform()->GetSiblingIndex(), 6);

    // The rest, one by one, then a scene reload of what is left.
    for (int i : {0, 3, 5, 6, 7, 9}) Object::DestroyImmediate(roots[i]);
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"late"}));
    EXPECT_EQ(late->transform()->GetSiblingIndex(), 0);
    World::Get().UnloadScene(World::Get().activeScene());
    EXPECT_TRUE(GameObject::AllInScenes(true).empty());
}

TEST_F(RootListTest, FindsTakeTheFirstActiveMatchInTheOrderTheSceneListsItsObjects) {
    // A/Hidden(inactive)/Target, A/Target, B/Target: the listing's order decides which one a search finds.
    GameObject* a = Make("A", nullptr, "Untagged");
    GameObject* hidden = Make("Hidden", a, "Untagged");
    GameObject* deep = Make("Target", hidden, "Enemy");
    GameObject* first = Make("Target", a, "Enemy");
    GameObject* b = Make("B", nullptr, "Untagged");
    GameObject* last = Make("Target", b, "Enemy");
    hidden->SetActive(false);
    // The plain walk that Find has to agree with: the first active object of that name in listing
    // order.
    auto firstListed = [](const std::string& name) -> GameObject* {
        for (GameObject* go : GameObject::AllInScenes(false))
            if (go->name() == name) return go;
        return nullptr;
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        GameObject* expected;
    };
    // The changes add up. With the branch shown, "deep" is listed before "first" because Hidden is
    // A's first child; hiding A then removes both, leaving B's.
    const std::vector<Case> cases = {
        {"an inactive branch is passed over", [] {}, first},
        {"the branch shown again comes first", [&] { hidden->SetActive(true); }, deep},
        {"the first root hidden leaves the second's", [&] { a->SetActive(false); }, last},
        {"nothing active matches", [&] { b->SetActive(false); }, nullptr},
    };
    for (const auto& c : cases) {
        c.change();
        EXPECT_EQ(GameObject::Find("Target"), c.expected) << c.what;
        EXPECT_EQ(GameObject::Find("Target"), firstListed("Target")) << c.what;
        EXPECT_EQ(GameObject::FindWithTag("Enemy"), c.expected) << c.what;
    }
    a->SetActive(true);
    b->SetActive(true);
    EXPECT_EQ(GameObject::Find("B/Target"), last);
    EXPECT_EQ(GameObject::Find("/A/Target"), first);
    // Hidden is active at this point, so the null comes from the leading slash, which makes the
    // path start at a root.
    EXPECT_EQ(GameObject::Find("/Hidden/Target"), nullptr);  // not a root
    hidden->SetActive(false);
    EXPECT_EQ(GameObject::Find("A/Hidden/Target"), nullptr);
}

TEST_F(RootListTest, FindByNameFollowsObjectsAsTheyAreMadeRenamedCopiedAndFreed) {
    // Asked before such an object exists, so a remembered miss would make the search after the
    // creation fail.
    EXPECT_EQ(GameObject::Find("Reticle"), nullptr);
    GameObject* a = GameObject::Create("Reticle");
    GameObject* twin = GameObject::Create("Reticle");
    EXPECT_EQ(GameObject::Find("Reticle"), a);

    a->SetName("Sight");
    EXPECT_EQ(GameObject::Find("Sight"), a);
    // With the first holder renamed, the name passes to the twin that was listed behind it.
    EXPECT_EQ(GameObject::Find("Reticle"), twin);
    Object::DestroyImmediate(twin);
    EXPECT_EQ(GameObject::Find("Reticle"), nullptr);
    GameObject* dot = GameObject::Create("Dot");
    dot->transform()->SetParent(a->transform(), false);
    EXPECT_EQ(GameObject::Find("Sight/Dot"), dot);
    dot->SetName("Pip");
    EXPECT_EQ(GameObject::Find("Sight/Dot"), nullptr);
    // A "." segment stands for the object already reached, so the path still leads from Sight to
    // Pip.
    EXPECT_EQ(GameObject::Find("/Sight/./Pip"), dot);

    GameObject* copy = Instantiate(a);
    // Instantiate adds "(Clone)" to the name, so the copy does not answer to "Sight" until it is
    // renamed below.
    EXPECT_EQ(GameObject::Find("Sight(Clone)"), copy);
    // Of two objects with one name, freeing one leaves the other findable.
    Object::Destroy(a);
    Frames(1);
    EXPECT_EQ(GameObject::Find("Sight"), nullptr);
    copy->SetName("Sight");
    EXPECT_EQ(GameObject::Find("Sight"), copy);

    // The only object of a name, then a second one listed before it: the search's order decides again.
    GameObject* pair = GameObject::Create("Pair");
    EXPECT_EQ(GameObject::Find("Pair"), pair);
    GameObject* earlier = GameObject::Create("Pair");
    // Made second but moved to the front, so the answer must change from "pair" to this one
    // although no name changed.
    earlier->transform()->SetSiblingIndex(0);
    EXPECT_EQ(GameObject::Find("Pair"), earlier);
    earlier->SetActive(false);
    EXPECT_EQ(GameObject::Find("Pair"), pair);

    // Made inactive, found once shown; a scene's unload takes its objects out of the search.
    GameObject* late = GameObject::Create("Late");
    late->SetActive(false);
    EXPECT_EQ(GameObject::Find("Late"), nullptr);
    late->SetActive(true);
    EXPECT_EQ(GameObject::Find("Late"), late);
    World::Get().UnloadScene(World::Get().activeScene());
    EXPECT_EQ(GameObject::Find("Late"), nullptr);
    EXPECT_EQ(GameObject::Find("Sight"), nullptr);
}

TEST_F(RootListTest, TagSearchFollowsObjectsAndAnswersInTheOrderTheScenesListThem) {
    GameObject* r0 = Make("r0", nullptr, "Vehicle");
    GameObject* r1 = Make("r1", nullptr, "Untagged");
    GameObject* c1 = Make("c1", r1, "Vehicle");
    GameObject* r2 = Make("r2", nullptr, "Vehicle");
    GameObject* c2 = Make("c2", r2, "Untagged");
    GameObject* d2 = Make("d2", c2, "Vehicle");
    GameObject* c3 = Make("c3", r2, "Vehicle");
    c3->SetActive(false);
    SceneData* second = nullptr;
    GameObject* kept = nullptr;
    // What the tag search answers; "walked" below rebuilds the same list by testing each active
    // object, and the two must match after every step.
    auto tagged = [] {
        std::vector<std::string> out;
        for (GameObject* go : GameObject::FindGameObjectsWithTag("Vehicle")) out.push_back(go->name());
        return out;
    };
    auto walked = [] {
        std::vector<std::string> out;
        for (GameObject* go : GameObject::AllInScenes(false))
            if (go->CompareTag("Vehicle")) out.push_back(go->name());
        return out;
    };
    using Names = std::vector<std::string>;
    struct Case {
        const char* what;
        std::function<void()> change;
        Names expected;
    };
    const std::vector<Case> cases = {
        {"made, tagged and parented", [] {}, {"r0", "c1", "r2", "d2"}},
        {"a parent tagged joins before its child",
         [&] { r1->SetTag("Vehicle"); },
         {"r0", "r1", "c1", "r2", "d2"}},
        {"a tag taken away", [&] { r0->SetTag("Enemy"); }, {"r1", "c1", "r2", "d2"}},
        {"a parent hidden takes its child out", [&] { r1->SetActive(false); }, {"r2", "d2"}},
        {"shown again, both come back in their place",
         [&] { r1->SetActive(true); },
         {"r1", "c1", "r2", "d2"}},
        {"tagged while hidden, found once shown",
         [&] {
             // Retagged while inactive, when no search shows it. The tag must still be followed,
             // so that showing it brings it back in its place, after d2.
             c3->SetTag("Enemy");
             c3->SetTag("Vehicle");
             c3->SetActive(true);
         },
         {"r1", "c1", "r2", "d2", "c3"}},
        {"a root moved first", [&] { r2->transform()->SetAsFirstSibling(); }, {"r2", "d2", "c3", "r1", "c1"}},
        {"siblings swapped", [&] { c3->transform()->SetSiblingIndex(0); }, {"r2", "c3", "d2", "r1", "c1"}},
        {"a child moved under another root",
         [&] { d2->transform()->SetParent(r1->transform(), false); },
         {"r2", "c3", "r1", "c1", "d2"}},
        {"a root made a child",
         [&] { r2->transform()->SetParent(c1->transform(), false); },
         {"r1", "c1", "r2", "c3", "d2"}},
        {"a second scene's objects come after",
         [&] {
             // "second" and "kept" are null until this step and are used by later ones, so the
             // cases cannot be reordered freely. The scene is made active first so that Make puts
             // s0 and s1 in it.
             second = World::Get().NewScene("second");
             second->isLoaded = true;
             World::Get().SetActiveScene(second);
             Make("s0", nullptr, "Vehicle");
             kept = Make("s1", nullptr, "Vehicle");
         },
         {"r1", "c1", "r2", "c3", "d2", "s0", "s1"}},
        {"kept across loads: its scene is listed first",
         [&] { Object::DontDestroyOnLoad(kept); },
         {"s1", "r1", "c1", "r2", "c3", "d2", "s0"}},
        {"destroyed at once with what it holds",
         [&] { Object::DestroyImmediate(c1); },
         {"s1", "r1", "d2", "s0"}},
        {"destroyed at the end of a frame",
         [&] {
             // d2 was moved under r1 earlier, so it goes too; r2 and c3 already went with c1 in
             // the step before.
             Object::Destroy(r1);
             Frames(1);
         },
         {"s1", "s0"}},
        {"the scene unloaded", [&] { World::Get().UnloadScene(second); }, {"s1"}},
    };
    for (const auto& c : cases) {
        c.change();
        EXPECT_EQ(tagged(), c.expected) << c.what;
        EXPECT_EQ(tagged(), walked()) << c.what;
        auto* first = GameObject::FindWithTag("Vehicle");
        // front() needs a non-empty list, so a case that expects no match at all would not fit
        // this table.
        EXPECT_EQ(first ? first->name() : std::string("none"), c.expected.front()) << c.what;
    }
    // r0 has carried this tag since the third step and is still alive, as unloading the second
    // scene does not touch the first.
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), r0);
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Nobody").empty());
}

}  // namespace
