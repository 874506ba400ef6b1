/*
 * Follows an attack from the search for an opponent to the scores and prizes it changes, against a
 * fake backend that records requests and can refuse them or lose its answers. MatchFlowTest covers
 * the search, MatchReportTest starts from a ready session against "c1" and captures the report,
 * and LossScoreTest adds the defender's side, where a loss held in x3 is charged to the wallet and
 * then cleared. Tests trigger an action, let it finish with Settle and then read the results.
 * Unanswered work is kept in the player profile, which several tests load afresh to act out a
 * restart.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "ControllerTest.h"
#include "core/events/MessageManagerScript.h"
#include "core/persistence/CurrencyItem.h"
#include "core/state/WarehouseData.h"
#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "missions/MissionManagerScript.h"
#include "missions/TutorialManager.h"
#include "online/KV_Player.h"
#include "online/KV_ProfileScores.h"
#include "online/KV_User.h"
#include "pvp/KV_League.h"
#include "pvp/KV_Session.h"
#include "pvp/PVPLeagueData.h"
#include "pvp/PVPMatchMakingAlgorithm.h"
#include "support/TempDir.h"

using onlinetest::ControllerTest;

namespace {

class MatchFlowTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        // The account and the saved login name the same user. Started() is left to the tests, so
        // that they can add opponents before it.
        fake.AddUser("username", "pilot", {{"device_id", "device-1234"}});
        Layer::SaveLogin("pilot", "", KV_AsyncMultiplayer::KV_Login_Type::UserName);
        // Each match event adds one entry: the opponent's grind balance, or -1 when the search
        // ended without a profile. Comparing the whole vector therefore checks who was found, in
        // what order and how often.
        On(AsyncController::OnMatchFoundEvent,
           [this](const std::shared_ptr<KV_Session>&, const std::shared_ptr<PlayerProfile>& p,
                  const std::string&) { found.push_back(p ? p->Wallet()->GrindCurrency() : -1); });
    }
    /// The candidate's saved base, with its grind balance telling the profiles apart.
    void Base(const std::string& user, int grind) {
        PlayerProfile p;
        p.Wallet()->SetGrindCurrency(grind);
        // The reply serves one request, so a test calls Base again for each search that should
        // fetch this base, as with "c1" and its balances 111 and 112.
        fake.ReplyOnce("storage/username/" + user + "/latest",
                       {{"status", "ok"},
                        {"version", "latest"},
                        {"states",
                         {{{"key", "PLAYERGAMEDATA"},
                           {"value", AsyncController::CompressedDataObject(p)},
                           {"last_modified", "2019-03-04 10:20:30 +05:30"}}}}});
    }
    // Answers the fetch of a base with an error in place of the states, which the search takes as
    // a candidate that cannot be attacked.
    void NoBase(const std::string& user) {
        fake.ReplyOnce("storage/username/" + user + "/latest",
                       {{"status", "error"},
                        {"error", {{"code", -130001}, {"code_str", "E_NO_STATE"}, {"message", "no state"}}}});
    }
    // Counts from the start of the test, so a search served from the remaining candidates leaves
    // the number as it was.
    int LobbySearches() const { return static_cast<int>(RequestsTo("lobby/username/pilot/random").size()); }
    std::vector<int> found;
};

TEST_F(MatchFlowTest, CandidatesOfOneSearchServeTheNextSearchesAndOneWithoutABaseIsSkipped) {
    for (const char* c : {"c1", "c2", "c3"}) fake.AddUser("username", c, {{"first_name", c}});
    auto& ctl = Started();
    Base("c1", 111);
    // One lobby search brings in all three candidates. c1 is matched by its balance of 111, and c2
    // and c3 stay listed for later searches.
    ctl.FindMatch(10);
    Settle();
    EXPECT_EQ(LobbySearches(), 1);
    EXPECT_EQ(found, (std::vector<int>{111}));
    ASSERT_TRUE(ctl.currentOpponentuser);
    EXPECT_EQ(ctl.currentOpponentuser->userName, "c1");

    ctl.RemoveCurrentOpponentUserInList();  // what a sent report does
    // c2 is asked first and has no base, so the same FindMatch goes on to c3. The skip raises no
    // event of its own: `found` gains 333 and no -1.
    NoBase("c2");
    Base("c3", 333);
    ctl.FindMatch(10);
    Settle();
    Settle();
    EXPECT_EQ(found, (std::vector<int>{111, 333})) << "c2 has no base and is skipped at once";
    EXPECT_EQ(LobbySearches(), 1) << "the candidates left were used first";

    ctl.RemoveCurrentOpponentUserInList();
    // c1 and c3 were removed and c2 was skipped, so nobody is left. The new lobby search may offer
    // c1 again, and its base needs a fresh reply.
    Base("c1", 112);
    ctl.FindMatch(10);
    Settle();
    EXPECT_EQ(LobbySearches(), 2) << "the list ran out: a new lobby search";
}

TEST_F(MatchFlowTest, TheTutorialsSearchNeverAsksTheLobby) {
    fake.AddUser("username", AsyncController::StandByOpponent, {}, {{"x2", 50}});
    // Gives the lobby somebody to offer, so that a search count of 0 means it was not asked rather
    // than that it was empty.
    fake.AddUser("username", "c1");
    auto& ctl = Started();
    auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    // This tutorial step is what turns FindMatch to the stand-by opponent, so it has to be set
    // before the search starts.
    tutorial->m_currentState = TutorialManager::S6_FIND_MATCH;
    Base(AsyncController::StandByOpponent, 606);
    ctl.FindMatch(10);
    Settle();
    Settle();
    EXPECT_EQ(LobbySearches(), 0);
    EXPECT_EQ(found, (std::vector<int>{606}));
    ASSERT_TRUE(ctl.currentOpponentProfileScore);
    EXPECT_EQ(ctl.currentOpponentProfileScore->x2, 50);
    EXPECT_EQ(ctl.currentOpponentuser->userName, AsyncController::StandByOpponent);
}

TEST_F(MatchFlowTest, TheTutorialsSearchEndsWithoutAMatchWhenItsStandByOpponentIsMissing) {
    // No such account (its scores fail), or an account without a saved base: either ends the search once,
    // without asking the lobby or for the stand-by opponent again.
    fake.AddUser("username", "c1");
    auto& ctl = Started();
    auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    tutorial->m_currentState = TutorialManager::S6_FIND_MATCH;
    const std::string scores = std::string("scores/profile/username/") + AsyncController::StandByOpponent;
    // The pass without an account has to come first, because the account added in the second pass
    // stays in the backend.
    for (bool accountExists : {false, true}) {
        SCOPED_TRACE(accountExists ? "no saved base" : "no account");
        found.clear();
        if (accountExists) {
            fake.AddUser("username", AsyncController::StandByOpponent, {}, {{"x2", 50}});
            NoBase(AsyncController::StandByOpponent);
        }
        // Taken anew in each pass, because the request record keeps growing. One more request
        // afterwards means the stand-by opponent was asked for once.
        const auto asked = RequestsTo(scores).size();
        ctl.FindMatch(10);
        // More rounds than one search needs, so that a repeated attempt would have time to show up
        // as a second -1, a lobby search or another scores request.
        for (int i = 0; i < 4; ++i) Settle();
        EXPECT_EQ(found, (std::vector<int>{-1})) << "one answer: no match";
        EXPECT_EQ(LobbySearches(), 0);
        EXPECT_EQ(RequestsTo(scores).size(), asked + 1);
    }
}

TEST_F(MatchFlowTest, ALeagueWinTakesVictoryPointsOnlyFromAHumanOfTheSameLeague) {
    // Maps a league type to the league joined under it. The match is played in S1 of "type_S", so
    // "elsewhere", with S2 under the same type, does not share the league.
    const std::string spring = R"({"type_S":"S1"})";
    fake.AddUser("username", "human", {{"existingLeagues", spring}}, {{"rp", 10}});
    fake.AddUser("username", "bot", {{"existingLeagues", spring}, {"is_bot", "TRUE"}}, {{"rp", 10}});
    fake.AddUser("username", "elsewhere", {{"existingLeagues", R"({"type_S":"S2"})"}}, {{"rp", 10}});
    auto& ctl = Started();
    engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    // The points of a league win depend on game data, so this test loads the shipped warehouse and
    // a matchmaking algorithm instead of running without them.
    gm->m_dataWarehouse = engine::Resources::Load<WarehouseData>(GlobalManager::kWarehousePath);
    gm->m_PVPmatchmakingalgorithm = std::make_shared<PVPMatchMakingAlgorithm>();
    auto league = std::make_shared<KV_Async::KV_League>();
    league->id = "S1";
    league->type_id = "type_S";
    league->name = "Spring";
    Layer::Instance()->SelectLeague(league);
    ctl.currentleaguedata = std::make_shared<PVPLeagueData>(league);
    Settle();

    const std::vector<std::string> order{"human", "bot", "elsewhere"};
    // The candidates are served in the order they were added. The check on to_user stops the test
    // if that changes, since the results below are compared by position.
    for (const auto& who : order) {
        Base(who, 100);
        ctl.FindMatch(10);
        Settle();
        Settle();
        ASSERT_TRUE(ctl.currentSession) << who;
        ASSERT_EQ(ctl.currentSession->to_user, who);
        ctl.SendSession(std::make_shared<PlayerProfile>(), KV_AsyncMultiplayer::KV_Result_Type::Win, false,
                        false);
        Settle();
        Settle();
    }
    const auto done = fake.CompletedSessions();
    ASSERT_EQ(done.size(), order.size());
    for (std::size_t i = 0; i < done.size(); ++i) {
        EXPECT_EQ(done[i].oppnId, order[i]);
        EXPECT_EQ(done[i].leagueId, "S1");
        EXPECT_EQ(done[i].myScore, 4) << order[i] << ": a league win earns the attacker's points";
        // Only a human sharing the league loses points; an opponent score of 0 goes out as "null".
        if (i == 0)
            EXPECT_EQ(done[i].oppnScore, std::optional<double>(-2));
        else
            EXPECT_FALSE(done[i].oppnScore) << order[i];
    }
    // The human held 10 victory points and the report carried -2, which leaves 8 on the server.
    const auto human = fake.FindUser("username", "human");
    for (const auto& [k, v] : human->scores) {
        if (k == "rp") {
            EXPECT_EQ(v, 8);
        }
    }
}

// Starts each test after the search: the session, the opponent's account and the opponent's scores
// are put in place by hand, so SendSession can be called at once.
class MatchReportTest : public MatchFlowTest {
protected:
    void SetUp() override {
        MatchFlowTest::SetUp();
        // The same x3 and rp are copied into currentOpponentProfileScore below, as if a search had
        // just read them from the server.
        fake.AddUser("username", "c1", {}, {{"x3", 10}, {"rp", 3}});
        Started();
        // The manager gets a plain pointer, so the warehouse is a member of the fixture and lives
        // as long as the test body.
        gm->m_dataWarehouse = &warehouse;
        // Stops the report before it reaches the backend and keeps it for inspection. No answer
        // arrives by itself, so a test raises OnSendSessionSuccessEvent to play one; tests that
        // need the real path put DefaultLayerCalls back.
        AsyncController::layerCalls.SendSession = [this](const std::shared_ptr<KV_Session>& s,
                                                         const std::string& tag) {
            reports.push_back(tag);
            sent = s;
        };
        auto& ctl = controller();
        auto session = std::make_shared<KV_Session>();
        session->userName = session->from_user = "pilot";
        session->to_user = "c1";
        session->PopulateSessionUserInfo();
        ctl.currentSession = session;
        ctl.currentOpponentuser = std::make_shared<KV_User>();
        ctl.currentOpponentuser->userName = "c1";
        ctl.currentOpponentProfileScore = std::make_shared<KV_Async::KV_ProfileScores>();
        ctl.currentOpponentProfileScore->userName = "c1";
        ctl.currentOpponentProfileScore->x3 = 10;
        ctl.currentOpponentProfileScore->rp = 3;
        opponent = std::make_shared<PlayerProfile>();
    }
    // The user must exist. A missing key gives -1, which is also a possible score, so tests that
    // calculate with x3 add 0 to it first to have the key present.
    double Score(const std::string& user, const std::string& key) const {
        const auto u = fake.FindUser("username", user);
        for (const auto& [k, v] : u->scores)
            if (k == key) return v;
        return -1;
    }
    WarehouseData warehouse;
    std::vector<std::string> reports;
    std::shared_ptr<KV_Session> sent;
    std::shared_ptr<PlayerProfile> opponent;
};

TEST_F(MatchReportTest, AWonReportLowersTheSelectedDefenderByTheChange) {
    auto& ctl = controller();
    ctl.SendSession(opponent, KV_AsyncMultiplayer::KV_Result_Type::Win, true, false);
    ASSERT_EQ(reports, (std::vector<std::string>{"c1"}));
    const int lost = ctl.intelopplost;
    // The two flags are the last two arguments of SendSession in their order, followed by the
    // intel the defender loses.
    EXPECT_EQ(sent->fromCustomData, "True_False_" + std::to_string(lost));
    // Plays the server's answer. The defender's scores are written in response to it, not when the
    // report is sent.
    Layer::OnSendSessionSuccessEvent.Raise(sent, 0, std::string("c1"));
    Settle();
    const auto sets = RequestsTo("scores/profile/username/c1/set");
    ASSERT_EQ(sets.size(), 1u);
    // The leading sign makes it a change to the stored score and not a new value, so losses from
    // several attackers add up: 10 becomes 10 + lost.
    EXPECT_EQ(sets[0].Values("x3"), (std::vector<std::string>{"+" + std::to_string(lost)}));
    EXPECT_EQ(Score("c1", "x3"), 10 + lost) << "added to what other attackers left";
    // The win takes 2 of the 3 victory points.
    EXPECT_EQ(Score("c1", "rp"), 1);

    // Scores held for another opponent are not written to this one.
    ctl.currentOpponentProfileScore->userName = "someone_else";
    Layer::OnSendSessionSuccessEvent.Raise(sent, 0, std::string("c1"));
    Settle();
    EXPECT_EQ(RequestsTo("scores/profile/username/c1/set").size(), 1u);
}

TEST_F(MatchReportTest, ALostReportCarriesNoLossAndChangesNoDefender) {
    auto& ctl = controller();
    ctl.SendSession(opponent, KV_AsyncMultiplayer::KV_Result_Type::Loss, false, false);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(sent->fromCustomData, "False_False_0");
    sent->result = KV_AsyncMultiplayer::KV_Result_Type::Loss;
    Layer::OnSendSessionSuccessEvent.Raise(sent, 0, std::string("c1"));
    Settle();
    EXPECT_TRUE(RequestsTo("scores/profile/username/c1/set").empty());
}

TEST_F(MatchReportTest, AnOfflineReportGoesOutOnceWhenTheNetworkReturns) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    gm->lastmissionState = MissionManagerScript::MissionState::Completed;
    controller().SendSession(opponent, KV_AsyncMultiplayer::KV_Result_Type::Win, false, false);
    EXPECT_TRUE(reports.empty());
    AsyncController::OnNetworkEventTrigger.Raise(NETWORK_SERVER_STATUS::OFFLINE);
    EXPECT_TRUE(reports.empty());
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    AsyncController::OnNetworkEventTrigger.Raise(NETWORK_SERVER_STATUS::ONLINE);
    // The second ONLINE shows that the first one used up the held report; otherwise there would be
    // two.
    AsyncController::OnNetworkEventTrigger.Raise(NETWORK_SERVER_STATUS::ONLINE);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(sent->result, KV_AsyncMultiplayer::KV_Result_Type::Win) << "the last mission was completed";
}

TEST_F(MatchReportTest, TheLoginChargeTakesTheWholeLossAndClearsTheServersLoss) {
    auto& ctl = controller();
    auto& profile = *gm->m_playerProfile;
    profile.Wallet()->SetIntelCurrency(100);
    profile.m_pvpVictoryPoints = 3;
    int refreshed = 0;
    On(MessageManagerScript::RefreshPlayerProfileEventList, [&] { ++refreshed; });
    auto scores = Layer::Instance()->CurrentPlayer()->profileScores;
    ASSERT_TRUE(scores);
    scores->x3 = 150;
    scores->x4 = 5;
    // The server must hold the same 150 that the login sees, since the clear is sent as a change
    // of -150 and not as a new value of 0.
    fake.AddToScore("username", "pilot", "x3", 150);
    const auto before = RequestsTo("scores/profile/username/pilot/set").size();
    ctl.SetPlayerProfileScore(scores);
    // 100 - 150 is stored as it is and not cut off at 0, so later income first pays the debt.
    // Victory points behave differently: 3 - 5 stops at 0.
    EXPECT_EQ(profile.Wallet()->IntelCurrency(), -50) << "the wallet owes what it could not pay";
    EXPECT_EQ(profile.m_pvpVictoryPoints, 0) << "victory points stop at 0";
    EXPECT_GE(refreshed, 1);
    EXPECT_FALSE(profile.OnSuccessfulPurchase(CurrencyItem(eCurrencyType::INTEL, 1)))
        << "a purchase is still refused";
    EXPECT_EQ(profile.Wallet()->IntelCurrency(), -50);
    Settle();
    Settle();
    // Compared with the count taken before the charge, because signing in may already have written
    // this player's scores.
    const auto sets = RequestsTo("scores/profile/username/pilot/set");
    ASSERT_GT(sets.size(), before);
    EXPECT_EQ(sets.back().Values("x3"), (std::vector<std::string>{"-150"})) << "cleared by the charge";
    EXPECT_EQ(profile.m_lossChargeUnacknowledged, 0) << "the server took it";

    // A number no wallet can hold is charged as far as the wallet goes, without overflow.
    scores->x3 = 1e40;
    scores->x4 = -1e40;
    ctl.SetPlayerProfileScore(scores);
    EXPECT_EQ(profile.Wallet()->IntelCurrency(), std::numeric_limits<int>::min());
}

TEST_F(MatchReportTest, AWonReportThroughTheLayerReachesTheServerOnceAndLowersTheDefender) {
    // Undoes the capture made in SetUp, so the report travels through the layer to the fake
    // backend and the answer comes back by the same way.
    AsyncController::layerCalls = AsyncController::DefaultLayerCalls();
    engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    gm->m_dataWarehouse = engine::Resources::Load<WarehouseData>(GlobalManager::kWarehousePath);
    ASSERT_TRUE(gm->m_dataWarehouse);
    gm->m_PVPmatchmakingalgorithm = std::make_shared<PVPMatchMakingAlgorithm>();
    // A fifth of the 150 uncollected intel is 30, the loss expected below.
    opponent->m_economyUpgrade->m_upgradeKey = "EconomyUp_1_0";  // a vault of 200
    opponent->m_uncollectedIntel = 150;
    auto& ctl = controller();
    ctl.SendSession(opponent, KV_AsyncMultiplayer::KV_Result_Type::Win, false, false);
    Settle();
    Settle();
    // Hides the fixture's `reports`, which stays empty here because the capturing call was
    // replaced.
    std::vector<services::standin::FakeBackend::Request> reports;
    for (const auto& r : fake.requests())
        if (r.path.find("new_completed") != std::string::npos) reports.push_back(r);
    ASSERT_EQ(reports.size(), 1u);
    const int lost = ctl.intelopplost;
    EXPECT_EQ(lost, 30) << "a fifth of the uncollected intel";
    const std::string custom = "False_False_" + std::to_string(lost);
    EXPECT_EQ(reports[0].Values("custom:user_customData"), (std::vector<std::string>{custom}));
    EXPECT_EQ(reports[0].Values("custom:oppn_customData"), (std::vector<std::string>{custom}));
    EXPECT_EQ(reports[0].Values("custom:from_state"), (std::vector<std::string>{"2"}));
    EXPECT_EQ(reports[0].Values("custom:to_state"), (std::vector<std::string>{"1"}));
    EXPECT_EQ(Score("c1", "x3"), 10 + lost);
    // Checked as a range and not as an exact number: some of the 3 points must go, but the score
    // may not fall below 0.
    EXPECT_GE(Score("c1", "rp"), 0);
    EXPECT_LT(Score("c1", "rp"), 3);
}

TEST_F(MatchReportTest, AReportAnsweredWithAnErrorIsLoggedAndLeavesTheDefendersLossAlone) {
    AsyncController::layerCalls = AsyncController::DefaultLayerCalls();
    // The backend answers the report with an error, so the success event that would lower the
    // defender is not raised and c1 keeps 10 and 3.
    fake.AnswerBadly(services::standin::FakeBackend::Bad::ErrorEnvelope);
    controller().SendSession(opponent, KV_AsyncMultiplayer::KV_Result_Type::Win, false, false);
    Settle();
    Settle();
    EXPECT_TRUE(Logged("OnSendSessionFailureEventc1"));
    EXPECT_TRUE(RequestsTo("scores/profile/username/c1/set").empty());
    EXPECT_EQ(Score("c1", "x3"), 10) << "the defender's next login charges what it held before";
    EXPECT_EQ(Score("c1", "rp"), 3);
}

TEST_F(MatchReportTest, ANegativeLossHeldByTheServerLeavesTheWalletAlone) {
    // The attacker's client writes x3, so the defender bounds the charge itself.
    auto& profile = *gm->m_playerProfile;
    auto scores = Layer::Instance()->CurrentPlayer()->profileScores;
    ASSERT_TRUE(scores);
    // Subtracting -40 as it stands would raise the wallet from 100 to 140. The value -0.5 covers a
    // fraction just below zero, and 0 is the boundary.
    for (double held : {-40.0, -0.5, 0.0}) {
        profile.Wallet()->SetIntelCurrency(100);
        scores->x3 = held;
        controller().SetPlayerProfileScore(scores);
        EXPECT_EQ(profile.Wallet()->IntelCurrency(), 100) << held;
    }
    scores->x3 = 30;
    controller().SetPlayerProfileScore(scores);
    EXPECT_EQ(profile.Wallet()->IntelCurrency(), 70) << "a positive loss is still charged";
}

/// The defender's side of the loss score: the server holds `held` in x3 and the login sees it.
class LossScoreTest : public MatchReportTest {
protected:
    void SetUp() override {
        MatchReportTest::SetUp();
        // The same object the signed-in player holds. SignIn overwrites its contents and keeps the
        // pointer, so the layer sees the new values too.
        scores = Layer::Instance()->CurrentPlayer()->profileScores;
        ASSERT_TRUE(scores);
        profile().Wallet()->SetIntelCurrency(100);
    }
    PlayerProfile& profile() { return *gm->m_playerProfile; }
    /// The shipped warehouse and an opponent holding 150 uncollected intel, of which a win takes a share.
    void ShippedWarehouseAndAnOpponentWithIntel() {
        engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
        gm->m_dataWarehouse = engine::Resources::Load<WarehouseData>(GlobalManager::kWarehousePath);
        // An ASSERT in a helper leaves only the helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to end the test as well.
        ASSERT_TRUE(gm->m_dataWarehouse);
        gm->m_PVPmatchmakingalgorithm = std::make_shared<PVPMatchMakingAlgorithm>();
        opponent->m_economyUpgrade->m_upgradeKey = "EconomyUp_1_0";
        opponent->m_uncollectedIntel = 150;
    }
    /// A sign-in seeing what the server holds now; the own-scores push then finds nothing else to send.
    void SignIn() {
        *scores = KV_Async::KV_ProfileScores();
        scores->userName = "pilot";
        // A snapshot: an attack added after this line is on the server but unknown to the running
        // charge, and is first seen by the next SignIn.
        scores->x3 = Score("pilot", "x3");
        scores->x2 = gm->GetPlayerPVPBaseThreatRating();
        scores->x5 = gm->GetCurrentSkillLevel();
        scores->rp = profile().m_pvpVictoryPoints;
        controller().SetPlayerProfileScore(scores);
    }
    // The answer to an update the server did not apply. With Bad::Drop the update is applied and
    // its answer is lost, so the two leave different scores behind although the game gets no
    // confirmation in either case.
    static nlohmann::json Refused() {
        return {{"status", "error"},
                {"error", {{"code", -100001}, {"code_str", "E_FAILED"}, {"message", "refused"}}}};
    }
    std::shared_ptr<KV_Async::KV_ProfileScores> scores;
};

TEST_F(LossScoreTest, TheChargeReachesTheCloudFirstAndAnAttackDuringTheClearKeepsItsLoss) {
    // The first charge takes 40 from the wallet's 100. The server then goes 40 + 25 - 40 = 25, so
    // the attack in between survives, where writing 0 would have erased it.
    fake.AddToScore("username", "pilot", "x3", 40);
    SignIn();
    EXPECT_EQ(profile().Wallet()->IntelCurrency(), 60);
    fake.AddToScore("username", "pilot", "x3", 25);  // an attack lands while the clear is under way
    Settle();
    Settle();
    EXPECT_EQ(Score("pilot", "x3"), 25) << "cleared by what was charged, not to 0";
    EXPECT_EQ(profile().m_lossChargeUnacknowledged, 0);
    auto cloud = CloudProfile("pilot");
    ASSERT_TRUE(cloud);
    EXPECT_EQ(cloud->Wallet()->IntelCurrency(), 60)
        << "a later login playing the cloud profile keeps the charge";
    // The upload that carries the charge goes out before the clear.
    int upload = -1, clear = -1;
    const auto all = fake.requests();
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        if (upload < 0 && all[i].path.find("storage/username/pilot") != std::string::npos) upload = i;
        if (all[i].path == "scores/profile/username/pilot/set" && !all[i].Values("x3").empty()) clear = i;
    }
    ASSERT_GE(upload, 0);
    // In the opposite order, a game ending between the two would leave x3 at 0 and a cloud wallet
    // still at 100, and the loss would never be paid.
    EXPECT_LT(upload, clear);

    // This sign-in reads the 25 left over and charges it: 60 - 25 = 35.
    SignIn();
    Settle();
    Settle();
    EXPECT_EQ(profile().Wallet()->IntelCurrency(), 35) << "the later attack is charged once";
    EXPECT_EQ(Score("pilot", "x3"), 0);
}

TEST_F(LossScoreTest, AClearTheServerRefusesIsNotChargedAgainAtTheNextLogin) {
    fake.AddToScore("username", "pilot", "x3", 40);
    // The wallet is charged at once, but x3 stays at 40 because the clear is refused. The 40
    // remembered in m_lossChargeUnacknowledged is what tells the next login that this amount has
    // been paid.
    fake.ReplyOnce("scores/profile/username/pilot/set", Refused());
    SignIn();
    Settle();
    Settle();
    EXPECT_EQ(Score("pilot", "x3"), 40);
    EXPECT_EQ(profile().Wallet()->IntelCurrency(), 60);
    EXPECT_EQ(profile().m_lossChargeUnacknowledged, 40);
    // A restart reads what was charged back from the saved profile.
    gm->m_playerProfile = std::make_shared<PlayerProfile>();
    profile().LoadPlayerData();
    ASSERT_EQ(profile().m_lossChargeUnacknowledged, 40);
    // The first login reads 40 and has 40 remembered, so it charges nothing and only repeats the
    // clear. The second shows that nothing is left to charge or clear.
    for (int login = 0; login < 2; ++login) {
        SignIn();
        Settle();
        Settle();
        EXPECT_EQ(profile().Wallet()->IntelCurrency(), 60) << "login " << login;
        EXPECT_EQ(Score("pilot", "x3"), 0) << "login " << login;
        EXPECT_EQ(profile().m_lossChargeUnacknowledged, 0) << "login " << login;
    }
}

// The clear reaches the server and only its answer is lost. Taken a second time it would leave x3 at -150,
// and the attacks after it would add up from there, never charged.
TEST_F(LossScoreTest, AClearWhoseAnswerIsLostIsNotTakenAgainAndTheAttacksAfterItAreCharged) {
    const std::string path = "scores/profile/username/pilot/set";
    profile().Wallet()->SetIntelCurrency(1000);
    fake.AddToScore("username", "pilot", "x3", 150);
    // The server applies the clear, so x3 is 0 while the game still remembers 150 as unconfirmed.
    // That is the state the rest of the test starts from.
    fake.AnswerBadlyAt(path, services::standin::FakeBackend::Bad::Drop);
    SignIn();
    Settle();
    Settle();
    EXPECT_EQ(profile().Wallet()->IntelCurrency(), 850);
    EXPECT_EQ(Score("pilot", "x3"), 0) << "the clear was applied";
    ASSERT_EQ(profile().m_lossChargeUnacknowledged, 150) << "its answer was lost";
    // Attacks of 30 and then 40, each with a sign-in after it; the first also over a restart.
    gm->m_playerProfile = std::make_shared<PlayerProfile>();
    profile().LoadPlayerData();
    ASSERT_EQ(profile().m_lossChargeUnacknowledged, 150);
    const std::pair<int, int> attacks[] = {{30, 820}, {40, 780}};
    // The sign-in reads 30, less than the remembered 150, which shows that the clear was taken. It
    // charges the 30 in full, 850 - 30 = 820, and forgets the 150; the attack of 40 then leaves
    // 780.
    for (const auto& [loss, wallet] : attacks) {
        SCOPED_TRACE(loss);
        fake.AddToScore("username", "pilot", "x3", loss);
        SignIn();
        Settle();
        Settle();
        EXPECT_EQ(profile().Wallet()->IntelCurrency(), wallet);
        EXPECT_EQ(Score("pilot", "x3"), 0);
        EXPECT_EQ(profile().m_lossChargeUnacknowledged, 0);
    }
    // Counts changes of exactly -150, so the clears of the later attacks, 30 and 40, are left out.
    int clears = 0;
    for (const auto& set : RequestsTo(path))
        for (const auto& x3 : set.Values("x3")) clears += x3 == "-150";
    EXPECT_EQ(clears, 1) << "the clear went out once";
}

// After a clear of 150 whose answer was lost, attacks adding up to less show that it was taken; from 150 on
// the sign-in cannot tell a taken clear from one that never arrived, and charges them 150 less, once.
TEST_F(LossScoreTest, AfterALostClearAttacksOfAtLeastTheClearedAmountAreChargedThatMuchLessOnce) {
    const std::string path = "scores/profile/username/pilot/set";
    const std::pair<int, int> cases[] = {{149, 149}, {150, 0}, {200, 50}};  // attacks, then charged
    // Has x3 present before the arithmetic below: for a missing key Score returns -1, and 150 -
    // (-1) would add 151.
    fake.AddToScore("username", "pilot", "x3", 0);
    for (const auto& [attacks, charged] : cases) {
        SCOPED_TRACE(attacks);
        // Brings x3 to exactly 150 whatever the previous row left, so each row starts with the
        // same charge, 1000 - 150 = 850.
        fake.AddToScore("username", "pilot", "x3", 150 - Score("pilot", "x3"));
        profile().Wallet()->SetIntelCurrency(1000);
        fake.AnswerBadlyAt(path, services::standin::FakeBackend::Bad::Drop);
        SignIn();
        Settle();
        Settle();
        // Both conditions are needed before the attacks land: the clear was applied, and the game
        // does not know it.
        ASSERT_EQ(Score("pilot", "x3"), 0);
        ASSERT_EQ(profile().m_lossChargeUnacknowledged, 150);
        fake.AddToScore("username", "pilot", "x3", attacks);
        SignIn();
        Settle();
        Settle();
        // The wallet ends at 701, 850 and 800. With 200 on the server, 150 is taken as already
        // paid and 50 is charged, yet the whole 200 is cleared.
        EXPECT_EQ(profile().Wallet()->IntelCurrency(), 850 - charged);
        EXPECT_EQ(Score("pilot", "x3"), 0) << "never below zero";
        EXPECT_EQ(profile().m_lossChargeUnacknowledged, 0);
    }
}

// What a clear taken twice left (a game before this one, or another device) is raised back by what was read:
// an attack landing before the raise keeps its loss, and a raise whose answer is lost is not sent again.
TEST_F(LossScoreTest, AScoreBelowZeroIsRaisedBackToZeroAndAnAttackLandingMeanwhileKeepsItsLoss) {
    const std::string path = "scores/profile/username/pilot/set";
    // Has x3 present, as Score's -1 for a missing key would spoil the sum that sets it to -120.
    fake.AddToScore("username", "pilot", "x3", 0);
    for (bool answerLost : {false, true}) {
        SCOPED_TRACE(answerLost ? "the raise's answer lost" : "answered");
        profile().Wallet()->SetIntelCurrency(100);
        fake.AddToScore("username", "pilot", "x3", -120 - Score("pilot", "x3"));
        ASSERT_EQ(Score("pilot", "x3"), -120);
        if (answerLost) fake.AnswerBadlyAt(path, services::standin::FakeBackend::Bad::Drop);
        const auto before = RequestsTo(path).size();
        SignIn();
        EXPECT_EQ(profile().Wallet()->IntelCurrency(), 100) << "nothing is charged for a score below zero";
        // The raise is a change of +120, based on what the sign-in read. With the attack in
        // between, -120 + 25 + 120 gives 25, the attack's own loss.
        fake.AddToScore("username", "pilot", "x3", 25);  // lands before the raise
        Settle();
        Settle();
        EXPECT_EQ(Score("pilot", "x3"), 25);
        const auto sets = RequestsTo(path);
        // One request in both passes: the raise goes out once even when its answer is lost.
        ASSERT_EQ(sets.size(), before + 1);
        EXPECT_EQ(sets.back().Values("x3"), (std::vector<std::string>{"+120"}));
        // Reads 25 and charges it, 100 - 25 = 75. When the raise's answer was lost, this sign-in
        // must also not send the +120 again, which would leave 120 on the server.
        SignIn();
        Settle();
        Settle();
        EXPECT_EQ(profile().Wallet()->IntelCurrency(), 75) << "the attack is charged once";
        EXPECT_EQ(Score("pilot", "x3"), 0);
        SignIn();
        Settle();
        // The two requests are the raise and the clear of 25. The third sign-in found x3 at 0 and
        // sent none.
        EXPECT_EQ(RequestsTo(path).size(), before + 2) << "nothing more to raise or clear";
    }
}

TEST_F(LossScoreTest, ADefendersLossTheServerRefusesIsOwedAndSentAtTheNextSignIn) {
    auto& ctl = controller();
    ctl.SendSession(opponent, KV_AsyncMultiplayer::KV_Result_Type::Win, false, false);
    // Set after SendSession, which works out its own value, and before the success event, whose
    // handler sends this amount to the defender.
    const int lost = ctl.intelopplost = 30;  // what a fifth of 150 uncollected intel makes
    fake.ReplyOnce("scores/profile/username/c1/set", Refused());
    Layer::OnSendSessionSuccessEvent.Raise(sent, 0, std::string("c1"));
    Settle();
    EXPECT_EQ(Score("c1", "x3"), 10);
    ASSERT_EQ(profile().m_defenderLossesOwed.size(), 1u);
    // A new profile filled by LoadPlayerData has only what was saved, so the debt must have been
    // stored when the server refused it, not at a later exit.
    gm->m_playerProfile = std::make_shared<PlayerProfile>();
    profile().LoadPlayerData();
    ASSERT_EQ(profile().m_defenderLossesOwed.size(), 1u) << "kept over a restart";
    // The first sign-in pays the debt, 10 + 30 = 40. The second would show 70 if the debt were
    // still listed.
    for (int login = 0; login < 2; ++login) {
        SignIn();
        Settle();
        EXPECT_EQ(Score("c1", "x3"), 10 + lost) << "login " << login;
        EXPECT_TRUE(profile().m_defenderLossesOwed.empty()) << "login " << login;
    }
    const auto sets = RequestsTo("scores/profile/username/c1/set");
    ASSERT_EQ(sets.size(), 2u) << "the refused update and its one retry";
    EXPECT_EQ(sets.back().Values("x3"), (std::vector<std::string>{"+" + std::to_string(lost)}));
}

// The backend records the report and its answer is lost: the report stays pending over a restart and the
// next sign-in sends it again under the same attack id, so the backend answers with the session it holds
// and the defender's loss follows once; a later sign-in sends nothing more.
TEST_F(LossScoreTest, AReportWhoseAnswerIsLostIsSentAgainUnderItsAttackIdAndItsLossFollowsOnce) {
    AsyncController::layerCalls = AsyncController::DefaultLayerCalls();
    ASSERT_NO_FATAL_FAILURE(ShippedWarehouseAndAnOpponentWithIntel());
    // The backend stores the session and then drops the answer. The attacker cannot tell this from
    // a report that never arrived, so sending it again must be harmless.
    fake.AnswerBadly(services::standin::FakeBackend::Bad::Drop);
    controller().SendSession(opponent, KV_AsyncMultiplayer::KV_Result_Type::Win, false, false);
    const int lost = controller().intelopplost;
    ASSERT_GT(lost, 0);
    Settle();
    Settle();
    ASSERT_EQ(fake.CompletedSessions().size(), 1u) << "recorded before the answer was lost";
    EXPECT_EQ(Score("c1", "x3"), 10) << "no answer, no loss yet";
    gm->m_playerProfile = std::make_shared<PlayerProfile>();
    profile().LoadPlayerData();
    ASSERT_EQ(profile().m_matchReportsPending.size(), 1u) << "kept over a restart";
    // Read after the reload, so it is the saved id that both requests are compared with below.
    const std::string attack = profile().m_matchReportsPending[0].m_attackId;
    for (int login = 0; login < 2; ++login) {
        SignIn();
        Settle();
        Settle();
        EXPECT_EQ(fake.CompletedSessions().size(), 1u) << "login " << login;
        EXPECT_EQ(Score("c1", "x3"), 10 + lost) << "login " << login;
        EXPECT_TRUE(profile().m_matchReportsPending.empty()) << "login " << login;
        EXPECT_TRUE(profile().m_defenderLossesOwed.empty()) << "login " << login;
    }
    std::vector<std::vector<std::string>> ids;
    for (const auto& r : fake.requests())
        if (r.path.find("new_completed") != std::string::npos) ids.push_back(r.Values("custom:customData"));
    // Two requests, each with the same id, against one recorded session: the backend recognised
    // the second as a repeat.
    EXPECT_EQ(ids, (std::vector<std::vector<std::string>>(2, {attack}))) << "the report and its one resend";
    // The next attack is another one.
    controller().currentSession->customData.clear();
    controller().SendSession(opponent, KV_AsyncMultiplayer::KV_Result_Type::Win, false, false);
    Settle();
    Settle();
    EXPECT_EQ(fake.CompletedSessions().size(), 2u);
    EXPECT_NE(controller().m_reportAttackId, attack);
}

// The attacker's prize is saved with the report: the game ending before the result screen pays it is paid
// once at the next start; a prize the screen paid is not paid again; a match the screen paid before its
// report went out (offline) owes nothing when the report follows.
TEST_F(LossScoreTest, AWonMatchsPrizeIsPaidOnceWhetherTheGameEndsBeforeTheResultScreenOrNot) {
    ASSERT_NO_FATAL_FAILURE(ShippedWarehouseAndAnOpponentWithIntel());
    profile().m_economyUpgrade->m_upgradeKey = "EconomyUp_1_0";  // a vault of 1000 intel
    profile().m_pvpVictoryPoints = 4;
    const int prize = gm->PlayerWinIntelReward(opponent.get());
    const int points = gm->PlayerWinVictoryPoints();
    // With a prize of 0 the wallet checks below would hold whether or not anything was paid.
    ASSERT_GT(prize, 0);
    ASSERT_GT(points, 0);
    // Saves first, so the new profile loads the state the game ended with, including any prize
    // still owed. PayOwedAttackPrizes is called by hand as the step a start performs.
    auto restart = [&] {
        profile().SavePlayerData();
        gm->m_playerProfile = std::make_shared<PlayerProfile>();
        profile().LoadPlayerData();
        gm->PayOwedAttackPrizes();
    };
    auto expectWallet = [&](int intel, int victoryPoints, const std::string& when) {
        EXPECT_EQ(profile().Wallet()->IntelCurrency(), intel) << when;
        EXPECT_EQ(profile().m_pvpVictoryPoints, victoryPoints) << when;
    };
    profile().SavePlayerData();

    controller().SendSession(opponent, KV_AsyncMultiplayer::KV_Result_Type::Win, false, false);
    ASSERT_EQ(reports.size(), 1u);
    expectWallet(100, 4, "the report alone pays nothing");
    restart();
    expectWallet(100 + prize, 4 + points, "the first start after the report");
    restart();
    expectWallet(100 + prize, 4 + points, "the second start");

    // The result screen pays the prize its report saved: the next start finds nothing owed.
    controller().currentSession->customData.clear();
    controller().SendSession(opponent, KV_AsyncMultiplayer::KV_Result_Type::Win, false, false);
    ASSERT_EQ(profile().m_attackPrizesOwed.size(), 1u);
    // The first call pays and takes the prize off the owed list. The second finds nothing under
    // that attack id, returns false and leaves the wallet alone.
    EXPECT_TRUE(gm->PayAttackPrize(controller().currentSession->customData));
    EXPECT_FALSE(gm->PayAttackPrize(controller().currentSession->customData));
    expectWallet(100 + 2 * prize, 4 + 2 * points, "paid by the screen");
    restart();
    expectWallet(100 + 2 * prize, 4 + 2 * points, "the start after the screen paid");

    // Paid before its report went out: the report records the attack but no prize.
    controller().currentSession->customData.clear();
    // Marks this session's prize as paid before the report exists. SendSession compares it with
    // the current session and then leaves the owed list empty.
    controller().m_prizePaidSession = controller().currentSession;
    controller().SendSession(opponent, KV_AsyncMultiplayer::KV_Result_Type::Win, false, false);
    EXPECT_TRUE(profile().m_attackPrizesOwed.empty());
    // The captured send is never answered, so the reports of all three wins are still waiting.
    EXPECT_EQ(profile().m_matchReportsPending.size(), 3u) << "each report stays until the backend answers";
    // A lost match owes no prize.
    controller().m_prizePaidSession.reset();
    controller().SendSession(opponent, KV_AsyncMultiplayer::KV_Result_Type::Loss, false, false);
    EXPECT_TRUE(profile().m_attackPrizesOwed.empty());
}

// The backend may record a report in the moment the game is killed: the report and the prize it owes are
// committed to the store before the report goes out, so the next start sends it again and pays it.
TEST_F(LossScoreTest, AReportAndItsPrizeAreCommittedBeforeTheReportGoesOut) {
    ASSERT_NO_FATAL_FAILURE(ShippedWarehouseAndAnOpponentWithIntel());
    testsupport::TempDir store("prefs");
    // Uses a store in a directory of its own, so that commits go to a real file.
    ASSERT_TRUE(engine::PlayerPrefs::Open(store.str()));
    // Right after a commit the store's cache holds what the file holds.
    std::string committedReports, committedPrizes, reportsAtSend, prizesAtSend;
    engine::PlayerPrefs::SetAfterCommitForTests([&] {
        committedReports = engine::PlayerPrefs::GetString("Player1MatchReportsPending");
        committedPrizes = engine::PlayerPrefs::GetString("Player1AttackPrizesOwed");
    });
    // Copies what the latest commit held at the moment of sending. A report or prize that was set
    // but not yet committed would be missing from these copies.
    AsyncController::layerCalls.SendSession = [&](const std::shared_ptr<KV_Session>&,
                                                  const std::string& tag) {
        reports.push_back(tag);
        reportsAtSend = committedReports;
        prizesAtSend = committedPrizes;
    };
    controller().SendSession(opponent, KV_AsyncMultiplayer::KV_Result_Type::Win, false, false);
    // The hook refers to this test's local strings, so it is removed before they go out of scope,
    // and the store is closed before its directory object is destroyed.
    engine::PlayerPrefs::SetAfterCommitForTests(nullptr);
    engine::PlayerPrefs::Close();
    ASSERT_EQ(reports.size(), 1u);
    const std::string attack = controller().m_reportAttackId;
    ASSERT_FALSE(attack.empty());
    // The stored text holds more than the id, so the test searches for the id in it and does not
    // compare the whole.
    EXPECT_NE(reportsAtSend.find(attack), std::string::npos) << "committed reports: " << reportsAtSend;
    EXPECT_NE(prizesAtSend.find(attack), std::string::npos) << "committed prizes: " << prizesAtSend;
}

// A login settles which profile the game plays with; the report the device sent and never had confirmed is
// the device's alone, so whether the cloud copy wins (no local changes) or the device's own, it is sent again
// and the defender pays once.
TEST_F(LossScoreTest, AReportLeftPendingIsSentAgainWhicheverProfileTheLoginKeeps) {
    AsyncController::layerCalls = AsyncController::DefaultLayerCalls();
    ASSERT_NO_FATAL_FAILURE(ShippedWarehouseAndAnOpponentWithIntel());
    // Without a copy in the cloud, the pass with no local changes would have no cloud profile to
    // switch to.
    controller().UpdatePlayerGameData("");  // the cloud holds a copy of this player
    Settle();
    ASSERT_TRUE(CloudProfile("pilot"));
    double x3 = Score("c1", "x3");
    // With 0 the login takes the cloud profile, which was uploaded before the attack and knows
    // nothing of the pending report. With 1 it keeps the device's own.
    for (int localChanges : {0, 1}) {
        SCOPED_TRACE(localChanges);
        controller().currentSession->customData.clear();
        fake.AnswerBadly(services::standin::FakeBackend::Bad::Drop);
        const auto recorded = fake.CompletedSessions().size();
        controller().SendSession(opponent, KV_AsyncMultiplayer::KV_Result_Type::Win, false, false);
        const int lost = controller().intelopplost;
        ASSERT_GT(lost, 0);
        Settle();
        Settle();
        ASSERT_EQ(fake.CompletedSessions().size(), recorded + 1) << "recorded before the answer was lost";
        ASSERT_EQ(profile().m_matchReportsPending.size(), 1u);
        EXPECT_EQ(Score("c1", "x3"), x3) << "no answer, no loss yet";

        gm->m_playerProfile = std::make_shared<PlayerProfile>();  // the game started again
        profile().LoadPlayerData();
        // Set after loading and just before the login, because FetchAndSaveLocal decides by this
        // flag which profile to keep.
        engine::PlayerPrefs::SetInt(AsyncController::HAS_LOCAL_MODIFICATIONS, localChanges);
        const char* kept =
            localChanges ? "the local profile has newer changes" : "playing with the cloud profile";
        // Counted in each pass, so the check shows that this login took the intended branch and
        // not merely that the message was logged at some time.
        const int keptBefore = CountLogged(kept);
        controller().FetchAndSaveLocal();
        for (int i = 0; i < 4; ++i) Settle();
        EXPECT_EQ(CountLogged(kept), keptBefore + 1);
        EXPECT_EQ(fake.CompletedSessions().size(), recorded + 1) << "the resend is the same report";
        EXPECT_EQ(Score("c1", "x3"), x3 + lost) << "the defender pays once";
        EXPECT_TRUE(profile().m_matchReportsPending.empty());
        // Carries the raised score into the second pass, which expects its own loss on top of it.
        x3 = Score("c1", "x3");
    }
}

TEST_F(MatchReportTest, NoChangedScoreSendsNothing) {
    auto& ctl = controller();
    // Sends whatever differs at the start, so that the second call below depends only on the
    // values set here.
    ctl.UpdatePlayerProfileScores(0, 0, KV_AsyncMultiplayer::KV_Result_Type::Win);
    Settle();
    auto& held = *Layer::Instance()->CurrentPlayer()->profileScores;
    held.x1 = held.x2 = held.x3 = held.x5 = held.xp = 0;
    // From here on the held scores get the values the game would work out itself, which leaves the
    // second update with no difference to send.
    held.rp = gm->m_playerProfile->m_pvpVictoryPoints;
    held.x2 = gm->GetPlayerPVPBaseThreatRating();
    // Without a matchmaking algorithm x5 keeps the 0 set above.
    if (gm->m_PVPmatchmakingalgorithm) held.x5 = gm->GetCurrentSkillLevel();
    // Marks where the second update begins. The first one may have written the same path, so only
    // later requests are examined.
    const auto before = fake.count();
    ctl.UpdatePlayerProfileScores(0, 0, KV_AsyncMultiplayer::KV_Result_Type::Win);
    Settle();
    EXPECT_TRUE(Logged("No changes in Profile scores "));
    for (std::size_t i = before; i < fake.requests().size(); ++i)
        EXPECT_NE(fake.requests()[i].path, "scores/profile/username/pilot/set");
}

}  // namespace
