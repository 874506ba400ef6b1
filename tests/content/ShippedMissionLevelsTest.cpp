/*
 * Launches the missions of the shipped catalogue and compares what the loaded level holds with the
 * mission's record. The fixture points the engine at the shipped assets, loads the warehouse and
 * creates a GlobalManager that outlives scene changes. Launch puts a copy of a record into that
 * manager, loads the level and hands back its referee, from which the checks read objectives and
 * units. The first test compares keys, aircraft and unit counts for the whole catalogue; the
 * second destroys units in five levels until the mission state changes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "combat/hovren/PlayerHovrenControllerScript.h"
#include "combat/units/HealthScript.h"
#include "core/foundations/TypeInfoScript.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "missions/DefendObjective.h"
#include "missions/KillObjective.h"
#include "missions/MissionData.h"
#include "missions/MissionManagerScript.h"
#include "missions/MissionMono.h"
#include "support/EngineTest.h"

// Every mission of the shipped catalogue loads a level of its own, which sets up the objectives of its
// record, flies the aircraft the record asks for and holds the units its objectives count.

namespace {

using engine::GameObject;
using State = MissionManagerScript::MissionState;
using UT = TypeInfoScript::UnitType;

// Empty pieces are dropped, so "A,,B" gives A and B and an empty string gives an empty list.
// Spaces are not trimmed and stay part of the key.
std::vector<std::string> Keys(const std::string& list) {
    std::vector<std::string> out;
    std::stringstream in(list);
    for (std::string key; std::getline(in, key, ',');)
        if (!key.empty()) out.push_back(key);
    return out;
}

// Keeps the order of the list but skips null entries, so an objective that failed to load shows up
// as a shorter list in the comparison.
std::vector<std::string> KeysOf(const MissionManagerScript::ObjectiveList& objectives) {
    std::vector<std::string> out;
    for (const auto& o : objectives)
        if (o) out.push_back(o->ObjectiveKey());
    return out;
}

class ShippedMissionLevelsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Both folders must be set before the first load: the warehouse is looked up under the
        // first, the levels of Launch under the second.
        engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
        engine::SceneManager::SetScenesFolder(std::string(HOVREN_ASSETS_DIR) + "/scenes");
        warehouse = engine::Resources::Load<WarehouseData>(GlobalManager::kWarehousePath);
        ASSERT_NE(warehouse, nullptr);
        gm = GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
        // Launch loads in Single mode, which clears the previous scene; without this the manager
        // would go with it and gm would dangle.
        engine::Object::DontDestroyOnLoad(gm->gameObject());
        gm->m_dataWarehouse = warehouse;
    }
    /// The mission's level loaded as its launch loads it; the level's referee, or null.
    MissionManagerScript* Launch(const std::shared_ptr<MissionData>& mission) {
        // The manager gets its own copy, so fields written while a level runs leave the
        // catalogue's record as the tests compare it.
        gm->m_CurrentSelectedMission = std::make_shared<MissionData>(*mission);
        if (!engine::SceneManager::LoadSceneNow(mission->m_levelToLoad, engine::LoadSceneMode::Single))
            return nullptr;
        Frames(2, 0.02);
        return engine::FindObjectOfType<MissionManagerScript>();
    }
    WarehouseData* warehouse = nullptr;
    GlobalManager* gm = nullptr;
};

TEST_F(ShippedMissionLevelsTest, EachMissionsLevelIsItsOwnAndSetsUpTheObjectivesOfItsRecord) {
    const auto missions = warehouse->m_missionDataManager.GetAllMissions();
    // The lower bound keeps the loop from passing on an empty or shortened catalogue.
    ASSERT_GE(missions.size(), 15u);
    std::set<std::string> levels;
    for (const auto& mission : missions) {
        SCOPED_TRACE(mission->m_key);
        EXPECT_EQ(mission->m_levelToLoad, mission->m_key) << "a level named by its record";
        EXPECT_TRUE(levels.insert(mission->m_levelToLoad).second) << "no other mission loads it";
        auto* referee = Launch(mission);
        ASSERT_NE(referee, nullptr);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), mission->m_key);
        const auto monos = engine::FindObjectsOfType<MissionMono>();
        // An ASSERT ends the whole test, so monos[0] exists below, but the missions after a
        // failing one are not looked at.
        ASSERT_EQ(monos.size(), 1u);
        EXPECT_EQ(monos[0]->m_missionName, mission->m_key);
        EXPECT_EQ(monos[0]->m_myCategory, mission->MissionCategory());
        auto* hovren = GameObject::FindWithTag("Hovren")->GetComponent<PlayerHovrenControllerScript>();
        EXPECT_EQ(hovren->MyType, mission->RequiredVehicle()) << "the aircraft class the briefing equips";

        // After the tutorial the referee adds its global time limit to every mission's win list.
        auto win = Keys(mission->m_winConditionKeys);
        // The vectors compare in order, so the time limit must come last: a record naming "A,B"
        // expects A, B, GlobalTimeOut.
        win.push_back("GlobalTimeOut");
        EXPECT_EQ(KeysOf(referee->m_winObjs), win);
        EXPECT_EQ(KeysOf(referee->m_loseObjs), Keys(mission->m_loseConditionsKeys));
        // The level holds what its kill and defend objectives count.
        for (const auto& objective : referee->m_allObjectives) {
            if (auto* kill = dynamic_cast<KillObjective*>(objective.get())) {
                int targets = 0;
                // Each enemy adds 1 when the objective takes any unit or when the types match; a
                // kill count of 3 for one type therefore needs at least three enemies of that
                // type.
                for (auto* enemy : referee->Enemies())
                    targets += kill->m_unitToKill == UT::Any ||
                               TypeInfoScript::UnitTypeOf(enemy) == kill->m_unitToKill;
                EXPECT_GE(targets, kill->m_killCount) << kill->ObjectiveKey();
            } else if (auto* defend = dynamic_cast<DefendObjective*>(objective.get())) {
                EXPECT_GE(static_cast<int>(referee->Allies().size()), defend->m_maxKillLimit)
                    << defend->ObjectiveKey();
            }
        }
    }
}

// The five levels that were shared with the test level, played to each end their record names.
TEST_F(ShippedMissionLevelsTest, TheirEnemiesDestroyedWinAndTheirAlliesLostFail) {
    for (const char* key :
         {"T1_C2_TBB_W_LA", "T1_C1_TBB_C_HA", "T2_C1_P2_LA_Annihilate", "T2_C1_TBB_HA", "T2_C1_G_HA"}) {
        SCOPED_TRACE(key);
        const auto mission = warehouse->m_missionDataManager.GetMissionForKey(key);
        ASSERT_TRUE(mission);
        // Every outcome gets a fresh launch, so the units destroyed for the win are there again
        // for the loss.
        for (const bool win : {true, false}) {
            auto* referee = Launch(mission);
            ASSERT_NE(referee, nullptr);
            ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), key);
            ASSERT_EQ(MissionManagerScript::GetMissionState(), State::InProgress);
            const auto units = win ? referee->Enemies() : referee->Allies();
            for (auto* unit : units) {
                // The mission may end before the last unit is hit; the remaining units are then
                // left alone.
                if (MissionManagerScript::GetMissionState() != State::InProgress) break;
                // One hit has to be enough for any unit: the largest health listed in
                // ShippedValuesTest is 3750, far below a million.
                if (auto* health = unit->GetComponent<HealthScript>()) health->OnTakeDamageAmount(1e6f);
                Frames(1, 0.02);
            }
            Frames(3, 0.02);
            EXPECT_EQ(MissionManagerScript::GetMissionState(),
                      win ? State::Completed : State::Failed_AlliesKilled);
        }
    }
}

}  // namespace
