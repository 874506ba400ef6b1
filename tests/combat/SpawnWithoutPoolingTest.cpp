/*
 * Follows one SpawnWithoutPooling component through its timing, its limit, its death counting and
 * its on-off switch. Frames drive the spawning, while SceneObjectDiedEvent lowers the live count
 * that gates it. The spawner's count and the text of OnScreenDebugger show the result, so the
 * order of events and frames in the single test matters.
 */
#include <gtest/gtest.h>

#include "combat/units/AIPathFollowScript.h"
#include "combat/weapons/SpawnWithoutPooling.h"
#include "core/events/MessageManagerScript.h"
#include "menu/devtools/OnScreenDebugger.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

class SpawnWithoutPoolingTest : public testsupport::EngineTest {
protected:
    int Units() {
        int n = 0;
        for (auto* go : GameObject::AllInScenes(true))
            if (go->name() == "Jeep(Clone)") ++n;
        return n;
    }
};

TEST_F(SpawnWithoutPoolingTest, SpawnsOnItsDelayCountsDeathsAndShowsTheCounts) {
    WriteContent("Resources/Prefabs/Jeep.json",
                 R"({"object": {"name": "Jeep", "components": [{"type": "AIPathFollowScript"}]}})");
    auto* debugger = GameObject::Create("Debug")->AddComponent<OnScreenDebugger>();
    auto* node = GameObject::Create("Node");
    node->transform()->SetPosition(engine::Vector3(5, 0, 9));
    auto* spawner = GameObject::Create("Spawner")->AddComponent<SpawnWithoutPooling>();
    spawner->m_Template = engine::Resources::Load<GameObject>("Prefabs/Jeep");
    spawner->m_SpawnPoint = node;
    spawner->m_Delay = 1.0f;
    spawner->m_Count = 1;

    // A unit that dies before anything was spawned leaves the count at zero.
    MessageManagerScript::SceneObjectDiedEvent(node, nullptr);
    // One death is sent before the first frame and one after it, yet the text shows a single
    // death.
    Frames(1, 0.02);
    MessageManagerScript::SceneObjectDiedEvent(node, nullptr);
    EXPECT_EQ(spawner->m_CurrentCount, 0u);
    EXPECT_EQ(debugger->Shown(), "Added 0 Died 1");

    // 48 frames make 0.96 s, just under the 1 s delay; the next two reach 1.0 s.
    Frames(48, 0.02);
    EXPECT_EQ(Units(), 0);
    Frames(2, 0.02);  // 1.0 s of frames since the first
    ASSERT_EQ(Units(), 1);
    EXPECT_EQ(debugger->Shown(), "Added 1 Died 1");
    GameObject* jeep = nullptr;
    for (auto* go : GameObject::AllInScenes(true))
        if (go->name() == "Jeep(Clone)") jeep = go;
    EXPECT_EQ(jeep->transform()->position(), engine::Vector3(5, 0, 9));
    EXPECT_EQ(jeep->GetComponent<AIPathFollowScript>()->GetNextPathNode(), node);

    // With m_Count = 1 two units appear: a count of 1 still allows a spawn, and 2 stops it.
    Frames(300, 0.02);
    EXPECT_EQ(Units(), 2) << "spawning stops once the count is passed";
    MessageManagerScript::SceneObjectDiedEvent(jeep, nullptr);
    // The first number is the live count, 2 - 1 = 1, not a running total of spawns.
    EXPECT_EQ(debugger->Shown(), "Added 1 Died 2");
    Frames(60, 0.02);
    // The death event does not remove the jeep from the scene, so the replacement makes three.
    EXPECT_EQ(Units(), 3) << "a death makes room for one more";

    // The call toggles: the first one disables the spawner and the second enables it again.
    SpawnWithoutPooling::EnableSpawner(spawner);
    EXPECT_FALSE(spawner->enabled());
    SpawnWithoutPooling::EnableSpawner(spawner);
    EXPECT_TRUE(spawner->enabled());
    engine::Object::DestroyImmediate(spawner->gameObject());
    MessageManagerScript::SceneObjectDiedEvent(jeep, nullptr);  // nobody listens any more
}

}  // namespace
