/*
 * Checks the pause menu in two ways. The first fixture builds a menu by hand at known coordinates,
 * so a button's new place can be read as a number; the layout follows the saved tutorial state and
 * the PvP flag of the GlobalManager it creates. It also tests what quitting leaves behind for the
 * result screen, and the sound switches. The second fixture copies shipped files into the test
 * content and loads them through the ordinary resource and scene calls.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/events/MessageManagerScript.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/state/GameDataManager.h"
#include "core/state/GlobalManager.h"
#include "core/state/RawDataHandler.h"
#include "engine/content/Resources.h"
#include "engine/platform/PlayerPrefs.h"
#include "menu/devtools/FOVTester.h"
#include "menu/settings/PauseMenuPopup.h"
#include "menu/widgets/ColorManager.h"
#include "missions/MissionObjectiveBase.h"
#include "missions/TutorialManager.h"
#include "plugins/PluginsTest.h"
#include "support/EngineTest.h"

namespace {

/// The pause menu with its three buttons at x 0, 100, 200, the switches at 300 and the PvP mark at 500.
class PauseMenuTest : public pluginstest::PluginsTest {
protected:
    void SetUp() override {
        PluginsTest::SetUp();
        engine::PlayerPrefs::DeleteAll();
        gm = engine::GameObject::Create("GM")->AddComponent<GlobalManager>();
        gm->m_playerProfile = std::make_shared<PlayerProfile>();
        gm->m_gameData = std::make_shared<GameDataManager>();
    }
    // The buttons are children of the panel and move with it, while the sound switches and the PvP
    // mark stand outside it and keep their own positions. The panel is its own m_PauseContainer,
    // so hiding or moving the container acts on the whole menu.
    PauseMenuPopup* Popup() {
        auto* go = engine::GameObject::Create("UGUIPauseMenu");
        auto* p = go->AddComponent<PauseMenuPopup>();
        auto button = [&](const char* name, float x) {
            auto* b = engine::GameObject::Create(name)->AddComponent<engine::Button>();
            b->transform()->SetParent(go->transform());
            b->transform()->SetPosition({x, 0, 0});
            return b;
        };
        p->m_BtnResume = button("Resume", 0);
        p->m_BtnRestart = button("Restart", 100);
        p->m_BtnQuit = button("Quit", 200);
        p->m_SndContainer = engine::GameObject::Create("Sound");
        p->m_SndContainer->transform()->SetPosition({300, 0, 0});
        p->m_PauseContainer = go;
        p->m_PVPPosition = engine::GameObject::Create("PvpMark");
        p->m_PVPPosition->transform()->SetPosition({500, 50, 0});
        return p;
    }
    void Tutorial(int state) {
        auto* t = engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
        TutorialManager::FTUEStateHandler saved;
        saved.state = static_cast<TutorialManager::TutorialState>(state);
        t->LoadCurrentState(saved);
    }
    static bool Shown(engine::Button* b) { return b->gameObject()->activeSelf(); }

    GlobalManager* gm = nullptr;
};

// In PvP without a tutorial, Restart is hidden and Resume takes its place at x 100. The panel then
// moves to the mark at (500, 50), which puts Resume at 600 and the panel's y at 50. State 610 in
// PvP keeps both buttons and the panel stays; state 605 hides both.
TEST_F(PauseMenuTest, TheLayoutFollowsTheTutorialAndPvp) {
    struct Case {
        int state;  // -1: no tutorial
        bool pvp;
        bool restart, quit, pvpPosition;
    };
    const std::vector<Case> cases = {
        {507, false, false, false, false}, {508, false, true, true, false}, {605, true, false, false, false},
        {-1, true, false, true, true},     {600, true, false, true, true},  {-1, false, true, true, false},
        {610, true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << (c.pvp ? " pvp" : ""));
        // A tutorial left from the previous row would still be found by Get, and a row with state
        // -1 would then run with it.
        if (auto* t = TutorialManager::Get()) engine::Object::DestroyImmediate(t->gameObject());
        if (c.state >= 0) Tutorial(c.state);
        gm->m_IsPVP = c.pvp;
        // Each row gets a new menu because RefreshBtns moves objects, and another call on the same
        // menu would start from the moved places.
        auto* p = Popup();
        p->RefreshBtns();
        EXPECT_EQ(Shown(p->m_BtnRestart.get()), c.restart);
        EXPECT_EQ(Shown(p->m_BtnQuit.get()), c.quit);
        const float resumeX = p->m_BtnResume->transform()->position().x;
        EXPECT_FLOAT_EQ(resumeX,
                        c.restart ? (c.pvpPosition ? 500.0f : 0.0f) : (c.pvpPosition ? 600.0f : 100.0f));
        // With Quit hidden the switches close the gap by taking its place, going from x 300 to
        // 200.
        if (!c.quit) {
            EXPECT_FLOAT_EQ(p->m_SndContainer->transform()->position().x, 200.0f);
        }
        EXPECT_FLOAT_EQ(p->gameObject()->transform()->position().y, c.pvpPosition ? 50.0f : 0.0f);
        engine::Object::DestroyImmediate(p->gameObject());
    }
}

// The mission starts as Completed and won, so the Invalid state and the cleared win flag checked
// below must come from the quit.
TEST_F(PauseMenuTest, QuitEndsTheMissionInvalidAndForcesTheResultScreen) {
    auto* raw = engine::GameObject::Create("Raw")->AddComponent<RawDataHandler>();
    std::vector<MissionManagerScript::MissionState> ended;
    struct Listener {
        std::vector<MissionManagerScript::MissionState>* out;
        void On(MissionManagerScript::MissionState s) { out->push_back(s); }
    } listener{&ended};
    MessageManagerScript::MissionEndEventList.Subscribe(&listener, &Listener::On);
    MissionManagerScript::SetMissionState(MissionManagerScript::MissionState::Completed);
    gm->m_isPVEMissionWon = true;
    auto* p = Popup();
    p->QuitClicked();
    // The event list is static and outlives this test, while the listener sits on the stack, so it
    // must be removed before the function returns.
    MessageManagerScript::MissionEndEventList.Unsubscribe(&listener, &Listener::On);
    // Comparing the whole list also proves that the end is announced once.
    EXPECT_EQ(ended,
              std::vector<MissionManagerScript::MissionState>{MissionManagerScript::MissionState::Invalid});
    EXPECT_EQ(MissionManagerScript::GetMissionState(), MissionManagerScript::MissionState::Invalid);
    EXPECT_EQ(raw->ForceState, "UGUIResultScreenPanel");
    EXPECT_EQ(DataSaveUtility::Instance().GetString("NextLevelToLoad"), "MainUI");
    EXPECT_FALSE(gm->m_isPVEMissionWon);
    ASSERT_NE(gm->LastCompleteObjective(), nullptr);
    EXPECT_EQ(gm->LastCompleteObjective()->m_loseResultKey, "key_ResultScreen_PlayerQuit");
    EXPECT_FALSE(p->gameObject()->activeSelf());
}

TEST_F(PauseMenuTest, TheSwitchesShowTheirSettings) {
    auto* p = Popup();
    p->Music_indicator = engine::GameObject::Create("Music")->AddComponent<engine::Image>();
    p->Sfx_indicator = engine::GameObject::Create("Sfx")->AddComponent<engine::Image>();
    // Sound effects are switched off here, while music keeps its default of on. The record decides
    // the colour: green for on, orange for off.
    gm->m_gameData->m_sfxToggle = false;
    p->RefreshAudioSettings();
    EXPECT_EQ(p->Music_indicator->color, ColorManager::GreenColor());
    EXPECT_EQ(p->Sfx_indicator->color, ColorManager::OrangeColor());
    // This repaints as well as changing the record: no refresh is called before the colour is read
    // again.
    p->ToggleSound("Music");
    EXPECT_FALSE(gm->m_gameData->m_musicToggle);
    EXPECT_EQ(p->Music_indicator->color, ColorManager::OrangeColor());
}

}  // namespace

namespace {

/// The shipped pause template and developer scene load whole: every reference found, every button bound.
class ShippedShellContentTest : public testsupport::EngineTest {
protected:
    // Keeps the relative path, so references between shipped files resolve the same way in the
    // test content. A source that cannot be opened is written as empty text, with no failure at
    // this point.
    void Copy(const std::string& relative) {
        std::ifstream in(std::filesystem::path(HOVREN_ASSETS_DIR) / relative);
        std::stringstream text;
        text << in.rdbuf();
        WriteContent(relative, text.str());
    }
};

TEST_F(ShippedShellContentTest, ThePauseTemplateAndTheDeveloperSceneLoadWhole) {
    Copy("Resources/Prefabs/Menu/UGUIPauseMenu.json");
    Copy("Resources/UIIcons/Settings/switch_on.json");
    Copy("Resources/UIIcons/Settings/switch_off.json");
    Copy("scenes/DebugTools.json");
    auto* pause =
        engine::Instantiate(engine::Resources::Load<engine::GameObject>("Prefabs/Menu/UGUIPauseMenu"));
    ASSERT_NE(pause, nullptr);
    auto* p = pause->GetComponent<PauseMenuPopup>();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->m_BtnResume && p->m_BtnRestart && p->m_BtnQuit && p->m_SndContainer && p->m_PVPPosition &&
                p->Music_indicator && p->Sfx_indicator);
    // With no settings record both switches read on: each shows the on picture.
    ASSERT_TRUE(p->Icon_ON && p->Icon_OFF);
    // If both icons were the same picture, the two checks below could not tell on from off.
    EXPECT_NE(p->Icon_ON.get(), p->Icon_OFF.get());
    p->RefreshAudioSettings();
    EXPECT_EQ(p->Sfx_indicator->sprite.get(), p->Icon_ON.get());
    EXPECT_EQ(p->Music_indicator->sprite.get(), p->Icon_ON.get());
    engine::SceneManager::LoadScene("DebugTools");
    Frames(2);
    // A log line that names either file is taken as a loading problem, and its text is printed
    // with the failure.
    for (const auto& line : log()) EXPECT_EQ(line.find("DebugTools.json"), std::string::npos) << line;
    for (const auto& line : log()) EXPECT_EQ(line.find("UGUIPauseMenu.json"), std::string::npos) << line;
    auto* testers = engine::GameObject::Find("/Testers");
    ASSERT_NE(testers, nullptr) << "the developer testers are placed";
    EXPECT_NE(testers->GetComponent<FOVTester>(), nullptr);
    EXPECT_TRUE(Logged("Array")) << "the league structure check ran";
}

}  // namespace
