#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PvPGameStateFixture.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/RawDataHandler.h"
#include "engine/platform/InputDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/Mainscript.h"
#include "missions/MissionManagerScript.h"
#include "pvp_screens/PVPRewardScreen.h"

namespace {

using State = MissionManagerScript::MissionState;
constexpr const char* kPvp = "/Canvas/UGUIResultScreenPanel/PVP/";

/// The shipped menu scene opened on the result screen after a PvP match, as the match's end leaves the
/// game state: the opponent's profile held, the end state recorded.
class ResultScreenSceneTest : public pvptest::PvPGameStateTest {
protected:
    void SetUp() override {
        PvPGameStateTest::SetUp();
        engine::SceneManager::SetScenesFolder(std::string(HOVREN_ASSETS_DIR) + "/scenes");
        auto* holder = engine::GameObject::Create("GlobalManager");
        engine::Object::DontDestroyOnLoad(holder);
        MakeGameState(holder);
        gm->RefreshOnlineLocalizationData();
        gm->m_IsPVP = true;
        gm->m_currentOpponentProfile = std::make_shared<PlayerProfile>();
        gm->currentPvpmatchsessiontime = 125.0f;
        auto* raw = engine::GameObject::Create("RawDataHandler")->AddComponent<RawDataHandler>();
        engine::Object::DontDestroyOnLoad(raw->gameObject());
    }
    /// The menu opened on the result screen after a match that ended in `state`.
    void Open(State state) {
        gm->lastmissionState = state;
        RawDataHandler::Instance()->ForceState = "UGUIResultScreenPanel";
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("MainUI", engine::LoadSceneMode::Single));
        Frames(1);
        screen = engine::FindObjectOfType<PVPRewardScreen>(true);
        ASSERT_NE(screen, nullptr);
    }
    /// The object at `path` under the PvP container, or at an absolute path; active or not.
    static engine::GameObject* At(const std::string& path) {
        const std::string full = !path.empty() && path.front() == '/' ? path : kPvp + path;
        for (auto* go : engine::GameObject::AllInScenes(true))
            if (go->transform()->HierarchyPath() == full.substr(1) ||
                go->transform()->HierarchyPath() == full)
                return go;
        return nullptr;
    }
    static std::string TextAt(const std::string& path) {
        auto* go = At(path);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    static bool Shown(const std::string& path) {
        auto* go = At(path);
        return go && go->activeInHierarchy();
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60), 1.0 / 60); }
    void PressContinue() {
        ASSERT_TRUE(Shown("Buttons/Continue"));
        At("Buttons/Continue")->GetComponent<engine::Button>()->Press();
        Frames(2);
    }
    PVPRewardScreen* screen = nullptr;
};

TEST_F(ResultScreenSceneTest, AVictoryCountsTheRewardThenTheVictoryPointsThenOffersContinueWhichPays) {
    Open(State::Completed);
    ASSERT_TRUE(Shown("/Canvas/UGUIResultScreenPanel/PVP"));
    EXPECT_FALSE(Shown("/Canvas/UGUIResultScreenPanel/PVE")) << "the campaign view stays hidden in PvP";
    EXPECT_EQ(TextAt("User/Stamp/Label"), "VICTORY");
    EXPECT_EQ(TextAt("Opponent/Stamp/Label"), "DEFEAT");
    EXPECT_TRUE(Shown("User/Stamp"));
    EXPECT_TRUE(Shown("Opponent/Stamp"));
    EXPECT_EQ(TextAt("Time"), "02:05");
    const int reward = screen->rewardIntelvalue;
    ASSERT_GT(reward, 0);
    ASSERT_LT(100 + reward, 3000) << "the test wants room in the vault";
    EXPECT_EQ(TextAt("/Canvas/UGUIResultScreenPanel/Wallet/Intel"), "100");

    // The scene's animation: the intel count half a second in, the victory points two seconds in.
    Seconds(0.3);
    EXPECT_EQ(TextAt("Reward"), "") << "nothing counted before the reveal";
    Seconds(1.6);
    EXPECT_EQ(TextAt("Reward"), std::to_string(reward));
    EXPECT_EQ(TextAt("/Canvas/UGUIResultScreenPanel/Wallet/Intel"), std::to_string(100 + reward));
    EXPECT_FALSE(Shown("Buttons")) << "continue waits for the victory points";
    Seconds(1.0);
    EXPECT_EQ(TextAt("User/VP"), "4") << "the points won, counted from 0";
    ASSERT_TRUE(Shown("Buttons"));
    EXPECT_EQ(Intel(), 100) << "the counts do not pay";

    PressContinue();
    EXPECT_EQ(Intel(), 100 + reward);
    EXPECT_EQ(profile->m_pvpVictoryPoints, 4);
    EXPECT_EQ(Mainscript::ActiveScreen, "UGUIMapScreen");
    EXPECT_FALSE(Shown("/Canvas/UGUIResultScreenPanel"));
}

TEST_F(ResultScreenSceneTest, ADefeatRevealsNoRewardAndContinuePaysNothing) {
    for (State state : {State::Failed_HovrenKilled, State::Invalid}) {
        SCOPED_TRACE(MissionManagerScript::MissionStateName(state));
        Open(state);
        EXPECT_EQ(TextAt("User/Stamp/Label"), "DEFEAT");
        EXPECT_EQ(TextAt("Opponent/Stamp/Label"), "VICTORY");
        EXPECT_TRUE(Shown("Buttons")) << "a defeat offers continue at once";
        Seconds(3.0);
        // A lost match is revealed with zeros; an aborted one raises no result and is not revealed.
        EXPECT_EQ(TextAt("Reward"), state == State::Invalid ? "" : "0");
        PressContinue();
        EXPECT_EQ(Intel(), 100);
        EXPECT_EQ(profile->m_pvpVictoryPoints, 0);
        EXPECT_EQ(Mainscript::ActiveScreen, "UGUIMapScreen");
    }
}

TEST_F(ResultScreenSceneTest, TheBackKeySettlesAVictoryOnceAsContinueDoes) {
    Open(State::Completed_Survival);
    const int reward = screen->rewardIntelvalue;
    Seconds(3.0);
    engine::InputDriver::TapKey(engine::KeyCode::Escape);
    Frames(2);
    EXPECT_EQ(Intel(), 100 + reward);
    EXPECT_EQ(profile->m_pvpVictoryPoints, 4);
    EXPECT_EQ(Mainscript::ActiveScreen, "UGUIMapScreen");
    screen->GoToMapScreen();  // continue reached again on the same showing
    EXPECT_EQ(Intel(), 100 + reward);
}

}  // namespace
