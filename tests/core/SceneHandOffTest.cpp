#include "core/events/MessageManagerScript.h"
#include "core/persistence/TimeManagerScript.h"
#include "core/state/RawDataHandler.h"
#include "support/EngineTest.h"

namespace {

class SceneHandOffTest : public testsupport::EngineTest {};

}  // namespace

TEST_F(SceneHandOffTest, HandlerKeepsItselfAndAnEndedLevelAsksForTheResultScreen) {
    auto* go = engine::GameObject::Create("RawData");
    auto* first = go->AddComponent<RawDataHandler>();
    EXPECT_EQ(RawDataHandler::Instance(), first);
    ASSERT_TRUE(first->m_playerProfile);
    EXPECT_TRUE(first->ForceState.empty());
    auto* second = engine::GameObject::Create("RawData2")->AddComponent<RawDataHandler>();
    EXPECT_EQ(RawDataHandler::Instance(), second);  // a later one replaces the earlier

    MessageManagerScript::MissionEndEventList.Subscribe(second, &RawDataHandler::OnGameEnd);
    MessageManagerScript::MissionEndEvent(MissionManagerScript::MissionState::Completed);
    MessageManagerScript::MissionEndEventList.Unsubscribe(second, &RawDataHandler::OnGameEnd);
    EXPECT_EQ(second->ForceState, "UGUIResultScreenPanel");
    EXPECT_TRUE(first->ForceState.empty());

    WriteContent("scenes/Next.json", R"({"objects":[]})");
    engine::SceneManager::LoadScene("Next");
    Frames(2);
    EXPECT_EQ(RawDataHandler::Instance(), second);  // kept across the scene change
}

TEST_F(SceneHandOffTest, PauseStopsGameTimeAndDisablingRestoresIt) {
    auto* t = engine::GameObject::Create("time")->AddComponent<TimeManagerScript>();
    t->m_DefaultTimeStep = 1.0f;
    int stops = 0;
    MessageManagerScript::PlayerStopFiringWeaponEventList.Subscribe(t, 9, [&] { ++stops; });
    MessageManagerScript::PauseGameEvent();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(stops, 1);
    MessageManagerScript::UnPauseGameEvent();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    MessageManagerScript::PauseGameEvent();
    t->SetEnabled(false);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    MessageManagerScript::PauseGameEvent();  // no longer listening
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    MessageManagerScript::PlayerStopFiringWeaponEventList.Unsubscribe(t, 9);
}
