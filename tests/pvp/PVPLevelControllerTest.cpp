/*
 * Runs the PvP level controller against a small base made of catalogue data and content files, and
 * checks deck vehicles, health tables, spawners, objectives, the time limit and the session sent
 * at the end. The fixture fills the warehouse, the opponent profile and the scene first, because
 * the controller reads them when its object is activated. The tests then raise events on the hub,
 * let frames pass and read two records: `ends`, the mission ends that hub listeners hear, and the
 * sessions stored by AsyncController. A win reaches the sessions only when no other win objective
 * is still open, while a failure gets there at once.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "arsenal/VehicleData.h"
#include "combat/spawning/UnitSpawnData.h"
#include "combat/special/CarrierShip.h"
#include "combat/units/AIWeaponControllerScript.h"
#include "combat/units/HealthScript.h"
#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/persistence/PlayerProfile.h"
#include "core/persistence/VehicleLoadout.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "hud/panels/D_Panel_HUDMainMenu.h"
#include "missions/MissionHealthData.h"
#include "missions/MissionObjectiveBase.h"
#include "missions/ObjectiveIndicator.h"
#include "missions/TutorialManager.h"
#include "missions/TutorialMissionManager.h"
#include "online/account/AsyncController.h"
#include "pvp/BaseUpgradeLevels.h"
#include "pvp/DeckPlayerVehicles.h"
#include "pvp/PVPLevelController.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using MM = MessageManagerScript;
using State = MissionManagerScript::MissionState;
using Result = KV_AsyncMultiplayer::KV_Result_Type;

/// A PvP level: the game state with a one-tier base catalogue and an opponent owning three aircraft, the
/// carrier with its helipads and bridges, the HUD under "Canvas", and content for models, spawners, tables
/// and objectives. Records the mission ends raised on the hub.
class PVPLevelControllerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The session list and the progress flag outlive a single test, and a finished match
        // leaves the flag false, so both are put back before each one.
        AsyncController::Instance().m_sentSessions.clear();
        PVPLevelController::missionInProgress = true;
        gm = GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
        warehouse = engine::DataAsset::CreateInstance<WarehouseData>();
        gm->m_dataWarehouse = warehouse.get();
        // veh_a and veh_c share the model HeliA but not the health (400 and 600), so a deck
        // vehicle's health has to come from its key and not from its model.
        for (const auto& [key, model, health] :
             {std::tuple{"veh_a", "HeliA", 400.0f}, {"veh_b", "HeliB", 500.0f}, {"veh_c", "HeliA", 600.0f}}) {
            auto v = std::make_shared<VehicleData>();
            v->m_key = key;
            v->m_3dModelName = model;
            v->m_baseHealth = health;
            warehouse->m_vehicleDataManager.m_allvehicleData.push_back(v);
        }
        // Catalogue entries are found by key: C0, S0 and D0 match the upgrade keys set on the
        // opponent below. Each entry names a spawner and a health table, and these names have to
        // agree with the content files written further down.
        UpgradeTierData tier;
        tier.m_tierIndex = 1;
        CarrierProgressionData carrier;
        carrier.SetKey("C0");
        carrier.m_winObjectives = {"CarrierWin"};
        carrier.m_UnitSpawnerID = "CSpawn";
        carrier.m_HealthAndDamage = "HCarrier";
        ShieldProgressionData shield;
        shield.SetKey("S0");
        // The middle key has no content file. It has to be skipped without taking a place: the
        // tests expect a win count of 2 and HUD slot 1 for ShieldWinB.
        shield.m_winObjectives = {"ShieldWinA", "NoSuchObjective", "ShieldWinB"};
        shield.m_UnitSpawnerID = "SSpawn";
        shield.m_HealthAndDamage = "HShield";
        DestroyerProgressionData destroyer;
        destroyer.SetKey("D0");
        destroyer.m_UnitSpawnerID = "DSpawn";
        destroyer.m_HealthAndDamage = "HDestroyer";
        tier.m_carrierUpgradeData = {carrier};
        tier.m_shieldUpgradeData = {shield};
        tier.m_destroyerUpgradeData = {destroyer};
        warehouse->m_pvpProgressionManager.m_upgradeData = {tier};

        opponent = std::make_shared<PlayerProfile>();
        // The order matters: the first vehicle of this list is expected on helipad_1, the second
        // on helipad_2 and the third on helipad_3.
        for (const char* key : {"veh_a", "veh_b", "veh_c"}) {
            auto owned = std::make_shared<VehicleLoadout>();
            owned->VehicleKey = key;
            opponent->OwnedVehicles().push_back(owned);
        }
        opponent->m_carrierUpgrade->m_upgradeKey = "C0";
        opponent->m_shieldUpgradeData->m_upgradeKey = "S0";
        opponent->m_destroyerUpgrade->m_upgradeKey = "D0";
        gm->m_currentOpponentProfile = opponent;

        // The models carry a health of 50, unlike the 400 to 600 of the catalogue, so the tests
        // can tell which of the two was used.
        for (const char* model : {"HeliA", "HeliB"})
            WriteContent(std::string("Resources/Prefabs/Vehicles/") + model + "_lowpoly.json",
                         std::string(R"({"object": {"name": ")") + model +
                             R"(_lowpoly", "layer": "TeamEnemy", "components": [
                                 {"type": "HealthScript", "m_HealthMax": 50}, {"type": "DeckPlayerVehicles"}]}})");
        // Each spawner places one unit, named after its template with _1 added, which is how the
        // tests find it. Template health is 100, so the table values 333, 444 and 555 stand out.
        for (const auto& [id, unit] :
             {std::pair{"CSpawn", "CarrierGun"}, {"SSpawn", "ShieldShip"}, {"DSpawn", "Destroyer"}}) {
            WriteContent(std::string("Resources/Prefabs/GameObjects/") + unit + ".json",
                         std::string(R"({"object": {"name": ")") + unit + R"(", "layer": "TeamEnemy",
                             "components": [{"type": "TypeInfoScript", "m_unitName": ")" +
                             unit + R"("}, {"type": "HealthScript", "m_HealthMax": 100}]}})");
            WriteContent(std::string("Resources/Prefabs/Spawners/") + id + ".json",
                         std::string(R"({"object": {"name": ")") + id +
                             R"(", "components": [{"type": "UnitSpawner",
                             "m_SpawnUnitInfo": [{"m_SpawnUnitName": {"asset": "Prefabs/GameObjects/)" +
                             unit + R"("}, "m_spawnName": ")" + unit + R"(_1"}]}]}})");
        }
        // Several rows may name the same unit. A later row replaces an earlier one only if its
        // value is above 0: 700, then 900, then 0 gives BridgeSmall 900. BridgeBig has no row and
        // keeps the health it was built with.
        Table("HCarrier", R"({"m_unitName": "BridgeSmall", "m_healthValues": 700},
                             {"m_unitName": "BridgeSmall", "m_healthValues": 900},
                             {"m_unitName": "BridgeSmall", "m_healthValues": 0},
                             {"m_unitName": "CarrierGun", "m_healthValues": 333})");
        Table("HShield", R"({"m_unitName": "ShieldShip", "m_healthValues": 444})");
        Table("HDestroyer", R"({"m_unitName": "Destroyer", "m_healthValues": 555})");
        for (const char* key :
             {"ShieldWinA", "ShieldWinB", "CarrierWin", "DestroyBridges", "DestroyPlayerVehicles"})
            Objective(key, R"("type": "MissionObjectiveBase", "m_myType": 0)");
        Objective("CarrierEscaped", R"("type": "MissionObjectiveBase", "m_myType": 3)");

        carrier_ = GameObject::Create("CarrierShip");
        carrierShip = carrier_->AddComponent<CarrierShip>();
        for (int i = 1; i <= 3; ++i) {
            auto* pad = GameObject::Create("helipad_" + std::to_string(i));
            pad->transform()->SetParent(carrier_->transform(), false);
            pad->transform()->SetPosition(Vector3(10.0f * i, 5, 0));
        }
        smallBridge = Bridge("BridgeSmall", 150);
        bigBridge = Bridge("BridgeBig", 250);
        auto* canvas = GameObject::Create("Canvas");
        auto* panel = GameObject::Create("HUD");
        panel->transform()->SetParent(canvas->transform(), false);
        hud = panel->AddComponent<D_Panel_HUDMainMenu>();
        indicator = panel->AddComponent<ObjectiveIndicator>();
        hud->m_refObjectiveIndicator = indicator;
        auto* hovrenObject = GameObject::Create("PlayerHovren");
        hovrenObject->SetTag("Hovren");
        hovrenObject->SetLayer(13);
        hovren = hovrenObject;
        MM::MissionEndEventList.Subscribe(this, 7, [this](State s) { ends.push_back(s); });
    }
    void TearDown() override {
        // The callback writes to `ends`, and the hub's static list would keep it after this object
        // is gone.
        MM::MissionEndEventList.Unsubscribe(this, 7);
        EngineTest::TearDown();
    }
    void Table(const std::string& key, const std::string& enemies) {
        WriteContent("Resources/MissionHealth/" + key + ".json",
                     R"({"type": "MissionHealthData", "m_key": ")" + key + R"(", "m_enemyHealthData": [)" +
                         enemies + "]}");
    }
    // `body` is the rest of the JSON object, without braces. A test that needs another objective
    // calls this again with the same key, and must do so before the controller loads it.
    void Objective(const std::string& key, const std::string& body) {
        WriteContent("Resources/PvPMissionObjectives/" + key + ".json",
                     "{\"m_objectiveKey\": \"" + key + "\", " + body + "}");
    }
    GameObject* Bridge(const std::string& name, float health) {
        auto* bridge = GameObject::Create(name);
        bridge->transform()->SetParent(carrier_->transform(), false);
        bridge->AddComponent<TypeInfoScript>()->m_unitName = name;
        auto* h = bridge->AddComponent<HealthScript>();
        h->m_Health = h->m_HealthMax = health;
        return bridge;
    }
    /// The controller as a scene would make it: fields set before its creation runs.
    PVPLevelController* Controller(bool withCarrier = true) {
        auto* holder = GameObject::Create("PVPLevelController");
        // On an active object creation would run inside AddComponent, with the bridges and the
        // carrier still unset. Anything creation reads therefore goes between the two SetActive
        // calls.
        holder->SetActive(false);
        controller = holder->AddComponent<PVPLevelController>();
        controller->m_smallBridge = smallBridge;
        controller->m_bigBridge = bigBridge;
        if (withCarrier) controller->m_carrierRef = carrierShip;
        holder->SetActive(true);
        return controller;
    }
    const std::vector<AsyncController::SentSession>& sent() const {
        return AsyncController::Instance().m_sentSessions;
    }
    // The fixture sets up neither a player profile nor a selected mission, so the bookkeeping at a
    // mission's end logs this line when it runs. Counting the line counts the runs.
    int Bookkeeping() const { return CountLogged("mission end without a profile or a selected mission"); }

    GlobalManager* gm = nullptr;
    std::unique_ptr<WarehouseData> warehouse;
    std::shared_ptr<PlayerProfile> opponent;
    GameObject* carrier_ = nullptr;
    CarrierShip* carrierShip = nullptr;
    GameObject* smallBridge = nullptr;
    GameObject* bigBridge = nullptr;
    D_Panel_HUDMainMenu* hud = nullptr;
    ObjectiveIndicator* indicator = nullptr;
    engine::Ref<GameObject> hovren;
    PVPLevelController* controller = nullptr;
    std::vector<State> ends;
};

// Lists the deck vehicles in the order AllInScenes gives the objects; the helipad test relies on
// that being the order of the opponent's list.
std::vector<DeckPlayerVehicles*> DeckVehicles() {
    std::vector<DeckPlayerVehicles*> out;
    for (auto* go : GameObject::AllInScenes(true))
        if (auto* d = go->GetComponent<DeckPlayerVehicles>()) out.push_back(d);
    return out;
}

TEST_F(PVPLevelControllerTest, AnOpponentOwningThreeAircraftGetsThreeDeckVehiclesOnTheHelipads) {
    Controller();
    const auto decks = DeckVehicles();
    ASSERT_EQ(decks.size(), 3u);
    const float health[] = {400, 500, 600};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* t = decks[i]->transform();
        EXPECT_EQ(t->parent(), carrier_->transform());
        EXPECT_LT(Vector3::Distance(t->position(), Vector3(10.0f * (i + 1), 5, 0)), 1e-4f) << i;
        EXPECT_LT(engine::Quaternion::Angle(t->rotation(), engine::Quaternion::Euler(0, 45, 0)), 0.01f);
        auto* h = decks[i]->GetComponent<HealthScript>();
        EXPECT_FLOAT_EQ(h->m_Health, health[i]) << "the catalogue's base health, not the model's";
        EXPECT_FLOAT_EQ(h->m_HealthMax, health[i]);
    }
    // rfind at position 0 asks whether the name begins with the model's, so a suffix on the
    // instance's name does no harm.
    EXPECT_EQ(decks[1]->gameObject()->name().rfind("HeliB_lowpoly", 0), 0u);
}

TEST_F(PVPLevelControllerTest, MissingSceneObjectsAndProfileAreLoggedOnceAndNeverUsed) {
    // The second vehicle loses its pad, and the rename hides the carrier from a search by name
    // while the other pads stay in place. The two remaining vehicles must still be built, just
    // without a parent, and the two frames show that the log lines do not repeat.
    GameObject::DestroyImmediate(GameObject::Find("helipad_2"));
    carrier_->SetName("Carrier");  // no "CarrierShip" in the scene
    Controller(false);
    Frames(2);
    const auto decks = DeckVehicles();
    ASSERT_EQ(decks.size(), 2u) << "the vehicle without a helipad is not built";
    for (auto* d : decks) EXPECT_EQ(d->transform()->parent(), nullptr);
    EXPECT_EQ(CountLogged("no scene object \"CarrierShip\""), 1);
    EXPECT_EQ(CountLogged("no scene object \"helipad_2\""), 1);

    // Without an opponent profile: no deck vehicles, tables or objectives, one line, and the match still
    // ends.
    GameObject::DestroyImmediate(controller->gameObject());
    // The deck vehicles are objects of their own, without a parent here, so they are removed by
    // hand before the next controller's vehicles are looked for.
    for (auto* d : decks) GameObject::DestroyImmediate(d->gameObject());
    gm->m_currentOpponentProfile = nullptr;
    Controller();
    Frames(2);
    EXPECT_TRUE(DeckVehicles().empty());
    EXPECT_EQ(CountLogged("no opponent profile"), 1);
    EXPECT_FALSE(controller->m_CarrierHealthData);
    // With no win objective loaded there is nothing to count down, so a single Completed ends the
    // match.
    MM::MissionEndEvent(State::Completed);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].result, Result::Win);
    EXPECT_EQ(sent()[0].opponent, nullptr);
}

TEST_F(PVPLevelControllerTest, TheHealthTablesSetTheBridgesAndTheSpawnersPlaceTheBaseInOrder) {
    Controller();
    EXPECT_FLOAT_EQ(smallBridge->GetComponent<HealthScript>()->m_Health, 900) << "the last row above 0 wins";
    EXPECT_FLOAT_EQ(smallBridge->GetComponent<HealthScript>()->m_HealthMax, 900);
    EXPECT_FLOAT_EQ(bigBridge->GetComponent<HealthScript>()->m_HealthMax, 250) << "no row: template health";
    const std::pair<const char*, float> units[] = {
        {"CarrierGun_1", 333}, {"ShieldShip_1", 444}, {"Destroyer_1", 555}};
    for (const auto& [name, health] : units) {
        auto* unit = GameObject::Find(name);
        ASSERT_NE(unit, nullptr) << name;
        EXPECT_FLOAT_EQ(unit->GetComponent<HealthScript>()->m_HealthMax, health) << name;
    }
    // Marks are collected in the order of the log, so the comparison covers both the sequence and
    // that each one appears exactly once.
    std::vector<std::string> order;
    for (const auto& line : log())
        for (const char* mark : {"spawner CSpawn", "Shield key S0", "spawner SSpawn", "spawner DSpawn"})
            if (line.find(mark) != std::string::npos) order.push_back(mark);
    EXPECT_EQ(order, (std::vector<std::string>{"spawner CSpawn", "Shield key S0", "spawner SSpawn",
                                               "spawner DSpawn"}));
}

TEST_F(PVPLevelControllerTest, WithoutAnyHealthTableTheWaitEndsAfterTheSetFramesAndUnitsKeepTemplateHealth) {
    for (const char* key : {"HCarrier", "HShield", "HDestroyer"})
        std::remove((content() + "/Resources/MissionHealth/" + key + ".json").c_str());
    // Built by hand and not through Controller(), because the wait length also has to be set
    // before creation. With 5 frames, the unit must be absent after 4 and present after 6; the
    // last ten frames show that the log line comes only once.
    auto* holder = GameObject::Create("PVPLevelController");
    holder->SetActive(false);
    controller = holder->AddComponent<PVPLevelController>();
    controller->m_healthWaitFrames = 5;
    controller->m_smallBridge = smallBridge;
    holder->SetActive(true);
    Frames(4);
    EXPECT_EQ(GameObject::Find("CarrierGun_1"), nullptr) << "still waiting";
    Frames(2);
    ASSERT_NE(GameObject::Find("CarrierGun_1"), nullptr);
    EXPECT_FLOAT_EQ(GameObject::Find("Destroyer_1")->GetComponent<HealthScript>()->m_HealthMax, 100);
    EXPECT_FLOAT_EQ(smallBridge->GetComponent<HealthScript>()->m_HealthMax, 150);
    Frames(10);
    EXPECT_EQ(CountLogged("no health table after 5 frames"), 1);
}

TEST_F(PVPLevelControllerTest, TheFirstOfTwoWinEndsOnlyCountsDownAndTheSecondReportsTheWin) {
    Controller();
    Frames(1);
    ASSERT_EQ(controller->m_winConditionCount, 2) << "the missing objective asset is skipped";
    // The count goes from 2 to 1 and nothing is sent. Completed_Survival then takes it to 0, so
    // both kinds of completion count as wins.
    MM::MissionEndEvent(State::Completed);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(PVPLevelController::missionInProgress);
    EXPECT_EQ(Bookkeeping(), 0);
    MM::MissionEndEvent(State::Completed_Survival);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].result, Result::Win);
    EXPECT_EQ(sent()[0].opponent, opponent);
    EXPECT_FALSE(sent()[0].premiumWeaponUsed);
    EXPECT_FALSE(sent()[0].perfectWin);
    EXPECT_TRUE(gm->m_isPVEMissionWon);
    EXPECT_FALSE(PVPLevelController::missionInProgress);
    EXPECT_EQ(Bookkeeping(), 1);
    // The match is over and its result stands: a later failure neither sends a session nor repeats
    // the bookkeeping.
    MM::MissionEndEvent(State::Failed_HovrenKilled);
    EXPECT_EQ(sent().size(), 1u) << "a second end is ignored";
    EXPECT_EQ(Bookkeeping(), 1);
}

TEST_F(PVPLevelControllerTest, AfterTheFirstOfTwoObjectivesIsMetTheSecondStillCountsAndWins) {
    // ShieldWinA needs one kill and ShieldWinB two. The events below bring the first of the two,
    // then the single kill that meets ShieldWinA, then the second that meets ShieldWinB and ends
    // the match. ShieldWinB must therefore keep its count of 1 while the other objective is met.
    Objective("ShieldWinA", R"("type": "KillObjective", "m_unitToKill": 67108864, "m_killCount": 1)");
    Objective("ShieldWinB", R"("type": "KillObjective", "m_unitToKill": 50331648, "m_killCount": 2)");
    Controller();
    Frames(1);
    auto enemy = [](TypeInfoScript::UnitType type) {
        auto* gob = GameObject::Create("Ship");
        gob->SetLayer(16);
        gob->AddComponent<TypeInfoScript>()->m_UnitType = type;
        return gob;
    };
    MM::SceneObjectDeactivatedEvent(enemy(TypeInfoScript::UnitType::DestroyerShip));
    MM::SceneObjectDeactivatedEvent(enemy(TypeInfoScript::UnitType::ShieldShip));
    EXPECT_TRUE(ends.empty()) << "the first met objective only counts down: the hub's listeners hear no end";
    EXPECT_TRUE(sent().empty());
    MM::SceneObjectDeactivatedEvent(enemy(TypeInfoScript::UnitType::DestroyerShip));
    EXPECT_EQ(ends, std::vector<State>{State::Completed});
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].result, Result::Win);
    // Compared by address: Load has to return the same object the controller uses, not a fresh
    // copy.
    auto* second = engine::Resources::Load<MissionObjectiveBase>("PvPMissionObjectives/ShieldWinB");
    EXPECT_EQ(gm->m_lastCompleteObjective.get(), second);
}

TEST_F(PVPLevelControllerTest, ALossAfterOneOfTwoWinsReportsLoss) {
    Controller();
    Frames(1);
    MM::MissionEndEvent(State::Completed);
    // A failure is not counted down. It ends the match at once, although one win is still open.
    MM::MissionEndEvent(State::Failed_EnemyAtPoint);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].result, Result::Loss);
    EXPECT_FALSE(gm->m_isPVEMissionWon);
}

TEST_F(PVPLevelControllerTest, AnObjectiveMetInTheLevelEndsTheMissionThroughTheHub) {
    Controller();
    Frames(1);
    auto* objective = engine::Resources::Load<MissionObjectiveBase>("PvPMissionObjectives/ShieldWinB");
    ASSERT_NE(objective, nullptr);
    EXPECT_EQ(objective->m_hudIndexValue, 1) << "the second HUD slot";
    // The objective is recorded as the last complete one even though another win is still open.
    objective->OnObjectiveComplete();
    EXPECT_EQ(gm->m_lastCompleteObjective.get(), objective);
}

TEST_F(PVPLevelControllerTest, TheAircraftDestroyedFailsTheMissionWithThePlayerDiedResult) {
    Controller();
    Frames(1);
    gm->m_ResultScreenObjectives.push_back({});
    MM::SceneObjectDiedEvent(hovren.get(), nullptr);
    EXPECT_EQ(ends, std::vector<State>{State::Failed_HovrenKilled});
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].result, Result::Loss);
    EXPECT_TRUE(gm->m_ResultScreenObjectives.empty());
    ASSERT_TRUE(gm->m_lastCompleteObjective);
    EXPECT_EQ(gm->m_lastCompleteObjective->m_loseResultKey, "key_ResultScreen_PlayerDeath");
    EXPECT_TRUE(Logged("GOD bane : PlayerHovren"));
    // Another unit's death ends nothing.
    MM::SceneObjectDiedEvent(smallBridge, nullptr);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(PVPLevelControllerTest, FiveMinutesOfGameTimeOutsideTheTutorialStepsEndTheMissionOnce) {
    // The engine limits how far one frame can advance game time, so the one-second frames below
    // could count for less without this.
    engine::Time::SetMaximumDeltaTime(1.0f);
    Controller();
    engine::Time::SetTimeScale(0.5f);
    // At half speed 400 frames give 200 s; 99 more at full speed give 299 s, and the next two
    // cross the limit of 300 s. Counting unscaled time would have ended the mission within these
    // 400 frames.
    Frames(400, 1.0);  // 200 s of game time
    EXPECT_TRUE(ends.empty()) << "the limit counts game time";
    engine::Time::SetTimeScale(1.0f);
    Frames(99, 1.0);
    EXPECT_TRUE(ends.empty());
    Frames(2, 1.0);
    EXPECT_EQ(ends, std::vector<State>{State::Failed_TimeExpired});
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].result, Result::Loss);
    Frames(10, 1.0);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(PVPLevelControllerTest, TheLimitDoesNotEndAMissionThatEndedOrATutorialStep) {
    engine::Time::SetMaximumDeltaTime(1.0f);
    Controller();
    Frames(1);
    MM::MissionEndEvent(State::Failed_EnemyAtPoint);
    // 310 s is past the five-minute limit, so the failure raised before must be what keeps a
    // second end away.
    Frames(310, 1.0);
    EXPECT_EQ(ends, std::vector<State>{State::Failed_EnemyAtPoint});
    // Besides the old controller only `ends` is cleared here: the next controller has to start a
    // running match by itself, after one that has ended.
    GameObject::DestroyImmediate(controller->gameObject());
    ends.clear();

    // Steps 604 and 610 hold the limit back and 611 no longer does. The tutorial object exists
    // before the controller is made, and both go at the end of each pass so that the next one
    // starts with its own pair.
    for (int step : {604, 610, 611}) {
        auto* tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
        tutorial->m_currentState = static_cast<TutorialManager::TutorialState>(step);
        Controller();
        Frames(310, 1.0);
        EXPECT_EQ(ends.size(), step == 611 ? 1u : 0u) << step;
        GameObject::DestroyImmediate(controller->gameObject());
        GameObject::DestroyImmediate(tutorial->gameObject());
        ends.clear();
    }
}

TEST_F(PVPLevelControllerTest, TheLowAltitudeSwitchRestartsTheHudSlotsAndTheWinCountSpansBothLoads) {
    Controller();
    Frames(1);
    EXPECT_EQ(indicator->ObjectiveCount, 2);
    MM::PVPVehicleAlterdEvent(eVehicleType::HIGHALTITUDE);
    EXPECT_EQ(controller->m_winConditionCount, 2) << "only the low-altitude aircraft loads objectives";
    MM::PVPVehicleAlterdEvent(eVehicleType::LOWALITITUDE);
    // The two loads add up: 2 from the shield plus CarrierWin, DestroyBridges and
    // DestroyPlayerVehicles make 5. The list itself is replaced and holds just the new three, so
    // the count can't be read from its size.
    EXPECT_EQ(controller->m_winConditionCount, 5);
    ASSERT_EQ(controller->m_winMissionObjs.size(), 3u);
    EXPECT_EQ(controller->m_winMissionObjs[0]->m_objectiveKey, "CarrierWin");
    EXPECT_EQ(controller->m_winMissionObjs[1]->m_objectiveKey, "DestroyBridges");
    EXPECT_EQ(controller->m_winMissionObjs[2]->m_objectiveKey, "DestroyPlayerVehicles");
    ASSERT_EQ(controller->m_loseMissionObjs.size(), 1u);
    EXPECT_EQ(controller->m_winMissionObjs[0]->m_hudIndexValue, 0) << "slots restart at 0";
    // The win objectives take slots 0 to 2 and the lose objective follows in 3, four slots in all.
    EXPECT_EQ(controller->m_loseMissionObjs[0]->m_hudIndexValue, 3);
    EXPECT_EQ(indicator->ObjectiveCount, 4);
    for (int i = 0; i < 4; ++i) MM::MissionEndEvent(State::Completed);
    EXPECT_TRUE(sent().empty());
    MM::MissionEndEvent(State::Completed);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].result, Result::Win);
}

// Makes a fresh enemy unit for a kill event; an objective that needs two kills gets two separate
// units.
GameObject* Enemy(TypeInfoScript::UnitType type) {
    auto* gob = GameObject::Create("Unit");
    gob->SetLayer(16);
    gob->AddComponent<TypeInfoScript>()->m_UnitType = type;
    return gob;
}

// The shield's objective is met in the frame the shield falls, seconds before the aircraft's switch loads
// the low-altitude objectives: its win waits for that load, and the match goes on until they are met too.
// A switch that brings no low aircraft loads nothing, and the held win counts at once.
TEST_F(PVPLevelControllerTest, TheShieldsWinWaitsForTheSwitchAndTheMatchGoesOnToTheLowAltitudeObjectives) {
    using UT = TypeInfoScript::UnitType;
    // This is a reference into the catalogue, so the changes reach the controllers made later. One
    // shield objective and no carrier objective are left: the first load counts 1 and the
    // low-altitude load adds 2.
    auto& tier = warehouse->m_pvpProgressionManager.m_upgradeData[0];
    tier.m_shieldUpgradeData[0].m_winObjectives = {"ShieldWinA"};
    tier.m_carrierUpgradeData[0].m_winObjectives = {};
    Objective("ShieldWinA", R"("type": "KillObjective", "m_unitToKill": 67108864, "m_killCount": 1)");
    Objective("DestroyBridges", R"("type": "KillObjective", "m_unitToKill": 16777216, "m_killCount": 2)");
    Objective("DestroyPlayerVehicles",
              R"("type": "KillObjective", "m_unitToKill": 100663296, "m_killCount": 3)");
    // Met while no switch is under way, the only win objective wins at once.
    Controller();
    Frames(1);
    ASSERT_EQ(controller->m_winConditionCount, 1);
    MM::SceneObjectDeactivatedEvent(Enemy(UT::ShieldShip));
    ASSERT_EQ(ends, std::vector<State>{State::Completed});
    GameObject::DestroyImmediate(controller->gameObject());
    ends.clear();
    AsyncController::Instance().m_sentSessions.clear();

    for (const auto announced : {eVehicleType::LOWALITITUDE, eVehicleType::HIGHALTITUDE}) {
        SCOPED_TRACE(announced == eVehicleType::LOWALITITUDE ? "low aircraft" : "no low aircraft");
        Controller();
        Frames(1);
        // This puts the switch under way and has to come before the kill. Without it the same kill
        // won at once in the part above.
        MM::LowerVehicleAltitude();  // the carrier's shield falls with its last ship
        MM::SceneObjectDeactivatedEvent(Enemy(UT::ShieldShip));
        EXPECT_TRUE(ends.empty());
        EXPECT_TRUE(sent().empty());
        Frames(120, 1.0 / 60);  // the switch's clip
        EXPECT_TRUE(ends.empty());
        MM::PVPVehicleAlterdEvent(announced);
        if (announced == eVehicleType::HIGHALTITUDE) {
            EXPECT_EQ(ends, std::vector<State>{State::Completed});
            ASSERT_EQ(sent().size(), 1u);
            EXPECT_EQ(sent()[0].result, Result::Win);
            break;
        }
        EXPECT_EQ(controller->m_winConditionCount, 2) << "both loads counted, the shield's win taken off";
        EXPECT_TRUE(ends.empty());
        // Both bridges, then the last defending unit: the carrier sinks and the match is won 3 s later.
        MM::SceneObjectDeactivatedEvent(Enemy(UT::Building));
        MM::SceneObjectDeactivatedEvent(Enemy(UT::Building));
        EXPECT_TRUE(ends.empty());
        EXPECT_TRUE(sent().empty());
        // Takes the three deck vehicles off the unit count in one event and brings it to 0. The
        // two bridges have used up one of the two open wins, so the end raised by the sinking
        // carrier is the last one needed.
        MM::PVPUnitAdded(-3);
        EXPECT_TRUE(carrierShip->m_StartSinking);
        // 170 frames are 2.83 s and 185 are 3.08 s, one on each side of the three seconds.
        Frames(170, 1.0 / 60);
        EXPECT_TRUE(sent().empty());
        Frames(15, 1.0 / 60);
        EXPECT_EQ(ends, std::vector<State>{State::Completed});
        ASSERT_EQ(sent().size(), 1u);
        EXPECT_EQ(sent()[0].result, Result::Win);
        GameObject::DestroyImmediate(controller->gameObject());
        ends.clear();
        AsyncController::Instance().m_sentSessions.clear();
    }
}

TEST_F(PVPLevelControllerTest, AtTheBridgesStepTheEndAdvancesTheTutorialInsteadOfTheBookkeeping) {
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    // The tutorial gets entries for two steps: the one this test enters with GoToState and the one
    // for victory.
    for (auto state : {TutorialManager::S6_DESTROY_BRIDGES, TutorialManager::S6_VICTORY})
        tutorial->tutorialSteps.emplace_back().state = state;
    tutorial->m_currentState = TutorialManager::S6_GO_TO_MISSION;
    Controller();
    EXPECT_NE(controller->GetComponent<TutorialMissionManager>(), nullptr);
    EXPECT_TRUE(Logged("FTUE_PVP PVP_Mission_Start"));
    tutorial->GoToState(TutorialManager::S6_DESTROY_BRIDGES, false);
    // Even a failed end moves the tutorial on, here to 609, and leaves out the bookkeeping. The
    // session is sent all the same.
    MM::MissionEndEvent(State::Failed_HovrenKilled);
    EXPECT_EQ(tutorial->CurrentState(), 609);
    EXPECT_EQ(Bookkeeping(), 0);
    ASSERT_EQ(sent().size(), 1u);
}

TEST_F(PVPLevelControllerTest, TheLastDefendingUnitsDeathSinksTheCarrierAndEndsTheMissionThreeSecondsLater) {
    // No objective but the base itself: its end is the last win.
    warehouse->m_pvpProgressionManager.m_upgradeData[0].m_shieldUpgradeData[0].m_winObjectives = {};
    Controller();
    Frames(1);
    EXPECT_EQ(controller->unitCount, 3) << "the deck vehicles announce themselves";
    // 3 - 1 - 1 leaves 1 and the carrier stays afloat; only the third event brings the count to 0.
    MM::PVPUnitAdded(-1);
    MM::PVPUnitAdded(-1);
    EXPECT_FALSE(carrierShip->m_StartSinking);
    MM::PVPUnitAdded(-1);
    EXPECT_TRUE(carrierShip->m_StartSinking);
    Frames(170, 1.0 / 60);
    EXPECT_TRUE(ends.empty());
    Frames(15, 1.0 / 60);
    EXPECT_EQ(ends, std::vector<State>{State::Completed});
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].result, Result::Win);

    // Without a carrier the end comes at once.
    GameObject::DestroyImmediate(controller->gameObject());
    ends.clear();
    auto* holder = GameObject::Create("Bare");
    // Here the object is active, so creation runs inside AddComponent and the carrier stays unset.
    // Adding 0 changes nothing in the count but still triggers the check, and with no frame run
    // since creation the end has to come from this event alone.
    auto* bare = holder->AddComponent<PVPLevelController>();
    (void)bare;
    MM::PVPUnitAdded(0);
    EXPECT_EQ(ends, std::vector<State>{State::Completed});
}

TEST_F(PVPLevelControllerTest, ThePointsCheckRunsEverySecondUntilTheEndAndTheIntroStartsTheMission) {
    std::vector<float> radii;
    int starts = 0;
    // Ids 8 and 9 keep clear of the fixture's 7. Both callbacks write to locals, so they are
    // removed at the end of the test.
    MM::CheckForPointsReachedList.Subscribe(this, 8, [&](float r) { radii.push_back(r); });
    MM::MissionStartEventList.Subscribe(this, 9, [&] { ++starts; });
    engine::Time::SetMaximumDeltaTime(1.0f);
    Controller();
    Frames(1);
    // One check per second of game time, each with radius 10; the single frame before these brings
    // none.
    Frames(3, 1.0);
    EXPECT_EQ(radii, (std::vector<float>{10, 10, 10}));
    MM::MissionEndEvent(State::Failed_EnemyAtPoint);
    Frames(5, 1.0);
    EXPECT_EQ(radii.size(), 3u);
    EXPECT_FALSE(controller->IsInvoking("CheckWinLossPoints"));
    CinematicController::CinematicEndEventList.Raise(CinematicController::ClipID::WIN);
    EXPECT_EQ(starts, 0);
    // Both intro clips raise the start event and the WIN clip does not, so two starts are expected
    // from three clips.
    CinematicController::CinematicEndEventList.Raise(CinematicController::ClipID::PVP_INTRO);
    CinematicController::CinematicEndEventList.Raise(CinematicController::ClipID::PVE_INTRO);
    EXPECT_EQ(starts, 2);
    MM::CheckForPointsReachedList.Unsubscribe(this, 8);
    MM::MissionStartEventList.Unsubscribe(this, 9);
}

TEST_F(PVPLevelControllerTest, SpawnUnitPlacesRecordsUnderTheirShipWithTheirHealthAndDamage) {
    // Template health 10 and damage 1 differ from the 250 and 12 of the record. The weapon sits on
    // a child object that the AI weapon controller refers to, so the damage has to reach that
    // child.
    WriteContent("Resources/Prefabs/GameObjects/DeckGun.json",
                 R"({"object": {"name": "DeckGun", "components": [{"type": "HealthScript", "m_HealthMax": 10},
                     {"type": "AIWeaponControllerScript", "m_WeaponRef": {"ref": "Gun"}}],
                     "children": [{"name": "Gun", "components": [{"type": "WeaponScript", "m_baseDamage": 1}]}]}})");
    auto* mount = GameObject::Create("GunMount");
    mount->transform()->SetParent(carrier_->transform(), false);
    mount->transform()->SetLocalPosition(Vector3(0, 9, 40));
    // A search by name through the whole scene could pick this one. With a known parent ship the
    // point has to be the one under that ship, so Gun_A must stand at (0, 9, 40).
    GameObject::Create("GunMount")->transform()->SetPosition(Vector3(500, 0, 0));  // the same name elsewhere
    Controller();
    UnitSpawnData onShip, loose, missing;
    onShip.SetUnitToSpawn("DeckGun");
    onShip.SetUnitName("Gun_A");
    onShip.SetSpawnPoint("GunMount");
    onShip.SetParentShip("CarrierShip");
    onShip.SetUnitHealth(250);
    onShip.SetUnitDamage(12);
    loose = onShip;
    loose.SetUnitName("Gun_B");
    loose.SetParentShip("NoSuchShip");
    missing = onShip;
    missing.SetUnitToSpawn("NoSuchTemplate");
    // The unknown template sits between the two known ones, so Gun_B shows that one failure does
    // not stop the list. Gun_B's own ship does not exist, and it must be placed even so.
    controller->SpawnUnit({onShip, missing, loose});
    auto* a = GameObject::Find("Gun_A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform()->parent(), carrier_->transform());
    EXPECT_LT(Vector3::Distance(a->transform()->position(), Vector3(0, 9, 40)), 1e-4f)
        << "the point under the ship";
    EXPECT_FLOAT_EQ(a->GetComponent<HealthScript>()->m_HealthMax, 250);
    EXPECT_FLOAT_EQ(a->GetComponentInChildren<WeaponScript>()->m_baseDamage, 12);
    auto* b = GameObject::Find("Gun_B");
    ASSERT_NE(b, nullptr) << "the rest is placed after a missing template";
    EXPECT_EQ(CountLogged("no unit template \"Prefabs/GameObjects/NoSuchTemplate\""), 1);
}

}  // namespace
