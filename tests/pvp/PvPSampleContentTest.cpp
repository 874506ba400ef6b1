/*
 * Checks the PvP data that ships with the game and plays matches on both PvP scenes against a
 * sample opponent. `Attack` prepares the global state, loads the scene and waits out the intro
 * clip; the tests then step frames and deal damage straight to health components. A match runs in
 * a fixed order: the shield ships fall, the aircraft switches from high to low altitude, the
 * bridges and deck aircraft fall, the carrier sinks and a session is recorded. Loops that wait for
 * a stage have a frame limit, so one that does not come ends in a failed check, not a hang.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "combat/hovren/PlayerWeaponControllerScript.h"
#include "combat/spawning/UnitSpawner.h"
#include "combat/special/CarrierShip.h"
#include "combat/special/CarrierShipBridge.h"
#include "combat/units/HealthScript.h"
#include "combat/units/StatManagerScript.h"
#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/PlayerProfile.h"
#include "core/shared/eVehicleType.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/content/TextAsset.h"
#include "engine/platform/Application.h"
#include "engine/platform/InputDriver.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDriver.h"
#include "missions/CinematicController.h"
#include "missions/MissionHealthData.h"
#include "missions/MissionObjectiveBase.h"
#include "missions/ObjectiveIndicator.h"
#include "online/account/AsyncController.h"
#include "pvp/BaseUpgradeLevels.h"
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
    /// `owned` keeps only the sample opponent's first aircraft, when given.
    void Attack(const std::string& scene, PVPMissionData::PVPMissionType type,
                std::optional<eVehicleType> aircraft = std::nullopt, std::optional<std::size_t> owned = {}) {
        auto* sample = engine::Resources::Load<engine::TextAsset>("PvP/SampleOpponentProfile");
        ASSERT_NE(sample, nullptr);
        // Parsed anew on each call, so cutting the fleet below changes this opponent and not the
        // asset's text.
        opponent = DataSaveUtility::Create<PlayerProfile>(sample->text());
        ASSERT_TRUE(opponent);
        if (owned) opponent->OwnedVehicles().resize(*owned);
        auto* holder = GameObject::Create("GlobalManager");
        // The scene is loaded in single mode, which would destroy the manager along with the old
        // scene. The state set on it below has to be complete before the load, because the base is
        // built from it.
        engine::Object::DontDestroyOnLoad(holder);
        gm = holder->AddComponent<GlobalManager>();
        gm->m_dataWarehouse = warehouse;
        gm->m_currentOpponentProfile = opponent;
        gm->m_IsPVP = true;
        gm->m_CurrentPVPMissionData = PVPMissionData{scene, type};
        if (aircraft) {
            gm->m_playerProfile = std::make_shared<PlayerProfile>();
            gm->SetLastUsedVehicleType(*aircraft);
        }
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene, engine::LoadSceneMode::Single));
        Frames(2);
        // The match opens with the aircraft's intro clip, whose end shows the HUD.
        auto* intro = GameObject::FindWithTag("Hovren")->GetComponent<CinematicController>();
        ASSERT_NE(intro, nullptr);
        // At most 400 frames of 0.02, or 8 seconds; the assertion after it tells an ended clip
        // from a limit reached.
        for (int i = 0; i < 400 && intro->m_IsPlaying; ++i) Frames(1, 0.02);
        ASSERT_FALSE(intro->m_IsPlaying);
    }
    /// The carrier's foam, initial wake and destruction effects follow the switch and the sinking; it
    /// follows the aircraft's own clips.
    static void ExpectCarrierFoamAndFire() {
        // Raises the switch event and calls the sinking itself, so the effects are checked without
        // playing a match. The two foams replace each other, and the fire must still be off before
        // the sinking.
        auto* carrier = engine::FindObjectOfType<CarrierShip>();
        ASSERT_NE(carrier, nullptr);
        // A part that is not found counts as hidden, so a false result alone proves little; each
        // of the three parts is also expected to be shown at some step.
        auto shown = [&](const char* part) {
            auto* t = carrier->transform()->Find(part);
            return t && t->gameObject()->activeSelf();
        };
        ASSERT_TRUE(carrier->m_CinematicController);
        EXPECT_EQ(carrier->m_CinematicController->gameObject()->tag(), "Hovren");
        EXPECT_TRUE(shown("FoamSplashInitial"));
        EXPECT_FALSE(shown("FoamSplash"));
        MessageManagerScript::PVPVehicleAlterdEvent(eVehicleType::LOWALITITUDE);
        EXPECT_FALSE(shown("FoamSplashInitial"));
        EXPECT_TRUE(shown("FoamSplash"));
        EXPECT_FALSE(shown("DestructionFX"));
        carrier->SinkCarrierShip();
        EXPECT_TRUE(shown("DestructionFX"));
    }
    // Reads the maximum, so damage already taken does not matter, and searches inactive children
    // too. A missing object or component gives -1, which no expected health equals.
    static float HealthOf(const std::string& name) {
        auto* gob = GameObject::Find(name);
        auto* health = gob ? gob->GetComponentInChildren<HealthScript>(true) : nullptr;
        return health ? health->m_HealthMax : -1.0f;
    }
    WarehouseData* warehouse = nullptr;
    // Null until `Attack`, then kept alive across scene loads, so a test that attacks again
    // destroys it first.
    GlobalManager* gm = nullptr;
    std::shared_ptr<PlayerProfile> opponent;
};

// Follows the names written in the data tables to the assets they stand for, so a misspelt name
// fails here and not in a match.
TEST_F(PvPSampleContentTest, EveryBaseRowAndAircraftNamesContentThatLoads) {
    // A failed assertion leaves this lambda alone, so one bad row does not stop the check of the
    // others.
    auto checkRow = [](const BasePvPUpgradeData& row, const std::string& table, const std::string& spawner) {
        auto* health = engine::Resources::Load<MissionHealthData>("MissionHealth/" + table);
        ASSERT_NE(health, nullptr) << row.Key();
        EXPECT_EQ(health->m_key, table);
        EXPECT_FALSE(health->m_enemyHealthData.empty()) << table;
        auto* spawnerTemplate = engine::Resources::Load<GameObject>("Prefabs/Spawners/" + spawner);
        ASSERT_NE(spawnerTemplate, nullptr) << spawner;
        auto* unitSpawner = spawnerTemplate->GetComponent<UnitSpawner>();
        ASSERT_NE(unitSpawner, nullptr) << spawner;
        // Both lists have to be filled, because the same spawner serves the sea scene and the land
        // scene.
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
    // Counted so that empty tables, over which the loops would pass without checking anything, do
    // not go unnoticed.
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
    // An aircraft's model is loaded under its name plus "_lowpoly" and must carry the deck
    // component, by which the other tests find and count parked aircraft.
    for (const auto& vehicle : warehouse->m_vehicleDataManager.m_allvehicleData) {
        auto* model =
            engine::Resources::Load<GameObject>("Prefabs/Vehicles/" + vehicle->m_3dModelName + "_lowpoly");
        ASSERT_NE(model, nullptr) << vehicle->m_key;
        EXPECT_NE(model->GetComponent<DeckPlayerVehicles>(), nullptr) << vehicle->m_key;
    }
}

TEST_F(PvPSampleContentTest, TheSeaSceneBuildsTheSampleDefenderAndItsMatchIsWonAtLowAltitude) {
    Attack("PVPScene", PVPMissionData::PVPMissionType::Water, eVehicleType::HIGHALTITUDE);
    gm->SetDefaultDataForPlayer();  // the first game's two aircraft, the high one flown
    auto* carrier = GameObject::Find("CarrierShip");
    ASSERT_NE(carrier, nullptr);
    int decks = 0;
    // The decks are numbered in the order the hierarchy returns them, so the first must stand on
    // `helipad_1` and the second on `helipad_2`, to within 0.001.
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
    // These values come from the health tables of the three rows named above, so a change of
    // balance there has to be made here too.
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
    // Two digits each for done and needed, with the markup stripped. The same "00/02" is expected
    // after the switch, where it counts bridges, so the text by itself does not tell the stages
    // apart.
    EXPECT_EQ(engine::Text::StripRichText(indicator->objectiveObjects[0].progress->text()), "00/02");

    // The shield's fall wins nothing: the carrier sails off and the aircraft is switched to the low one,
    // whose objectives are the bridges and the deck aircraft.
    const auto& sent = AsyncController::Instance().m_sentSessions;
    std::vector<MissionManagerScript::MissionState> ends;
    MessageManagerScript::MissionEndEventList.Subscribe(this, 7, [&](auto state) { ends.push_back(state); });
    for (const char* ship : {"ShieldShip_1", "ShieldShip_2"})
        GameObject::Find(ship)->GetComponentInChildren<HealthScript>()->OnTakeDamageAmount(1000);
    Frames(2);
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(sent.empty());
    auto* carrierShip = engine::FindObjectOfType<CarrierShip>();
    ASSERT_NE(carrierShip, nullptr);
    EXPECT_TRUE(carrierShip->m_StartMoving);
    // Taken once the carrier has begun to move, so the later comparison measures the way made
    // during the wait for the switch.
    const float startZ = carrierShip->transform()->position().z;
    // The switch takes time; the loop allows 600 frames of 0.02, which is 12 seconds, and stops as
    // soon as it has come.
    for (int i = 0; i < 600 && gm->GetLastUsedVehicleType() != eVehicleType::LOWALITITUDE; ++i)
        Frames(1, 0.02);
    ASSERT_EQ(gm->GetLastUsedVehicleType(), eVehicleType::LOWALITITUDE);
    Frames(2);
    EXPECT_GT(carrierShip->transform()->position().z, startZ + 1)
        << "the carrier sails toward its destination";
    EXPECT_EQ(engine::Text::StripRichText(indicator->objectiveObjects[0].progress->text()), "00/02")
        << "the bridges' line";
    EXPECT_TRUE(ends.empty());
    // Every bridge and deck aircraft but the last falls: the match goes on; the last one sinks the carrier
    // and wins the match.
    std::vector<HealthScript*> defences;
    for (const char* bridge : {"BridgeSmall", "BridgeBig"})
        defences.push_back(GameObject::Find(bridge)->GetComponent<HealthScript>());
    for (auto* deck : carrier->GetComponentsInChildren<DeckPlayerVehicles>(true))
        defences.push_back(deck->GetComponent<HealthScript>());
    ASSERT_EQ(defences.size(), 5u);
    // The session list is checked before each hit, so it must still be empty with four of the five
    // down. A hit of 5000 is far more than the 900 of the bigger bridge; a unit that outlives it
    // was not open to fire.
    for (auto* health : defences) {
        EXPECT_TRUE(sent.empty());
        health->OnTakeDamageAmount(5000);
        EXPECT_TRUE(health->m_Dead) << health->gameObject()->name() << " open to fire after the switch";
        Frames(2);
    }
    EXPECT_TRUE(carrierShip->m_StartSinking);
    // The win waits for the carrier to sink; 200 frames of 0.05 allow 10 seconds for it.
    for (int i = 0; i < 200 && sent.empty(); ++i) Frames(1, 0.05);
    EXPECT_EQ(ends,
              std::vector<MissionManagerScript::MissionState>{MissionManagerScript::MissionState::Completed});
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].result, KV_AsyncMultiplayer::KV_Result_Type::Win);
    EXPECT_EQ(sent[0].opponent, opponent);
    EXPECT_TRUE(gm->m_isPVEMissionWon);
    // Removes the handler by the owner and number it was added with; it holds a reference to the
    // local `ends`.
    MessageManagerScript::MissionEndEventList.Unsubscribe(this, 7);
}

// A defender with the first game's two aircraft parks two on the deck: once both, and both bridges, are down,
// the carrier sinks and the match is won three seconds later; no objective asks for a third.
TEST_F(PvPSampleContentTest, ABaseWithTwoDeckAircraftIsBeatenOnceTheyAndTheBridgesAreDown) {
    // With two aircraft kept, four units remain to be destroyed instead of five.
    Attack("PVPSceneLand", PVPMissionData::PVPMissionType::Land, eVehicleType::HIGHALTITUDE, 2);
    gm->SetDefaultDataForPlayer();
    const auto& sent = AsyncController::Instance().m_sentSessions;
    for (const char* ship : {"ShieldShip_1", "ShieldShip_2"})
        GameObject::Find(ship)->GetComponentInChildren<HealthScript>()->OnTakeDamageAmount(1000);
    for (int i = 0; i < 600 && gm->GetLastUsedVehicleType() != eVehicleType::LOWALITITUDE; ++i)
        Frames(1, 0.02);
    ASSERT_EQ(gm->GetLastUsedVehicleType(), eVehicleType::LOWALITITUDE);
    Frames(2);
    const auto decks = engine::FindObjectsOfType<DeckPlayerVehicles>();
    ASSERT_EQ(decks.size(), 2u);
    for (auto* bridge : engine::FindObjectsOfType<CarrierShipBridge>())
        bridge->GetComponent<HealthScript>()->OnTakeDamageAmount(5000);
    for (auto* deck : decks) deck->GetComponent<HealthScript>()->OnTakeDamageAmount(5000);
    // Twenty frames of 0.1 make 2 seconds, short of the three the win needs; twenty more make 4
    // and pass it.
    Frames(20, 0.1);
    EXPECT_TRUE(sent.empty()) << "the carrier sinks first";
    Frames(20, 0.1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].result, KV_AsyncMultiplayer::KV_Result_Type::Win);
}

TEST_F(PvPSampleContentTest, TheAircraftFliesAtItsPvPPlacementAndAWonMatchLeavesForTheResultScreen) {
    using Type = PVPMissionData::PVPMissionType;
    struct Case {
        const char* scene;
        Type type;
        eVehicleType aircraft;
        engine::Vector3 at;
    };
    // The campaign levels' placements above the anchor: a high-altitude aircraft 60 up and 80 back, a
    // low-altitude one 30 up and 40 back. At the anchor itself it would sit on the land scene's ground.
    const std::vector<Case> cases = {
        {"PVPScene", Type::Water, eVehicleType::HIGHALTITUDE, {0, 60, -80}},
        {"PVPScene", Type::Water, eVehicleType::LOWALITITUDE, {0, 30, -40}},
        {"PVPSceneLand", Type::Land, eVehicleType::LOWALITITUDE, {0, 30, -40}},
        {"PVPSceneLand", Type::Land, eVehicleType::HIGHALTITUDE, {0, 60, -80}},
    };
    // The last case leaves the land scene loaded with the high-altitude aircraft, and the match
    // below is won from there, so the order of the cases matters.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.aircraft == eVehicleType::HIGHALTITUDE ? " high" : " low"));
        // The manager survives a scene load, so the one of the previous case has to go at once,
        // before `Attack` creates another.
        if (gm) engine::Object::DestroyImmediate(gm->gameObject());
        Attack(c.scene, c.type, c.aircraft);
        auto* hovren = GameObject::FindWithTag("Hovren");
        ASSERT_NE(hovren, nullptr);
        // The local position is measured from the anchor, so the anchor's own place in the scene
        // does not enter.
        EXPECT_LT(engine::Vector3::Distance(hovren->transform()->localPosition(), c.at), 1e-3f);
    }
    // The win ends on the level's result overlay, which leaves for the menu's result screen.
    engine::PlayerPrefs::SetString("NextLevelToLoad", "PVPSceneLand");
    gm->SetDefaultDataForPlayer();
    for (const char* ship : {"ShieldShip_1", "ShieldShip_2"})
        GameObject::Find(ship)->GetComponentInChildren<HealthScript>()->OnTakeDamageAmount(1000);
    for (int i = 0; i < 600 && gm->GetLastUsedVehicleType() != eVehicleType::LOWALITITUDE; ++i)
        Frames(1, 0.02);
    Frames(2);
    for (auto* bridge : engine::FindObjectsOfType<CarrierShipBridge>())
        bridge->GetComponent<HealthScript>()->OnTakeDamageAmount(5000);
    for (auto* deck : engine::FindObjectsOfType<DeckPlayerVehicles>())
        deck->GetComponent<HealthScript>()->OnTakeDamageAmount(5000);
    // The flag is down as soon as the last defence falls, before another frame has run.
    EXPECT_FALSE(PVPLevelController::missionInProgress) << "won";
    // Up to 40 rounds of 30 frames at 1/60 second, 20 seconds in total, for the sinking, the
    // overlay and the scene change.
    for (int i = 0; i < 40 && engine::SceneManager::GetActiveScene().name() == "PVPSceneLand"; ++i)
        Frames(30, 1.0 / 60.0);
    EXPECT_NE(engine::SceneManager::GetActiveScene().name(), "PVPSceneLand") << "the level is left";
    // The preference held the level's own name before the win, so "MainUI" shows that leaving the
    // level rewrote it.
    EXPECT_EQ(engine::PlayerPrefs::GetString("NextLevelToLoad", ""), "MainUI");
}

// The health values equal those of the sea scene, since the same sample opponent defends both; the
// scene decides where the units stand.
TEST_F(PvPSampleContentTest, TheLandSceneOfTheRotationPlacesTheBaseFromTheLandLists) {
    Attack("PVPSceneLand", PVPMissionData::PVPMissionType::Land);
    EXPECT_NE(GameObject::Find("Ground"), nullptr);
    EXPECT_FLOAT_EQ(HealthOf("ShieldShip_2"), 120);
    EXPECT_FLOAT_EQ(HealthOf("Destroyer_1"), 1500);
    EXPECT_EQ(GameObject::Find("CarrierShip")->GetComponentsInChildren<DeckPlayerVehicles>(true).size(), 3u);
    ExpectCarrierFoamAndFire();
}

// Runs the same check as the land test, which holds the effects to one behaviour in both scenes.
TEST_F(PvPSampleContentTest, TheSeaCarrierKicksUpFoamOnceTheAircraftSwitchesAndBurnsAsItSinks) {
    Attack("PVPScene", PVPMissionData::PVPMissionType::Water);
    ExpectCarrierFoamAndFire();
}

TEST_F(PvPSampleContentTest, AFingerHeldOnTheFireButtonFiresTheSelectedWeaponUntilItLifts) {
    using engine::InputDriver;
    // Set before the scenes load, so the HUD starts up and reads its input as on a touch device.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    for (const auto& [scene, type] : {std::pair{"PVPScene", PVPMissionData::PVPMissionType::Water},
                                      std::pair{"PVPSceneLand", PVPMissionData::PVPMissionType::Land}}) {
        SCOPED_TRACE(scene);
        if (gm) engine::Object::DestroyImmediate(gm->gameObject());
        Attack(scene, type);
        const std::string hud = "Canvas/HudContainer/QM7_HUDMainMenuPanel/";
        auto* weapons = GameObject::FindWithTag("Hovren")->GetComponent<PlayerWeaponControllerScript>();
        ASSERT_NE(weapons, nullptr);
        const auto fire = engine::UIDriver::ScreenCenter(hud + "FireButton");
        ASSERT_TRUE(fire);
        // Lower right, clear of the screen's centre where a finger on the battlefield aims.
        EXPECT_GT(fire->x, engine::Screen::width() * 0.5f + 100);
        // Screen y grows upward, so a smaller value lies lower.
        EXPECT_LT(fire->y, engine::Screen::height() * 0.5f - 100);
        // The weapon the level starts with (its last slot), then the other one as a select button chooses it.
        const std::vector<std::string> slots{"PlayerWeapon_MachineGun", "PlayerWeapon_Cannon"};
        // Slot 1 goes first because it is already selected when the level starts, so no select
        // event is sent for it.
        for (int slot : {1, 0}) {
            SCOPED_TRACE(slots[slot]);
            if (slot != 1) {
                MessageManagerScript::PlayerSelectWeaponEvent(slot);
                Frames(2);
            }
            auto* current = weapons->GetWeaponRef();
            ASSERT_NE(current, nullptr);
            ASSERT_EQ(current->name(), slots[slot]);
            auto* weapon = current->GetComponent<WeaponScript>();
            // With two slots, `1 - slot` is the other one; it must stay silent while the selected
            // weapon fires.
            auto* other = GameObject::Find(slots[1 - slot])->GetComponent<WeaponScript>();
            ASSERT_NE(weapon, nullptr);
            EXPECT_FALSE(weapon->m_WantsToFire);
            // The statistic can already hold shots from an earlier slot, so firing is judged by
            // the change.
            const float firedBefore = StatManagerScript::GetStat("FiredAny");

            InputDriver::TouchBegin(2, *fire);
            Frames(1);
            for (int i = 0; i < 30; ++i) {
                // The finger shifts by 0, 1 or 2 pixels over 30 frames of 0.05, which is 1.5
                // seconds; such small moves on the button must not count as a release.
                InputDriver::TouchMove(2, {fire->x + static_cast<float>(i % 3), fire->y});
                Frames(1, 0.05);
            }
            EXPECT_TRUE(weapon->m_WantsToFire) << "still held after 30 frames";
            EXPECT_FALSE(other->m_WantsToFire);
            EXPECT_GT(StatManagerScript::GetStat("FiredAny"), firedBefore);
            InputDriver::TouchEnd(2);
            Frames(2);
            EXPECT_FALSE(weapon->m_WantsToFire);
            EXPECT_FALSE(weapon->m_IsFiring);
            // Read two frames after the release and compared again 20 frames of 0.05, one second,
            // later, so a shot still pending would show.
            const float firedAtRelease = StatManagerScript::GetStat("FiredAny");
            Frames(20, 0.05);
            EXPECT_FLOAT_EQ(StatManagerScript::GetStat("FiredAny"), firedAtRelease) << "nothing fires after";
        }
        InputDriver::Reset();
    }
}

}  // namespace
