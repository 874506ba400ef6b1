/*
 * Attacks the sample defender in the land and the water PvP scene in turn and follows the change
 * from the high to the low aircraft. A deck vehicle is hit without effect, the shield ships are
 * sunk, the clip's camera is inspected while the clip plays, and after the switch the same hit
 * must count. Attack fills a new GlobalManager before each scene load, and an event recorder notes
 * the clip's start and the switch, so that their order and number can be checked as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/units/HealthScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/PlayerProfile.h"
#include "core/shared/eVehicleType.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/content/TextAsset.h"
#include "engine/rendering/Camera.h"
#include "missions/CinematicController.h"
#include "pvp/DeckPlayerVehicles.h"
#include "rendering/PostProcessSettings.h"
#include "rendering/PostProcessingScriptable.h"
#include "support/EngineTest.h"
#include "support/EventRecorder.h"

// The switch to the low aircraft in the shipped PvP levels: the shield's fall plays the aircraft's
// switching clip, whose camera copies the main camera's post-processing, and the switch lets the
// defender's deck vehicles be hurt.

namespace {

using engine::GameObject;
using ClipID = CinematicController::ClipID;
using MM = MessageManagerScript;

// `event` is the label given to Listen; `tag` is the event's value as text, written by the
// callback.
struct Heard {
    std::string event, tag;
};

class ShippedLevelSwitchTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
        engine::SceneManager::SetScenesFolder(std::string(HOVREN_ASSETS_DIR) + "/scenes");
    }
    /// An attack on the sample defender in `scene`, flying the high aircraft.
    void Attack(const std::string& scene, PVPMissionData::PVPMissionType type) {
        auto* warehouse = engine::Resources::Load<WarehouseData>(GlobalManager::kWarehousePath);
        auto* sample = engine::Resources::Load<engine::TextAsset>("PvP/SampleOpponentProfile");
        ASSERT_NE(warehouse, nullptr);
        ASSERT_NE(sample, nullptr);
        auto* holder = GameObject::Create("GlobalManager");
        engine::Object::DontDestroyOnLoad(holder);
        gm = holder->AddComponent<GlobalManager>();
        // The manager is filled completely before the scene loads, so that the level finds the
        // opponent, the mission type and the high aircraft when it starts.
        gm->m_dataWarehouse = warehouse;
        gm->m_currentOpponentProfile = DataSaveUtility::Create<PlayerProfile>(sample->text());
        gm->m_IsPVP = true;
        gm->m_CurrentPVPMissionData = PVPMissionData{scene, type};
        gm->m_playerProfile = std::make_shared<PlayerProfile>();
        gm->SetLastUsedVehicleType(eVehicleType::HIGHALTITUDE);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene, engine::LoadSceneMode::Single));
        Frames(2);
    }
    static void SinkTheShield() {
        // One hit of 1000 is meant to sink a ship, and both have to go for the shield to fall. The
        // health is looked for in the children as well as on the ship itself.
        for (const char* ship : {"ShieldShip_1", "ShieldShip_2"})
            GameObject::Find(ship)->GetComponentInChildren<HealthScript>()->OnTakeDamageAmount(1000);
    }
    // Null until the first Attack, which the test uses to tell whether there is an earlier manager
    // to remove.
    GlobalManager* gm = nullptr;
};

TEST_F(ShippedLevelSwitchTest, TheShieldsFallSwitchesToTheLowAircraftAndOnlyThenTheDeckVehiclesTakeDamage) {
    using Type = PVPMissionData::PVPMissionType;
    for (const auto& [scene, type] :
         {std::pair{"PVPSceneLand", Type::Land}, std::pair{"PVPScene", Type::Water}}) {
        SCOPED_TRACE(scene);
        // The manager outlives scene loads, so the second pass would otherwise have two. It is
        // destroyed at once and not at the end of a frame, because Attack creates the next one
        // straight away.
        if (gm) engine::Object::DestroyImmediate(gm->gameObject());
        Attack(scene, type);
        // An ASSERT inside Attack returns from Attack alone, so the test has to ask whether one
        // failed before it goes on.
        if (HasFatalFailure()) return;
        testsupport::EventRecorder<Heard> heard;
        // The callback writes to the last entry, so the recorder must have added the entry for
        // this event by the time it runs.
        heard.Listen(CinematicController::CinematicStartEventList, "clip started",
                     std::function<void(ClipID)>([&](ClipID clip) {
                         heard.heard.back().tag = std::to_string(static_cast<int>(clip));
                     }));
        heard.Listen(MM::PVPVehicleAlterdEventList, "switched",
                     std::function<void(eVehicleType)>([&](eVehicleType t) {
                         heard.heard.back().tag = std::to_string(static_cast<int>(t));
                     }));

        // The argument takes in inactive objects too. Three decks are expected, and the first
        // serves as the sample for both hits.
        const auto decks = GameObject::Find("CarrierShip")->GetComponentsInChildren<DeckPlayerVehicles>(true);
        ASSERT_EQ(decks.size(), 3u);
        auto* deck = decks[0]->GetComponent<HealthScript>();
        ASSERT_NE(deck, nullptr);
        const float full = deck->m_Health;
        deck->OnTakeDamageAmount(50);
        EXPECT_FLOAT_EQ(deck->m_Health, full) << "untouchable before the switch";

        SinkTheShield();
        // The aircraft waits 2.5 s, then its 6 s switching clip plays; the copy of the post-processing is
        // looked at while the clip's camera is up.
        PostProcessingScriptable* copied = nullptr;
        // The wait and the clip take 2.5 + 6 = 8.5 s, or 425 frames, so the limit of 600 leaves
        // room. The loop leaves early, as soon as the copy is found.
        for (int i = 0; i < 600 && heard.Count("switched") == 0; ++i) {
            Frames(1, 0.02);
            if (auto* camera = GameObject::FindWithTag("GameController"); camera && !copied)
                copied = camera->GetComponent<PostProcessingScriptable>();
            if (copied) break;
        }
        ASSERT_NE(copied, nullptr) << "the switching clip's camera carries a copy of the pipeline";
        auto* main = GameObject::FindWithTag("Hovren")->GetComponentInChildren<PostProcessingScriptable>();
        ASSERT_NE(main, nullptr);
        // The copy must be a component of its own, not the aircraft's found a second time.
        EXPECT_NE(copied, main);
        EXPECT_TRUE(copied->enabled());
        EXPECT_EQ(copied->m_PPSettingsPath, "PostProcessing/CombatSettings");
        EXPECT_NE(copied->m_PPSettings.get(), nullptr) << "the copy loaded the main camera's settings";
        // Plays the rest of the clip until the switch is announced, with a new limit of 600
        // frames.
        for (int i = 0; i < 600 && heard.Count("switched") == 0; ++i) Frames(1, 0.02);
        ASSERT_EQ(heard.Count("switched"), 1);
        // Comparing the whole list checks the order and also that neither event came twice.
        EXPECT_EQ(heard.Names(), (std::vector<std::string>{"clip started", "switched"}));
        EXPECT_EQ(heard.heard[0].tag, "5") << "the high-to-low clip";
        EXPECT_EQ(heard.heard[1].tag, std::to_string(static_cast<int>(eVehicleType::LOWALITITUDE)));
        EXPECT_EQ(gm->GetLastUsedVehicleType(), eVehicleType::LOWALITITUDE);

        // The same hit of 50 as before the shield fell, so the switch is what makes the
        // difference.
        deck->OnTakeDamageAmount(50);
        EXPECT_FLOAT_EQ(deck->m_Health, full - 50) << "hurt after the switch";
        // The callbacks refer to `heard`, which ends with this pass, while the next pass raises
        // the same events.
        heard.UnsubscribeAll();
    }
}

}  // namespace
