/*
 * Checks the state behind the player base screen: how it sums power and levels from a tier
 * catalogue and the saved profile, which view it selects, and how upgrades and level-ups are
 * written back. Tests set the profile with Levels first and then call Build, which constructs the
 * state, shares it with `screen` and normally binds it to widgets and recording callbacks. Ended
 * countdowns go through UIManager::CompletePVPUpgrade, which works on the screen's state if there
 * is one and on the profile otherwise. Saved records are read back with Saved to prove that a
 * change was stored.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AnimationScene.h"
#include "BasePartFixture.h"
#include "menu/services/UIManager.h"
#include "pvp/BaseTimerKey.h"
#include "pvp_screens/BaseMenuServices.h"
#include "pvp_screens/LevelUpUIAnimation.h"
#include "pvp_screens/PVPUpgradeUICommonGroup.h"
#include "pvp_screens/PlayerCarrierUpgradeData.h"
#include "pvp_screens/PlayerDestroyerUpgradeData.h"
#include "pvp_screens/PlayerEconomyUpgradeData.h"
#include "pvp_screens/PlayerShieldUpgradeData.h"
#include "pvp_screens/UserCurrentTierData.h"

using basetest::RecordingButton;

namespace {

// Stands in for the menu: popups are kept as text instead of being shown, and the OK action is
// stored so that a test can press it.
class RecordingMenu : public BaseMenuServices {
public:
    std::vector<std::string> popups;
    int closed = 0;
    std::function<void()> ok;
    void ShowOkPopup(const std::string& title, const std::string& body, std::function<void()> okAction,
                     const std::string& okLabel, const std::string& subtitle) override {
        // The four texts are joined with "|", so an empty subtitle leaves a "|" at the end.
        popups.push_back(title + "|" + body + "|" + okLabel + "|" + subtitle);
        ok = std::move(okAction);
    }
    void DeactivatePopup() override { ++closed; }
};

/// A catalogue of three tiers, each part with levels 0 to 2 rated 10, 20, 30 (the economy 1, 2, 3), and the
/// base screen's widgets.
class TierStateTest : public basetest::BasePartTest {
protected:
    void SetUp() override {
        BasePartTest::SetUp();
        for (int t = 1; t <= 3; ++t) {
            UpgradeTierData tier;
            // Cost and skip time grow with the tier, so a wrong tier shows at once: tier 3 costs
            // 300 and has 1800 s.
            tier.m_tierIndex = t;
            tier.m_myCost.m_premiumCurrency = 100 * t;
            tier.m_skipTimer.m_timeInSeconds = 600 * t;
            // Row names are built from the part's letter, the tier and the level, for example
            // "C2_1" for the carrier of tier 2 at level 1.
            const std::string p = std::to_string(t) + "_";
            tier.m_carrierUpgradeData = Ladder<CarrierProgressionData>("C" + p, {10, 20, 30});
            tier.m_shieldUpgradeData = Ladder<ShieldProgressionData>("S" + p, {10, 20, 30});
            tier.m_destroyerUpgradeData = Ladder<DestroyerProgressionData>("D" + p, {10, 20, 30});
            tier.m_economyUpgradeData = Ladder<EconomyProgressionData>("E" + p, {1, 2, 3});
            tiers.push_back(tier);
        }
        // The order fixes the indexes that tests use: buttons[0] is the carrier and buttons[1] the
        // shield.
        for (auto kind : {BASECURRENTUPGRADE::CARRIER, BASECURRENTUPGRADE::SHIELD,
                          BASECURRENTUPGRADE::DESTROYER, BASECURRENTUPGRADE::ECONOMY}) {
            auto b = std::make_unique<RecordingButton>();
            b->upgradeType = kind;
            buttons.push_back(std::move(b));
        }
        common.levelSlider = engine::GameObject::Create("LevelSlider")->AddComponent<engine::Slider>();
        common.levelTxt = engine::GameObject::Create("LevelText")->AddComponent<engine::Text>();
        common.playerTotaltrtxt = engine::GameObject::Create("Power")->AddComponent<engine::Text>();
        details.groupObject = engine::GameObject::Create("Group");
        details.upgradeNametxt = engine::GameObject::Create("Name")->AddComponent<engine::Text>();
    }
    void TearDown() override {
        // The state holds callbacks that point into this fixture, and both pointers share it, so
        // both are dropped before the base fixture is taken down.
        screen->playerData.reset();
        state.reset();
        // This event is static and would otherwise carry over into the next test.
        LevelUpUIAnimation::LevelUpEvent = nullptr;
        BasePartTest::TearDown();
    }
    // The tier is stored in the carrier's record alone and counts for the whole base. Saved row
    // keys and pending countdowns are left as they are, so a test that needs them sets them
    // separately.
    void Levels(int tier, int carrier, int shield, int destroyer, int economy) {
        profile->m_carrierUpgrade->m_tierIndex = tier;
        profile->m_carrierUpgrade->m_upgradeLevel = carrier;
        profile->m_shieldUpgradeData->m_upgradeLevel = shield;
        profile->m_destroyerUpgrade->m_upgradeLevel = destroyer;
        profile->m_economyUpgrade->m_upgradeLevel = economy;
    }
    /// The state of the saved tier, bound to the widgets as the base screen does.
    void Build(bool bind = true) {
        // The tier comes from the saved profile, so Levels must have run before. A second Build
        // replaces the earlier state with one read afresh.
        state = std::make_shared<UserCurrentTierData>(tiers, PlayerBaseUIController::GetSavedTierIndex(),
                                                      [] { UIManager::CompletePVPUpgrade(); });
        screen->playerData = state;
        // Without binding, the state has its sums and prices but no widgets, buttons or callbacks,
        // which is enough for tests that only read numbers.
        if (!bind) return;
        std::vector<PVPUpgradeUIButton*> list;
        for (auto& b : buttons) list.push_back(b.get());
        // The callbacks record instead of acting: `views` gets the views the state asks for and
        // `built` the tiers it wants built. The completion callback finds the state again through
        // the screen.
        state->SetUIComponents(
            list, &details, &common, [] { UIManager::CompletePVPUpgrade(); },
            [this](BASECURRENTUPGRADE v, bool) { views.push_back(v); }, [this](int t) { built.push_back(t); },
            &menu, &screen->UIAnimationData);
    }
    bool ButtonsOff() const {
        // Only the last call of a button counts; a button that was never called is not taken as
        // off.
        for (const auto& b : buttons)
            if (b->calls.empty() || b->calls.back() != "interaction off") return false;
        return true;
    }

    std::vector<UpgradeTierData> tiers;
    std::vector<std::unique_ptr<RecordingButton>> buttons;
    PVPUpgradeUIDisplayGroup details;
    PVPUpgradeUICommonGroup common;
    RecordingMenu menu;
    std::shared_ptr<UserCurrentTierData> state;
    std::vector<BASECURRENTUPGRADE> views;
    std::vector<int> built;
};

// The carrier stands at level 1 of 2, the shield at 0, the destroyer at 2 and the economy at 1.
// Reached levels add up, so a part's power is the sum of its rows from 0 to its level.
TEST_F(TierStateTest, ConstructionSumsTheFourPartsAndPricesTheNextTier) {
    Levels(2, 1, 0, 2, 1);
    Build(false);
    EXPECT_EQ(state->playerTierindex, 2);
    EXPECT_EQ(state->totalTiercount, 3);
    EXPECT_EQ(state->NextPossibleTierIndex(), 3);
    ASSERT_TRUE(state->nextTierCost);
    EXPECT_EQ(state->nextTierCost->m_premiumCurrency, 300);
    ASSERT_TRUE(state->nextTimeSkip);
    EXPECT_EQ(state->nextTimeSkip->m_timeInSeconds, 1800);
    // The tier's full power: three parts with 10 + 20 + 30 = 60 and the economy with 1 + 2 + 3 =
    // 6, together 186.
    EXPECT_EQ(state->totalTierthreatrating, 3 * 60 + 6);
    // The carrier gives 10 + 20, the shield 10, the destroyer 60 and the economy 1 + 2, together
    // 103.
    EXPECT_EQ(state->totalTierplayerthreatrating, 30 + 10 + 60 + 3);
    // Level 0 is the starting point and not an upgrade, so four parts with two steps each make 8;
    // the player has 1 + 0 + 2 + 1 = 4 of them.
    EXPECT_EQ(state->totalUpgradelevels, 8);
    EXPECT_EQ(state->totalPlayerupgradedlevels, 4);
    EXPECT_FLOAT_EQ(state->GetPlayerCurrentUpgradeLevelRatio(), 0.5f);
    EXPECT_FALSE(state->IsCurrentTierMaxed());
    // Levels set only numbers; the row's key was looked up and saved by the construction.
    EXPECT_EQ(Saved("CannonUpgrade").m_upgradeKey, "C2_1");
    EXPECT_EQ(state->GetPVPUpgradeObject(BASECURRENTUPGRADE::DESTROYER),
              static_cast<PlayerPVPUpgradeData*>(state->playerDestroyerupgradedata.get()));
    // The level-up is a view and not one of the four parts, so there is no object behind it.
    EXPECT_EQ(state->GetPVPUpgradeObject(BASECURRENTUPGRADE::LEVELUP), nullptr);
}

TEST_F(TierStateTest, TheLastTierWithAllPartsAtTheTopIsMaxedWithTheButtonsOff) {
    Levels(3, 2, 2, 2, 2);
    Build();
    // There is no tier after 3, so the index stays where it is, and cost and skip time are left
    // empty.
    EXPECT_EQ(state->NextPossibleTierIndex(), 3);
    EXPECT_FALSE(state->nextTierCost);
    EXPECT_FALSE(state->nextTimeSkip);
    EXPECT_EQ(state->CurrentUpgradeType(), BASECURRENTUPGRADE::LEVELMAXED);
    EXPECT_TRUE(ButtonsOff());
    EXPECT_FLOAT_EQ(state->GetPlayerCurrentUpgradeLevelRatio(), 1.0f);
    EXPECT_FLOAT_EQ(common.levelSlider->value(), 1.0f);
    EXPECT_EQ(common.levelTxt->text(), "3/3");
    // No go-to-view callback is bound while the screen binds the state.
    EXPECT_TRUE(views.empty());
    // The ratio never goes above 1.
    state->totalPlayerupgradedlevels = state->totalUpgradelevels + 3;
    // 11 upgraded levels out of 8 would be 1.375 without the limit.
    EXPECT_FLOAT_EQ(state->GetPlayerCurrentUpgradeLevelRatio(), 1.0f);
}

// The maxed checks meet their bound exactly: the tier count, and all of the tier's levels upgraded.
TEST_F(TierStateTest, TheMaxedChecksAndThePowerRatioTakeTheirBoundsExactly) {
    Levels(2, 1, 0, 2, 1);
    Build(false);
    ASSERT_EQ(state->totalTiercount, 3);
    EXPECT_FALSE(state->IsTierMaxed(2));
    EXPECT_TRUE(state->IsTierMaxed(3));
    // An index beyond the tier count is maxed too, so the check is "at least", not "equal".
    EXPECT_TRUE(state->IsTierMaxed(4));
    EXPECT_FALSE(state->IsPlayerAllUpgradeMaxed()) << "4 of 8 levels";
    // 103 of 186, about 0.55: power reached against the power of the full tier, which differs from
    // the level ratio of 0.5.
    EXPECT_NEAR(state->GetPlayerCurrentTierTRRatio(), 103.0f / 186.0f, 1e-6f);
    // 7 of 8 is the nearest value that must still not count as maxed.
    state->totalPlayerupgradedlevels = state->totalUpgradelevels - 1;
    EXPECT_FALSE(state->IsPlayerAllUpgradeMaxed());
    state->totalPlayerupgradedlevels = state->totalUpgradelevels;
    EXPECT_TRUE(state->IsPlayerAllUpgradeMaxed());

    Levels(3, 2, 2, 2, 2);
    Build(false);
    EXPECT_TRUE(state->IsPlayerAllUpgradeMaxed());
    EXPECT_FLOAT_EQ(state->GetPlayerCurrentTierTRRatio(), 1.0f) << "every part at its top";
}

TEST_F(TierStateTest, AllPartsAtTheTopOfferTheLevelUpBelowTheLastTierWhateverWasSelected) {
    struct Case {
        int tier;
        BASECURRENTUPGRADE view;
    };
    for (const Case c : {Case{1, BASECURRENTUPGRADE::LEVELUP}, Case{2, BASECURRENTUPGRADE::LEVELUP},
                         Case{3, BASECURRENTUPGRADE::LEVELMAXED}}) {
        Levels(c.tier, 2, 2, 2, 2);
        Build();
        // The list belongs to the fixture and outlives each state, so entries of the previous pass
        // are removed before counting.
        views.clear();
        // A selected part must give way: once everything is at the top, Update picks the level-up
        // or maxed view itself and reports it once.
        state->currentSelectedUpgradeType = BASECURRENTUPGRADE::SHIELD;
        state->Update(true);
        EXPECT_EQ(state->CurrentUpgradeType(), c.view) << c.tier;
        ASSERT_EQ(views.size(), 1u) << c.tier;
        EXPECT_EQ(views[0], c.view);
        EXPECT_TRUE(ButtonsOff()) << c.tier;
    }
    // Below the top a part stays selected and the buttons are on.
    Levels(1, 1, 2, 2, 2);
    Build();
    state->currentSelectedUpgradeType = BASECURRENTUPGRADE::CARRIER;
    state->Update(true);
    EXPECT_EQ(state->CurrentUpgradeType(), BASECURRENTUPGRADE::CARRIER);
    EXPECT_EQ(buttons[0]->calls.back(), "interaction on");
}

TEST_F(TierStateTest, ALevelUpResetsTheProfileWhileTheOldStateKeepsItsTotals) {
    Levels(1, 2, 2, 2, 2);
    // Set to see it survive: the level-up clears the row keys of the other three records but keeps
    // the economy's.
    profile->m_economyUpgrade->m_upgradeKey = "E1_2";
    profile->m_pendingUpgradeLevelkey = BaseTimerKey::Make(2, 100, 0, BaseTimerKey::LevelUpRowKey, 600);
    Build();
    ASSERT_EQ(state->CurrentUpgradeType(), BASECURRENTUPGRADE::LEVELUP);
    // The profile moves to tier 2 at once, while this state goes on describing tier 1 at 8 of 8 so
    // that the closing animation can still show the old tier.
    state->UpgradeNextUpgradeLevel();

    EXPECT_EQ(profile->m_carrierUpgrade->m_tierIndex, 2);
    EXPECT_EQ(Saved("CannonUpgrade").m_tierIndex, 2);
    for (const char* record : {"CannonUpgrade", "ShieldUpgrade", "AIUpgrade"}) {
        EXPECT_EQ(Saved(record).m_upgradeLevel, 0) << record;
        EXPECT_EQ(Saved(record).m_upgradeKey, "") << record;
    }
    EXPECT_EQ(Saved("EconomyUpgrade").m_upgradeLevel, 0);
    EXPECT_EQ(Saved("EconomyUpgrade").m_upgradeKey, "E1_2");
    EXPECT_EQ(profile->m_pendingUpgradeLevelkey, "");
    // The default "x" would come back if nothing were stored, so the empty result proves that an
    // empty key was written.
    EXPECT_EQ(engine::PlayerPrefs::GetString(profile->PlayerKey() + "PendingPVP", "x"), "");
    EXPECT_EQ(state->playerTierindex, 1);
    EXPECT_EQ(state->totalPlayerupgradedlevels, 8);
    EXPECT_TRUE(state->IsCurrentTierMaxed());
    // One waiting event is queued here; it is used up later, when the popup has closed and the
    // animations have run.
    EXPECT_EQ(state->newLevelEventTrigger.size(), 1u);

    // A second completion of the same level-up changes nothing.
    state->UpgradeNextUpgradeLevel(BASECURRENTUPGRADE::LEVELUP);
    EXPECT_EQ(profile->m_carrierUpgrade->m_tierIndex, 2);
    EXPECT_EQ(state->newLevelEventTrigger.size(), 1u);
}

// After a level-up the order is fixed: the slider drains, then the level text changes, then the
// next tier is built. Each step is checked while the following one has not happened yet.
TEST_F(TierStateTest, ThePendingLevelUpDrainsTheSliderBeforeTheLevelTextAndThenBuildsTheNextTier) {
    Levels(1, 2, 2, 2, 2);
    auto* index = engine::GameObject::Create("LevelIndex");
    common.levelindexAnimation = basetest::AnimationScene::Tween(index, "index", 0.2f);
    Build();
    state->UpgradeNextUpgradeLevel();
    EXPECT_FLOAT_EQ(common.levelSlider->value(), 1.0f);
    // Starts the sequence; until then the slider stays full although the profile is already in the
    // next tier.
    state->AfterPopUpCloseAnimations();
    EXPECT_EQ(common.levelTxt->text(), "1/3");
    // A quarter of a second in, the slider is somewhere between full and empty, and the text must
    // still name the old tier.
    Frames(15);
    EXPECT_GT(common.levelSlider->value(), 0.05f);
    EXPECT_LT(common.levelSlider->value(), 0.95f);
    EXPECT_EQ(common.levelTxt->text(), "1/3");
    EXPECT_TRUE(built.empty());
    // At 33 frames, 0.55 s, the drain is over and the text has changed, but the index animation
    // still holds back the build.
    Frames(18);
    EXPECT_FLOAT_EQ(common.levelSlider->value(), 0.0f);
    EXPECT_EQ(common.levelTxt->text(), "2/3");
    EXPECT_TRUE(built.empty());
    Frames(30);
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0], 2);
    EXPECT_TRUE(state->newLevelEventTrigger.empty());
}

TEST_F(TierStateTest, GoingToTheLevelUpBeforeTheTierIsMaxedOnlyRefreshesThePanel) {
    Levels(1, 1, 2, 2, 2);
    Build();
    // Switched on first, so that finding it off afterwards proves the refresh hid it.
    details.groupObject->SetActive(true);
    BASECURRENTUPGRADE view = BASECURRENTUPGRADE::LEVELUP;
    // The view is passed by reference and may be changed by the call, which is why a variable is
    // used here.
    state->GoTOUpgrade(view);
    EXPECT_EQ(view, BASECURRENTUPGRADE::LEVELUP);
    EXPECT_EQ(state->CurrentUpgradeType(), BASECURRENTUPGRADE::LEVELUP);
    EXPECT_FALSE(details.groupObject->activeSelf());
    EXPECT_EQ(details.upgradeNametxt->text(), "");

    // Maxed at the last tier the level-up view turns out maxed and the argument says so.
    Levels(3, 2, 2, 2, 2);
    Build();
    view = BASECURRENTUPGRADE::LEVELUP;
    state->GoTOUpgrade(view);
    EXPECT_EQ(view, BASECURRENTUPGRADE::LEVELMAXED);
    EXPECT_EQ(state->CurrentUpgradeType(), BASECURRENTUPGRADE::LEVELMAXED);
}

TEST_F(TierStateTest, BindingTakesUpASavedLevelUpCountdownWithItsRemainingTime) {
    const std::string key = BaseTimerKey::Make(2, 100, 0, BaseTimerKey::LevelUpRowKey, 3600);
    int oldFired = 0;
    // The countdown is already running under the same key, with a callback that must be replaced
    // when the screen binds.
    timers->RegisterTimeEvent(
        key, [&] { ++oldFired; }, TimerManager::eUnitType::SECONDS, 3600, false);
    // A thousand steps of one second leave 2600 of the 3600 s.
    Frames(1000, 1.0);
    Levels(1, 2, 2, 2, 2);
    profile->m_pendingUpgradeLevelkey = key;
    // Binding finds the pending key in the profile and takes over the running timer: the remaining
    // time stays, the completion is exchanged, and the panel's total of 3600 comes from the key.
    Build();
    EXPECT_NEAR(timers->GetTimeRemainingInSeconds(key), 2600.0f, 1.0f);
    EXPECT_EQ(details.pendingUpgradetimestring, key);
    EXPECT_EQ(details.totaltime, 3600);
    EXPECT_TRUE(details.IsSliderRoutineRunning());

    // Its end runs the completion bound now, which applies the level-up through the screen's state.
    Frames(2605, 1.0);
    EXPECT_EQ(oldFired, 0);
    EXPECT_EQ(profile->m_carrierUpgrade->m_tierIndex, 2);
    EXPECT_EQ(profile->m_pendingUpgradeLevelkey, "");
    EXPECT_FALSE(details.IsSliderRoutineRunning());
}

TEST_F(TierStateTest, BindingWithoutAPendingLevelKeyRegistersNothing) {
    Levels(1, 2, 2, 2, 2);
    // Taken just before binding, so timers that already exist do not disturb the comparison.
    const auto before = timers->timers().size();
    Build();
    EXPECT_EQ(timers->timers().size(), before);
    EXPECT_EQ(details.pendingUpgradetimestring, "");
}

TEST_F(TierStateTest, APartCountdownEndingInTheLevelUpViewStepsOnlyThatPart) {
    Levels(1, 1, 2, 2, 2);
    Build();
    // Puts the state into the level-up view although the carrier is only at level 1. An ended
    // countdown must be judged by its key and not by the view that happens to be open.
    state->NextLevelUp([this](int t) { built.push_back(t); }, {});
    ASSERT_EQ(state->CurrentUpgradeType(), BASECURRENTUPGRADE::LEVELUP);
    // The key names tier 1, the carrier, the target level 2 with its row, and 60 s.
    const std::string key = BaseTimerKey::Make(1, 1, 2, "C1_2", 60);
    state->playerCarrierupgradedata->SetPendingUpgradeTimer(key, 60, [] { UIManager::CompletePVPUpgrade(); });
    Frames(62, 1.0);
    EXPECT_EQ(state->playerCarrierupgradedata->playerUpgradelevel, 2);
    EXPECT_EQ(Saved("CannonUpgrade").m_upgradeLevel, 2);
    EXPECT_EQ(Saved("CannonUpgrade").m_upgradeKey, "C1_2");
    EXPECT_EQ(Saved("CannonUpgrade").m_pendingUpgradekey, "");
    // No level-up was handed out: the base is still in tier 1 with its levels.
    EXPECT_EQ(profile->m_carrierUpgrade->m_tierIndex, 1);
    EXPECT_EQ(Saved("ShieldUpgrade").m_upgradeLevel, 2);
    EXPECT_TRUE(state->newLevelEventTrigger.empty());
    // Now all parts are at the top: the view rule offers the level-up.
    EXPECT_TRUE(state->IsCurrentTierMaxed());
    EXPECT_EQ(state->CurrentUpgradeType(), BASECURRENTUPGRADE::LEVELUP);
}

// Build is never called, so there is no state on the screen and the completion has to work from
// the key and the profile alone.
TEST_F(TierStateTest, WithoutTheScreenAnEndedCountdownIsWrittenToTheProfile) {
    Levels(1, 0, 0, 0, 0);
    profile->m_economyUpgrade->m_upgradeKey = "E1_1";
    profile->m_shieldUpgradeData->m_pendingUpgradekey = "Base|1,2,1,S1_1,60";
    // The key alone says what to do: in tier 1 the shield reaches level 1 with the row "S1_1".
    UIManager::CompletePVPUpgrade("Base|1,2,1,S1_1,60");
    EXPECT_EQ(Saved("ShieldUpgrade").m_upgradeLevel, 1);
    EXPECT_EQ(Saved("ShieldUpgrade").m_upgradeKey, "S1_1");
    EXPECT_EQ(Saved("ShieldUpgrade").m_pendingUpgradekey, "");

    profile->m_pendingUpgradeLevelkey = "Base|2,100,0,empty,600";
    // A level-up key sets the tier to 2, returns the shield from level 1 to 0 and clears its row
    // key, while the economy's key stays.
    UIManager::CompletePVPUpgrade("Base|2,100,0,empty,600");
    EXPECT_EQ(Saved("CannonUpgrade").m_tierIndex, 2);
    EXPECT_EQ(Saved("ShieldUpgrade").m_upgradeLevel, 0);
    EXPECT_EQ(Saved("ShieldUpgrade").m_upgradeKey, "");
    EXPECT_EQ(Saved("EconomyUpgrade").m_upgradeKey, "E1_1");
    // Cleared, the key would leave the base without its economy row: no intel made, no vault cap.
    EXPECT_EQ(profile->m_pendingUpgradeLevelkey, "");

    // A malformed key is logged and changes nothing.
    UIManager::CompletePVPUpgrade("Base|x,2");
    // The text after the prefix cannot be read as a full key, so it is logged once and the tier
    // stays at 2.
    EXPECT_EQ(CountLogged("player base countdown key not understood"), 1);
    EXPECT_EQ(Saved("CannonUpgrade").m_tierIndex, 2);
}

TEST_F(TierStateTest, ASavedTierMissingFromTheCatalogueUsesTheHighestTierBelow) {
    struct Case {
        int saved;
        int used;
    };
    // Removing the middle entry leaves a gap, so the tier cannot be used as a position in the
    // list.
    tiers.erase(tiers.begin() + 1);  // tiers 1 and 3
    // Saved 2 falls back to 1, and 7 to the last tier, 3. For 0 there is nothing below, so the
    // lowest tier, 1, is used.
    for (const Case c : {Case{2, 1}, Case{7, 3}, Case{0, 1}}) {
        Levels(c.saved, 1, 1, 1, 1);
        // Log lines add up over the passes, so each one is measured against the count before its
        // Build.
        const int before = CountLogged("has no base tier");
        Build(false);
        EXPECT_EQ(CountLogged("has no base tier"), before + 1) << c.saved;
        EXPECT_EQ(state->playerTierindex, c.used) << c.saved;
        ASSERT_TRUE(state->playerTierdata);
        EXPECT_EQ(state->playerTierdata->TierIndex(), c.used);
        EXPECT_EQ(state->totalUpgradelevels, 8);
        // The power sum has no such fallback: a tier that is not in the catalogue gives 0.
        EXPECT_EQ(UserCurrentTierData::TotalUserBaseTR(tiers, *profile), 0) << c.saved;
    }
    EXPECT_FALSE(UserCurrentTierData::IsTierExist(tiers, 2));
    EXPECT_TRUE(UserCurrentTierData::IsTierExist(tiers, 3));
}

TEST_F(TierStateTest, TheBasePowerOfAProfileSumsEachPartAtItsSavedLevel) {
    // The economy's level 5 lies beyond its top level 2; the sum then stops at the last row
    // instead of failing.
    Levels(2, 0, 1, 2, 5);
    // 10 + 30 + 60 + all of the economy's 6.
    EXPECT_EQ(UserCurrentTierData::TotalUserBaseTR(tiers, *profile), 106);

    // A catalogue listing the tier twice: the screens and the game state both read its first entry.
    auto twice = tiers;
    UpgradeTierData again = tiers[1];
    // Using this second entry would add 500 for the carrier instead of 10 and give 596, so 106
    // proves that the first entry is read.
    again.m_carrierUpgradeData = Ladder<CarrierProgressionData>("C2b_", {500, 500, 500});
    twice.push_back(again);
    EXPECT_EQ(UserCurrentTierData::TotalUserBaseTR(twice, *profile), 106);
    EXPECT_EQ(gm->TotalUserBaseTR(twice, profile.get()), 106);
}

TEST_F(TierStateTest, TheMaxedPopupOpensOnlyInTheMaxedView) {
    // One carrier level is missing, so even in the last tier the view is not the maxed one and the
    // call does nothing.
    Levels(3, 1, 2, 2, 2);
    Build();
    state->LevelMaxedPopUp();
    EXPECT_TRUE(menu.popups.empty());
    Levels(3, 2, 2, 2, 2);
    Build();
    ASSERT_TRUE(state->IsLevelMaxed());
    state->LevelMaxedPopUp();
    ASSERT_EQ(menu.popups.size(), 1u);
    EXPECT_EQ(menu.popups[0], "key_pvpbase_maxed_popup_title|key_pvpbase_maxed_popup_body|key_ok|");
    ASSERT_TRUE(menu.ok);
    // Pressing OK must close the popup, and nothing else closes it in this test.
    menu.ok();
    EXPECT_EQ(menu.closed, 1);
}

TEST_F(TierStateTest, SwitchingPartsPlaysTheCurrentPartOutBeforeTheNextComesIn) {
    Levels(1, 1, 1, 1, 1);
    Build();
    auto& animations = screen->UIAnimationData;
    auto* shieldButton = buttons[1].get();
    auto* carrierButton = buttons[0].get();
    BASECURRENTUPGRADE view = BASECURRENTUPGRADE::SHIELD;
    // Nothing is in ENTRY yet, so there is no part to play out and the shield's entry is called
    // directly.
    state->GoTOUpgrade(view);
    // No part stands in: all buttons off, then the shield comes in.
    EXPECT_EQ(carrierButton->calls.back(), "interaction off");
    EXPECT_EQ(std::count(shieldButton->calls.begin(), shieldButton->calls.end(), "entry"), 1);
    EXPECT_EQ(details.selectedUpgradeData,
              static_cast<PlayerPVPUpgradeData*>(state->playerShiledUpgradedata.get()));

    // The state is set by hand to stand for a part that has come in; asking for the same part
    // again must then log and not start a second entry.
    animations.shieldshipUIanimationdata.SetState(BaseUIAnimationState::ENTRY);
    state->GoTOUpgrade(view);
    EXPECT_EQ(CountLogged("SAME UPGRADE TYPE"), 1);
    EXPECT_EQ(std::count(shieldButton->calls.begin(), shieldButton->calls.end(), "entry"), 1);

    view = BASECURRENTUPGRADE::CARRIER;
    // No frames run in this test, so the shield's exit and the carrier's entry both take place
    // within this one call.
    state->GoTOUpgrade(view);
    EXPECT_EQ(animations.shieldshipUIanimationdata.GetState(), BaseUIAnimationState::EXIT);
    EXPECT_EQ(std::count(carrierButton->calls.begin(), carrierButton->calls.end(), "entry"), 1);

    // The level-up panel comes in once the part standing in has played out.
    auto* panel = engine::GameObject::Create("LevelUpPanel");
    // Hidden first, so that the panel being active at the end shows that the level-up view came in
    // after the carrier's exit.
    panel->SetActive(false);
    animations.levelUpUIanimationdata.contianerObject = panel;
    animations.carrierUIanimationdata.SetState(BaseUIAnimationState::ENTRY);
    view = BASECURRENTUPGRADE::LEVELUP;
    state->GoTOUpgrade(view);
    EXPECT_EQ(animations.carrierUIanimationdata.GetState(), BaseUIAnimationState::EXIT);
    EXPECT_TRUE(panel->activeSelf());
}

}  // namespace
