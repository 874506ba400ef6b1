#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/spawning/UnitSpawner.h"
#include "combat/units/HealthScript.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/state/GlobalManager.h"
#include "engine/content/TextAsset.h"
#include "engine/ui/Text.h"
#include "missions/MissionHealthData.h"
#include "missions/MissionObjectiveBase.h"
#include "missions/ObjectiveIndicator.h"
#include "online/AsyncController.h"
#include "pvp/DeckPlayerVehicles.h"
#include "pvp/PVPLevelController.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

/// The game's own PvP content, read in place.
class PvPSampleContentTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
        engine::SceneManager::SetScenesFolder(std::string(HOVREN_ASSETS_DIR) + "/scenes");
        warehouse = engine::Resources::Load<WarehouseData>(GlobalManager::kWarehousePath);
        ASSERT_NE(warehouse, nullptr);
    }
    /// The game state of a PvP attack on the sample opponent in `scene`.
    void Attack(const std::string& scene, PVPMissionData::PVPMissionType type) {
        auto* sample = engine::Resources::Load<engine::TextAsset>("PvP/SampleOpponentProfile");
        ASSERT_NE(sample, nullptr);
        opponent = DataSaveUtility::Create<PlayerProfile>(sample->text());
        ASSERT_TRUE(opponent);
        auto* holder = GameObject::Create("GlobalManager");
        engine::Object::DontDestroyOnLoad(holder);
        gm = holder->AddComponent<GlobalManager>();
        gm->m_dataWarehouse = warehouse;
        gm->m_currentOpponentProfile = opponent;
        gm->m_IsPVP = true;
        gm->m_CurrentPVPMissionData = PVPMissionData{scene, type};
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene, engine::LoadSceneMode::Single));
        Frames(2);
    }
    static float HealthOf(const std::string& name) {
        auto* gob = GameObject::Find(name);
        auto* health = gob ? gob->GetComponentInChildren<HealthScript>(true) : nullptr;
        return health ? health->m_HealthMax : -1.0f;
    }
    WarehouseData* warehouse = nullptr;
    GlobalManager* gm = nullptr;
    std::shared_ptr<PlayerProfile> opponent;
};

TEST_F(PvPSampleContentTest, EveryBaseRowAndAircraftNamesContentThatLoads) {
    auto checkRow = [](const BasePvPUpgradeData& row, const std::string& table, const std::string& spawner) {
        auto* health = engine::Resources::Load<MissionHealthData>("MissionHealth/" + table);
        ASSERT_NE(health, nullptr) << row.Key();
        EXPECT_EQ(health->m_key, table);
        EXPECT_FALSE(health->m_enemyHealthData.empty()) << table;
        auto* spawnerTemplate = engine::Resources::Load<GameObject>("Prefabs/Spawners/" + spawner);
        ASSERT_NE(spawnerTemplate, nullptr) << spawner;
        auto* unitSpawner = spawnerTemplate->GetComponent<UnitSpawner>();
        ASSERT_NE(unitSpawner, nullptr) << spawner;
        for (const auto* list : {&unitSpawner->m_SpawnUnitInfo, &unitSpawner->m_SpawnUnitInfoForLand}) {
            EXPECT_FALSE(list->empty()) << spawner;
            for (const auto& entry : *list)
                EXPECT_TRUE(entry.m_SpawnUnitName) << spawner << " " << entry.m_spawnName;
        }
        for (const auto* names : {&row.m_winObjectives, &row.m_loseObjectives})
            for (const auto& name : *names)
                EXPECT_NE(engine::Resources::Load<MissionObjectiveBase>("PvPMissionObjectives/" + name),
                          nullptr)
                    << name;
    };
    int rows = 0;
    for (const auto& tier : warehouse->m_pvpProgressionManager.m_upgradeData) {
        for (const auto& r : tier.m_carrierUpgradeData)
            checkRow(r, r.m_HealthAndDamage, r.m_UnitSpawnerID), ++rows;
        for (const auto& r : tier.m_shieldUpgradeData)
            checkRow(r, r.m_HealthAndDamage, r.m_UnitSpawnerID), ++rows;
        for (const auto& r : tier.m_destroyerUpgradeData)
            checkRow(r, r.m_HealthAndDamage, r.m_UnitSpawnerID), ++rows;
    }
    EXPECT_EQ(rows, 27);
    for (const char* name : {"DestroyBridges", "CarrierEscaped", "DestroyPlayerVehicles"})
        EXPECT_NE(engine::Resources::Load<MissionObjectiveBase>(std::string("PvPMissionObjectives/") + name),
                  nullptr)
            << name;
    for (const auto& vehicle : warehouse->m_vehicleDataManager.m_allvehicleData) {
        auto* model =
            engine::Resources::Load<GameObject>("Prefabs/Vehicles/" + vehicle->m_3dModelName + "_lowpoly");
        ASSERT_NE(model, nullptr) << vehicle->m_key;
        EXPECT_NE(model->GetComponent<DeckPlayerVehicles>(), nullptr) << vehicle->m_key;
    }
}

TEST_F(PvPSampleContentTest, TheSeaSceneBuildsTheSampleDefenderAndSinkingTheShieldShipsWins) {
    Attack("PVPScene", PVPMissionData::PVPMissionType::Water);
    auto* carrier = GameObject::Find("CarrierShip");
    ASSERT_NE(carrier, nullptr);
    int decks = 0;
    for (auto* deck : carrier->GetComponentsInChildren<DeckPlayerVehicles>(true)) {
        ++decks;
        auto* pad = GameObject::Find("helipad_" + std::to_string(decks));
        ASSERT_NE(pad, nullptr);
        EXPECT_LT(engine::Vector3::Distance(deck->transform()->position(), pad->transform()->position()),
                  1e-3f);
    }
    EXPECT_EQ(decks, 3);
    // PVPCarrier_1_0, PVPShield_1_0, PVPDestroyer_1_0.
    EXPECT_FLOAT_EQ(HealthOf("BridgeSmall"), 600);
    EXPECT_FLOAT_EQ(HealthOf("BridgeBig"), 900);
    EXPECT_FLOAT_EQ(HealthOf("CarrierAAGun_1"), 200);
    EXPECT_FLOAT_EQ(HealthOf("ShieldShip_1"), 120);
    EXPECT_FLOAT_EQ(HealthOf("ShieldShip_2"), 120);
    EXPECT_FLOAT_EQ(HealthOf("Destroyer_1"), 1500);
    auto* controller = engine::FindObjectOfType<PVPLevelController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->unitCount, 5) << "two bridges and three deck vehicles";
    auto* indicator = engine::FindObjectOfType<ObjectiveIndicator>();
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->ObjectiveCount, 1);
    ASSERT_FALSE(indicator->objectiveObjects.empty());
    ASSERT_TRUE(indicator->objectiveObjects[0].progress);
    EXPECT_EQ(engine::Text::StripRichText(indicator->objectiveObjects[0].progress->text()), "00/02");

    for (const char* ship : {"ShieldShip_1", "ShieldShip_2"})
        GameObject::Find(ship)->GetComponentInChildren<HealthScript>()->OnTakeDamageAmount(1000);
    Frames(2);
    const auto& sent = AsyncController::Instance().m_sentSessions;
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].result, KV_AsyncMultiplayer::KV_Result_Type::Win);
    EXPECT_EQ(sent[0].opponent, opponent);
    EXPECT_TRUE(gm->m_isPVEMissionWon);
}

TEST_F(PvPSampleContentTest, TheLandSceneOfTheRotationPlacesTheBaseFromTheLandLists) {
    Attack("PVPSceneLand", PVPMissionData::PVPMissionType::Land);
    EXPECT_NE(GameObject::Find("Ground"), nullptr);
    EXPECT_FLOAT_EQ(HealthOf("ShieldShip_2"), 120);
    EXPECT_FLOAT_EQ(HealthOf("Destroyer_1"), 1500);
    EXPECT_EQ(GameObject::Find("CarrierShip")->GetComponentsInChildren<DeckPlayerVehicles>(true).size(), 3u);
}

}  // namespace
