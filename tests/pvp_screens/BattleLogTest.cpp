/*
 * Tests the battle log screen, its rows and the popups they open, with the server layer switched
 * off. Tests put sessions into the logged-in player's history, open the log and read the rows,
 * which are named after the session ids. A row's view or revenge button asks for the attacker's
 * profile through replaced online calls that only record the request. The test then plays the
 * server by raising the profile and match events itself, using the tag that was asked for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/foundations/LocalizationManager.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "menu/navigation/BaseUIController.h"
#include "menu/popups/PopupController.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_Player.h"
#include "online/KV_ServerLayer.h"
#include "online/account/AsyncController.h"
#include "pvp/KV_League.h"
#include "pvp/KV_Sessions.h"
#include "pvp/PVPLeagueData.h"
#include "pvp_screens/BattleLogPopup.h"
#include "pvp_screens/BattleLogScreen.h"
#include "pvp_screens/BattleLogSlot.h"
#include "pvp_screens/UserCurrentTierData.h"
#include "support/EngineTest.h"

namespace {

/// The object at a path from a scene root, active or not.
engine::GameObject* At(const std::string& path) {
    // The search starts at 1 to pass the leading slash: "/Canvas/Viewport" finds the slash at 7
    // and gives the root "Canvas". Without a second slash, substr takes the rest of the path.
    const auto slash = path.find('/', 1);
    const std::string root = path.substr(1, slash - 1);
    for (auto* o : engine::GameObject::AllInScenes(true)) {
        // Only an object without a parent may match the first part, so a nested object of the same
        // name is not taken for the root.
        if (o->name() != root || o->transform()->parent()) continue;
        if (slash == std::string::npos) return o;
        auto* t = o->transform()->Find(path.substr(slash + 1));
        // The first matching root decides the result; a path not found under it gives null.
        return t ? t->gameObject() : nullptr;
    }
    return nullptr;
}

using Layer = KV_AsyncMultiplayer;
using State = Layer::KV_Session_State;

// The log sits two levels deep: Mainscript switches to the map screen, whose own controller
// switches to the battle log. The Scroll area is 1000 wide, which the rows are expected to take
// over. The consumable screen is an inactive sibling that a successful revenge must show.
constexpr const char* kScene = R"json({"objects":[
  {"name":"Canvas","tag":"Canvas","transform":{"type":"RectTransform","sizeDelta":[1280,720]},"components":[
    {"type":"Mainscript","m_templates":[{"ref":"/Canvas/UGUIMapScreen"},{"ref":"/Canvas/UIGUIPVPConusmable"}]},
    {"type":"PopupController","m_Popups":[{"asset":"Prefabs/PlayerBase/BattleLogPopup"},
      {"asset":"Prefabs/Menu/RevengeLoading"}]},
    {"type":"UIManager"}],
   "children":[
    {"name":"UGUIMapScreen","active":false,"transform":{"type":"RectTransform"},"components":[
      {"type":"BaseUIController","ParentManager":{"ref":"/Canvas","component":"Mainscript"},
       "m_templates":[{"ref":"/Canvas/UGUIMapScreen/UGUIBattleLogScreen"}]}],
     "children":[
      {"name":"UGUIBattleLogScreen","active":false,"transform":{"type":"RectTransform"},"components":[
        {"type":"BattleLogScreen","ParentManager":{"ref":"/Canvas/UGUIMapScreen","component":"BaseUIController"},
         "Container":{"ref":"Scroll/Content","component":"RectTransform"},
         "battleLogslotTemplate":{"asset":"Prefabs/PlayerBase/BattleLogSlot"},
         "scrollViewTransform":{"ref":"Scroll","component":"RectTransform"}}],
       "children":[{"name":"Scroll","transform":{"type":"RectTransform","sizeDelta":[1000,600]},
         "children":[{"name":"Content","transform":{"type":"RectTransform"}}]}]}]},
    {"name":"UIGUIPVPConusmable","active":false,"transform":{"type":"RectTransform"}},
    {"name":"Viewport","transform":{"type":"RectTransform","sizeDelta":[1280,720]}}]}]})json";

/// The menu with the battle log under the map container, the game state with a profile and an offline online
/// layer whose logged-in player "pilot" holds the session history; the online calls are recorded.
class BattleLogTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlayerPrefs::DeleteAll();
        engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
        // Switched off before the online layer component is created further down, so that it comes
        // up offline.
        KV_Async::KV_ServerLayer::SetIsEnabled(false);
        WriteContent("scenes/BattleLogMenu.json", kScene);
        engine::SceneManager::LoadScene("BattleLogMenu");
        Frames(1);
        gm = engine::GameObject::Create("Global")->AddComponent<GlobalManager>();
        gm->m_dataWarehouse = engine::Resources::Load<WarehouseData>("GameData/DataWarehouse_GM");
        gm->m_playerProfile = std::make_shared<PlayerProfile>();
        // Energy, attempts and intel get distinct known values, so the revenge test can show that
        // none of them was spent.
        gm->m_playerProfile->m_PlayerEnergy = 2;
        gm->m_playerProfile->m_pvpAttemptVal = 4;
        gm->m_playerProfile->Wallet()->m_intelCurrency = 300;
        gm->m_PVPScenes = {PVPMissionData{"PVPScene_1"}, PVPMissionData{"PVPScene_2"}};
        engine::GameObject::Create("KV_AsyncMultiplayer")->AddComponent<Layer>();
        // The frame lets the new component come up before its instance is used.
        Frames(1);
        ASSERT_NE(Layer::Instance(), nullptr);
        auto player = std::make_shared<KV_Async::KV_Player>();
        player->userName = "pilot";
        player->sessions = std::make_shared<KV_Sessions>();
        // The log reads its rows from this player's session list, so the player needs one even for
        // a test that adds no sessions.
        Layer::Instance()->player = player;
        Layer::bIsLoggedIn = true;
        // Both online calls become recorders. No answer comes back on its own, so a test decides
        // when, with what and under which tag one arrives.
        BattleLogSlot::onlineCalls().GetUserProfile =
            [this](const std::string& user, const std::string& tag) { asked.push_back(user + " " + tag); };
        BattleLogSlot::onlineCalls().TakeRevenge = [this](const std::shared_ptr<KV_Session>& s,
                                                          const std::string& tag) {
            // A request without a session is recorded as "none", so it fails a comparison and does
            // not crash the recorder.
            revenges.push_back((s ? s->id : "none") + " " + tag);
        };
    }
    void TearDown() override {
        engine::World::Reset();
        engine::PlayerPrefs::DeleteAll();
        EngineTest::TearDown();
    }

    /// A session of the player's history: `attacker` attacked the player, or the player attacked `attacker`.
    std::shared_ptr<KV_Session> Session(const std::string& id, const std::string& attacker, bool attackerWon,
                                        const std::string& custom, State defender,
                                        bool playerAttacked = true) {
        auto s = std::make_shared<KV_Session>();
        s->id = id;
        s->userName = "pilot";
        // The display name differs from the user name, "raider X" against "raider", so a check on
        // the text shows which one the row uses. The bot has the same name for both.
        const std::string other = attacker,
                          otherName = attacker == "dummy_bot" ? "dummy_bot" : attacker + " X";
        // The side that starts the session is the attacker. With playerAttacked false the pilot
        // takes that side and the other user becomes the target.
        s->from_user = s->creator = playerAttacked ? other : "pilot";
        s->from_name = s->creator_name = playerAttacked ? otherName : "Pilot";
        s->to_user = playerAttacked ? "pilot" : other;
        s->to_name = playerAttacked ? "Pilot" : otherName;
        // The flag always speaks of the starting side: with playerAttacked false, true means that
        // the pilot won.
        const bool fromWon = attackerWon;
        s->winner = fromWon ? s->from_user : s->to_user;
        s->winnerName = fromWon ? s->from_name : s->to_name;
        s->from_state = State::CannotTakeRevenge;
        // When the pilot was attacked he is the receiving side, so this state decides whether he
        // may take revenge.
        s->to_state = defender;
        s->fromCustomData = s->toCustomData = custom;
        // Called once all the user, name and winner fields are set, since it works from the
        // session's own data.
        s->PopulateSessionUserInfo();
        // The session joins the end of the history, so the order of calls in a test is the history
        // order.
        Layer::Instance()->player->sessions->sessionList->push_back(s);
        return s;
    }
    BaseUIController* Map() const { return At("/Canvas/UGUIMapScreen")->GetComponent<BaseUIController>(); }
    void OpenLog() {
        // The map must be active before it can switch to the log, which is its child. The frames
        // let the log come up and make its rows.
        Map()->gameObject()->SetActive(true);
        Map()->SwitchState("UGUIBattleLogScreen", true, false, false);
        Frames(2);
    }
    void CloseLog() {
        Map()->DeactivateState();
        Frames(1);
    }
    // The path lookup includes inactive objects, so this also works while the log is closed.
    BattleLogScreen* Log() const {
        return At("/Canvas/UGUIMapScreen/UGUIBattleLogScreen")->GetComponent<BattleLogScreen>();
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> names;
        auto* content = At("/Canvas/UGUIMapScreen/UGUIBattleLogScreen/Scroll/Content");
        // Reads the children in their order in the scene, which is the order the player sees.
        for (int i = 0; i < content->transform()->childCount(); ++i)
            names.push_back(content->transform()->GetChild(i)->gameObject()->name());
        return names;
    }
    BattleLogSlot* Row(const std::string& id) const {
        // Rows carry the session id as their object name, so the id completes the path. An unknown
        // id gives null.
        auto* o = At("/Canvas/UGUIMapScreen/UGUIBattleLogScreen/Scroll/Content/" + id);
        return o ? o->GetComponent<BattleLogSlot>() : nullptr;
    }
    static bool Shown(const engine::Button* b) { return b && b->gameObject()->activeSelf(); }
    std::vector<std::string> OpenPopups() const {
        std::vector<std::string> names;
        // The history can hold entries that are gone or hidden, so each one is tested for null and
        // for being active in the hierarchy.
        for (const auto& p : PopupController::Instance()->popUpHistory)
            if (p && p->activeInHierarchy()) names.push_back(p->name());
        return names;
    }
    BattleLogPopup* AttackerPopup() const {
        for (const auto& p : PopupController::Instance()->popUpHistory)
            if (p && p->activeInHierarchy() && p->name() == "BattleLogPopup(Clone)")
                return p->GetComponent<BattleLogPopup>();
        return nullptr;
    }
    static std::string T(const std::string& key) { return LocalizationManager::GetTranslation(key); }
    static std::shared_ptr<PlayerProfile> Attacker(int level, int tier, int vp) {
        auto p = std::make_shared<PlayerProfile>();
        p->PlayerData()->m_level = level;
        // The carrier key is built from the tier, CarrierUp_2_1 for tier 2. The attacker popup is
        // expected to show that tier as the base level and to work out a base power from the
        // catalogue.
        p->SetCarrierData(tier, 1, "CarrierUp_" + std::to_string(tier) + "_1");
        p->m_pvpVictoryPoints = vp;
        return p;
    }

    GlobalManager* gm = nullptr;
    std::vector<std::string> asked, revenges;
};

// The history mixes the pilot's own attack, a bot attack and three attacks by users. The first two
// must give no row, and the rest keep their order.
TEST_F(BattleLogTest, OnlyAttacksOnThePlayerMakeRowsInHistoryOrder) {
    Session("s1", "pilot_target", true, "False_False_0", State::CannotTakeRevenge, false);  // own attack
    Session("s2", "dummy_bot", true, "False_True_50", State::CanTakeRevenge);
    Session("s3", "raider", true, "False_True_120", State::CanTakeRevenge);
    Session("s4", "grunt", false, "True_False_0", State::CannotTakeRevenge);
    Session("s5", "sniper", true, "True_False_0", State::RevengeTakenAgainst);
    OpenLog();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"s3", "s4", "s5"}));
    EXPECT_EQ(Log()->sessionslotList.size(), 3u);

    auto* lost = Row("s3");  // the attacker won perfectly and the player may take revenge
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->txtUsername->text(), "raider");
    // The result text names the winner of the attack, so here it tells of a loss for the pilot.
    EXPECT_EQ(lost->txtResult->text(), T("key_ATTACKWON"));
    EXPECT_EQ(lost->slotboarder->color, lost->PVPlog_yellow);
    // The loss of 120 is shown with a minus sign.
    EXPECT_EQ(lost->txtIntel->text(), "-120");
    EXPECT_TRUE(lost->intelObj->activeSelf());
    EXPECT_TRUE(Shown(lost->btnRevenge.get()));
    EXPECT_FALSE(Shown(lost->btnView.get()));
    EXPECT_TRUE(lost->isPerfectWin);
    EXPECT_FALSE(lost->isPremiumweaponUsed);
    const auto* element = lost->GetComponent<engine::LayoutElement>();
    // The width comes from the scroll area in the scene, 1000, set as both preferred and minimum
    // so that a layout cannot shrink the row.
    EXPECT_FLOAT_EQ(element->preferredWidth(), 1000.0f);
    EXPECT_FLOAT_EQ(element->minWidth(), 1000.0f);

    auto* held = Row("s4");  // the defence held
    EXPECT_EQ(held->txtResult->text(), T("key_DEFENCEWON"));
    EXPECT_EQ(held->slotboarder->color, held->PVPlog_green);
    EXPECT_EQ(held->txtResult->color, held->PVPlog_green);
    // A held defence hides the whole intel object. A lost one keeps it shown even when, as for s5
    // below, there is no amount to print.
    EXPECT_FALSE(held->intelObj->activeSelf());
    EXPECT_TRUE(Shown(held->btnView.get()));
    EXPECT_FALSE(Shown(held->btnRevenge.get()));  // the template's state

    auto* avenged = Row("s5");  // lost without intel, revenge no longer allowed
    // The attacker won, but the perfect flag in "True_False_0" is False, so the border is red
    // where s3 had yellow.
    EXPECT_EQ(avenged->slotboarder->color, avenged->PVPlog_red);
    EXPECT_EQ(avenged->txtIntel->text(), "");
    EXPECT_TRUE(avenged->intelObj->activeSelf());
    EXPECT_FALSE(Shown(avenged->btnRevenge.get()));
    EXPECT_TRUE(Shown(avenged->btnView.get()));
}

TEST_F(BattleLogTest, ReopeningWithoutNewSessionsKeepsTheRowsAndANewAttackAddsOne) {
    Session("s1", "raider", true, "False_False_30", State::CanTakeRevenge);
    Session("s2", "grunt", false, "False_False_0", State::CannotTakeRevenge);
    OpenLog();
    ASSERT_EQ(Rows(), (std::vector<std::string>{"s1", "s2"}));
    // The log is closed and opened again without reloading the scene, so rows made the first time
    // are still there and must not be made twice.
    CloseLog();
    OpenLog();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"s1", "s2"}));
    CloseLog();
    // The new id would sort before the others. Its row must still come last, because the history
    // order counts and not the id.
    Session("s0", "sniper", true, "False_False_10", State::CanTakeRevenge);
    OpenLog();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"s1", "s2", "s0"}));
}

TEST_F(BattleLogTest, WithoutALoggedInPlayerTheLogStaysAsItWas) {
    Session("s1", "raider", true, "False_False_30", State::CanTakeRevenge);
    // There is a session that would make a row, so an empty list can only come from the login
    // check.
    Layer::bIsLoggedIn = false;
    OpenLog();
    EXPECT_TRUE(Rows().empty());
}

TEST_F(BattleLogTest, CustomDataOutsideItsFormGivesBothFlagsFalseAndNoIntelWithOneLine) {
    struct Case {
        const char* data;
        bool premium, perfect;
        int intel;
        bool logged;
    };
    // The fields are premium, perfect and intel, split at underscores. Letter case does not
    // matter, the intel field may be absent, and fields after the third are ignored. One bad field
    // voids them all: "True_False_many" gives premium false although its first field reads True.
    for (const Case& c :
         {Case{"False_True_120", false, true, 120, false}, Case{"True_False", true, false, 0, false},
          Case{"true_FALSE_7_extra", true, false, 7, false}, Case{"", false, false, 0, false},
          Case{"True", false, false, 0, true}, Case{"yes_no_5", false, false, 0, true},
          Case{"True_False_many", false, false, 0, true}, Case{"True_False_1.5", false, false, 0, true},
          Case{"_", false, false, 0, true}}) {
        SCOPED_TRACE(c.data);
        // The log keeps growing over the cases, so each case counts only the lines added by its
        // own parse.
        const int before = CountLogged("unreadable session custom data");
        const auto d = BattleLogSlot::ParseCustomData(c.data);
        EXPECT_EQ(d.premiumWeaponUsed, c.premium);
        EXPECT_EQ(d.perfectWin, c.perfect);
        EXPECT_EQ(d.intelLost, c.intel);
        // Empty data is accepted without a message; the malformed forms log exactly one line each.
        EXPECT_EQ(CountLogged("unreadable session custom data") - before, c.logged ? 1 : 0);
    }
    // A row of such a session: a lost defence with no intel text and no perfect-win colour.
    Session("s1", "raider", true, "True_False_lots", State::CanTakeRevenge);
    OpenLog();
    // Unreadable data must not cost the player the row itself.
    ASSERT_NE(Row("s1"), nullptr);
    EXPECT_EQ(Row("s1")->txtIntel->text(), "");
    EXPECT_EQ(Row("s1")->slotboarder->color, Row("s1")->PVPlog_red);
}

TEST_F(BattleLogTest, TheAttackerPopupWaitsThroughAnEmptyAnswerAndFillsFromTheProfile) {
    Session("s1", "raider", false, "True_False_0", State::CannotTakeRevenge);
    OpenLog();
    // Opening the popup sends the request, and the popup shows the user name at once, before any
    // profile has come.
    Row("s1")->btnView->Press();
    Frames(1);
    auto* popup = AttackerPopup();
    ASSERT_NE(popup, nullptr);
    // The tag ends in the attacker's name, so an answer can be matched to the popup that asked for
    // it.
    EXPECT_EQ(asked, std::vector<std::string>{"raider BATTLELOGOPPPROFILE_raider"});
    EXPECT_EQ(popup->oppUsername->text(), "raider");
    EXPECT_TRUE(popup->loadingObj->activeSelf());

    // A null profile under the right tag must neither end the wait nor stop the popup listening,
    // since the real answer is sent next.
    AsyncController::ProfileReceviedEvent.Raise(std::shared_ptr<PlayerProfile>(),
                                                "BATTLELOGOPPPROFILE_raider");
    EXPECT_TRUE(popup->loadingObj->activeSelf());
    EXPECT_FALSE(popup->oppProfileDetailsObj->activeSelf());

    // Level 7, tier 2 and 33 points are all different, so values put into the wrong text field
    // would show up.
    auto attacker = Attacker(7, 2, 33);
    AsyncController::ProfileReceviedEvent.Raise(attacker, "BATTLELOGOPPPROFILE_raider");
    EXPECT_FALSE(popup->loadingObj->activeSelf());
    EXPECT_TRUE(popup->oppProfileDetailsObj->activeSelf());
    EXPECT_EQ(popup->oppLevel->text(), "7");
    EXPECT_EQ(popup->oppBaselevel->text(), "2");
    const int power = UserCurrentTierData::TotalUserBaseTR(
        gm->m_dataWarehouse->m_pvpProgressionManager.UpgradeData(), *attacker);
    // The expected power is computed with the same function as the game uses, so this makes sure
    // that the comparison is not one zero against another.
    EXPECT_GT(power, 0);
    EXPECT_EQ(popup->oppBasepower->text(), std::to_string(power));
    EXPECT_EQ(popup->oppVp->text(), "33");
    EXPECT_EQ(popup->oppWeaponused->text(), T("key_Battlepopupmsg"));
    EXPECT_EQ(popup->oppRank->text(), "");

    // Closed and gone, it hears no more answers.
    engine::Ref<BattleLogPopup> held(popup);
    // The reference turns false once the popup is destroyed, which takes some frames because it
    // slides out first. The event after that would reach a dead popup if it had not unsubscribed.
    popup->CloseCurrentPopup();
    Frames(30);
    EXPECT_FALSE(held);
    AsyncController::ProfileReceviedEvent.Raise(Attacker(1, 1, 0), "BATTLELOGOPPPROFILE_raider");
}

// Revenge goes through two answers. The attacker's profile comes first and leads to the revenge
// request, then the match event leads to the consumable screen. The waiting popup must stay open
// until the second one.
TEST_F(BattleLogTest, RevengeFetchesTheAttackerThenGoesToTheConsumableScreenInTheRunningLeague) {
    auto session = Session("s1", "raider", true, "False_False_40", State::CanTakeRevenge);
    auto league = std::make_shared<KV_Async::KV_League>();
    league->id = "league-7";
    league->name = "Autumn Cup";
    league->SetStatus(Layer::KV_LeagueStatus::Started);
    // The running league is set before the press, so that its id and name can be copied into the
    // session before the revenge is sent.
    AsyncController::Instance().currentleaguedata = std::make_shared<PVPLeagueData>(league);
    OpenLog();
    Row("s1")->btnRevenge->Press();
    Frames(1);
    EXPECT_EQ(asked, std::vector<std::string>{"raider REVENGE TAG_raider"});
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"RevengeLoading(Clone)"});

    auto attacker = Attacker(5, 1, 10);
    AsyncController::ProfileReceviedEvent.Raise(attacker, "REVENGE TAG_raider");
    // The request must carry the original session under the same tag, so that the match answer
    // finds its way back to this row.
    EXPECT_EQ(revenges, std::vector<std::string>{"s1 REVENGE TAG_raider"});
    EXPECT_EQ(session->leagueId, "league-7");
    EXPECT_EQ(session->leagueName, "Autumn Cup");
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"RevengeLoading(Clone)"});

    auto revenge = std::make_shared<KV_Session>();
    AsyncController::OnMatchFoundEvent.Raise(revenge, attacker, "REVENGE TAG_raider");
    Frames(1);
    // The opponent is the very profile object that was delivered, not a copy.
    EXPECT_EQ(gm->m_currentOpponentProfile, attacker);
    ASSERT_TRUE(gm->m_CurrentPVPMissionData.has_value());
    // Either of the two scenes from SetUp may be chosen, so the test only asks that the stored
    // level name agrees with the chosen mission.
    EXPECT_EQ(engine::PlayerPrefs::GetString("NextLevelToLoad", ""),
              gm->m_CurrentPVPMissionData->m_SceneName);
    EXPECT_FALSE(gm->m_CurrentPVPMissionData->m_SceneName.empty());
    EXPECT_TRUE(At("/Canvas/UIGUIPVPConusmable")->activeSelf());
    EXPECT_TRUE(OpenPopups().empty());
    // No intel, no energy and no search attempt are taken.
    EXPECT_EQ(gm->m_playerProfile->m_PlayerEnergy, 2);
    EXPECT_EQ(gm->m_playerProfile->Wallet()->m_intelCurrency, 300);
    EXPECT_EQ(gm->m_playerProfile->m_pvpAttemptVal, 4);
}

TEST_F(BattleLogTest, ARevengeAnswerForAnotherUserOrWithoutAProfileClosesTheWaitAndGoesNowhere) {
    // The first tag brings a valid profile for somebody else, the second the right user with no
    // profile. Both must end the wait without a revenge request.
    for (const char* tag : {"REVENGE TAG_sniper", "REVENGE TAG_raider"}) {
        SCOPED_TRACE(tag);
        revenges.clear();
        // The tag is part of the id to keep the sessions of the two rounds apart. The history
        // grows, so the second round has two rows and the last one is used.
        Session(std::string("s_") + tag, "raider", true, "False_False_40", State::CanTakeRevenge);
        OpenLog();
        Log()->sessionslotList.back()->GetComponent<BattleLogSlot>()->btnRevenge->Press();
        Frames(1);
        ASSERT_EQ(OpenPopups(), std::vector<std::string>{"RevengeLoading(Clone)"});
        const bool other = std::string(tag).find("sniper") != std::string::npos;
        // The sniper round delivers a profile and the raider round null, so each round has exactly
        // one thing wrong with its answer.
        AsyncController::ProfileReceviedEvent.Raise(other ? Attacker(5, 1, 0) : nullptr, tag);
        Frames(1);
        EXPECT_TRUE(OpenPopups().empty());
        EXPECT_TRUE(revenges.empty());
        // The row no longer listens: a later answer for it starts nothing.
        AsyncController::ProfileReceviedEvent.Raise(Attacker(5, 1, 0), "REVENGE TAG_raider");
        EXPECT_TRUE(revenges.empty());
        EXPECT_FALSE(At("/Canvas/UIGUIPVPConusmable")->activeSelf());
        CloseLog();
    }
}

// A match answer without a session means a refusal. The popup stays up, and the row must stop
// listening.
TEST_F(BattleLogTest, ARefusedRevengeLeavesTheWaitOpenAndStopsListening) {
    Session("s1", "raider", true, "False_False_40", State::CanTakeRevenge);
    OpenLog();
    Row("s1")->btnRevenge->Press();
    AsyncController::ProfileReceviedEvent.Raise(Attacker(5, 1, 0), "REVENGE TAG_raider");
    // The test goes on only if the revenge was really sent, otherwise the refusal below would
    // answer nothing.
    ASSERT_EQ(revenges.size(), 1u);
    AsyncController::OnMatchFoundEvent.Raise(std::shared_ptr<KV_Session>(), nullptr, "REVENGE TAG_raider");
    Frames(1);
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"RevengeLoading(Clone)"});
    // A proper session under the same tag now comes too late: no screen opens and no mission is
    // chosen.
    AsyncController::OnMatchFoundEvent.Raise(std::make_shared<KV_Session>(), nullptr, "REVENGE TAG_raider");
    Frames(1);
    EXPECT_FALSE(At("/Canvas/UIGUIPVPConusmable")->activeSelf());
    EXPECT_FALSE(gm->m_CurrentPVPMissionData.has_value());
}

}  // namespace
