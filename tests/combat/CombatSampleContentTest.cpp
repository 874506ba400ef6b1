/*
 * Loads scenes through the engine's scene manager, steps frames, and then inspects the objects
 * that came to life. The wave and naval tests first copy the prefabs, data and scene they name
 * from the game's assets into the test's content folder. The escort test instead points the
 * resource root at the assets and writes its own small scene. In each test the content has to be
 * in place before LoadScene, and frames run before the scene's objects are looked up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "combat/spawning/UnitSpawner.h"
#include "combat/spawning/WaveManager.h"
#include "combat/spawning/WaveSpawnerScript.h"
#include "combat/special/CarrierShip.h"
#include "combat/special/ShieldShip.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

/// The game's own sample content, copied into the test's content folder.
class CombatSampleContentTest : public testsupport::EngineTest {
protected:
    // The relative path is kept on both sides, so "scenes/WavesTest.json" lands under the same
    // name in the test content. A failed ASSERT returns from this helper alone: the test is marked
    // as failed, but its body carries on without the file.
    void Copy(const std::string& relative) {
        const fs::path assets = HOVREN_ASSETS_DIR;
        std::ifstream in(assets / relative);
        ASSERT_TRUE(in.good()) << relative;
        std::stringstream text;
        text << in.rdbuf();
        WriteContent(relative, text.str());
    }
    void CopyUnits() {
        for (const char* t : {"EnemyTank", "JammerJeep", "SAMSite", "Rifleman", "Destroyer"})
            Copy(std::string("Resources/Prefabs/GameObjects/") + t + ".json");
        // Rifleman is copied from two folders, here and in the loop above; the two files have the
        // same name but different resource paths.
        Copy("Resources/Prefabs/Soldiers/Rifleman.json");
    }
};

TEST_F(CombatSampleContentTest, WavesLevelBuildsItsSpawnersFromTheClusterWaveSet) {
    CopyUnits();
    Copy("Resources/GameData/Cluster_1_Waves.json");
    Copy("scenes/WavesTest.json");
    engine::SceneManager::LoadScene("WavesTest");
    Frames(3);
    auto* manager = engine::FindObjectOfType<WaveManager>();
    ASSERT_NE(manager, nullptr);
    // A fatal check, because the lines below index the list. The two waves must also be linked:
    // the first successor of wave 0 is the same object as wave 1.
    ASSERT_EQ(manager->m_WaveList.size(), 2u);
    ASSERT_TRUE(manager->m_WaveList[0]);
    EXPECT_EQ(manager->m_WaveList[0]->m_NextWaveSpawnerList[0].get(), manager->m_WaveList[1].get());
    EXPECT_FALSE(Logged("not availabe"));
    // 480 frames of 1/60 s make 8 s of play, enough to pass the first wave's start time.
    Frames(60 * 8, 1.0 / 60.0);
    int spawned = 0;
    for (auto& group : manager->m_WaveList[0]->m_WaveSpawnList[0].m_GroupSpawnList)
        for (auto& unit : group.m_SpawnedList) spawned += unit ? 1 : 0;
    EXPECT_GT(spawned, 0) << "the first wave arrives after its start time";
}

TEST_F(CombatSampleContentTest, NavalSceneHoldsTheBaseAndPlacesTheDestroyers) {
    CopyUnits();
    Copy("Resources/Prefabs/Spawners/DestroyerSpawner.json");
    Copy("scenes/NavalTest.json");
    engine::SceneManager::LoadScene("NavalTest");
    Frames(1);
    ASSERT_NE(engine::FindObjectOfType<CarrierShip>(), nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<ShieldShip>(false).size(), 2u);
    auto* spawner = engine::FindObjectOfType<UnitSpawner>();
    ASSERT_NE(spawner, nullptr);
    // Called directly with a null argument, and no frame runs before the checks, so both numbered
    // destroyers must exist as soon as this returns.
    spawner->InstantiateUnits(nullptr);
    EXPECT_NE(engine::GameObject::Find("Destroyer_1"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Destroyer_2"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Sea"), nullptr);
}

// The escort's jeeps drive their road from the nearest node to its end, where the extraction point waits:
// a jeep that stands still (no mover driving its physics, no path found) leaves the escort unwinnable. The
// level's objects wake in list order, so the node manager comes after its paths and before the units.
TEST_F(CombatSampleContentTest, AnEscortJeepDrivesItsRoadToItsEnd) {
    engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    // The ground box is 1 high and centred at y = -0.5, so its top lies at y = 0, level with the
    // nodes. The road runs 40 units along z, then about 57 diagonally to (40, 0, 80); Road_2 names
    // no next node and so ends it.
    WriteContent("scenes/EscortRoad.json", R"({"objects": [
      {"name": "Ground", "layer": "Ground", "position": [0, -0.5, 0],
       "components": [{"type": "BoxCollider", "size": [600, 1, 600]}]},
      {"name": "Road", "components": [{"type": "PathScript", "m_OffsetType": 0}], "children": [
        {"name": "Road_0", "tag": "PathNode", "position": [0, 0, 0],
         "components": [{"type": "PathNodeScript", "m_NextPathNode": {"ref": "/Road/Road_1"}}]},
        {"name": "Road_1", "tag": "PathNode", "position": [0, 0, 40],
         "components": [{"type": "PathNodeScript", "m_NextPathNode": {"ref": "/Road/Road_2"}}]},
        {"name": "Road_2", "tag": "PathNode", "position": [40, 0, 80],
         "components": [{"type": "PathNodeScript"}]}]},
      {"name": "PathNodes", "components": [{"type": "PathNodeManagerScript"}]},
      {"name": "Jeep", "template": "Prefabs/GameObjects/EscortJeep", "position": [-2, 1, -3]}]})");
    engine::SceneManager::LoadScene("EscortRoad");
    Frames(60 * 30, 1.0 / 60.0);
    auto* jeep = engine::GameObject::Find("Jeep");
    ASSERT_NE(jeep, nullptr);
    const auto end = engine::Vector3(40, 1, 80);
    // The jeep starts about 93 units from the end, so standing still fails by far; 15 units leaves
    // room for stopping short of the last node.
    EXPECT_LT(engine::Vector3::Distance(jeep->transform()->position(), end), 15.0f)
        << "the jeep stands at " << jeep->transform()->position().x << ", "
        << jeep->transform()->position().z;
}

}  // namespace
