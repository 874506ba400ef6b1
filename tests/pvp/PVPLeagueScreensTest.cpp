/*
 * Builds the league screens as components on bare game objects and reads back the texts, rows and
 * colours they prepare, without drawing anything. The screens take their data from the
 * controller's current league, which the fixture sets to the sample and also keeps in a member. A
 * test can therefore alter the league before it opens a screen. Native calls are recorded, which
 * shows the menu event a screen sends on opening.
 */
#include <gtest/gtest.h>

#include "core/foundations/LocalizationManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "menu/navigation/Mainscript.h"
#include "online/account/AsyncController.h"
#include "pvp/KV_GameScore.h"
#include "pvp/KV_League.h"
#include "pvp/PVPEventItem.h"
#include "pvp/PVPLeagueData.h"
#include "pvp/PVPLeagueEventPopup.h"
#include "pvp/PVPLeagueMilestoneScreen.h"
#include "pvp/PVPLeaguePrizeScreen.h"
#include "pvp/PVPLeagueRulesScreen.h"
#include "pvp/PVPLeagueScreen.h"
#include "pvp_screens/EventItem.h"
#include "pvp_screens/EventSubItem.h"
#include "pvp_screens/PVPLeagueLeaderBoardScreen.h"
#include "services/NativePlugins.h"
#include "support/EngineTest.h"
#include "support/SampleLeague.h"

namespace {

// Opening rich-text tag put before highlighted numbers; the expected strings add the closing tag
// themselves.
const char* kWhite = "<color=#FFFFFFFF>";

class PVPLeagueScreensTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlayerPrefs::DeleteAll();
        services::NativePlugins::Reset();
        LocalizationManager::UpdateSources();
        // Holds just the labels these tests compare. The English words differ from the keys, so a
        // key shown untranslated would be noticed.
        LocalizationManager::Sources()[0]->ImportCSV(
            "Key,English\nKey_Rank,Rank\nKey_LeagueVP,VP\n"
            "key_grind,Cash\nkey_Energy,Energy\nkey_loading,Wait\n"
            "key_SilverLeague,Commander\nKey_Event_End,Over\n");
        league = std::make_shared<PVPLeagueData>(testsupport::SampleLeague());
        // The controller shares this object and holds no copy, so later changes through the member
        // reach the screens.
        AsyncController::Instance().currentleaguedata = league;
    }
    template <class T>
    T* Screen() {
        // The object is active when the component is added, so the screen has filled itself by the
        // time it is returned. Data must be prepared before this call.
        return engine::GameObject::Create(typeid(T).name())->AddComponent<T>();
    }
    // The section names of the menu events, in the order sent. The text is cut at the first
    // semicolon; without one, find gives npos and the whole text is kept.
    std::vector<std::string> MenuEvents() const {
        std::vector<std::string> out;
        for (const auto& c : services::NativePlugins::Calls("_SendEvent"))
            if (c.args[0] == "Live_Event_Menu") out.push_back(c.args[1].substr(0, c.args[1].find(';')));
        return out;
    }
    std::shared_ptr<PVPLeagueData> league;
};

TEST_F(PVPLeagueScreensTest, PrizeBandsShowTheirRanksOrTheirPlusNameAndTheirPrizeLines) {
    // A band for rank 7 alone and without rewards, added before the screen opens because the rows
    // are built then.
    league->prizeContainer.push_back({4, 7, 7, "Lucky seven", {}});
    auto* screen = Screen<PVPLeaguePrizeScreen>();
    ASSERT_EQ(screen->prizes.size(), 4u);
    // Three header forms: a range as "Rank 1 - 99", a band named with a plus shown by that name,
    // and a band with equal ends as a single rank.
    EXPECT_EQ(screen->prizes[0]->headerTitle, "Rank 1 - 99");
    EXPECT_EQ(screen->prizes[2]->headerTitle, "5000+");
    EXPECT_EQ(screen->prizes[3]->headerTitle, "Rank 7");
    // Several rewards go by the band's name and show their amounts.
    EXPECT_EQ(screen->prizes[0]->tailerTitle, "Top 99");
    EXPECT_EQ(screen->prizes[0]->headerSubTitle, "");
    ASSERT_EQ(screen->prizes[0]->subItems.size(), 2u);
    EXPECT_EQ(screen->prizes[0]->subItems[0].amount, "500");
    // A single reward names itself and shows no amount.
    EXPECT_EQ(screen->prizes[1]->tailerTitle, "Cash");
    EXPECT_EQ(screen->prizes[1]->headerSubTitle, "X2000");
    ASSERT_EQ(screen->prizes[1]->subItems.size(), 1u);
    // The amount already stands in the header as "X2000", so the line leaves it out to avoid
    // showing it twice.
    EXPECT_EQ(screen->prizes[1]->subItems[0].amount, "");
    EXPECT_EQ(screen->prizes[2]->tailerTitle, "Energy");
    EXPECT_EQ(MenuEvents(), std::vector<std::string>{"Prizes"});
}

TEST_F(PVPLeagueScreensTest, AMilestoneReachedExactlyCountsAsCompleted) {
    PVPLeagueData::SetMileStoneRewardVP(50);
    auto* root = engine::GameObject::Create("Milestones");
    // Kept inactive while the colours are set. The screen picks its bar colours when it is
    // activated, so setting them afterwards would come too late.
    root->SetActive(false);
    auto* screen = root->AddComponent<PVPLeagueMilestoneScreen>();
    screen->incompleteColor = engine::Color::red();
    screen->completedColor = engine::Color::green();
    root->SetActive(true);
    EXPECT_EQ(screen->userVP, 50);
    EXPECT_EQ(screen->maxVP, 100);
    ASSERT_EQ(screen->seperators.size(), 2u);
    // The player has 50 points: the first threshold of 50 counts as reached, the second of 100
    // does not.
    EXPECT_EQ(screen->seperators[0].barColor, engine::Color::green());
    EXPECT_EQ(screen->seperators[1].barColor, engine::Color::red());
    ASSERT_EQ(screen->prizes.size(), 2u);
    EXPECT_EQ(screen->prizes[0]->headerTitle, std::string("VP ") + kWhite + "50</color>");
    EXPECT_TRUE(screen->prizes[0]->showStatus);
    EXPECT_EQ(screen->prizes[1]->targetVP, 100);
    EXPECT_EQ(screen->prizes[1]->tailerTitle, "Veteran");
    EXPECT_EQ(screen->progressStatus(), std::string("VP ") + kWhite + "50/100</color>");
    EXPECT_EQ(MenuEvents(), std::vector<std::string>{"Milestones"});

    auto* row = Screen<PVPEventItem>();
    row->targetVP = 50;
    row->userVP = 49;
    // The row compares its points with its target in its frame update, so a changed value shows
    // after a frame has run.
    Frames(1);
    EXPECT_FALSE(row->acheived);
    row->userVP = 50;
    Frames(1);
    EXPECT_TRUE(row->acheived);
}

TEST_F(PVPLeagueScreensTest, ARuleBodyBreaksItsLinesAtEachHash) {
    auto* screen = Screen<PVPLeagueRulesScreen>();
    ASSERT_EQ(screen->prizes.size(), 2u);
    EXPECT_EQ(screen->prizes[0]->headerTitle, "Win points");
    EXPECT_EQ(screen->prizes[0]->tailerTitle, "Attack bases\nDefend yours");
    EXPECT_EQ(screen->prizes[1]->tailerTitle, "Rank high");
    EXPECT_EQ(MenuEvents(), std::vector<std::string>{"Rules"});
}

TEST_F(PVPLeagueScreensTest, WithoutLeagueDataTheListsStayEmptyAndNothingIsSent) {
    // Clears the controller's pointer; the fixture's member still keeps the league alive.
    AsyncController::Instance().currentleaguedata.reset();
    EXPECT_TRUE(Screen<PVPLeaguePrizeScreen>()->prizes.empty());
    EXPECT_TRUE(Screen<PVPLeagueRulesScreen>()->prizes.empty());
    EXPECT_TRUE(Screen<PVPLeagueMilestoneScreen>()->prizes.empty());
    Screen<PVPLeagueEventPopup>()->SendKVAGlobalEventPopup("Close");
    const auto calls = services::NativePlugins::Calls("_SendEvent");
    ASSERT_EQ(calls.size(), 1u);  // the milestones' own menu event only
    EXPECT_EQ(calls[0].args[0], "Live_Event_Menu");
    // Created after the calls were copied, so an event it might send does not disturb the count
    // above.
    EXPECT_TRUE(Screen<PVPLeagueLeaderBoardScreen>()->players.empty());
}

TEST_F(PVPLeagueScreensTest, TheLeagueBoardTakesOnlyAnswersForItsLeague) {
    std::vector<std::string> asked;
    AsyncController::layerCalls.GetNearByGameScores = [&](const std::string& board, int top, int above,
                                                          int below, const std::string& tag) {
        asked.push_back(board + "/" + std::to_string(top) + "/" + std::to_string(above) + "/" +
                        std::to_string(below) + "/" + tag);
    };
    // Set before the screen opens: 3725 seconds are 1 hour, 2 minutes and 5 seconds, shown as
    // 01:02:05.
    league->currentSelectedleague->timeRemaining = 3725;
    auto* screen = Screen<PVPLeagueLeaderBoardScreen>();
    // Opening the screen asks for the top 10 and for 5 players on either side of the user, tagged
    // with the league's id.
    EXPECT_EQ(asked, std::vector<std::string>{"sample_board/10/5/5/sample_league"});
    // The loading text stands in for the name until an answer arrives.
    EXPECT_EQ(screen->userName, "Wait");
    EXPECT_EQ(screen->title, "Spring");
    EXPECT_EQ(screen->subTitle, "Commander");
    EXPECT_EQ(screen->timeRemainingStr, "01:02:05");
    EXPECT_EQ(MenuEvents(), std::vector<std::string>{"Leaders"});

    auto scores = std::make_shared<KV_Async::KV_GameScores>();
    auto you = std::make_shared<KV_Async::KV_GameScore>();
    you->name = "Pilot";
    you->rank = 4;
    you->score = 120;
    scores->you = you;
    // The same score serves as the user's own and as the one global entry. With the nearby list
    // empty, one row is expected.
    scores->global = std::make_shared<KV_Async::KV_GameScores::List>(KV_Async::KV_GameScores::List{you});
    scores->nearBy = std::make_shared<KV_Async::KV_GameScores::List>();
    // A reference to the controller's slot, which the screen filled when it opened.
    auto& callback = AsyncController::Instance().LeaderboardCallback;
    ASSERT_TRUE(callback);
    // An answer tagged for another league must leave the screen as it was; otherwise a late reply
    // could show the wrong ranking.
    callback(scores, "another_league");
    EXPECT_EQ(screen->userName, "Wait");
    EXPECT_TRUE(screen->players.empty());
    callback(scores, "sample_league");
    EXPECT_EQ(screen->userName, "Pilot");
    EXPECT_EQ(screen->userRank, "4");
    ASSERT_EQ(screen->players.size(), 1u);

    league->currentSelectedleague->timeRemaining = 0;
    // Called by hand so that the text is worked out again from the changed time. At 0 the end
    // label replaces the clock.
    screen->StartTimeUpdate();
    EXPECT_EQ(screen->timeRemainingStr, "Over");
    screen->gameObject()->SetActive(false);
    // The screen withdraws its callback when hidden, so a later answer does not reach it.
    EXPECT_FALSE(AsyncController::Instance().LeaderboardCallback);
}

TEST_F(PVPLeagueScreensTest, TitlesAndSubTitlesOfRewardsFollowTheirType) {
    auto item = [](PVPRewardType type, const std::string& key, int count) {
        PVPRewardItem r;
        r.SetItemType(type);
        r.SetItemKey(key);
        r.SetItemCount(count);
        return r;
    };
    EXPECT_EQ(PVPLeagueScreen::GetTitle(item(PVPRewardType::Currency, "GRIND", 5)), "Cash");
    // A currency without a known title gives an empty string and not the raw key.
    EXPECT_EQ(PVPLeagueScreen::GetTitle(item(PVPRewardType::Currency, "GEMS", 5)), "");
    EXPECT_EQ(PVPLeagueScreen::GetSubTitle(item(PVPRewardType::Currency, "GRIND", 5)), "X5");
    EXPECT_EQ(PVPLeagueScreen::GetTitle(item(PVPRewardType::League, "SILVER_LEAGUE", 1)), "Commander");
    // Energy has no subtitle form, so the call returns an empty text and logs the key.
    EXPECT_EQ(PVPLeagueScreen::GetSubTitle(item(PVPRewardType::Energy, "ENERGY", 1)), "");
    EXPECT_TRUE(Logged("Invalid Item Found : ENERGY"));
    // These values sit on the edges: 0, 1, 51 and 52 are passive, while their neighbours 2 and 53
    // are active.
    for (int passive : {0, 1, 51, 52})
        EXPECT_FALSE(PVPLeagueScreen::isConumableItemActive(passive)) << passive;
    for (int active : {2, 53, 54, 999}) EXPECT_TRUE(PVPLeagueScreen::isConumableItemActive(active)) << active;

    auto* panel = Screen<PVPLeagueScreen>();
    panel->ShowDialogue("Well done", {std::make_shared<PVPRewardItem>(item(PVPRewardType::Energy, "E", 3))},
                        12, "Spring");
    EXPECT_TRUE(panel->showRewardDialog);
    EXPECT_EQ(panel->dialogBody, "You Ranked-12 in Spring");
    EXPECT_EQ(panel->dialogHeader, "");
    ASSERT_EQ(panel->iconicRewards.size(), 1u);
    // The dialog's reward lines do show their amount, unlike a single reward in the prize list.
    EXPECT_EQ(panel->iconicRewards[0].amount, "3");
}

TEST_F(PVPLeagueScreensTest, TheRewardPopupReportsOnlyAGlobalEvent) {
    auto* popup = Screen<PVPLeagueEventPopup>();
    popup->SendKVAGlobalEventPopup("Claim");
    // The sample is a league event, so the popup stays silent until the type is changed below.
    EXPECT_TRUE(services::NativePlugins::Calls("_SendEvent").empty());
    league->customConfigdata.EventType = EVENT_TYPE::GLOBAL_EVENT;
    popup->SendKVAGlobalEventPopup("Claim");
    const auto calls = services::NativePlugins::Calls("_SendEvent");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[0], "Global_Event_PopUp");
    // Event name and button, 13 characters with their semicolons; the rest of the text is left
    // open.
    EXPECT_EQ(calls[0].args[1].substr(0, 13), "Spring;Claim;");

    // Raised by hand so that the check can see the popup lower it. If it stayed raised after
    // closing, the flag would outlive the popup, as it is static.
    Mainscript::OverrideBackKey = true;
    popup->gameObject()->SetActive(false);
    EXPECT_FALSE(Mainscript::OverrideBackKey);
}

}  // namespace
