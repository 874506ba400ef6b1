/*
 * Builds small object trees by hand and checks where sorters, grids and parenting scripts put
 * them, then covers delayed activation and a named event. Children are created out of name order
 * on purpose, so a correct position shows that the component sorted them. Layouts run when
 * RepositionNow is set and a frame passes or UpdateSorting is called. Scripts that read their
 * fields on waking are added to inactive objects, filled in and then activated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/events/MessageManagerScript.h"
#include "core/foundations/binding/SceneObjectExtension.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "hud/controls/F_Grid.h"
#include "hud/controls/F_Sort.h"
#include "hud/placement/AttachToParentScript.h"
#include "hud/placement/DetachFromParentScript.h"
#include "hud/placement/FXToScreenScript.h"
#include "hud/placement/ParentToCanvasScript.h"
#include "hud/placement/ParentToHudScript.h"
#include "hud/placement/StateActivator.h"
#include "hud/placement/TransformByInverseName.h"
#include "hud/placement/TransformByName.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr double kStep = 0.02;  // one physics step per frame

// Owns the meshes made by Block, because mesh filters are handed raw pointers to them.
class PlacementAndLayoutTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        // Released before the base class tears down, so no mesh outlives what the base removes.
        meshes.clear();
        testsupport::EngineTest::TearDown();
    }
    // Makes a parent with one child per name, in the given order. `component` only names the
    // parent; the caller adds the component itself.
    GameObject* Parent(const char* component, std::vector<std::string> names) {
        auto* go = GameObject::Create(component);
        for (const auto& n : names) GameObject::Create(n)->transform()->SetParent(go->transform(), false);
        return go;
    }
    // The child must exist, as the result of Find is used unchecked.
    float Y(GameObject* parent, const char* child) {
        return parent->transform()->Find(child)->localPosition().y;
    }
    float X(GameObject* parent, const char* child) {
        return parent->transform()->Find(child)->localPosition().x;
    }
    /// A child whose renderer is `length` long along x.
    void Block(GameObject* parent, const std::string& name, float length) {
        auto* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        auto mesh = std::make_unique<engine::Mesh>();
        // The bounds are centred on the object, so a length of 40 reaches 20 to either side of its
        // pivot.
        mesh->SetBounds(engine::Bounds(Vector3::zero(), Vector3(length, 1, 1)));
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh.get());
        go->AddComponent<engine::MeshRenderer>();
        // Moving the unique_ptr does not move the mesh, so the pointer given to the filter above
        // stays valid.
        meshes.push_back(std::move(mesh));
    }
    std::vector<std::unique_ptr<engine::Mesh>> meshes;
};

TEST_F(PlacementAndLayoutTest, SortPlacesChildrenByPivotAlongTheAxis) {
    // Expected y for each child after sorting by name. Custom spacing steps by 100; Centre shifts
    // the row back by half its length, 200 / 2; fillToBounds divides 150 by three children, which
    // gives steps of 50.
    struct Case {
        F_Sort::Direction direction;
        F_Sort::SpacingType spacing;
        float a, b, c;
    } cases[] = {
        {F_Sort::Direction::Negative, F_Sort::SpacingType::custom, 0, -100, -200},
        {F_Sort::Direction::Centre, F_Sort::SpacingType::custom, -100, 0, 100},
        {F_Sort::Direction::Positive, F_Sort::SpacingType::fillToBounds, 0, 50, 100},
    };
    for (const auto& c : cases) {
        GameObject* go = Parent("Sort", {"c", "a", "b"});
        auto* sort = go->AddComponent<F_Sort>();
        sort->localAxisToAlign = F_Sort::LocalAxis::yAxis;
        sort->directionAlongLocalAxis = c.direction;
        sort->spacing = c.spacing;
        sort->maxBounds = 150;
        sort->RepositionNow = true;
        Frames(1);
        EXPECT_FLOAT_EQ(Y(go, "a"), c.a);
        EXPECT_FLOAT_EQ(Y(go, "b"), c.b);
        EXPECT_FLOAT_EQ(Y(go, "c"), c.c);
        // With the order inverted, c comes first at 0, b follows at 100 and a ends at 200. Custom
        // spacing is restored, so maxBounds no longer counts.
        sort->invertObjectOrder = true;
        sort->directionAlongLocalAxis = F_Sort::Direction::Positive;
        sort->spacing = F_Sort::SpacingType::custom;
        sort->RepositionNow = true;
        Frames(1);
        EXPECT_FLOAT_EQ(Y(go, "c"), 0);
        EXPECT_FLOAT_EQ(Y(go, "a"), 200);
        // Each case builds its own parent, and removing it keeps the cases apart.
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(PlacementAndLayoutTest, SortByMeshLaysChildrenEndToEnd) {
    GameObject* go = GameObject::Create("Sort");
    Block(go, "b", 40);
    Block(go, "a", 20);
    auto* sort = go->AddComponent<F_Sort>();
    sort->spacing = F_Sort::SpacingType::fillToBounds;
    sort->spacingCalcPoint = F_Sort::SpacingCalcPointType::mesh;
    sort->maxBounds = 100;
    sort->UpdateSorting();
    // Total length is the sum of the mesh lengths, 40 + 20, without gaps.
    EXPECT_FLOAT_EQ(sort->GetTotalLengthOfObjects(go->transform()->children()), 60.0f);
    sort->RepositionNow = true;
    sort->UpdateSorting();
    // The free length 100 - 60 is shared by two children, 20 each. So a covers 0 to 20 with its
    // centre at 10, and b covers 40 to 80 with its centre at 60.
    EXPECT_FLOAT_EQ(X(go, "a"), 10.0f);
    EXPECT_FLOAT_EQ(X(go, "b"), 60.0f) << "a gap of 20 after each";

    sort->spacing = F_Sort::SpacingType::custom;
    sort->spaceSize = 5;
    sort->RepositionNow = true;
    sort->UpdateSorting();
    EXPECT_NEAR(X(go, "a"), 10.0f, 1e-4) << "its rear end at the sorter";
    // Half of b is added to the end of a and the gap: b starts at 25 and its centre is at 45.
    EXPECT_NEAR(X(go, "b"), 20.0f + 5.0f + 20.0f, 1e-4);
}

TEST_F(PlacementAndLayoutTest, GridFillsRowsOfItsMaximumOrOneRow) {
    // A maximum of 0 means no row limit: with 3, g4 lies at (100, 100, 0); with 0 it lies at (400,
    // 0, 0).
    for (int max : {3, 0}) {
        GameObject* go = Parent("Grid", {"g6", "g2", "g0", "g4", "g1", "g5", "g3"});
        auto* grid = go->AddComponent<F_Grid>();
        grid->MaxObjects = max;
        grid->RepositionNow = true;
        Frames(1);
        for (int i = 0; i < 7; ++i) {
            const Vector3 expected =
                max == 3 ? Vector3(100.0f * (i % 3), 100.0f * (i / 3), 0) : Vector3(100.0f * i, 0, 0);
            EXPECT_EQ(go->transform()->Find("g" + std::to_string(i))->localPosition(), expected)
                << max << ":" << i;
        }
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(PlacementAndLayoutTest, NameComparersSortForwardAndBackward) {
    std::vector<Transform*> list;
    for (const char* n : {"b", "a", "c"}) list.push_back(GameObject::Create(n)->transform());
    std::sort(list.begin(), list.end(), TransformByInverseName());
    EXPECT_EQ(list[0]->name() + list[1]->name() + list[2]->name(), "cba");
    std::sort(list.begin(), list.end(), TransformByName());
    EXPECT_EQ(list[0]->name() + list[1]->name() + list[2]->name(), "abc");
    // Compare gives 0 for equal names. std::sort needs the matching rule that an element never
    // comes before itself.
    EXPECT_EQ(TransformByInverseName().Compare(list[0], list[0]), 0);
}

TEST_F(PlacementAndLayoutTest, AMarkerMadeAtTheRootMovesUnderTheHudAtThePhysicsStep) {
    auto* hud = GameObject::Create("HudContainer");
    GameObject::Create("Existing")->transform()->SetParent(hud->transform());
    auto* marker = GameObject::Create("Marker", engine::TypeInfo::Of<engine::RectTransform>());
    // Position and scale start away from their defaults, so the reset under the new parent can be
    // seen.
    marker->transform()->SetPosition({50, 60, 0});
    marker->transform()->SetLocalScale({3, 3, 3});
    auto* script = marker->AddComponent<ParentToCanvasScript>();
    Frames(1, kStep);
    EXPECT_EQ(marker->transform()->parent(), hud->transform());
    // The marker is placed before the child that was already there. After this single move the
    // script switches itself off.
    EXPECT_EQ(hud->transform()->GetChild(0), marker->transform());
    EXPECT_EQ(marker->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(marker->transform()->localScale(), Vector3::one());
    EXPECT_FALSE(script->enabled());

    // The second script looks for another target: the MiddleCenter object below HUDMainMenuPanel.
    auto* panel = GameObject::Create("HUDMainMenuPanel");
    auto* centre = GameObject::Create("MiddleCenter");
    centre->transform()->SetParent(panel->transform());
    auto* effect = GameObject::Create("Effect");
    effect->AddComponent<ParentToHudScript>();
    Frames(1, kStep);
    EXPECT_EQ(effect->transform()->parent(), centre->transform());
}

TEST_F(PlacementAndLayoutTest, AttachTakesTheParentByNameBeforeTagAndRetriesWhenForced) {
    auto* byTag = GameObject::Create("Tagged");
    byTag->SetTag("HovrenAnchor");
    auto* child = GameObject::Create("Gun");
    // The script looks for its parent once it is awake, so both names must be set before
    // activation.
    child->SetActive(false);
    auto* attach = child->AddComponent<AttachToParentScript>();
    attach->m_ParentName = "Named";
    attach->m_ParentTag = "HovrenAnchor";
    child->SetActive(true);
    Frames(1, kStep);
    EXPECT_EQ(child->transform()->parent(), byTag->transform()) << "no object of that name: the tag";

    auto* late = GameObject::Create("Late");
    late->SetActive(false);
    auto* retry = late->AddComponent<AttachToParentScript>();
    // No object has this name yet and no tag is given, so the first tries find nothing;
    // m_forceParent keeps the script trying.
    retry->m_ParentName = "Named";
    retry->m_forceParent = true;
    retry->m_DefineLocalPosition = true;
    retry->m_OverrideLocalPosition = {1, 2, 3};
    late->SetActive(true);
    Frames(10, kStep);
    auto* named = GameObject::Create("Named");
    // No frame has run since the parent was created, so the child is still at the root.
    EXPECT_EQ(late->transform()->parent(), nullptr);
    Frames(60, kStep);
    EXPECT_EQ(late->transform()->parent(), named->transform());
    EXPECT_EQ(late->transform()->localPosition(), Vector3(1, 2, 3));
    // Another 1.2 s later the repeated check must have ended, since the parent is set.
    Frames(60, kStep);
    EXPECT_FALSE(retry->IsInvoking("CheckIfParentIsSet"));
}

TEST_F(PlacementAndLayoutTest, DetachPicksAmongThePositionsAndTheReference) {
    std::map<std::string, int> picks;
    // A fixed seed makes the 300 picks the same on every run.
    engine::Random::InitState(7);
    auto* a = GameObject::Create("PosA");
    a->transform()->SetPosition({10, 0, 0});
    auto* b = GameObject::Create("PosB");
    b->transform()->SetPosition({20, 0, 0});
    auto* r = GameObject::Create("PosRef");
    r->transform()->SetPosition({30, 0, 0});
    for (int i = 0; i < 300; ++i) {
        auto* holder = GameObject::Create("Holder");
        auto* go = GameObject::Create("Drop");
        go->transform()->SetParent(holder->transform());
        go->SetActive(false);
        auto* detach = go->AddComponent<DetachFromParentScript>();
        detach->m_RecenterRef = r->transform();
        detach->m_RecenteringPositions = {a->transform(), b->transform()};
        go->SetActive(true);
        // Waking moves the object out of the holder and under a new root object that has the same
        // name.
        ASSERT_EQ(go->transform()->parent()->name(), "Drop");
        ASSERT_EQ(go->transform()->parent()->parent(), nullptr);
        // The x position tells which spot was chosen: 10, 20 or 30.
        ++picks[std::to_string(static_cast<int>(go->transform()->position().x))];
        // The new root and the old holder are separate trees, so both are removed before the next
        // round.
        engine::Object::DestroyImmediate(go->transform()->parent()->gameObject());
        engine::Object::DestroyImmediate(holder);
    }
    ASSERT_EQ(picks.size(), 3u);
    // The reference counts as a third choice beside the two positions, so 300 rounds give about
    // 100 picks each.
    for (const auto& [x, n] : picks) EXPECT_NEAR(n, 100, 30) << x;
}

TEST_F(PlacementAndLayoutTest, SetActiveInSwitchesAfterTheDelayThroughAnActivatorThatGoes) {
    auto* target = GameObject::Create("Target");
    RuntarEngine::Extension::SceneObjectExtension::SetActiveIn(target, 0.5f, false);
    // The delay runs on a helper object, not on the target; this reference shows when the helper
    // is destroyed.
    engine::Ref<GameObject> activator = GameObject::Find("Activator");
    ASSERT_TRUE(activator);
    EXPECT_NE(activator->GetComponent<StateActivator>(), nullptr);
    engine::Time::SetTimeScale(0.0f);
    // 50 frames would be a full second, twice the delay, but at time scale 0 no game time passes.
    Frames(50, kStep);
    EXPECT_TRUE(target->activeSelf()) << "game time: paused, nothing happens";
    engine::Time::SetTimeScale(1.0f);
    // 20 frames give 0.4 s, short of the 0.5 s delay; 6 more give 0.52 s.
    Frames(20, kStep);
    EXPECT_TRUE(target->activeSelf());
    Frames(6, kStep);
    EXPECT_FALSE(target->activeSelf());
    EXPECT_FALSE(activator);
}

TEST_F(PlacementAndLayoutTest, AFullScreenEffectAnnouncesItselfWhenEnabled) {
    std::vector<std::string> names;
    // The handler writes to a local vector, so it must be removed with the same owner and number
    // before the test returns.
    MessageManagerScript::NamedEventList.Subscribe(
        this, 1, [&](const std::string& n, const std::string& m) { names.push_back(n + "|" + m); });
    auto* go = GameObject::Create("Flash");
    // Adding the component to an active object enables it and sends the first event; the later
    // reactivation sends the second. The message text is empty, so nothing follows the bar.
    go->AddComponent<FXToScreenScript>();
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(names, (std::vector<std::string>{"OnFXToScreen|", "OnFXToScreen|"}));
    MessageManagerScript::NamedEventList.Unsubscribe(this, 1);
}

}  // namespace
