/*
 * Checks what the player is shown and paid after a mission, from the reward screen and its
 * rewarded video to the rating, quit and tutorial popups. The base fixture builds the game state
 * in code and keeps the screen inactive, so a test first arranges mission, profile, tutorial steps
 * and widgets and then calls Show. Payments are mostly checked as the change in the wallet around
 * the call that settles the mission. Derived fixtures add an advert adapter, a popup service or
 * the tutorial popup to that base. Static state that they change, such as the mission state and
 * the video limit, is put back in TearDown.
 */
#include <gtest/gtest.h>

#include "core/events/MessageManagerScript.h"
#include "core/foundations/LocalizationManager.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/state/GlobalManager.h"
#include "core/state/RawDataHandler.h"
#include "core/state/WarehouseData.h"
#include "engagement/AdMediationConfig.h"
#include "engagement/AdMediationManager.h"
#include "engagement/KVAdMediationManager.h"
#include "engine/animation/Animation.h"
#include "engine/platform/InputDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/popups/AppRatingLikeUsManager.h"
#include "menu/popups/PopupController.h"
#include "menu/popups/RateOrLikeUsPopup.h"
#include "menu/popups/SimpleYesNoPopup.h"
#include "missions/FTUERewardScreen.h"
#include "missions/MissionManagerScript.h"
#include "missions/ResultScreenObjectiveTemplate.h"
#include "missions/RewardScreenController.h"
#include "missions/TutorialManager.h"
#include "plugins/country/KVCountryUtil.h"
#include "plugins/services/KVPlayerPref.h"
#include "pvp/UpgradeTierData.h"
#include "services/NativePlugins.h"
#include "store/rewards/MultiplierReward.h"
#include "store/rewards/Rewarder.h"
#include "store/rewards/RewarderDelegate.h"
#include "support/EngineTest.h"
#include "support/RecordingAdSdk.h"

namespace {

using engine::GameObject;
using State = MissionManagerScript::MissionState;
using TS = TutorialManager::TutorialState;

/// The game state on the built-in catalogue with a selected mission worth 400 grind and 20 XP, and the
/// reward screen (inactive until Show).
class RewardScreenTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The root has to be set before the warehouse is loaded below, since its path is resolved
        // against this folder.
        engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
        gm = GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
        gm->m_dataWarehouse = engine::Resources::Load<WarehouseData>(GlobalManager::kWarehousePath);
        gm->m_playerProfile = std::make_shared<PlayerProfile>();
        mission = std::make_shared<MissionData>();
        mission->m_key = "reward_test_mission";
        // The arguments are grind, premium and intel, in that order.
        mission->MissionReward().CurrencyReward() = CurrencyHolder(400, 0, 0);
        mission->MissionReward().m_playerXPAmount = 20;
        // The fixture and the game state share this one object, so a test that edits `mission`
        // before Show changes what the screen will read.
        gm->m_CurrentSelectedMission = mission;
        MakeScreen();
    }
    void MakeScreen() {
        screenObject = GameObject::Create("UGUIRewardScreen");
        // The object is switched off before the component is added, which holds back the screen's
        // enable and first-frame steps until Show. Calling MakeScreen again points `screenObject`
        // and `screen` at a new screen and does not destroy the former one.
        screenObject->SetActive(false);
        screen = screenObject->AddComponent<RewardScreenController>();
        screen->PVECurrencyValueTxt = GameObject::Create("Amount")->AddComponent<engine::Text>();
        screen->m_playerIntel = GameObject::Create("Intel")->AddComponent<engine::Text>();
    }
    void TearDown() override {
        MissionManagerScript::SetMissionState(State::Invalid);
        EngineTest::TearDown();
    }
    void Show(State state) {
        // The outcome is written to both the game state and the referee's static state before
        // activation, because the screen may read it as soon as it becomes active. The single
        // frame then runs its first-frame steps. A test that shows the same screen twice must
        // deactivate it in between, or SetActive(true) changes nothing.
        gm->lastmissionState = state;
        MissionManagerScript::SetMissionState(state);
        screenObject->SetActive(true);
        Frames(1);
    }
    /// A popup service holding the one popup template, on a canvas of its own.
    static void AddPopupService(const std::string& popupTemplate) {
        auto* canvas = GameObject::Create("Canvas");
        // The canvas stays inactive until the template list is filled, so the controller does not
        // wake with an empty list.
        canvas->SetActive(false);
        canvas->AddComponent<PopupController>()->m_Popups = {
            engine::Resources::Load<GameObject>(popupTemplate)};
        canvas->SetActive(true);
    }
    int Grind() const { return gm->m_playerProfile->Wallet()->m_grindCurrency; }
    int Xp() const { return gm->m_playerProfile->PlayerData()->m_xpAmount; }

    GlobalManager* gm = nullptr;
    std::shared_ptr<MissionData> mission;
    GameObject* screenObject = nullptr;
    RewardScreenController* screen = nullptr;
};

TEST_F(RewardScreenTest, AWinPaysTheRewardAndTheXpOnContinue) {
    // The starting balances are read rather than taken to be 0, so the checks below hold for
    // whatever a new profile starts with.
    const int grind = Grind(), xp = Xp();
    Show(State::Completed);
    EXPECT_EQ(screen->PVECurrencyValueTxt->text(), "400");
    screen->GoToPVP();
    EXPECT_EQ(Grind(), grind + 400);
    EXPECT_EQ(Xp(), xp + 20);
    EXPECT_EQ(gm->m_playerProfile->LastPlayedMission(), "reward_test_mission");
}

// The reward's currency decides which balance continue pays into; the other two stay as they were.
TEST_F(RewardScreenTest, AWinPaysIntoTheBalanceOfTheRewardsOwnCurrency) {
    struct Row {
        const char* name;
        CurrencyHolder reward;
        CurrencyHolder paid;
    };
    for (const Row& row : {Row{"grind", CurrencyHolder(40, 0, 0), CurrencyHolder(40, 0, 0)},
                           Row{"premium", CurrencyHolder(0, 40, 0), CurrencyHolder(0, 40, 0)},
                           Row{"intel", CurrencyHolder(0, 0, 40), CurrencyHolder(0, 0, 40)}}) {
        SCOPED_TRACE(row.name);
        mission->MissionReward().CurrencyReward() = row.reward;
        // This must be a copy: `after` below refers to the live wallet, and a second reference to
        // it would make each difference 0.
        const CurrencyHolder before = *gm->m_playerProfile->Wallet();
        MakeScreen();
        Show(State::Completed);
        screen->GoToPVP();
        const CurrencyHolder& after = *gm->m_playerProfile->Wallet();
        EXPECT_EQ(after.m_grindCurrency - before.m_grindCurrency, row.paid.m_grindCurrency);
        EXPECT_EQ(after.m_premiumCurrency - before.m_premiumCurrency, row.paid.m_premiumCurrency);
        EXPECT_EQ(after.m_intelCurrency - before.m_intelCurrency, row.paid.m_intelCurrency);
        screenObject->SetActive(false);
    }
}

TEST_F(RewardScreenTest, ALossPaysNothingButStillEndsTheMission) {
    const int grind = Grind(), xp = Xp();
    Show(State::Failed_TimeExpired);
    screen->GoToPVP();
    EXPECT_EQ(Grind(), grind);
    EXPECT_EQ(Xp(), xp);
    // The last played mission is written on a loss too, which shows that continue ran its
    // settlement and did not merely return early.
    EXPECT_EQ(gm->m_playerProfile->LastPlayedMission(), "reward_test_mission");
}

TEST_F(RewardScreenTest, TheFirstTutorialMissionShowsItsFixedRewardAndMovesOn) {
    auto* tutorial = GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
    // The list holds the state to start from and the ones that follow it. Opening the screen is
    // the event that moves the tutorial from the first entry to the second.
    for (TS s : {TS::VICTORY_1, TS::REWARDS_CURRENCY_INFO, TS::PVP_LEVEL_2}) {
        auto& step = tutorial->tutorialSteps.emplace_back();
        step.state = s;
        step.nextTutorialTriggerType = TutorialManager::TutorialSection::NextTriggerType::EventTrigger;
    }
    tutorial->GoToState(TS::VICTORY_1, false, false);
    Show(State::Completed);
    // The fixture's mission is worth 400 and 20, so 250 and 5 can only come from the tutorial's
    // own amounts.
    EXPECT_EQ(screen->rewardGrindValue, 250);
    EXPECT_EQ(screen->rewardXPValue, 5);
    EXPECT_EQ(tutorial->CurrentState(), TS::REWARDS_CURRENCY_INFO);
}

// The first mission after the tutorial's last reward steps it from 508 onto 600, which ends it: the
// manager stays in 1000 until the map closes it, and continue still settles the mission.
TEST_F(RewardScreenTest, TheMissionThatEndsTheTutorialIsSettledAndAWinPaid) {
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "won" : "lost");
        auto* tutorial = GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
        for (TS s : {TS::S5_GO_TO_MISSION, TS::S5_REWARDS_5, TS::PVE_ENDS, TS::S6_LOADOUT_MSG}) {
            auto& step = tutorial->tutorialSteps.emplace_back();
            step.state = s;
            step.nextTutorialTriggerType = TutorialManager::TutorialSection::NextTriggerType::EventTrigger;
        }
        tutorial->GoToState(TS::S5_REWARDS_5, false, false);
        // Both passes play the same mission key. Without this reset the second pass would find the
        // key left by the first, and its last check would prove nothing.
        gm->m_playerProfile->SetLastPlayedMission("");
        const int grind = Grind(), xp = Xp();
        Show(win ? State::Completed : State::Failed_TimeExpired);
        // The payment checks mean something only in this state, so the test stops here if the
        // tutorial has not ended. The state has no entry in the step list above.
        ASSERT_EQ(tutorial->CurrentState(), TS::TUTORIAL_COMPLETED);
        screen->GoToPVP();
        EXPECT_EQ(Grind(), grind + (win ? 400 : 0));
        EXPECT_EQ(Xp(), xp + (win ? 20 : 0));
        EXPECT_EQ(gm->m_playerProfile->LastPlayedMission(), "reward_test_mission");
        // The screen's first-frame steps run once per screen: the next case gets a screen of its own.
        engine::Object::DestroyImmediate(tutorial->gameObject());
        engine::Object::DestroyImmediate(screenObject);
        MakeScreen();
    }
}

TEST_F(RewardScreenTest, AnIntelRewardIsLoweredToTheVaultsFreeSpace) {
    // A vault of 1000 for the player's economy upgrade.
    auto& tiers = gm->m_dataWarehouse->m_pvpProgressionManager.m_upgradeData;
    // The player's upgrade refers to its tier by key, so the vault needs an entry in the catalogue
    // and the same key in the profile before the screen can find its capacity.
    EconomyProgressionData vault;
    vault.m_key = "reward_test_vault";
    vault.m_vaultCapacity = 1000;
    tiers.emplace_back().m_economyUpgradeData.push_back(vault);
    gm->m_playerProfile->m_economyUpgrade->m_upgradeKey = vault.m_key;
    const int capacity = 1000;
    mission->MissionReward().CurrencyReward() = CurrencyHolder(0, 0, 300);
    // The wallet starts at 900 of 1000, which leaves room for 100 of the 300 offered.
    gm->m_playerProfile->Wallet()->m_intelCurrency = capacity - 100;
    Show(State::Completed);
    // Despite its name, `rewardGrindValue` holds the amount in the reward's own currency, here
    // intel. Showing the screen leaves it at 300; the cut to 100 comes with HudCurrencyAnimation,
    // so GiveReward has to follow that call to end exactly at 1000.
    ASSERT_EQ(screen->rewardGrindValue, 300);
    screen->HudCurrencyAnimation(1.0f);
    EXPECT_EQ(screen->rewardGrindValue, 100);
    screen->GiveReward();
    EXPECT_EQ(gm->m_playerProfile->Wallet()->m_intelCurrency, capacity);
    // `tiers` refers to the loaded catalogue itself, not to a copy, so the added tier is taken off
    // again.
    tiers.pop_back();
}

TEST_F(RewardScreenTest, BossWinsInARowAlternateTheRatingAndLikeUsPrompts) {
    // A rating prompt was shown once: the count decides between the two at each qualifying win.
    gm->m_AppRatingManager = std::make_shared<AppRatingLikeUsManager>("Rate");
    gm->m_AppRatingManager->m_popUpCount = 1;
    gm->m_AppLikeUsManager = std::make_shared<AppRatingLikeUsManager>("FacebookLike");
    mission->m_missionCategory = eMissionCategory::Progression;
    Show(State::Completed);
    // The default of -1 tells a missing counter from a stored 0. A progression win creates the
    // counter without counting, and the three boss wins below then take it to 1, 2 and 3.
    EXPECT_EQ(DataSaveUtility::Instance().GetInt("BOSSCNT", -1), 0) << "created with 0";
    mission->m_missionCategory = eMissionCategory::Boss;
    for (int expected : {1, 2, 3}) {
        screen->CheckRatingorLikeusPopups();
        EXPECT_EQ(DataSaveUtility::Instance().GetInt("BOSSCNT", -1), expected);
    }
    EXPECT_EQ(CountLogged("rating prompt tried"), 2) << "the odd counts";
    EXPECT_EQ(CountLogged("like-us prompt tried"), 2) << "0 and 2";
    mission->m_missionCategory = eMissionCategory::Grind;
    screen->CheckRatingorLikeusPopups();
    EXPECT_EQ(DataSaveUtility::Instance().GetInt("BOSSCNT", -1), 3) << "grind wins do not count";
}

/// A rewarder of multiplier rules under the screen, the video button, continue, and a rewarded-video
/// adapter whose shows end as the test says.
class RewardVideoTest : public RewardScreenTest {
protected:
    void SetUp() override {
        RewardScreenTest::SetUp();
        using namespace KVPlugins::AdMediation;
        // The country is stored before the mediation is initialised, so the configuration never
        // starts without one.
        KVPlugins::KVPlayerPref::SetString(KVPlugins::KVCountryUtil::NAME_KEY, "India");
        KVPlugins::KVPlayerPref::SetString(KVPlugins::KVCountryUtil::CODE_KEY, "IN");
        // The three lists name the same single SDK, the one the recording adapter stands for, so a
        // video request has no other adapter to go to.
        AdMediationConfig::Initialize(
            R"({"enabledAdSdk":["IRONSOURCE"],"defaultSdkOrderForVideoRewardAds":["IRONSOURCE"],
                "defaultSdkOrderForInterstitialAds":["IRONSOURCE"]})");
        adapter = testsupport::RecordingAdSdk::Create(AdSdk::IRONSOURCE);
        GameObject::Create("RewarderDelegate")->AddComponent<RewarderDelegate>();
        // One video may be used per period. The limit is static and applies to all multiplier
        // rules, so TearDown sets it back to 0.
        MultiplierReward::limit = 1;
        auto* holder = GameObject::Create("MultiplierRewarder");
        // The screen is handed no pointer to the rewarder; its place below the screen in the
        // hierarchy is the link between the two.
        holder->transform()->SetParent(screenObject->transform());
        rewarder = holder->AddComponent<Rewarder>();
        screen->videoAdBtn = GameObject::Create("Video");
        // The button starts hidden, so finding it active after Show proves that the screen offered
        // the video.
        screen->videoAdBtn->SetActive(false);
        screen->continueBtn = GameObject::Create("Continue");
        continueButton = screen->continueBtn->AddComponent<engine::Button>();
    }
    void TearDown() override {
        // The delegate's instance and its request flag are static. A request still marked as
        // running, or a pointer to this test's delegate, would otherwise reach the next test.
        RewarderDelegate::instance = nullptr;
        RewarderDelegate::inrequest = false;
        MultiplierReward::limit = 0;
        RewardScreenTest::TearDown();
    }
    // Adds an active rule for the mission with that key; the parameter hides the fixture's
    // `mission` inside this method. The rule is shared with the rewarder, so the caller sees what
    // the screen later writes into it. Add it before Show, which is when the screen picks its
    // matching rules.
    std::shared_ptr<MultiplierReward> Rule(const std::string& mission, float amount) {
        auto rule = std::make_shared<MultiplierReward>();
        rule->active = true;
        rule->fightNo = mission;
        rule->amount = amount;
        rewarder->rewards.push_back(rule);
        return rule;
    }

    testsupport::RecordingAdSdk* adapter = nullptr;
    Rewarder* rewarder = nullptr;
    engine::Button* continueButton = nullptr;
};

TEST_F(RewardVideoTest, ACompletedVideoMultipliesWhatContinuePays) {
    struct Case {
        int reward;
        float multiplier;
        int paid;
    };
    // 333 x 1.5 = 499.5: the amount is cut toward zero.
    for (const Case& c : {Case{400, 2.0f, 800}, Case{333, 1.5f, 499}}) {
        SCOPED_TRACE(c.reward);
        mission->MissionReward().CurrencyReward() = CurrencyHolder(c.reward, 0, 0);
        // The rule of the pass before has the same key and its attempt is used up. Leaving it in
        // the list would blur which rule is offered and break the count of one below.
        rewarder->rewards.clear();
        auto rule = Rule("reward_test_mission", c.multiplier);
        Show(State::Completed);
        ASSERT_TRUE(screen->videoRewardAvaliable);
        EXPECT_TRUE(screen->videoAdBtn->activeSelf());
        ASSERT_EQ(screen->multiplierRewards.size(), 1u);
        // Rule() does not set the base amount: the screen fills it in from the mission's reward
        // while it opens.
        EXPECT_EQ(rule->baseGrind, static_cast<float>(c.reward));

        screen->OnVideoClick();
        EXPECT_FALSE(screen->videoRewardAvaliable);
        EXPECT_FALSE(continueButton->interactable()) << "no continue while the video plays";
        // The advert's success is reported by hand, as the adapter only records the show. The new
        // amount is set at once (400 x 2 = 800), while the label needs the frames below to count
        // up to it.
        KVPlugins::AdMediation::AdMediationManager::OnAdRequestSuccess("", 0, false);
        EXPECT_EQ(screen->rewardGrindValue, c.paid);
        EXPECT_TRUE(continueButton->interactable());
        EXPECT_TRUE(screen->continueBtn->activeSelf());
        Frames(90, 0.02);
        EXPECT_EQ(screen->PVECurrencyValueTxt->text(), std::to_string(c.paid));

        const int grind = Grind();
        screen->GoToPVP();
        EXPECT_EQ(Grind(), grind + c.paid);
        // The same screen serves both cases, so it is hidden here to let the next Show activate it
        // again.
        screenObject->SetActive(false);
    }
}

TEST_F(RewardVideoTest, ARefusedVideoPaysTheShownAmountAndThePauseFreesContinue) {
    Rule("reward_test_mission", 2.0f);
    Show(State::Completed);
    ASSERT_TRUE(screen->videoRewardAvaliable);
    screen->OnVideoClick();
    ASSERT_EQ(adapter->CountCalls("ShowVideoAd"), 1);
    KVPlugins::AdMediation::AdMediationManager::OnAdRequestFailedFinal();
    EXPECT_EQ(screen->rewardGrindValue, 400);
    // The failure alone leaves continue locked. It is the application pause sent next that unlocks
    // it, and the reward stays at its unmultiplied 400.
    EXPECT_FALSE(continueButton->interactable());
    engine::World::Get().SendApplicationPause(true);
    EXPECT_TRUE(continueButton->interactable()) << "the advert's pause gives continue back";
    const int grind = Grind();
    screen->GoToPVP();
    EXPECT_EQ(Grind(), grind + 400);
}

TEST_F(RewardVideoTest, NoVideoIsOfferedForAnotherMissionOrOnceTheLimitIsUsed) {
    Rule("some_other_mission", 2.0f);
    Show(State::Completed);
    EXPECT_FALSE(screen->videoRewardAvaliable);
    EXPECT_FALSE(screen->videoAdBtn->activeSelf());
    screenObject->SetActive(false);

    // With the other mission's rule gone and a matching one added, the key no longer rules the
    // video out. The used attempt is then the one reason left for refusing it.
    rewarder->rewards.clear();
    Rule("reward_test_mission", 2.0f);
    rewarder->Attempt("video");  // the one video of the period was watched
    Show(State::Completed);
    EXPECT_FALSE(screen->videoRewardAvaliable);
}

/// The shipped prompt template on a popup service and the two prompt managers.
class RatingPromptTest : public RewardScreenTest {
protected:
    void SetUp() override {
        RewardScreenTest::SetUp();
        AddPopupService("Prefabs/Menu/RateOrLikeUsPopup");
        gm->m_AppRatingManager = std::make_shared<AppRatingLikeUsManager>("Rate");
        gm->m_AppLikeUsManager = std::make_shared<AppRatingLikeUsManager>("FacebookLike");
        // Starting from 0 lets the tests read the premium balance directly as the amount a prompt
        // has paid.
        gm->m_playerProfile->Wallet()->m_premiumCurrency = 0;
    }
    static RateOrLikeUsPopup* Top() {
        // The newest popup is at the back of the history. An empty history, or a null last entry,
        // counts as no prompt.
        auto& history = PopupController::Instance()->popUpHistory;
        return history.empty() || !history.back() ? nullptr
                                                  : history.back()->GetComponent<RateOrLikeUsPopup>();
    }
    static void Press(const char* button) {
        auto* prompt = Top();
        // A failed ASSERT leaves this helper but not the test that called it. The child must exist
        // under the given name, as the result of Find is used without a check.
        ASSERT_NE(prompt, nullptr);
        prompt->transform()->Find(button)->GetComponent<engine::Button>()->Press();
    }
    /// The choices of the answer events of that name, in order.
    static std::vector<std::string> Choices(const std::string& event) {
        // The second argument of an event is a list of fields parted by semicolons with the choice
        // first: "Yes;;;;;T1_C2_G_LA;LOSE" gives "Yes". Without a semicolon, find returns npos and
        // substr keeps the whole text.
        std::vector<std::string> out;
        for (auto& c : services::NativePlugins::Calls("_SendEvent"))
            if (c.args.size() > 1 && c.args[0] == event)
                out.push_back(c.args[1].substr(0, c.args[1].find(';')));
        return out;
    }
    // The placeholder stands for a missing prompt or a missing title, so a comparison fails with a
    // readable value instead of reading through null.
    static std::string Title() { return Top() && Top()->title ? Top()->title->text() : "<none>"; }
    int Premium() const { return gm->m_playerProfile->Wallet()->m_premiumCurrency; }
};

TEST_F(RatingPromptTest, EnjoyingTheGameLeadsToTheRatingPromptWhoseYesRates) {
    screen->CallRatingPopup();
    EXPECT_EQ(Title(), LocalizationManager::GetTranslation("key_Enjoy_confirmation"));
    Press("Yes");
    EXPECT_EQ(Choices("Rate_Us_Popup"), std::vector<std::string>{"Yes"});
    // The key is the manager's name, "Rate", followed by "confirmation". The like-us manager's
    // flag follows the same pattern, so the two prompts remember their answers apart.
    EXPECT_EQ(DataSaveUtility::Instance().GetInt("Rateconfirmation", 0), 1);
    EXPECT_EQ(Premium(), 0) << "the question itself pays nothing";
    EXPECT_EQ(Title(), LocalizationManager::GetTranslation("key_Likeus_Msg")) << "the prompt opens again";
    Press("Yes");  // now the prompt's own answer
    EXPECT_EQ(Premium(), 3);
    EXPECT_TRUE(gm->m_AppRatingManager->m_appRated);
    // Both presses hit a button named "Yes", but the question reports "Yes" and the rating prompt
    // reports "Rate_Us".
    EXPECT_EQ(Choices("Rate_Us_Popup"), (std::vector<std::string>{"Yes", "Rate_Us"}));
}

TEST_F(RatingPromptTest, BothAnswersReportTheLastPlayedMissionResultBossAndWinFromTheProfile) {
    auto& profile = *gm->m_playerProfile;
    // The four values all differ, so a field sent in the wrong place would show in the text
    // compared below.
    profile.SetLastPlayedMission("T1_C2_G_LA");
    profile.SetLastMissionResult("LOSE");
    profile.SetLastPlayedBoss("T1_BOSS");
    profile.SetLastPlayedWinMission("T1_C1_P1_HA_Annihilate");
    screen->CallRatingPopup();
    Press("Yes");  // the screen's question
    Press("Yes");  // the prompt's own answer
    std::vector<std::string> sent;
    for (auto& c : services::NativePlugins::Calls("_SendEvent"))
        if (c.args.size() > 1 && c.args[0] == "Rate_Us_Popup") sent.push_back(c.args[1]);
    // Whole payloads are compared, so the number and order of the fields count as well. After the
    // choice come four empty fields, then mission, result, boss and last win. The two events
    // differ in their first field and in their last.
    EXPECT_EQ(sent, (std::vector<std::string>{
                        "Yes;;;;;T1_C2_G_LA;LOSE;T1_BOSS;T1_C1_P1_HA_Annihilate;;",
                        "Rate_Us;;;;;T1_C2_G_LA;LOSE;T1_BOSS;T1_C1_P1_HA_Annihilate;;Source"}));
}

TEST_F(RatingPromptTest, AnsweringNoClosesThePromptAndAsksNoMoreThisSession) {
    struct Case {
        bool rating;
        const char* event;
    };
    for (const Case& c : {Case{true, "Rate_Us_Popup"}, Case{false, "Like_Us_Popup"}}) {
        SCOPED_TRACE(c.event);
        // `asked` and `other` are references into the two managers and swap sides with the case.
        // Both flags are cleared first, because the first case leaves the rating manager's flag
        // set and the second expects it to be false.
        auto& asked = (c.rating ? gm->m_AppRatingManager : gm->m_AppLikeUsManager)->m_askedForSession;
        auto& other = (c.rating ? gm->m_AppLikeUsManager : gm->m_AppRatingManager)->m_askedForSession;
        asked = other = false;
        c.rating ? screen->CallRatingPopup() : screen->CallLikeUsPopup();
        Press("No");
        EXPECT_EQ(Choices(c.event).back(), "No");
        EXPECT_TRUE(asked);
        EXPECT_FALSE(other);
        EXPECT_EQ(Top(), nullptr);
        EXPECT_EQ(Premium(), 0);
    }
}

TEST_F(RatingPromptTest, LikingTheGameReopensTheLikePromptWithoutATitle) {
    screen->CallLikeUsPopup();
    EXPECT_EQ(Title(), LocalizationManager::GetTranslation("key_Likeus_confirmation"));
    Press("Yes");
    EXPECT_EQ(Choices("Like_Us_Popup"), std::vector<std::string>{"Yes"});
    EXPECT_EQ(DataSaveUtility::Instance().GetInt("FacebookLikeconfirmation", 0), 1);
    // The first Yes answers the question and brings the prompt up again, so a popup must still be
    // on top here. Its type tells that it is the like-us prompt and not the rating one.
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(Top()->m_type, "FacebookLike");
    EXPECT_EQ(Title(), LocalizationManager::GetTranslation(""));
    // Answering the question is not the same as acting on the prompt, so the manager is not yet
    // marked as done.
    EXPECT_FALSE(gm->m_AppLikeUsManager->m_appRated);
}

/// The shipped yes-or-no question on a popup service.
class QuitQuestionTest : public RewardScreenTest {
protected:
    void SetUp() override {
        RewardScreenTest::SetUp();
        AddPopupService("Prefabs/Menu/SimpleYesNoPopup");
    }
};

TEST_F(QuitQuestionTest, QuittingIsAskedFirstAndOnlyYesQuits) {
    struct Case {
        const char* answer;
        int quits;
    };
    for (const Case& c : {Case{"No", 0}, Case{"Yes", 1}}) {
        SCOPED_TRACE(c.answer);
        // The log keeps growing over both passes, so quits are counted from this point on: 0 more
        // for "No" and 1 more for "Yes".
        const int before = CountLogged("Application.Quit requested");
        screen->CallQuitPopup();
        auto& history = PopupController::Instance()->popUpHistory;
        ASSERT_EQ(history.size(), 1u);
        auto* question = history.back()->GetComponent<SimpleYesNoPopup>();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->title->text(), LocalizationManager::GetTranslation("key_quitconfirmation"));
        EXPECT_EQ(question->bodyMessage->text(), LocalizationManager::GetTranslation("key_quitmsg"));
        EXPECT_EQ(CountLogged("Application.Quit requested"), before) << "asking alone does not quit";
        question->transform()->Find(c.answer)->GetComponent<engine::Button>()->Press();
        EXPECT_EQ(CountLogged("Application.Quit requested") - before, c.quits);
        if (!c.quits) {
            EXPECT_TRUE(PopupController::Instance()->popUpHistory.empty());
        }
        // The next pass expects exactly one popup in the history, so whatever this one left open
        // is closed here. The loop ends because closing a popup takes it out of the history.
        while (!PopupController::Instance()->popUpHistory.empty())
            PopupController::Instance()->DeactivatePopup();
    }
}

TEST_F(RewardScreenTest, ACounterStepsByItsTargetOverTheFrames) {
    Show(State::Completed);
    auto* label = GameObject::Create("Label")->AddComponent<engine::Text>();
    // This frame sets the frame time to 0.02 s before the counter starts. The counter's step comes
    // from that time: 500 x 0.02 / 1.0 = 10.
    Frames(1, 0.02);
    screen->StartCoroutine(screen->NumberAnimation(label, 500, 1.0f, nullptr, 0));
    // The coroutine runs up to its first wait inside StartCoroutine, so the first step of 10 shows
    // before another frame has passed.
    EXPECT_EQ(label->text(), "10") << "50 frames a second: 500 in steps of 10";
    Frames(1, 0.02);
    EXPECT_EQ(label->text(), "20");
    // From 20 the counter needs 48 more steps of 10 to reach 500. The 12 frames beyond that show
    // that it stops on its target and does not run past it.
    Frames(60, 0.02);
    EXPECT_EQ(label->text(), "500");
}

TEST_F(RewardScreenTest, TheShippedRevealCountsTheRewardThenOffersContinue) {
    screen->continueBtn = GameObject::Create("Continue");
    screen->continueBtn->SetActive(false);
    screen->XPValueTxt = GameObject::Create("XP")->AddComponent<engine::Text>();
    // The animation gets its clip while the screen is still inactive, so the reveal is ready when
    // Show activates the object.
    auto* anim = screenObject->AddComponent<engine::Animation>();
    anim->SetClip(engine::Resources::Load<engine::AnimationClip>("Animations/RewardScreen/PVEResultReveal"));
    ASSERT_NE(anim->clip(), nullptr);
    int counted = 0;
    screen->PVEevent1.AddListener([&] { ++counted; });
    Show(State::Completed);
    Frames(30, 0.02);  // 0.6 s: the counters run, the buttons wait
    EXPECT_FALSE(screen->continueBtn->activeSelf());
    // With the 0.6 s before, these frames bring the reveal to about 2.6 s.
    Frames(100, 0.02);
    EXPECT_TRUE(screen->continueBtn->activeSelf()) << "the reveal ends by showing continue";
    EXPECT_EQ(screen->PVECurrencyValueTxt->text(), "400");
    EXPECT_EQ(screen->XPValueTxt->text(), "20");
    EXPECT_EQ(counted, 1) << "the reward counter's end is announced once";
}

TEST_F(RewardScreenTest, ObjectiveRowsAreRevealedFromTheLastOne) {
    std::vector<engine::Image*> status;
    for (int i = 0; i < 3; ++i) {
        auto* row = GameObject::Create("objective" + std::to_string(i));
        // A row starts transparent with its status image off, so an active image later proves that
        // this row's reveal has finished. The rows are added as 0, 1, 2 and are expected back as
        // 2, 1, 0.
        row->AddComponent<engine::CanvasGroup>()->alpha = 0.0f;
        auto* t = row->AddComponent<ResultScreenObjectiveTemplate>();
        t->m_ObjectiveStatus_Img = GameObject::Create("Status")->AddComponent<engine::Image>();
        t->m_ObjectiveStatus_Img->gameObject()->SetActive(false);
        status.push_back(t->m_ObjectiveStatus_Img.get());
        screen->m_lstObjectives.push_back(row);
    }
    Show(State::Completed);
    // The argument spaces the rows half a second apart. The checks at 0.4, 0.9 and 1.4 s each find
    // one more status shown, while the first two also find the next row's still hidden.
    screen->CheckForMissionObjectivesAnimation(0.5f);
    Frames(20, 0.02);  // 0.4 s: the last row has faded in
    EXPECT_TRUE(status[2]->gameObject()->activeSelf());
    EXPECT_FALSE(status[1]->gameObject()->activeSelf());
    Frames(25, 0.02);  // 0.9 s
    EXPECT_TRUE(status[1]->gameObject()->activeSelf());
    EXPECT_FALSE(status[0]->gameObject()->activeSelf());
    Frames(25, 0.02);  // 1.4 s
    EXPECT_TRUE(status[0]->gameObject()->activeSelf());
    EXPECT_EQ(CountLogged("Animation for =objective0"), 1);
}

/// The tutorial reward popup opened after the second tutorial mission.
class TutorialRewardPopupTest : public RewardScreenTest {
protected:
    void SetUp() override {
        RewardScreenTest::SetUp();
        // Input is global, so touches and keys are cleared here and again in TearDown.
        engine::InputDriver::Reset();
        tutorial = GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
        for (TS s : {TS::REWARD_2, TS::REWARD_2_VEHICLE_1_DESC_1, TS::REWARD_2_VEHICLE_2_DESC_2,
                     TS::S3_GO_TO_HOMESCREEN}) {
            auto& step = tutorial->tutorialSteps.emplace_back();
            step.state = s;
            step.nextTutorialTriggerType = TutorialManager::TutorialSection::NextTriggerType::EventTrigger;
        }
        // The tutorial must stand at REWARD_2 before the popup opens, because opening it is what
        // moves the tutorial on to the first description.
        tutorial->GoToState(TS::REWARD_2, false, false);
        raw = GameObject::Create("RawData")->AddComponent<RawDataHandler>();
        popupObject = GameObject::Create("FTUERewardScreen(New)");
        popupObject->SetActive(false);
        popup = popupObject->AddComponent<FTUERewardScreen>();
        popup->m_VehicleRewards = GameObject::Create("VehicleRewards");
        popup->m_VehicleRewards->SetActive(false);
        popup->m_ContinueButton = GameObject::Create("Continue");
        popup->m_ContinueButton->SetActive(false);
        // The popup is activated last, once its widgets and the tutorial it drives are in place.
        popupObject->SetActive(true);
        Frames(1);
    }
    void TearDown() override {
        engine::InputDriver::Reset();
        RewardScreenTest::TearDown();
    }
    void Tap() {
        engine::InputDriver::TouchBegin(0, engine::Vector2(100, 100));
        // A frame has to pass between touch and release; otherwise the popup would never see the
        // finger down. The frame after the release lets it react before the caller checks.
        Frames(1);
        engine::InputDriver::TouchEnd(0);
        Frames(1);
    }
    TutorialManager* tutorial = nullptr;
    RawDataHandler* raw = nullptr;
    GameObject* popupObject = nullptr;
    FTUERewardScreen* popup = nullptr;
};

TEST_F(TutorialRewardPopupTest, ATapEndsTheDescriptionsAndContinuePaysAndOpensTheHomeScreen) {
    EXPECT_EQ(tutorial->CurrentState(), TS::REWARD_2_VEHICLE_1_DESC_1) << "opening moves 212 on";
    EXPECT_TRUE(popup->m_VehicleRewards->activeSelf());
    Tap();
    EXPECT_EQ(tutorial->CurrentState(), TS::REWARD_2_VEHICLE_2_DESC_2);
    EXPECT_TRUE(popup->m_ContinueButton->activeSelf());
    Tap();
    EXPECT_EQ(tutorial->CurrentState(), TS::REWARD_2_VEHICLE_2_DESC_2) << "a second tap changes nothing";
    const int grind = Grind(), xp = Xp();
    popup->ButtonClickContinue(popupObject);
    // The popup pays fixed amounts of 250 grind and 5 XP, not the 400 and 20 of the selected
    // mission.
    EXPECT_EQ(Grind(), grind + 250);
    EXPECT_EQ(Xp(), xp + 5);
    EXPECT_EQ(tutorial->CurrentState(), TS::S3_GO_TO_HOMESCREEN);
    // Continue does not load the screen here; it leaves the name of the panel to open in the
    // RawDataHandler.
    EXPECT_EQ(raw->ForceState, "UGUIHomeScreenPanel");
}

TEST_F(TutorialRewardPopupTest, TheBackKeyOnlyToasts) {
    engine::InputDriver::TapKey(engine::KeyCode::Escape);
    Frames(2);
    // The key press has to reach the popup to leave this log line, so the unchanged state below is
    // not just a sign of lost input.
    EXPECT_EQ(CountLogged("trying to start google native popup"), 1);
    EXPECT_EQ(tutorial->CurrentState(), TS::REWARD_2_VEHICLE_1_DESC_1);
    EXPECT_FALSE(popup->m_ContinueButton->activeSelf());
}

}  // namespace
