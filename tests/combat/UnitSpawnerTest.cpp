/*
 * Checks how units are placed from spawn lists and how a periodic spawner limits itself. The
 * fixture writes a small unit template to the content folder and loads it back, and the spawn
 * entries in the tests refer to that one template. One-shot spawning is started by a direct call
 * and, for trigger entries, by an aircraft switch event. Periodic spawning is driven by simulated
 * frames and observed through the statistics event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/CombatFixture.h"
#include "combat/spawning/SpawnerScript.h"
#include "combat/spawning/UnitSpawner.h"
#include "combat/units/HealthScript.h"
#include "combat/weapons/PoolManagerScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/state/GlobalManager.h"
#include "engine/physics/BoxCollider.h"
#include "missions/MissionHealthData.h"
#include "pvp/PVPMissionData.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class UnitSpawnerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        // Must be written before the load below, which names the same file without the Resources
        // folder and the extension.
        WriteContent("Resources/Prefabs/GameObjects/Gunboat.json",
                     R"({"object": {"name": "Gunboat", "layer": "TeamEnemy", "tag": "Vehicle",
                         "components": [{"type": "TypeInfoScript", "m_unitName": "Gunboat"},
                                        {"type": "HealthScript", "m_HealthMax": 100, "m_Health": 100}]}})");
        boat = engine::Resources::Load<GameObject>("Prefabs/GameObjects/Gunboat");
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so tests can use
        // the template without checking it.
        ASSERT_NE(boat, nullptr);
    }
    // Entries share one template, so the spawn name is what tells the resulting objects apart.
    UnitSpawner::SpawnUnitInfo Entry(const std::string& name, const std::string& point,
                                     bool onTrigger = false) {
        UnitSpawner::SpawnUnitInfo info;
        info.m_SpawnUnitName = boat;
        info.m_spawnName = name;
        info.m_SpawnPointName = point;
        info.m_SpawnOnTrigger = onTrigger;
        return info;
    }
    GameObject* boat = nullptr;
};

TEST_F(UnitSpawnerTest, AMissingSpawnPointPlacesTheEntriesBeforeItAndLogsOneError) {
    auto* ship = GameObject::Create("Ship");
    // P1 is a child of a ship left at the origin, so its local position (5, 0, 0) is also the
    // world position expected for A. P2 has no parent.
    GameObject::Create("P1")->transform()->SetParent(ship->transform(), false);
    ship->transform()->Find("P1")->SetLocalPosition(Vector3(5, 0, 0));
    GameObject::Create("P2")->transform()->SetPosition(Vector3(0, 0, 9));
    auto* spawner = GameObject::Create("Spawner")->AddComponent<UnitSpawner>();
    // D names a point that exists, yet it must not appear: placement ends at C, the first entry
    // whose point is missing, and is not merely skipped for that entry.
    spawner->m_SpawnUnitInfo = {Entry("A", "P1"), Entry("B", "P2"), Entry("C", "Nowhere"), Entry("D", "P2")};
    // Null health data is accepted; the units are still placed.
    spawner->InstantiateUnits(nullptr);
    auto* a = GameObject::Find("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform()->parent(), ship->transform()) << "a unit joins its spawn point's parent";
    EXPECT_EQ(a->transform()->position(), Vector3(5, 0, 0));
    EXPECT_NE(GameObject::Find("B"), nullptr);
    EXPECT_EQ(GameObject::Find("C"), nullptr);
    EXPECT_EQ(GameObject::Find("D"), nullptr);
    EXPECT_EQ(CountLogged("Spawn point not found : Nowhere"), 1);
}

TEST_F(UnitSpawnerTest, LandMissionsUseTheLandListAndEveryAircraftSwitchPlacesTriggerEntries) {
    auto global = GameObject::Create("Global")->AddComponent<GlobalManager>();
    global->m_CurrentPVPMissionData = GlobalManager::PVPMissionData{};
    // The mission type has to be set before InstantiateUnits, which chooses between the two lists.
    global->m_CurrentPVPMissionData->m_PVPMissionType = PVPMissionData::PVPMissionType::Land;
    auto* spawner = GameObject::Create("Spawner")->AddComponent<UnitSpawner>();
    spawner->m_SpawnUnitInfo = {Entry("Sea", "")};
    spawner->m_SpawnUnitInfoForLand = {Entry("Land", ""), Entry("Crew", "", true)};
    auto owned = engine::DataAsset::CreateInstance<MissionHealthData>();
    // The template's maximum is 100. The first row would make it 300 and the second 500; the third
    // has health 0 and must leave 500 standing, so the last row with a usable value decides.
    owned->m_enemyHealthData = {{"Gunboat", 300, 5}, {"Gunboat", 500, 7}, {"Gunboat", 0, -1}};
    spawner->InstantiateUnits(owned.get());
    EXPECT_EQ(GameObject::Find("Sea"), nullptr);
    auto* land = GameObject::Find("Land");
    ASSERT_NE(land, nullptr);
    EXPECT_FLOAT_EQ(land->GetComponent<HealthScript>()->m_HealthMax, 500.0f) << "the last matching row wins";
    EXPECT_EQ(GameObject::Find("Crew"), nullptr);
    // Crew was held back by the first call. Raising the event twice must place it twice, which
    // shows that a trigger entry is not used up.
    MessageManagerScript::PVPVehicleAlterdEvent(eVehicleType{});
    MessageManagerScript::PVPVehicleAlterdEvent(eVehicleType{});
    int crews = 0;
    // Counts by component because a lookup by name returns a single object; the template carries a
    // HealthScript, so each crew is found. The comparison adds 1 or 0.
    for (auto* gob : engine::FindObjectsOfType<HealthScript>(false))
        crews += gob->gameObject()->name() == "Crew";
    EXPECT_EQ(crews, 2);
}

TEST_F(UnitSpawnerTest, PeriodicSpawnerCountsEnemySpawnsAsEnemiesAndKeepsAwayFromVehicles) {
    combattest::CreateObjectPool();
    int enemies = 0, allies = 0;
    // The callback holds references to local counters, so it must be unsubscribed with the same
    // owner and number before the test returns.
    MessageManagerScript::IncStatEventList.Subscribe(this, 1, [&](const std::string& key, float) {
        enemies += key == "EnemiesSpawned";
        allies += key == "AlliesSpawned";
    });
    auto* holder = GameObject::Create("Spawner");
    holder->SetLayer(16);
    holder->SetActive(false);
    auto* spawner = holder->AddComponent<SpawnerScript>();
    SpawnerScript::SpawnInfo info;
    info.m_Template = boat;
    info.m_MaxActive = 2;
    spawner->m_SpawnInfoList = {info};
    holder->SetActive(true);
    // The fourth frame is only 0.75 s after the first, so nothing may have spawned; the fifth
    // reaches 1 s.
    Frames(4, 0.25);
    EXPECT_EQ(enemies, 0);
    Frames(1, 0.25);  // the first attempt comes 1 s after the first frame
    EXPECT_EQ(enemies, 1);
    EXPECT_EQ(allies, 0) << "an enemy spawn is not counted as an ally";
    // Another 5 s leaves time for further attempts, yet the total stays at the maximum of two.
    Frames(20, 0.25);
    EXPECT_EQ(enemies, 2) << "no more than the entry's maximum live at once";
    // Switches the live units off first, so that the parked vehicle, and not the maximum, is what
    // keeps the count at two.
    for (auto& unit : spawner->m_SpawnInfoList[0].m_ActiveList)
        if (unit) unit->SetActive(false);
    auto* tank = GameObject::Create("Parked");
    tank->SetTag("Vehicle");
    tank->AddComponent<engine::BoxCollider>();
    // Three units from the spawner, which stays at the origin.
    tank->transform()->SetPosition(Vector3(3, 0, 0));
    Frames(20, 0.25);
    EXPECT_EQ(enemies, 2) << "a vehicle parked near the spawner suppresses spawning";
    MessageManagerScript::IncStatEventList.Unsubscribe(this, 1);
}

}  // namespace
