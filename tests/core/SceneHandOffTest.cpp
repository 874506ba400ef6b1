/*
 * These tests cover state that outlives a scene or has to be put back: a static handler instance,
 * a global time scale driven by pause events, and weapon lookups in a catalogue asset. Events go
 * through static lists on MessageManagerScript, so each handler a test subscribes by hand is
 * unsubscribed by the same test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/MessageManagerScript.h"
#include "core/persistence/TimeManagerScript.h"
#include "core/state/RawDataHandler.h"
#include "core/state/WarehouseData.h"
#include "support/EngineTest.h"

namespace {

class SceneHandOffTest : public testsupport::EngineTest {};

TEST_F(SceneHandOffTest, HandlerKeepsItselfAndAnEndedLevelAsksForTheResultScreen) {
    auto* go = engine::GameObject::Create("RawData");
    auto* first = go->AddComponent<RawDataHandler>();
    EXPECT_EQ(RawDataHandler::Instance(), first);
    ASSERT_TRUE(first->m_playerProfile);
    EXPECT_TRUE(first->ForceState.empty());
    auto* second = engine::GameObject::Create("RawData2")->AddComponent<RawDataHandler>();
    EXPECT_EQ(RawDataHandler::Instance(), second);  // a later one replaces the earlier

    // Just the second handler is subscribed here, so the Completed event has to write the panel
    // name to it and leave the first one's ForceState empty.
    MessageManagerScript::MissionEndEventList.Subscribe(second, &RawDataHandler::OnGameEnd);
    MessageManagerScript::MissionEndEvent(MissionManagerScript::MissionState::Completed);
    MessageManagerScript::MissionEndEventList.Unsubscribe(second, &RawDataHandler::OnGameEnd);
    EXPECT_EQ(second->ForceState, "UGUIResultScreenPanel");
    EXPECT_TRUE(first->ForceState.empty());

    // The next scene holds no objects, so a handler found after the load must be the one carried
    // over.
    WriteContent("scenes/Next.json", R"({"objects":[]})");
    engine::SceneManager::LoadScene("Next");
    Frames(2);
    EXPECT_EQ(RawDataHandler::Instance(), second);  // kept across the scene change
}

TEST_F(SceneHandOffTest, PauseStopsGameTimeAndDisablingRestoresIt) {
    auto* t = engine::GameObject::Create("time")->AddComponent<TimeManagerScript>();
    t->m_DefaultTimeStep = 1.0f;
    int stops = 0;
    // The pair of t and 9 identifies this lambda and is passed again to Unsubscribe. The lambda
    // holds a reference to the local counter, so it must leave the static list before the test
    // returns.
    MessageManagerScript::PlayerStopFiringWeaponEventList.Subscribe(t, 9, [&] { ++stops; });
    MessageManagerScript::PauseGameEvent();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(stops, 1);
    MessageManagerScript::UnPauseGameEvent();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Pausing again brings the scale back to 0, so the 1 read next has to come from disabling the
    // component and not from the earlier unpause.
    MessageManagerScript::PauseGameEvent();
    t->SetEnabled(false);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    MessageManagerScript::PauseGameEvent();  // no longer listening
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    MessageManagerScript::PlayerStopFiringWeaponEventList.Unsubscribe(t, 9);
}

TEST_F(SceneHandOffTest, TheStartUpHandlerLooksWeaponsUpInTheBuiltInCatalogue) {
    // The start-up scene binds the built-in catalogue; its first machine gun, cannon and missile launcher
    // are the first-tier ones.
    engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    // The asset path is resolved under the Resources root, which is why the root is set before the
    // scene loads.
    WriteContent("scenes/Start.json", R"({"objects":[{"name":"RawDataHandler","components":[
        {"type":"RawDataHandler","m_dataWarehouse":{"asset":"GameData/DataWarehouse_GM"}}]}]})");
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Start", engine::LoadSceneMode::Single));
    auto* raw = RawDataHandler::Instance();
    ASSERT_TRUE(raw && raw->m_dataWarehouse);
    ASSERT_TRUE(raw->GetMachineGun() && raw->GetCannon() && raw->GetMissile());
    EXPECT_EQ(raw->GetMachineGun()->m_key, "mg_1_normal");
    EXPECT_EQ(raw->GetCannon()->m_key, "cannon_1_normal");
    EXPECT_EQ(raw->GetMissile()->m_key, "missile_1_normal");
    std::vector<std::string> keys;
    // An unknown key is skipped without leaving a null entry, and the request order is kept: three
    // keys give two weapons, rocket first.
    for (const auto& w : raw->GetEquippedWeapons({"rocket_1_normal", "no_such_weapon", "mg_2_normal"}))
        keys.push_back(w->m_key);
    EXPECT_EQ(keys, (std::vector<std::string>{"rocket_1_normal", "mg_2_normal"}));
    EXPECT_TRUE(raw->GetEquippedWeapons().empty()) << "the catalogue has no \"cannon_1\" or \"rocket_1\"";

    // With no catalogue bound, lookups give null or an empty list, even for a key that was found
    // above.
    raw->m_dataWarehouse = nullptr;
    EXPECT_FALSE(raw->GetMachineGun());
    EXPECT_TRUE(raw->GetEquippedWeapons({"mg_1_normal"}).empty());
}

}  // namespace
