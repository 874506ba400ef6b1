/*
 * Feeds leaderboard answers and failures to the panel and checks the lists, texts and switches it
 * shows. The fixture puts a recorder in place of the layer call that asks for scores, so enabling
 * the panel only leaves a line in `requests`. Answers are then raised by hand through the static
 * multiplayer events the panel listens to. The last test needs no panel: it builds single prize
 * lines from reward items and picture files written on the spot.
 */
#include <gtest/gtest.h>

#include "core/foundations/LocalizationManager.h"
#include "engine/ui/Button.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/account/AsyncController.h"
#include "pvp/KV_GameScore.h"
#include "pvp/PVPRewardItem.h"
#include "pvp_screens/EventSubItem.h"
#include "pvp_screens/LeaderboardPanel.h"
#include "support/EngineTest.h"

using KV_Async::KV_GameScore;
using KV_Async::KV_GameScores;

namespace {

std::shared_ptr<KV_GameScore> Entry(const std::string& name, std::int64_t rank, double score) {
    auto e = std::make_shared<KV_GameScore>();
    e->name = name;
    e->rank = rank;
    e->score = score;
    return e;
}

std::shared_ptr<KV_GameScores::List> List(std::initializer_list<std::shared_ptr<KV_GameScore>> entries) {
    return std::make_shared<KV_GameScores::List>(entries);
}

class LeaderboardPanelTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must be in place before the root is activated below, since enabling the panel sends the
        // request at once. The arguments are joined with slashes, so one string comparison covers
        // the board, the three counts and the tag.
        AsyncController::layerCalls.GetNearByGameScores = [this](const std::string& board, int top, int above,
                                                                 int below, const std::string& tag) {
            requests.push_back(board + "/" + std::to_string(top) + "/" + std::to_string(above) + "/" +
                               std::to_string(below) + "/" + tag);
        };
        LocalizationManager::UpdateSources();
        LocalizationManager::Sources()[0]->ImportCSV("Key,English\nkey_loading,Loading...\n");
        auto* root = engine::GameObject::Create("Leaderboard");
        // The root stays inactive while the panel is wired, because the panel starts working when
        // it is enabled and needs its colours, objects and button by then.
        root->SetActive(false);
        panel = root->AddComponent<LeaderboardPanel>();
        panel->serialColor = engine::Color::red();
        panel->textColor = engine::Color::blue();
        panel->hilightColor = engine::Color::green();
        panel->loadingStatus = engine::GameObject::Create("Loading");
        panel->messageBoard = engine::GameObject::Create("MessageBoard");
        panel->userRankingCmd = engine::GameObject::Create("UserRankingCmd");
        toggle = engine::GameObject::Create("Toggle")->AddComponent<engine::Button>();
        // Off at first, so the test can see that an answer makes it usable.
        toggle->SetInteractable(false);
        panel->toggleButton = toggle;
        root->SetActive(true);
    }
    // A fresh answer on each call, so a test can drop parts of it freely. The lists differ in
    // length, three global and two nearby, which lets a size check tell them apart. The player is
    // "pilot" in `you` but "PILOT" in the global list, to exercise the match by name.
    static std::shared_ptr<KV_GameScores> Answer() {
        auto s = std::make_shared<KV_GameScores>();
        s->global = List({Entry("Ace", 1, 900), Entry("PILOT", 2, 850.5), Entry("Bolt", 3, 700)});
        s->nearBy = List({Entry("Bolt", 3, 700), Entry("Dash", 4, 650)});
        s->you = Entry("pilot", 2, 850.5);
        return s;
    }
    static void Raise(const std::shared_ptr<KV_GameScores>& scores) {
        // The tag is not the one the panel sent with its request, so these tests also show that
        // the panel takes an answer whatever its tag.
        KV_AsyncMultiplayer::OnGetNearByGameScoresSuccessEvent.Raise(scores, "SOME OTHER TAG");
    }
    LeaderboardPanel* panel = nullptr;
    engine::Button* toggle = nullptr;
    std::vector<std::string> requests;
};

TEST_F(LeaderboardPanelTest, EnablingShowsLoadingAndAsksForTheGlobalBoardAroundThePlayer) {
    EXPECT_EQ(panel->userName, "Loading...");
    EXPECT_TRUE(panel->loadingStatus->activeSelf());
    ASSERT_EQ(requests.size(), 1u);
    // Ten from the top, then five above and five below the player.
    EXPECT_EQ(requests[0],
              AsyncController::Global_Leaderboard_ID() + "/10/5/5/GLOBAL_TOP_NEAR_LEADERBOADEDLIST");
}

TEST_F(LeaderboardPanelTest, AnAnswerFillsBothListsAndFindsThePlayerByNameInAnyCase) {
    Raise(Answer());
    EXPECT_FALSE(panel->loadingStatus->activeSelf());
    EXPECT_EQ(panel->userName, "pilot");
    // Scores drop needless decimals: 850.5 keeps its half and 700 shows without a point.
    EXPECT_EQ(panel->userScore, "850.5");
    EXPECT_EQ(panel->userRank, "2");
    ASSERT_EQ(panel->players.size(), 3u);
    EXPECT_EQ(panel->players[1]->srNo, "2");
    EXPECT_EQ(panel->players[2]->score, "700");
    EXPECT_TRUE(panel->players[1]->isPlayer());
    EXPECT_FALSE(panel->players[0]->isPlayer());
    // The player's row takes the highlight colour; other rows use the serial colour for the number
    // and the text colour for the name.
    EXPECT_EQ(panel->players[1]->srColor(), engine::Color::green());
    EXPECT_EQ(panel->players[0]->srColor(), engine::Color::red());
    EXPECT_EQ(panel->players[0]->nameColor(), engine::Color::blue());
    EXPECT_TRUE(toggle->interactable());
    // The flag is already true after the answer while `players` holds the three top entries. The
    // first toggle makes it false and keeps the three; the second brings in the two nearby
    // entries.
    EXPECT_TRUE(panel->showingUserRanking);
    EXPECT_TRUE(panel->messageBoard->activeSelf());
    EXPECT_FALSE(panel->userRankingCmd->activeSelf());

    panel->OnToggleTopTen();
    EXPECT_FALSE(panel->showingUserRanking);
    EXPECT_EQ(panel->players.size(), 3u);
    panel->OnToggleTopTen();
    ASSERT_EQ(panel->players.size(), 2u);
    EXPECT_EQ(panel->players[1]->name, "Dash");

    // Unranked player.
    auto unranked = Answer();
    // A rank of 0 stands for unranked. It shows as dashes, and the message board and the ranking
    // command swap their visibility compared with a ranked player.
    unranked->you = Entry("pilot", 0, 0);
    unranked->global = List({Entry("Ace", 1, 900)});
    Raise(unranked);
    EXPECT_EQ(panel->userRank, "--");
    EXPECT_FALSE(panel->showingUserRanking);
    EXPECT_FALSE(panel->messageBoard->activeSelf());
    EXPECT_TRUE(panel->userRankingCmd->activeSelf());
}

TEST_F(LeaderboardPanelTest, MissingPartsShowDataErrorAndAFailureShowsErrorWithTheListsKept) {
    Raise(Answer());
    // A null answer is reported in the name text like one with missing parts.
    Raise(nullptr);
    EXPECT_EQ(panel->userName, "Data Error...");

    auto noGlobal = Answer();
    noGlobal->global.reset();
    noGlobal->you.reset();
    Raise(noGlobal);
    EXPECT_EQ(panel->userName, "Data Error...");
    EXPECT_EQ(panel->playersTopTen.size(), 3u);  // the earlier top list stays

    auto noYou = Answer();
    noYou->you.reset();
    Raise(noYou);
    EXPECT_EQ(panel->userName, "Data Error...");

    // The earlier answers switched this off, so it is switched on again to show that a failure
    // hides it too.
    panel->loadingStatus->SetActive(true);
    KV_AsyncMultiplayer::OnGetNearByGameScoresFailureEvent.Raise(-1, "E_FAIL", "tag");
    EXPECT_EQ(panel->userName, "Error...");
    EXPECT_FALSE(panel->loadingStatus->activeSelf());
    // A failure changes the status only; both lists from the last answers remain.
    EXPECT_EQ(panel->playersTopTen.size(), 3u);
    EXPECT_EQ(panel->playersUserRanking.size(), 2u);

    // Destroyed, the panel hears nothing more.
    engine::Object::DestroyImmediate(panel->gameObject());
    // The events are static and outlive the panel, so it has to unsubscribe when destroyed.
    // Nothing is asserted afterwards: the check is that this raise no longer reaches the destroyed
    // panel.
    Raise(Answer());
}

TEST_F(LeaderboardPanelTest, APrizeLineShowsItsCountAndThePictureOfItsType) {
    const std::string sprite = R"({"type": "Sprite", "rect": [0, 0, 8, 8]})";
    // Only these pictures exist for the test, so a league key without a file has nothing to load.
    WriteContent("Resources/UIIcons/GatchaIcon/gacha_energy.json", sprite);
    WriteContent("Resources/UIIcons/PVP/silver_league.json", sprite);
    WriteContent("Resources/UIIcons/PVP/gold_league.json", sprite);
    auto item = [](PVPRewardType type, const std::string& key, int count) {
        PVPRewardItem r;
        r.SetItemType(type);
        r.SetItemKey(key);
        r.SetItemCount(count);
        return r;
    };
    // A count of 0 leaves the amount empty but still gives a picture, while a count of 1 is
    // written out.
    auto energy = item(PVPRewardType::Energy, "ENERGY", 0);
    EventSubItem none(energy);
    EXPECT_EQ(none.amount, "");
    ASSERT_TRUE(none.image);
    EXPECT_EQ(none.image->name(), "gacha_energy");
    auto one = item(PVPRewardType::Energy, "ENERGY", 1);
    EXPECT_EQ(EventSubItem(one).amount, "1");
    // The upper-case league key finds the picture whose file name is in lower case.
    auto silver = item(PVPRewardType::League, "SILVER_LEAGUE", 2);
    EXPECT_EQ(EventSubItem(silver).image->name(), "silver_league");
    auto unknown = item(PVPRewardType::League, "PLATINUM_LEAGUE", 1);
    EXPECT_FALSE(EventSubItem(unknown).image);
    // A type outside the handled ones gives no picture and logs the item's key.
    auto odd = item(static_cast<PVPRewardType>(9), "mystery", 1);
    EXPECT_FALSE(EventSubItem(odd).image);
    EXPECT_TRUE(Logged("Invalid Item Found : mystery"));
}

}  // namespace
