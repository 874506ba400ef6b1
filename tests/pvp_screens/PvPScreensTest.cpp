/*
 * Checks the PvP menu, the opponent search and the PvP result screen on a small scene held in this
 * file, driven by simulated frames instead of real time. The base fixture loads that scene with
 * its panels closed and builds the game state; each test then opens a panel, calls the screen's
 * own methods and reads back wallet, energy, view name or texts. Answers from the online side are
 * played by raising the static AsyncController events directly. State that a screen reads while it
 * is being enabled, such as the attempt counter or the mission's end state, has to be set before
 * its panel is opened.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PvPGameStateFixture.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/ui/Text.h"
#include "menu/services/UIManager.h"
#include "missions/MissionManagerScript.h"
#include "missions/RewardScreenController.h"
#include "missions/TutorialManager.h"
#include "online/KV_Player.h"
#include "online/account/AsyncController.h"
#include "pvp/KV_Session.h"
#include "pvp/KV_Sessions.h"
#include "pvp_screens/FindMatchScreen.h"
#include "pvp_screens/PVPRewardScreen.h"
#include "pvp_screens/PVPScreenUIController.h"
#include "store/VavaverOrizurUdaravOvuvuri.h"

namespace {

// The delimiter json is needed because object names such as UGUIFindMatchScreen(New) are followed
// by a quote, and that pair of characters would end a plain raw string. Components refer to each
// other by full path, so renaming or moving an object means changing each ref that passes through
// it, and the names the tests look up. The panels start inactive so that a test decides when they
// are enabled.
constexpr const char* kPvPScreensScene = R"json({"objects":[
  {"name":"Canvas","tag":"Canvas","transform":{"type":"RectTransform","sizeDelta":[1280,720]},"components":[
    {"type":"Mainscript","m_templates":[{"ref":"/Canvas/UGUIMapScreen"},{"ref":"/Canvas/UGUIResultScreenPanel"}]},
    {"type":"PopupController","m_Popups":[{"asset":"Prefabs/Menu/ReFillEnergyPopup"},
      {"asset":"Prefabs/Menu/OkPopup"},{"asset":"Prefabs/Menu/ConvertIntelCurrencyPopup"}]},
    {"type":"UIManager"}],
   "children":[
    {"name":"UGUIMapScreen","active":false,"transform":{"type":"RectTransform"},
     "components":[{"type":"MapScreen","ParentManager":{"ref":"/Canvas","component":"Mainscript"},
       "m_templates":[{"ref":"/Canvas/UGUIMapScreen/UGUIPVPScreenPanel"},
                      {"ref":"/Canvas/UGUIMapScreen/UGUIFindMatchScreen(New)"}]}],
     "children":[
      {"name":"UGUIPVPScreenPanel","active":false,"transform":{"type":"RectTransform"},
       "components":[{"type":"PVPScreenUIController",
         "ParentManager":{"ref":"/Canvas/UGUIMapScreen","component":"MapScreen"},
         "m_txtFindMatchValue":{"ref":"/Canvas/UGUIMapScreen/UGUIPVPScreenPanel/Price","component":"Text"},
         "battleLogButton":{"ref":"/Canvas/UGUIMapScreen/UGUIPVPScreenPanel/BattleLog","component":"Button"}}],
       "children":[
        {"name":"Price","transform":{"type":"RectTransform"},"components":[{"type":"Text"}]},
        {"name":"BattleLog","transform":{"type":"RectTransform"},"components":[{"type":"Button"}]}]},
      {"name":"UGUIFindMatchScreen(New)","active":false,"transform":{"type":"RectTransform"},
       "components":[{"type":"FindMatchScreen",
         "ParentManager":{"ref":"/Canvas/UGUIMapScreen","component":"MapScreen"},
         "searchingobj":{"ref":"/Canvas/UGUIMapScreen/UGUIFindMatchScreen(New)/Searching"},
         "matchFoundobj":{"ref":"/Canvas/UGUIMapScreen/UGUIFindMatchScreen(New)/Found"},
         "matchNotfoundobj":{"ref":"/Canvas/UGUIMapScreen/UGUIFindMatchScreen(New)/NotFound"},
         "matchExpiredobj":{"ref":"/Canvas/UGUIMapScreen/UGUIFindMatchScreen(New)/Expired"},
         "versesExpiretimeTxt":{"ref":"/Canvas/UGUIMapScreen/UGUIFindMatchScreen(New)/Found/Clock","component":"Text"},
         "oppUsernametxt":{"ref":"/Canvas/UGUIMapScreen/UGUIFindMatchScreen(New)/Found/Name","component":"Text"}}],
       "children":[
        {"name":"Searching","transform":{"type":"RectTransform"}},
        {"name":"Found","transform":{"type":"RectTransform"},"children":[
          {"name":"Clock","transform":{"type":"RectTransform"},"components":[{"type":"Text"}]},
          {"name":"Name","transform":{"type":"RectTransform"},"components":[{"type":"Text"}]}]},
        {"name":"NotFound","transform":{"type":"RectTransform"}},
        {"name":"Expired","transform":{"type":"RectTransform"}}]}]},
    {"name":"UGUIResultScreenPanel","active":false,"transform":{"type":"RectTransform"},
     "components":[{"type":"RewardScreenController","ParentManager":{"ref":"/Canvas","component":"Mainscript"},
       "PVP_Container":{"ref":"/Canvas/UGUIResultScreenPanel/PVP"},
       "m_playerIntel":{"ref":"/Canvas/UGUIResultScreenPanel/Intel","component":"Text"}}],
     "children":[
      {"name":"Intel","transform":{"type":"RectTransform"},"components":[{"type":"Text"}]},
      {"name":"PVP","active":false,"transform":{"type":"RectTransform"},
       "components":[{"type":"PVPRewardScreen",
         "rewardcontroller":{"ref":"/Canvas/UGUIResultScreenPanel","component":"RewardScreenController"},
         "rewardPointsTxt":{"ref":"/Canvas/UGUIResultScreenPanel/PVP/Reward","component":"Text"},
         "userVPValuetxt":{"ref":"/Canvas/UGUIResultScreenPanel/PVP/VP","component":"Text"},
         "matchTimetxt":{"ref":"/Canvas/UGUIResultScreenPanel/PVP/Time","component":"Text"}}],
       "children":[
        {"name":"Reward","transform":{"type":"RectTransform"},"components":[{"type":"Text"}]},
        {"name":"VP","transform":{"type":"RectTransform"},"components":[{"type":"Text"}]},
        {"name":"Time","transform":{"type":"RectTransform"},"components":[{"type":"Text"}]}]}]},
    {"name":"Viewport","transform":{"type":"RectTransform","sizeDelta":[1280,720]}}]}]})json";

// Returns the first object with this name, or null when there is none. Names looked up this way
// should therefore stay unique in the scene.
engine::GameObject* FindAnyScreenObject(const std::string& name) {
    // The argument true takes in inactive objects, which is needed because the panels are looked
    // up while still closed.
    for (auto* o : engine::GameObject::AllInScenes(true))
        if (o->name() == name) return o;
    return nullptr;
}

/// The menu with the PvP menu, the opponent search and the result screen, the shipped catalogue, the
/// persistent timers and a profile whose base earns 1 intel an hour... (tier 2: 4 an hour).
class PvPScreensTest : public pvptest::PvPGameStateTest {
protected:
    // The scene content has to be written before it is loaded by name, and the screens get their
    // game state before a test opens them.
    void SetUp() override {
        PvPGameStateTest::SetUp();
        WriteContent("scenes/PvPMenu.json", kPvPScreensScene);
        engine::SceneManager::LoadScene("PvPMenu");
        Frames(1);
        MakeGameState(engine::GameObject::Create("Global"));
        // The index 1 disagrees with the tier that holds the record's upgrade key, so a price of 4
        // x factor or 1 x factor shows which of the two was used.
        profile->m_economyUpgrade->m_tierIndex = 1;  // tier 2 (rate 4) with the tier index at 1
        gm->m_EnergySystemManager = std::make_shared<VavaverOrizurUdaravOvuvuri>();
        // The order matters: PVPScene is index 0 of the rotation and PVPSceneLand is index 1, and
        // the attack tests expect these names.
        gm->m_PVPScenes = {{"PVPScene", PVPMissionData::PVPMissionType::Water},
                           {"PVPSceneLand", PVPMissionData::PVPMissionType::Land}};
        Frames(1);
    }
    /// Quarter-second frames: under the engine's longest frame, so game time and the countdowns agree.
    void Seconds(int n) { Frames(4 * n, 0.25); }
    // Creates a tutorial that is already in the given state, with one step for each state value
    // from 600 to 611. A test calls it before StartSearch, so that the search starts with the
    // tutorial present.
    TutorialManager* AddTutorial(TutorialManager::TutorialState state) {
        auto* t = engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
        // The object outlives scene loads, so a test that needs a second tutorial has to destroy
        // the first one itself.
        engine::Object::DontDestroyOnLoad(t->gameObject());
        for (int s = 600; s <= 611; ++s)
            t->tutorialSteps.emplace_back().state = static_cast<TutorialManager::TutorialState>(s);
        // Written straight into the field after the steps exist, so no transition into the state
        // is run.
        t->m_currentState = state;
        return t;
    }
    // Dereferences the lookup at once, so it may be called only while the scene with the UIManager
    // is loaded.
    UIManager& UI() { return *engine::FindObjectOfType<UIManager>(true); }
    PVPScreenUIController* Menu() { return engine::FindObjectOfType<PVPScreenUIController>(true); }
    FindMatchScreen* Search() { return engine::FindObjectOfType<FindMatchScreen>(true); }
    // Switches on the parent before the panel, because an object under an inactive parent is not
    // active in the hierarchy. The menu takes its price while being enabled, so the attempt
    // counter must be set before this call.
    void OpenMenu() {
        FindAnyScreenObject("UGUIMapScreen")->SetActive(true);
        FindAnyScreenObject("UGUIPVPScreenPanel")->SetActive(true);
        Frames(2);
    }
    /// Opens the menu and pays the first search.
    void StartSearch() {
        OpenMenu();
        Menu()->FindAMatch();
        Frames(2);
        // A failed ASSERT leaves only this helper, not the test that called it, so later failures
        // in a test may stem from here.
        ASSERT_TRUE(FindAnyScreenObject("UGUIFindMatchScreen(New)")->activeSelf());
    }
    /// The account controller's answer to the search.
    void Answer(const std::string& name) {
        // Plays a successful answer: the player "me" is the attacker, and the given name serves as
        // both id and display name of the opponent. The event is raised directly, and tests check
        // the view right after it without running a frame.
        auto session = std::make_shared<KV_Session>();
        session->userName = "me";
        session->from_user = "me";
        session->to_user = name;
        session->to_name = name;
        auto opponent = std::make_shared<PlayerProfile>();
        // A value other than the default, so a test can recognise this very profile once it is
        // held by the game state.
        opponent->m_pvpVictoryPoints = 12;
        AsyncController::OnMatchFoundEvent.Raise(session, opponent, AsyncController::FindMatchTag);
    }
};

// The factor is (attempts + 1) / 10 and the product is rounded up, so even 4 x 0.1 = 0.4 costs 1
// intel and no search in the table is free.
TEST_F(PvPScreensTest, TheSearchPriceIsTheRateOfTheTierHoldingTheEconomyKeyTimesTheAttempt) {
    // Tier 2's first row earns 4 an hour; the tier index of the record (1) would give 1.
    struct Case {
        int attempts;
        int price;
    } cases[] = {{0, 1}, {1, 1}, {4, 2}, {9, 4}};  // ceil(4 x 0.1), ceil(4 x 0.2), ceil(4 x 0.5), 4 x 1.0
    for (const auto& c : cases) {
        profile->m_pvpAttemptVal = c.attempts;
        EXPECT_EQ(UI().GetFindMatchPayableIntelAmount(), c.price) << c.attempts;
    }
    profile->m_economyUpgrade->m_upgradeKey = "no such row";
    // At 9 attempts the factor is 1.0 and the price equals the rate: 1 by the record's tier, 4 by
    // the key. At 0 attempts both rates would round up to 1 and the check would prove nothing.
    profile->m_pvpAttemptVal = 9;
    EXPECT_EQ(UI().GetFindMatchPayableIntelAmount(), 1) << "an unknown key falls back to the record's tier";
}

TEST_F(PvPScreensTest, TheMenuChargesThePriceShownWhenItWasEnabledAndRaisesTheCounter) {
    profile->m_pvpAttemptVal = 4;
    // Opened with the counter at 4, so the price taken is 4 x 0.5 = 2.
    OpenMenu();
    EXPECT_EQ(Menu()->m_txtFindMatchValue->text(), "2");
    profile->m_pvpAttemptVal = 9;  // changed behind the open menu: the menu keeps its price
    Menu()->FindAMatch();
    Frames(2);
    // From 100 intel the shown price of 2 leaves 98; a price worked out again at 9 attempts would
    // be 4 and leave 96.
    EXPECT_EQ(Intel(), 98);
    EXPECT_EQ(profile->m_pvpAttemptVal, 9) << "at most 9";
    // The amount paid is remembered as the refund, which RefundMatchNotFound later gives back.
    EXPECT_EQ(UI().m_pvpRefundAmt, 2);
    EXPECT_EQ(Search()->ShownView(), "searching");
}

TEST_F(PvPScreensTest, FromTheTenthSearchOnThePriceStaysFullAndAnAttackResetsTheSeries) {
    StartSearch();
    EXPECT_EQ(profile->m_pvpAttemptVal, 1);
    // Overwritten in each round, so after the loop it holds the price of the last search alone.
    int paid = 0;
    // The first eight rounds raise the counter from 1 to 9 and cost 1, 2, 2, 2, 3, 3, 4 and 4; the
    // last four stay at 9 and cost 4 each. That is 37 in all, so the starting 100 intel does not
    // run out and each search is really paid.
    for (int i = 0; i < 12; ++i) {
        const int before = Intel();
        Search()->FindAMatch();
        paid = before - Intel();
    }
    EXPECT_EQ(profile->m_pvpAttemptVal, 9);
    EXPECT_EQ(paid, 4) << "the full rate";
    EXPECT_EQ(Search()->updatedNewMatchIntelCost, 4);
    Answer("rival");
    // Without energy the attack would stop at the refill popup and the series would not be reset.
    gm->EnergySystem()->m_PlayerEnergy = 3;
    Search()->AttackPlayer();
    EXPECT_EQ(profile->m_pvpAttemptVal, 0);
    // With the counter back at 0 the price is 4 x 0.1 rounded up, which is 1 again.
    EXPECT_EQ(UI().GetFindMatchPayableIntelAmount(), 1);
}

TEST_F(PvPScreensTest, AFoundOpponentIsOfferedForThirtySecondsWithOneWarningUnderTen) {
    StartSearch();
    Answer("rival");
    EXPECT_EQ(Search()->ShownView(), "found");
    EXPECT_EQ(Search()->oppUsernametxt->text(), "rival");
    EXPECT_EQ(gm->m_currentOpponentProfile->m_pvpVictoryPoints, 12);
    // Twenty of the thirty seconds leave exactly ten. The warning needs less than ten, so nothing
    // may be logged yet.
    Seconds(20);
    EXPECT_EQ(Search()->ShownView(), "found");
    EXPECT_EQ(Search()->versesExpiretimeTxt->text(), "00:10");
    EXPECT_EQ(CountLogged("the offer runs out soon"), 0);
    Seconds(1);
    EXPECT_EQ(CountLogged("the offer runs out soon"), 1) << "the first frame under 10 s";
    Seconds(5);
    EXPECT_EQ(CountLogged("the offer runs out soon"), 1) << "once per offer";
    // Now 20 + 1 + 5 + 4 = 30 seconds have passed since the answer, which ends the offer.
    Seconds(4);
    EXPECT_EQ(Search()->ShownView(), "expired");
    // This goes beyond a minute from the start of the search. A not-found step still pending from
    // the search would replace the expired view here.
    Seconds(40);
    EXPECT_EQ(Search()->ShownView(), "expired") << "the answered search has no not-found step left";
}

TEST_F(PvPScreensTest, NoAnswerWithinAMinuteOrAServerErrorShowsNotFound) {
    StartSearch();
    // One second short of the limit; the two seconds after it carry the clock past sixty.
    Seconds(59);
    EXPECT_EQ(Search()->ShownView(), "searching");
    Seconds(2);
    EXPECT_EQ(Search()->ShownView(), "not found");
    EXPECT_TRUE(Logged("PVP_Mission_Match_Not_Found"));

    // Each status meets a fresh search. OFFLINE does not end it, and since it comes last it leaves
    // the view at searching, so the empty answer after the loop has a running search to end.
    for (auto status : {NETWORK_SERVER_STATUS::SERVER_ERROR, NETWORK_SERVER_STATUS::SERVER_MAINTENANCE,
                        NETWORK_SERVER_STATUS::OFFLINE}) {
        Search()->FindAMatch();
        EXPECT_EQ(Search()->ShownView(), "searching");
        // No frame runs between this and the check, so the view has to change within the event
        // itself.
        AsyncController::OnNetworkEventTrigger.Raise(status);
        EXPECT_EQ(Search()->ShownView(), status == NETWORK_SERVER_STATUS::OFFLINE ? "searching" : "not found")
            << static_cast<int>(status);
    }
    AsyncController::OnMatchFoundEvent.Raise(nullptr, nullptr, "");
    EXPECT_EQ(Search()->ShownView(), "not found") << "no opponent profile";
}

TEST_F(PvPScreensTest, TheRefundOfTheLastPaidSearchIsGivenOnce) {
    StartSearch();           // pays 1 (rate 4 x 0.1)
    Search()->FindAMatch();  // pays ceil(4 x 0.2) = 1
    Search()->FindAMatch();  // pays ceil(4 x 0.3) = 2
    EXPECT_EQ(Intel(), 96);
    // Lets the third search run out, so that the refund is asked for in the not-found view.
    Seconds(60);
    // The first call pays 2 back, 96 + 2 = 98, and sets the refund to 0, which leaves the second
    // call nothing to give.
    Search()->RefundMatchNotFound();
    Search()->RefundMatchNotFound();
    EXPECT_EQ(Intel(), 98) << "the last price, once";
    EXPECT_EQ(UI().m_pvpRefundAmt, 0);

    // After three searches the next price is 4 x 0.4 rounded up, which is 2, more than the empty
    // wallet holds. The refund amount must stay 0, or asking for it would create intel that was
    // never paid.
    profile->Wallet()->m_intelCurrency = 0;
    Search()->FindAMatch();  // cannot pay: nothing to give back
    Search()->RefundMatchNotFound();
    EXPECT_EQ(Intel(), 0);
}

// Covers the two ways such a search can end: by the one-minute limit, or at once through an answer
// without a profile. In both the price returns by itself, before any call to RefundMatchNotFound.
TEST_F(PvPScreensTest, TheTutorialsSearchWithoutItsStandByOpponentEndsNotFoundAndGivesItsPriceBack) {
    // No online layer here: the stand-by opponent's fetch goes nowhere unless the controller answers.
    struct Case {
        const char* name;
        bool controllerAnswersNoMatch;
        int secondsToNotFound;
    };
    for (const Case& c : {Case{"no answer", false, 60}, Case{"the fetch failed", true, 0}}) {
        SCOPED_TRACE(c.name);
        auto* tutorial = AddTutorial(TutorialManager::S6_LOADOUT_MSG);
        // Both cases run in the same fixture, so the wallet is put back to a known amount for
        // each.
        profile->Wallet()->m_intelCurrency = 100;
        StartSearch();
        // Opening the search has moved the tutorial on from S6_LOADOUT_MSG, which shows that the
        // tutorial's own search is the one being tested.
        ASSERT_EQ(tutorial->CurrentState(), TutorialManager::S6_FIND_MATCH);
        ASSERT_LT(Intel(), 100) << "the menu charged the search";
        // The null profile stands for a failed fetch. The view is checked without a second of
        // waiting in this case.
        if (c.controllerAnswersNoMatch) AsyncController::OnMatchFoundEvent.Raise(nullptr, nullptr, "");
        if (c.secondsToNotFound > 0) {
            Seconds(c.secondsToNotFound - 1);
            EXPECT_EQ(Search()->ShownView(), "searching");
            Seconds(2);
        }
        EXPECT_EQ(Search()->ShownView(), "not found");
        EXPECT_EQ(Intel(), 100) << "the price came back";
        // Neither an explicit request nor the passing of the one-minute mark may pay a second
        // time. In the failed-fetch case the minute had not yet run out when the view changed.
        Search()->RefundMatchNotFound();
        Seconds(61);
        EXPECT_EQ(Intel(), 100) << "and only once";
        // The next round expects to open the search afresh, and the tutorial would otherwise stay
        // beside the one that round creates.
        FindAnyScreenObject("UGUIFindMatchScreen(New)")->SetActive(false);
        engine::Object::DestroyImmediate(tutorial->gameObject());
    }
}

TEST_F(PvPScreensTest, InTutorialState603TheClockReadsZeroAndTheWarningStartsAtOnce) {
    AddTutorial(TutorialManager::S6_OPPONENT_INFO);
    StartSearch();
    Answer("hovren_standby_pilot");
    Frames(1);
    EXPECT_EQ(Search()->ShownView(), "found");
    EXPECT_EQ(Search()->versesExpiretimeTxt->text(), "00:00");
    // A clock at zero is already under ten seconds, so the warning does not wait for a countdown.
    EXPECT_EQ(CountLogged("the offer runs out soon"), 1);
    // Longer than both the thirty seconds of an ordinary offer and the minute of an unanswered
    // search.
    Seconds(90);
    EXPECT_EQ(Search()->ShownView(), "found") << "no countdown, no not-found step";
}

TEST_F(PvPScreensTest, AnAttackSpendsOneEnergyAndTakesTheNextSceneOfTheRotation) {
    StartSearch();
    Answer("rival");
    auto* energy = gm->EnergySystem();
    // Two units, so that spending one can be told apart from emptying the store.
    energy->m_PlayerEnergy = 2;
    Search()->AttackPlayer();
    EXPECT_EQ(energy->m_PlayerEnergy, 1);
    EXPECT_TRUE(gm->m_IsPVP);
    EXPECT_EQ(gm->m_CurrentPVPMissionData->m_SceneName, "PVPSceneLand") << "the index moves on from 0";
    // The chosen scene's name is also saved under this key, which must agree with the mission
    // data.
    EXPECT_EQ(DataSaveUtility::Instance().GetString("NextLevelToLoad", ""), "PVPSceneLand");
}

TEST_F(PvPScreensTest, InState604TheAttackLoadsTheTutorialMissionThroughLoading) {
    auto* tutorial = AddTutorial(TutorialManager::S6_OPPONENT_INFO);
    StartSearch();
    Answer("hovren_standby_pilot");
    gm->EnergySystem()->m_PlayerEnergy = 1;
    // Index 1 is PVPSceneLand, yet the tutorial mission must be PVPScene. Starting from 1 instead
    // of 0 also makes a reset of the index visible.
    gm->PVPSceneSequence = 1;
    Search()->AttackPlayer();
    EXPECT_EQ(tutorial->CurrentState(), TutorialManager::S6_GO_TO_MISSION);
    EXPECT_EQ(gm->m_CurrentPVPMissionData->m_SceneName, "PVPScene");
    EXPECT_EQ(DataSaveUtility::Instance().GetString("NextLevelToLoad", ""), "PVPScene");
    EXPECT_EQ(gm->PVPSceneSequence, 1) << "the rotation is left alone";
}

TEST_F(PvPScreensTest, WithoutEnergyOneEnergyPopupOpensAndNotASecond) {
    StartSearch();
    Answer("rival");
    // Set after the answer, so an opponent is on offer and the lack of energy is what stops the
    // attack.
    gm->EnergySystem()->m_PlayerEnergy = 0;
    Search()->AttackPlayer();
    // The frame gives the first popup time to open before the second attempt is made.
    Frames(1);
    Search()->AttackPlayer();
    Frames(1);
    EXPECT_EQ(CountLogged("popup opened: ReFillEnergyPopup"), 1);
    // A refused attack must leave the game outside PvP and the opponent still on offer.
    EXPECT_FALSE(gm->m_IsPVP);
    EXPECT_EQ(Search()->ShownView(), "found");
}

TEST_F(PvPScreensTest, TheBattleLogOpensOnlyForAnAttackBySomeoneOtherThanTheBot) {
    // Without the online layer the button keeps the scene's state.
    OpenMenu();
    EXPECT_TRUE(Menu()->battleLogButton->interactable());

    // Builds a session in which "me" is one of the two sides: when "me" sends, the target is the
    // rival, and for any other sender the target is "me".
    auto session = [](const std::string& creator, const std::string& from, const std::string& fromName) {
        auto s = std::make_shared<KV_Session>();
        s->userName = "me";
        s->creator = creator;
        s->from_user = from;
        s->from_name = fromName;
        s->to_user = from == "me" ? "rival" : "me";
        s->to_name = from == "me" ? "Rival" : "Me";
        return s;
    };
    struct Case {
        std::vector<std::shared_ptr<KV_Session>> sessions;
        // The number of sessions that should count, as against the number listed: the last case
        // holds two and counts one, since the player's own attack is left out.
        int attacks;
    } cases[] = {
        {{}, 0},
        {{session("me", "me", "Me")}, 0},               // the player only attacked others
        {{session("dummy", "dummy", "dummy_bot")}, 0},  // attacked only by the bot
        {{session("rival", "rival", "Rival"), session("me", "me", "Me")}, 1},
    };
    for (const auto& c : cases) {
        KV_Async::KV_Player player;
        player.userName = "me";
        // A new container for each case, because the list is then written through the pointer
        // inside it.
        player.sessions = std::make_shared<KV_Sessions>();
        *player.sessions->sessionList = c.sessions;
        // The static function works on the player record alone, so neither the menu nor an online
        // answer is involved.
        EXPECT_EQ(PVPScreenUIController::BattleLogEvents(player), c.attacks) << c.sessions.size();
    }
}

// ---- the result screen ----

class PvPResultTest : public PvPScreensTest {
protected:
    PVPRewardScreen* Result() { return engine::FindObjectOfType<PVPRewardScreen>(true); }
    // Records the match's outcome and an opponent before the panel is switched on, because the
    // reward is ready as soon as the panel has been enabled. The two frames let the screens finish
    // opening.
    void ShowResult(MissionManagerScript::MissionState state) {
        gm->m_IsPVP = true;
        gm->lastmissionState = state;
        gm->m_currentOpponentProfile = std::make_shared<PlayerProfile>();
        FindAnyScreenObject("UGUIResultScreenPanel")->SetActive(true);
        Frames(2);
    }
    /// Runs the counts as the screen's animation does, until both have finished.
    void Count() {
        // The scene here has no animation to start the counts, so both are started by hand.
        Result()->IntelRewardAnimation();
        Result()->VPAnimation();
        Frames(120);
    }
};

TEST_F(PvPResultTest, AVictoryAtAFullVaultCountsTheRewardButNotTheWallet) {
    profile->Wallet()->m_intelCurrency = 3000;  // the vault of EconomyUp_2_1
    ShowResult(MissionManagerScript::MissionState::Completed);
    const int reward = Result()->rewardIntelvalue;
    ASSERT_GT(reward, 0);
    Count();
    EXPECT_EQ(Result()->rewardPointsTxt->text(), std::to_string(reward));
    // The wallet text is held at the vault's capacity of 3000, while the reward text still runs up
    // to the full reward.
    EXPECT_EQ(Result()->rewardcontroller->m_playerIntel->text(), "3000");
    EXPECT_EQ(Result()->userVPValuetxt->text(), "4") << "the points won, counted from 0";
    Result()->GoToMapScreen();
    // Going on to the map settles the win, and the capacity limits that payment too.
    EXPECT_EQ(Intel(), 3000);
}

TEST_F(PvPResultTest, AWinIsPaidOnceThoughContinueAndTheBackKeyBothReachIt) {
    ShowResult(MissionManagerScript::MissionState::Completed_Survival);
    const int reward = Result()->rewardIntelvalue;
    Count();
    Result()->GoToMapScreen();
    // If the second call settled again, the wallet would hold the reward twice and the points
    // would read 8 instead of 4.
    Result()->GoToMapScreen();
    EXPECT_EQ(Intel(), 100 + reward);
    EXPECT_EQ(profile->m_pvpVictoryPoints, 4);
}

TEST_F(PvPResultTest, ADefeatPaysNothingAndShowsTheButtonsAtOnce) {
    ShowResult(MissionManagerScript::MissionState::Failed_HovrenKilled);
    EXPECT_EQ(Result()->rewardIntelvalue, 0);
    EXPECT_FALSE(Result()->fightwon);
    // Leaving must work without a count having run, and it settles neither intel nor points.
    Result()->GoToMapScreen();
    EXPECT_EQ(Intel(), 100);
    EXPECT_EQ(profile->m_pvpVictoryPoints, 0);
}

TEST_F(PvPResultTest, WithoutAnOpponentProfileAWinPaysNoIntel) {
    // Sets the state by hand instead of through ShowResult, which would put an opponent profile in
    // place.
    gm->m_IsPVP = true;
    gm->lastmissionState = MissionManagerScript::MissionState::Completed;
    gm->m_currentOpponentProfile.reset();
    FindAnyScreenObject("UGUIResultScreenPanel")->SetActive(true);
    Frames(2);
    EXPECT_EQ(Result()->rewardIntelvalue, 0);
    Result()->GoToMapScreen();
    EXPECT_EQ(Intel(), 100);
}

// 125 seconds give 2 minutes and 5 seconds. The limit itself still reads 60:00, whereas one second
// more falls outside the range and reads 00:00.
TEST_F(PvPResultTest, TheMatchTimeReadsMinutesAndSecondsWithinAnHour) {
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {{0.0f, "00:00"}, {1.0f, "00:01"}, {125.0f, "02:05"}, {3600.0f, "60:00"}, {3601.0f, "00:00"}};
    for (const auto& c : cases) {
        // Set before the panel is shown, since the text is filled in during opening.
        gm->currentPvpmatchsessiontime = c.seconds;
        ShowResult(MissionManagerScript::MissionState::Completed);
        EXPECT_EQ(Result()->matchTimetxt->text(), c.text) << c.seconds;
        FindAnyScreenObject("UGUIResultScreenPanel")->SetActive(false);
        // The PVP container has an active flag of its own that switching off the panel does not
        // clear. Both are closed so that the next case enables the reward screen anew.
        FindAnyScreenObject("PVP")->SetActive(false);
    }
}

}  // namespace
