/*
 * Loads the shipped menu scene for a player with a sample league and checks what the screens show
 * of it: banners, countdowns, the league panel's tabs and lists, and the leaderboards. Objects are
 * found by their path in the scene, buttons are pressed through their component, and a few frames
 * run before texts and visibility are read. Tests steer the screens through shared state: the
 * controller's currentleaguedata, the stored preferences and the screen to force on the next scene
 * load. The leaderboard test also hands in its own answers, after the fake backend's, to get known
 * rows.
 */
#include <gtest/gtest.h>

#include <string>

#include "ControllerTest.h"
#include "core/persistence/PlayerData.h"
#include "core/persistence/TimerManager.h"
#include "core/state/RawDataHandler.h"
#include "core/state/WarehouseData.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/MissionManagerScript.h"
#include "online/KV_AsyncMultiplayer.h"
#include "pvp/KV_GameScore.h"
#include "pvp/KV_League.h"
#include "pvp/PVPEventItem.h"
#include "pvp/PVPLeagueData.h"
#include "pvp/PVPLeagueMilestoneScreen.h"
#include "pvp/PVPLeagueRulesScreen.h"
#include "pvp/PVPMatchMakingAlgorithm.h"
#include "pvp_screens/EventItem.h"
#include "pvp_screens/EventSubItem.h"
#include "support/SampleLeague.h"

using onlinetest::ControllerTest;

namespace {

/// A logged-in player of level 3 who may see leagues, a running league, and the shipped menu scene.
class LeagueScreensSceneTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        fake.AddUser("username", "pilot", {{"device_id", "device-1234"}});
        // The user is known to the fake and the login is saved before Started() runs, so both are
        // in place when the game starts up.
        Layer::SaveLogin("pilot", "", Layer::KV_Login_Type::UserName);
        Started();
        auto player = gm->m_playerProfile->PlayerData();
        player->SetLevel(3);
        player->SetXPAmount(2000);  // the menu recomputes the level from the XP
        player->SetIsPvpFtueVisited(true);
        // A fatal failure in SetUp keeps the test body from running, so a player who may not see
        // leagues is reported here and not as a row of missing banners.
        ASSERT_TRUE(controller().IsPlayerCanSeeLeague());
        controller().currentleaguedata = std::make_shared<PVPLeagueData>(testsupport::SampleLeague());
        // Both folders must be set before the first load: the warehouse just below comes from
        // Resources, and OpenMenu takes its scene from the scenes folder.
        engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
        engine::SceneManager::SetScenesFolder(std::string(HOVREN_ASSETS_DIR) + "/scenes");
        gm->m_dataWarehouse = engine::Resources::Load<WarehouseData>(GlobalManager::kWarehousePath);
        gm->m_PVPmatchmakingalgorithm = std::make_shared<PVPMatchMakingAlgorithm>();
        auto* raw = engine::GameObject::Create("RawDataHandler")->AddComponent<RawDataHandler>();
        // OpenMenu loads with LoadSceneMode::Single, which destroys the objects of the scene
        // before. The handler has to outlive that, since it carries ForceState into the new scene,
        // and a test may open the menu twice.
        engine::Object::DontDestroyOnLoad(raw->gameObject());
    }
    // ForceState is written before the load so that the menu finds it when it starts. A failed
    // load leaves only this helper, not the calling test, because ASSERT returns from the current
    // function.
    void OpenMenu(const std::string& screen) {
        RawDataHandler::Instance()->ForceState = screen;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("MainUI", engine::LoadSceneMode::Single));
        Frames(2);
    }
    /// The map's PvP menu with its league panel opened by the league button; the panel's path.
    std::string OpenLeaguePanel() {
        OpenMenu("UGUIMapScreen");
        const std::string menu = "/Canvas/UGUIMapScreen/UGUIPVPScreenPanel";
        // The menu starts out inactive, and the frames after this let it set itself up before its
        // button is pressed. If it is missing, Press fails and prints the path.
        if (auto* pvp = At(menu)) pvp->SetActive(true);
        Frames(2);
        Press(menu + "/League");
        return menu + "/LeagueEvent";
    }
    // Looks through inactive objects too, so hidden panels can be found and switched on. The path
    // matches with or without the leading slash, the first match wins, and null means there is
    // none. The pointer is good only until the next OpenMenu replaces the scene.
    static engine::GameObject* At(const std::string& path) {
        for (auto* go : engine::GameObject::AllInScenes(true))
            if ("/" + go->transform()->HierarchyPath() == path || go->transform()->HierarchyPath() == path)
                return go;
        return nullptr;
    }
    // Asks for activeInHierarchy, so an active object below a hidden parent counts as not shown. A
    // path that does not exist gives false as well.
    static bool Shown(const std::string& path) {
        auto* go = At(path);
        return go && go->activeInHierarchy();
    }
    static std::string TextAt(const std::string& path) {
        auto* go = At(path);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // Only a visible button may be pressed, as a player could not reach a hidden one. The path
    // must lead to an object with a Button, and the two frames let the screen react before the
    // caller reads it.
    void Press(const std::string& path) {
        ASSERT_TRUE(Shown(path)) << path;
        At(path)->GetComponent<engine::Button>()->Press();
        Frames(2);
    }
};

TEST_F(LeagueScreensSceneTest, TheHomeScreenShowsTheLeagueBannerWithItsCountdown) {
    OpenMenu("");
    ASSERT_TRUE(Shown("/Canvas/UGUIHomeScreenPanel"));
    ASSERT_TRUE(Shown("/Canvas/UGUIHomeScreenPanel/League"));
    EXPECT_EQ(TextAt("/Canvas/UGUIHomeScreenPanel/League/Kind"), T("key_LEAGUE_EVENT"));
    EXPECT_NE(TextAt("/Canvas/UGUIHomeScreenPanel/League/Timer"), "");
}

TEST_F(LeagueScreensSceneTest, TheTierListAndTheOpponentSearchShowTheLeagueBanner) {
    OpenMenu("UGUIMapScreen");
    ASSERT_TRUE(Shown("/Canvas/UGUIMapScreen/TierList"));
    EXPECT_TRUE(Shown("/Canvas/UGUIMapScreen/TierList/League"));
    EXPECT_NE(TextAt("/Canvas/UGUIMapScreen/TierList/League/Timer"), "");
    // The search screen is switched on directly, without a search for an opponent, and must bring
    // up its banner within the two frames.
    At("/Canvas/UGUIMapScreen/UGUIFindMatchScreen(New)")->SetActive(true);
    Frames(2);
    EXPECT_TRUE(Shown("/Canvas/UGUIMapScreen/UGUIFindMatchScreen(New)/League"));
}

TEST_F(LeagueScreensSceneTest, TheResultScreenShowsTheLeagueBanner) {
    // Both values describe the mission just ended and are set before the scene loads, so the
    // result screen finds them when it opens.
    gm->m_IsPVP = true;
    gm->lastmissionState = MissionManagerScript::MissionState::Failed_HovrenKilled;
    const std::string pvp = "/Canvas/UGUIResultScreenPanel/RewardScreen/PVP";
    OpenMenu("UGUIResultScreenPanel");
    // The banner sits on the reward screen, which comes after the result page, so Next has to be
    // pressed first; the second pass below does the same.
    Press("/Canvas/UGUIResultScreenPanel/PVPResult/Common/Next");
    ASSERT_TRUE(Shown(pvp));
    EXPECT_TRUE(Shown(pvp + "/League"));
    EXPECT_EQ(TextAt(pvp + "/League/Kind"), T("key_LEAGUE_EVENT"));

    // The scene is loaded afresh after the league is removed, so the missing banner is the new
    // screen's own decision and not a leftover of the first pass.
    controller().currentleaguedata = nullptr;
    OpenMenu("UGUIResultScreenPanel");
    Press("/Canvas/UGUIResultScreenPanel/PVPResult/Common/Next");
    EXPECT_FALSE(Shown(pvp + "/League")) << "no league, no banner";
}

TEST_F(LeagueScreensSceneTest, ThePvPMenuOpensTheLeaguePanelAndItsMilestones) {
    OpenMenu("UGUIMapScreen");
    const std::string menu = "/Canvas/UGUIMapScreen/UGUIPVPScreenPanel";
    At(menu)->SetActive(true);
    Frames(2);
    const std::string panel = menu + "/LeagueEvent";
    // Checked before the press, so that the panel seen afterwards is known to come from the
    // button.
    EXPECT_FALSE(Shown(panel));
    Press(menu + "/League");
    ASSERT_TRUE(Shown(panel));
    EXPECT_TRUE(Shown(panel + "/League")) << "the panel's banner";
    EXPECT_EQ(TextAt(panel + "/League/Kind"), T("key_LEAGUE_EVENT"));

    Press(panel + "/Tabs/Milestones");
    ASSERT_TRUE(Shown(panel + "/Milestones"));
    EXPECT_FALSE(Shown(panel + "/Prizes"));
    auto* milestones = At(panel + "/Milestones")->GetComponent<PVPLeagueMilestoneScreen>();
    ASSERT_NE(milestones, nullptr);
    EXPECT_FALSE(milestones->prizes.empty()) << "the sample league's milestones";
    Press(panel + "/Tabs/Prizes");
    EXPECT_TRUE(Shown(panel + "/Prizes"));
    EXPECT_FALSE(Shown(panel + "/Milestones"));

    Press(panel + "/Close");
    EXPECT_FALSE(Shown(panel));
}

// The league panel shows which league runs, how long it has left and how far the player is: the banner's
// countdown, the leaderboard tab's name, tier and time left, and the milestone tab's progress line; once
// the league has run out, both countdowns say so.
TEST_F(LeagueScreensSceneTest, TheLeaguePanelShowsTheLeagueItsTimeLeftAndThePlayersProgress) {
    // Stored before the panel opens; the progress line below takes its 60 from here.
    engine::PlayerPrefs::SetInt(PVPLeagueData::GIVENMILESTONEREWARDVP, 60);
    // This is the league the screens read, so a new timeRemaining reaches the open panel without a
    // reload.
    auto league = controller().currentleaguedata->currentSelectedleague;
    league->timeRemaining = 5025;  // 1 h 23 min 45 s
    const std::string panel = OpenLeaguePanel();
    EXPECT_EQ(TextAt(panel + "/League/Timer"), "01:23:45");

    Press(panel + "/Tabs/Leaderboard");
    EXPECT_EQ(TextAt(panel + "/Leaderboard/Title"), "Spring");
    EXPECT_EQ(TextAt(panel + "/Leaderboard/SubTitle"), T("key_SilverLeague"));
    EXPECT_EQ(TextAt(panel + "/Leaderboard/TimeRemaining"), "01:23:45");

    Press(panel + "/Tabs/Milestones");
    // The line carries rich text tags, which are stripped so that only the wording and the numbers
    // are compared.
    EXPECT_EQ(engine::Text::StripRichText(TextAt(panel + "/Milestones/Progress")),
              T("Key_LeagueVP") + " 60/100")
        << "the player's 60 points of the highest milestone's 100";

    league->timeRemaining = 90061;  // a day and 1 h 1 min 1 s: the day count leads
    Press(panel + "/Tabs/Leaderboard");
    // Far more than the two frames of a press, so both countdowns get to refresh before they are
    // read. The frames do not use up the league's time: 90061 seconds still read as 01:01:01:01
    // afterwards.
    Frames(70);
    EXPECT_EQ(TextAt(panel + "/League/Timer"), "01:01:01:01");
    EXPECT_EQ(TextAt(panel + "/Leaderboard/TimeRemaining"), "01:01:01:01");
    league->timeRemaining = 0;
    Frames(70);
    // The banner writes a fixed word at the end while the leaderboard tab uses a translated text,
    // hence two different expectations for the same moment.
    EXPECT_EQ(TextAt(panel + "/League/Timer"), "Ends");
    EXPECT_EQ(TextAt(panel + "/Leaderboard/TimeRemaining"), T("Key_Event_End"));
}

// A chosen tab draws over the others, and the rules hide the banner's pictures and labels while they are
// shown.
TEST_F(LeagueScreensSceneTest, TheChosenLeagueTabDrawsOnTopAndTheRulesHideTheBanner) {
    const std::string panel = OpenLeaguePanel();
    auto* tabs = At(panel + "/Tabs")->transform();
    // Later siblings draw over earlier ones, so the last child is the tab on top. It is looked up
    // on every call because each press may reorder the children.
    auto lastTab = [&] { return tabs->GetChild(tabs->childCount() - 1)->gameObject()->name(); };
    EXPECT_EQ(lastTab(), "Rules") << "the holder's own order at first";
    // These pointers stay good through the presses because the scene is not loaded again. The
    // enabled flags are read, not Shown, since the banner object itself stays active under the
    // rules.
    auto* icon = At(panel + "/League/Icon")->GetComponent<engine::Image>();
    auto* kind = At(panel + "/League/Kind")->GetComponent<engine::Text>();
    ASSERT_TRUE(icon->enabled() && kind->enabled());

    Press(panel + "/Tabs/Milestones");
    EXPECT_EQ(lastTab(), "Milestones");
    // Rules was last to begin with, so this press proves something only because Milestones has
    // moved behind it first.
    Press(panel + "/Tabs/Rules");
    EXPECT_EQ(lastTab(), "Rules");
    EXPECT_FALSE(icon->enabled());
    EXPECT_FALSE(kind->enabled());
    EXPECT_TRUE(Shown(panel + "/League")) << "only its pictures and labels are hidden";
    Press(panel + "/Tabs/Prizes");
    EXPECT_EQ(lastTab(), "Prizes");
    EXPECT_TRUE(icon->enabled() && kind->enabled()) << "shown again off the rules";
    EXPECT_EQ(tabs->childCount(), 4) << "the tabs stay under their holder";
}

// Each list of the league panel shows one row of the shipped row template per entry.
TEST_F(LeagueScreensSceneTest, TheLeagueListsShowARowPerEntry) {
    // 60 points lie between the sample's milestones of 50 and 100, so one row must read as reached
    // and the other as not.
    engine::PlayerPrefs::SetInt(PVPLeagueData::GIVENMILESTONEREWARDVP, 60);
    const std::string panel = OpenLeaguePanel();
    // Returns the row objects themselves in sibling order, so a test can compare identity as well
    // as number. The panel must be open, as the holder is used without a check.
    auto rows = [&](const std::string& list) {
        std::vector<engine::GameObject*> out;
        auto* t = At(panel + "/" + list + "/Rows")->transform();
        for (int i = 0; i < t->childCount(); ++i) out.push_back(t->GetChild(i)->gameObject());
        return out;
    };
    auto label = [](engine::GameObject* row, const std::string& name) {
        auto* t = row->transform()->Find(name);
        auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string("<none>");
    };

    Press(panel + "/Tabs/Milestones");
    auto* milestones = At(panel + "/Milestones")->GetComponent<PVPLeagueMilestoneScreen>();
    const auto milestoneRows = rows("Milestones");
    ASSERT_EQ(milestoneRows.size(), 2u) << "the sample league's two milestones";
    // Row i must show prize i, so the order of the rows is checked along with their content.
    for (std::size_t i = 0; i < milestoneRows.size(); ++i) {
        auto* row = milestoneRows[i]->GetComponent<PVPEventItem>();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->targetVP, milestones->prizes[i]->targetVP);
        EXPECT_EQ(row->userVP, 60);
        EXPECT_TRUE(row->showStatus);
        EXPECT_EQ(label(milestoneRows[i], "Header"), milestones->prizes[i]->headerTitle);
    }
    EXPECT_TRUE(milestoneRows[0]->GetComponent<PVPEventItem>()->acheived) << "60 of 50 points";
    EXPECT_FALSE(milestoneRows[1]->GetComponent<PVPEventItem>()->acheived) << "60 of 100 points";

    Press(panel + "/Tabs/Rules");
    const auto ruleRows = rows("Rules");
    ASSERT_EQ(ruleRows.size(), 2u);
    EXPECT_EQ(label(ruleRows[0], "Header"), "Win points");
    EXPECT_EQ(label(ruleRows[0], "Tailer"), "Attack bases\nDefend yours");
    // Rules share the row component with the milestones but have nothing to reach, so their status
    // is off.
    EXPECT_FALSE(ruleRows[0]->GetComponent<PVPEventItem>()->showStatus);

    Press(panel + "/Tabs/Prizes");
    const auto prizeRows = rows("Prizes");
    ASSERT_EQ(prizeRows.size(), 3u) << "the sample league's three prize bands";
    EXPECT_EQ(label(prizeRows[2], "Header"), "5000+");
    Frames(3);
    EXPECT_EQ(rows("Prizes").size(), 3u) << "the rows are made once, not every frame";
    // Three rows would also be counted if they were destroyed and rebuilt each frame; the same
    // object in first place shows that they were kept.
    EXPECT_EQ(rows("Prizes")[0], prizeRows[0]);
}

// Both leaderboards show a row of the shipped row template per entry of the answer, with the rank, name
// and score, and the player's own name, rank and score; the top list and the list around the player
// swap on the toggle.
TEST_F(LeagueScreensSceneTest, TheLeaderboardsShowTheRowsAndThePlayersLine) {
    auto entry = [](const std::string& name, std::int64_t rank, double score) {
        auto e = std::make_shared<KV_GameScore>();
        e->name = name;
        e->rank = rank;
        e->score = score;
        return e;
    };
    auto answer = std::make_shared<KV_Async::KV_GameScores>();
    answer->global = std::make_shared<KV_Async::KV_GameScores::List>(
        KV_Async::KV_GameScores::List{entry("Ace", 1, 900), entry("Pilot", 2, 850), entry("Bolt", 3, 700)});
    // The two lists share only Bolt and differ in length, so the rows alone tell which one is on
    // screen. The player's rank 2 is in the first list but not in this one.
    answer->nearBy = std::make_shared<KV_Async::KV_GameScores::List>(
        KV_Async::KV_GameScores::List{entry("Bolt", 3, 700), entry("Dash", 4, 650)});
    answer->you = entry("pilot", 2, 850);
    // Reads the three cells of each row as shown. Scores are doubles in the entries but appear
    // without decimals: 900 reads "900". A row lacking one of the cells would crash here, not
    // return a placeholder.
    auto rows = [](const std::string& list) {
        std::vector<std::vector<std::string>> out;
        auto* t = At(list + "/Rows")->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            std::vector<std::string> cells;
            for (const char* cell : {"Rank", "Name", "Score"})
                cells.push_back(
                    t->GetChild(i)->Find(cell)->gameObject()->GetComponent<engine::Text>()->text());
            out.push_back(cells);
        }
        return out;
    };
    using Rows = std::vector<std::vector<std::string>>;
    OpenMenu("UGUIMapScreen");
    const std::string menu = "/Canvas/UGUIMapScreen/UGUIPVPScreenPanel";
    At(menu)->SetActive(true);
    Frames(2);

    const std::string global = menu + "/GlobalLeaderboard";
    Press(menu + "/Leaderboard");
    ASSERT_TRUE(Shown(global));
    EXPECT_TRUE(rows(global).empty()) << "nothing before the answer";
    // The fake backend's own answer (an empty board) comes first; the test's answer follows it.
    for (int i = 0; i < 500 && Shown(global + "/Loading"); ++i) Frames(1);
    ASSERT_FALSE(Shown(global + "/Loading"));
    // Raises the event by hand, so these rows reach the screen without a request.
    KV_AsyncMultiplayer::OnGetNearByGameScoresSuccessEvent.Raise(answer, "GLOBAL_TOP_NEAR_LEADERBOADEDLIST");
    Frames(2);
    EXPECT_EQ(rows(global), (Rows{{"1", "Ace", "900"}, {"2", "Pilot", "850"}, {"3", "Bolt", "700"}}));
    EXPECT_EQ(TextAt(global + "/UserName"), "pilot");
    EXPECT_EQ(TextAt(global + "/UserRank"), "2");
    EXPECT_EQ(TextAt(global + "/UserScore"), "850");
    EXPECT_TRUE(Shown(global + "/MessageBoard")) << "the player's row is in the top list";
    // Child 1 is Pilot and child 0 is Ace. Only a difference between their colours is required, so
    // the highlight may change without breaking the test.
    auto* own = At(global + "/Rows")->transform()->GetChild(1)->Find("Name")->gameObject();
    auto* other = At(global + "/Rows")->transform()->GetChild(0)->Find("Name")->gameObject();
    EXPECT_NE(own->GetComponent<engine::Text>()->color, other->GetComponent<engine::Text>()->color)
        << "the player's own row is highlighted";
    // The player's row in the top list counts as the player's ranking shown: the first press keeps the top
    // list, the second shows the entries around the player.
    Press(global + "/Toggle");
    Press(global + "/Toggle");
    EXPECT_EQ(rows(global), (Rows{{"3", "Bolt", "700"}, {"4", "Dash", "650"}}));
    Press(global + "/Close");

    const std::string league = menu + "/LeagueEvent/Leaderboard";
    Press(menu + "/League");
    Press(menu + "/LeagueEvent/Tabs/Leaderboard");
    ASSERT_TRUE(Shown(league));
    for (int i = 0; i < 500 && Shown(league + "/Loading"); ++i) Frames(1);
    // The league tab takes its answer through this callback on the controller and not through the
    // event above. It must still be set after the first wait, or the test's answer could not be
    // handed in.
    auto& callback = controller().LeaderboardCallback;
    ASSERT_TRUE(callback);
    // Only the player's own entry is replaced; the three rows stay as they were. A rank of 0
    // stands for no rank and shows as "--", while the score is still displayed.
    answer->you = entry("pilot", 0, 850);
    callback(answer, controller().currentleaguedata->currentSelectedleague->id);
    Frames(2);
    EXPECT_EQ(rows(league).size(), 3u);
    EXPECT_EQ(TextAt(league + "/UserName"), "pilot");
    EXPECT_EQ(TextAt(league + "/UserRank"), "--") << "no rank yet";
    EXPECT_EQ(TextAt(league + "/UserScore"), "850");
}

}  // namespace
