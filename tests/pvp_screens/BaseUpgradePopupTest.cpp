/*
 * Drives the base upgrade popup through the real menu scene and checks wallet, profile, store and
 * timers after each step. The common path is to open the carrier popup, press a buy button, let
 * seconds pass and see the level rise. Variants cover a restart, a zero-length upgrade, too little
 * money, nothing to buy, skipping, and a countdown that ends without the base screen. The last
 * tests look at the close callbacks and at the complete and economy popups.
 */
#include <string>
#include <vector>

#include "BaseScreenFixture.h"
#include "core/state/WarehouseData.h"
#include "menu/popups/PopupController.h"
#include "menu/services/UIManager.h"
#include "pvp/BaseTimerKey.h"
#include "pvp_screens/PlayerBaseEconomyUpgradePopUp.h"
#include "pvp_screens/PlayerBaseUpgradeCompletePopup.h"
#include "pvp_screens/PlayerCarrierUpgradeData.h"
#include "pvp_screens/PlayerShieldUpgradeData.h"
#include "pvp_screens/UserCurrentTierData.h"
#include "store/CurrencyContainer.h"

using basetest::BaseScreenTest;

namespace {

// The timer key the carrier's first purchase must produce, character for character: it is looked
// up in the timers and compared with the stored record. Its last field is the length in seconds,
// 600.
const std::string kCarrierKey = "Base|1,1,1,CarrierUp_1_1,600";

bool Active(engine::GameObject* o) {
    // Null counts as not active, so a wrong path makes an EXPECT_TRUE fail but satisfies an
    // EXPECT_FALSE. activeSelf ignores the parents' state.
    return o && o->activeSelf();
}

}  // namespace

class BaseUpgradePopupTest : public BaseScreenTest {
protected:
    /// The base screen on the carrier, its upgrade popup open.
    void OpenCarrierPopup() {
        LoadMenu();
        OpenBase();
        // These checks stop the helper before a null screen or player data is used. They end only
        // the helper, so the calling test still goes on.
        ASSERT_NE(Base(), nullptr);
        ASSERT_TRUE(Base()->playerData);
        ASSERT_EQ(Base()->_currentUpgrade, BASECURRENTUPGRADE::CARRIER);
        Base()->UpgradeLevel();
        Frames(1);
        ASSERT_NE(Popup(), nullptr);
    }
    void ClosePopup() {
        if (auto* p = Popup()) p->CloseCurrentPopup();
        // The popup leaves with a slide, so frames must pass before Popup() turns null.
        Frames(60);
    }
    // Reads the level from the screen's own data, so the base screen must exist. Tests without it
    // read the profile or the store.
    int CarrierLevel() const { return Base()->playerData->playerCarrierupgradedata->playerUpgradelevel; }
};

// The countdown must belong to the timers and not to the popup or the screen: both are closed
// while it runs, and it still ends on time.
TEST_F(BaseUpgradePopupTest, ATimedUpgradeRunsAcrossLeavingTheScreenAndEndsWithTheCompletePopup) {
    OpenCarrierPopup();
    EXPECT_TRUE(Active(PopupObject("Upgrade")));
    EXPECT_FALSE(Active(PopupObject("Skip")));
    // The left button prefers grind, the right one premium and then intel: the same row priced twice.
    EXPECT_EQ(Popup()->UpLeftCurrContainer->GetCurrencyItem().type, eCurrencyType::GRIND);
    EXPECT_EQ(Popup()->UpLeftCurrContainer->GetCurrencyItem().value, 500);
    EXPECT_EQ(Popup()->UpRightCurrContainer->GetCurrencyItem().type, eCurrencyType::INTEL);
    EXPECT_EQ(Popup()->UpRightCurrContainer->GetCurrencyItem().value, 100);

    // The press must do all of this at once, with no frame in between: take 500 grind, leave intel
    // alone, set the pending key in memory and in the store, start the timer and switch to the
    // countdown view. The level does not move yet.
    Press("Upgrade/Left");
    EXPECT_EQ(Wallet().m_grindCurrency, 9500);
    EXPECT_EQ(Wallet().m_intelCurrency, 5000);
    EXPECT_EQ(profile->m_carrierUpgrade->m_pendingUpgradekey, kCarrierKey);
    EXPECT_EQ(Saved("CannonUpgrade").m_pendingUpgradekey, kCarrierKey);
    EXPECT_TRUE(timers->IsKeyExist(kCarrierKey));
    EXPECT_TRUE(Active(PopupObject("Skip")));
    EXPECT_EQ(CarrierLevel(), 0);

    Seconds(100);
    const float left = timers->GetTimeRemainingInSeconds(kCarrierKey);
    // 600 - 100 leaves 500; the tolerance covers time added by the other frames.
    EXPECT_NEAR(left, 500, 2);
    EXPECT_EQ(Popup()->SkipRightCurrContainer->GetCurrencyItem().type, eCurrencyType::PREMIUM);
    EXPECT_EQ(Popup()->SkipRightCurrContainer->GetCurrencyItem().value, 3) << "floor(0.005 x 500 + 1)";

    ClosePopup();
    EXPECT_EQ(Popup(), nullptr);
    HideBase();
    // Time keeps passing while the screen is hidden. The next opening has to find the same pending
    // key and a running timer.
    Seconds(100);
    OpenBase();
    EXPECT_EQ(profile->m_carrierUpgrade->m_pendingUpgradekey, kCarrierKey) << "leaving the screen keeps it";
    Base()->UpgradeLevel();
    Frames(1);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Active(PopupObject("Skip"))) << "a running upgrade opens in the countdown view";
    EXPECT_EQ(Popup()->m_SkipTimeInseconds, 600) << "the length is read from the key";
    ClosePopup();

    // Together with the two waits of 100 this makes 620 seconds, past the 600 of the upgrade. The
    // base screen is open this time, so it shows the complete popup.
    Seconds(420);
    ASSERT_TRUE(Base()->upgradeCompletePopup);
    EXPECT_EQ(CarrierLevel(), 1);
    EXPECT_EQ(Saved("CannonUpgrade").m_upgradeLevel, 1);
    EXPECT_EQ(Saved("CannonUpgrade").m_upgradeKey, "CarrierUp_1_1");
    // Completion moves the row key into the upgrade key and empties the pending key. A pending key
    // left in the store would make the upgrade look unfinished after a restart.
    EXPECT_EQ(Saved("CannonUpgrade").m_pendingUpgradekey, "");
    EXPECT_FALSE(timers->IsKeyExist(kCarrierKey));

    Base()->upgradeCompletePopup->CloseCurrentPopup();
    Frames(60);
    EXPECT_FALSE(Base()->upgradeCompletePopup) << "closed and gone after its slide";
}

// Reloaded timers have no callbacks, so a countdown that ends after a restart cannot apply itself.
// The screen has to notice the finished pending key when it is built.
TEST_F(BaseUpgradePopupTest, ARestartKeepsTheCountdownAndOneThatRanOutEndsWhenTheScreenIsNextBuilt) {
    OpenCarrierPopup();
    Press("Upgrade/Left");
    Restart();
    EXPECT_EQ(profile->m_carrierUpgrade->m_pendingUpgradekey, kCarrierKey);
    EXPECT_TRUE(timers->IsKeyExist(kCarrierKey));
    // 700 seconds exceed the 600 of the upgrade, yet the level stays 0 until OpenBase runs.
    Seconds(700);
    EXPECT_EQ(profile->m_carrierUpgrade->m_upgradeLevel, 0) << "ran out with no one to complete it";
    // The restarted menu has the base screen inactive, so no controller has registered itself.
    EXPECT_EQ(PlayerBaseUIController::Instance(), nullptr);

    OpenBase();
    Frames(2);
    EXPECT_EQ(CarrierLevel(), 1);
    EXPECT_EQ(profile->m_carrierUpgrade->m_upgradeKey, "CarrierUp_1_1");
    EXPECT_EQ(profile->m_carrierUpgrade->m_pendingUpgradekey, "");
    EXPECT_TRUE(Base()->upgradeCompletePopup);
}

// The callback given to the timer goes through UIManager, which has to write the result to the
// profile when no base screen is there to do it.
TEST_F(BaseUpgradePopupTest, WithoutTheBaseScreenAnEndedCountdownWritesTheProfile) {
    LoadMenu();
    profile->m_shieldUpgradeData->m_upgradeKey = "ShieldUp_1_0";
    const std::string key = BaseTimerKey::Make(1, 2, 1, "ShieldUp_1_1", 60);
    // The record's pending key and the timer's key are the same string, as they are after a real
    // purchase.
    profile->m_shieldUpgradeData->m_pendingUpgradekey = key;
    timers->RegisterTimeEvent(
        key, [] { UIManager::CompletePVPUpgrade(); }, TimerManager::eUnitType::SECONDS, 60, false);
    // Two seconds more than the 60 of the countdown, so that it has certainly ended.
    Seconds(62);
    EXPECT_EQ(Saved("ShieldUpgrade").m_upgradeLevel, 1);
    EXPECT_EQ(Saved("ShieldUpgrade").m_upgradeKey, "ShieldUp_1_1");
    EXPECT_EQ(Saved("ShieldUpgrade").m_pendingUpgradekey, "");
}

TEST_F(BaseUpgradePopupTest, ARowOfNoTimeIsAppliedAtOnceByEitherBuyButton) {
    // The catalogue is changed before the menu loads, and LoadMenu loads it by the same path. Row
    // 1 is the one offered to a part at level 0, so both parts get a next step that takes no time.
    auto* warehouse = engine::Resources::Load<WarehouseData>("GameData/DataWarehouse_GM");
    auto& tier = warehouse->m_pvpProgressionManager.m_upgradeData.at(0);
    tier.m_carrierUpgradeData.at(1).m_timerAndSkip.m_timeInSeconds = 0;
    tier.m_shieldUpgradeData.at(1).m_timerAndSkip.m_timeInSeconds = 0;
    OpenCarrierPopup();
    Press("Upgrade/Left");
    // No frame or second passes after the press, so the level must rise within the button's
    // handler.
    EXPECT_EQ(CarrierLevel(), 1);
    EXPECT_EQ(Wallet().m_grindCurrency, 9500);
    EXPECT_TRUE(Active(PopupObject("Upgrade"))) << "the next row is offered";
    EXPECT_FALSE(Active(PopupObject("Skip")));
    ClosePopup();

    // The second half repeats the purchase on another part with the other button, since each
    // button has its own handler and currency: 5000 - 100 leaves 4900 intel.
    Base()->GotoUpgradeState(static_cast<int>(BASECURRENTUPGRADE::SHIELD));
    Base()->UpgradeLevel();
    Frames(1);
    ASSERT_NE(Popup(), nullptr);
    Press("Upgrade/Right");
    EXPECT_EQ(Base()->playerData->playerShiledUpgradedata->playerUpgradelevel, 1);
    EXPECT_EQ(Wallet().m_intelCurrency, 4900);
    EXPECT_TRUE(timers->timers().empty()) << "no countdown either way";
    EXPECT_EQ(Saved("CannonUpgrade").m_upgradeKey, "CarrierUp_1_1");
    EXPECT_EQ(Saved("ShieldUpgrade").m_upgradeKey, "ShieldUp_1_1");
    EXPECT_EQ(Saved("ShieldUpgrade").m_pendingUpgradekey, "");
}

TEST_F(BaseUpgradePopupTest, ATooSmallWalletOpensTheConversionAndChangesNothing) {
    // 100 is below the price of 500. The wallet is changed before the popup opens, so the popup
    // works with the small sum from the start.
    profile->Wallet()->m_grindCurrency = 100;
    OpenCarrierPopup();
    Press("Upgrade/Left");
    EXPECT_EQ(Wallet().m_grindCurrency, 100);
    EXPECT_EQ(profile->m_carrierUpgrade->m_pendingUpgradekey, "");
    EXPECT_TRUE(timers->timers().empty());
    EXPECT_EQ(CarrierLevel(), 0);
    bool conversion = false;
    auto* viewport = engine::GameObject::Find("/Canvas/Viewport");
    // A popup opened from a prefab may carry a suffix after its name, so only the start of the
    // name is compared. A null viewport ends the loop at once and the expectation below fails.
    for (int i = 0; viewport && i < viewport->transform()->childCount(); ++i)
        conversion |= viewport->transform()->GetChild(i)->gameObject()->name().rfind(
                          "ConvertGrindCurrencyPopup", 0) == 0;
    EXPECT_TRUE(conversion);
}

TEST_F(BaseUpgradePopupTest, NeitherBuyButtonTakesMoneyWhenThereIsNothingToBuy) {
    // With the carrier at level 2 the popup shows its gated view instead of an offer.
    profile->m_carrierUpgrade->m_upgradeLevel = 2;
    OpenCarrierPopup();
    EXPECT_TRUE(Active(PopupObject("Gated")));
    EXPECT_FALSE(Active(PopupObject("Upgrade")));
    // A copy, not a reference: Wallet() returns the live wallet, which would always equal itself.
    const CurrencyHolder before = Wallet();
    // The handlers are called directly because their buttons are not on view. Each one must refuse
    // by itself, with no row to buy and no timer to skip.
    Popup()->UpContLeftBtnclicked();
    Popup()->UpContRightBtnclicked();
    Popup()->SkipTimerBtnclicked();
    EXPECT_EQ(Wallet().m_grindCurrency, before.m_grindCurrency);
    EXPECT_EQ(Wallet().m_intelCurrency, before.m_intelCurrency);
    EXPECT_EQ(Wallet().m_premiumCurrency, before.m_premiumCurrency);
    EXPECT_EQ(CarrierLevel(), 2);
    EXPECT_TRUE(timers->timers().empty());
}

TEST_F(BaseUpgradePopupTest, SkippingPaysThePriceOfTheTimeLeftAndAppliesTheStep) {
    OpenCarrierPopup();
    Press("Upgrade/Left");
    Seconds(200);
    // Read right before the press, with no frame between, so the test and the popup price the same
    // remaining time.
    const float left = timers->GetTimeRemainingInSeconds(kCarrierKey);
    // The built-in factor is the single-precision 0.005.
    const int price = static_cast<int>(static_cast<double>(0.005f) * left + 1);
    Press("Skip/SkipButton");
    EXPECT_EQ(Wallet().m_premiumCurrency, 100 - price);
    EXPECT_EQ(CarrierLevel(), 1);
    EXPECT_FALSE(timers->IsKeyExist(kCarrierKey));
    EXPECT_EQ(Saved("CannonUpgrade").m_pendingUpgradekey, "");
    // The popup must forget the key too, or it would go on treating the skipped timer as running.
    EXPECT_EQ(Popup()->m_RegtimerKey, "");
    EXPECT_FALSE(Base()->upgradeCompletePopup) << "a skip shows no complete popup";
    // 200 + 500 seconds pass the original end at 600, so a callback left behind would raise the
    // level a second time.
    Seconds(500);
    EXPECT_EQ(CarrierLevel(), 1) << "nothing completes later";
}

TEST_F(BaseUpgradePopupTest, ClosingRunsTheCallbacksInOrderAndSkipsThePlainOneWhileAKeyIsHeld) {
    // The two rounds differ only in the key. Without one, the plain close callback runs first;
    // with one it is left out, and the other three keep their order.
    for (bool withKey : {false, true}) {
        OpenCarrierPopup();
        std::vector<std::string> calls;
        Popup()->SetInfo(
            Base()->playerData, withKey ? kCarrierKey : std::string(), [&] { calls.push_back("close"); },
            [&] { calls.push_back("maxed"); }, [&] { calls.push_back("animation"); });
        // Set apart from SetInfo, yet it has to run between the plain close callback and the maxed
        // one.
        Popup()->SetPopupCloseEvent([&] { calls.push_back("after level-up"); });
        ClosePopup();
        const std::vector<std::string> expected =
            withKey ? std::vector<std::string>{"after level-up", "maxed", "animation"}
                    : std::vector<std::string>{"close", "after level-up", "maxed", "animation"};
        EXPECT_EQ(calls, expected) << withKey;
        // The second round loads the menu again. Without dropping the timers here, LoadMenu would
        // reuse those of the first round.
        engine::World::Reset();
        timers.reset();
    }
}

TEST_F(BaseUpgradePopupTest, TheCompletePopupNamesThePartAndNothingForALevelUp) {
    // The name lookup is static and needs no screen, so it is checked before the menu loads.
    EXPECT_EQ(PlayerBaseUIController::LocalizedUpgradeKey(BASECURRENTUPGRADE::LEVELUP), "");
    EXPECT_EQ(PlayerBaseUIController::LocalizedUpgradeKey(BASECURRENTUPGRADE::LEVELMAXED), "");
    EXPECT_EQ(PlayerBaseUIController::LocalizedUpgradeKey(BASECURRENTUPGRADE::SHIELD),
              LocalizationManager::GetTranslation("Key_Shield"));
    LoadMenu();
    OpenBase();
    Base()->SetUpgradeCompletePopUp(BASECURRENTUPGRADE::LEVELUP);
    ASSERT_TRUE(Base()->upgradeCompletePopup);
    EXPECT_EQ(Base()->upgradeCompletePopup->m_txtPopupHeader->text(),
              LocalizationManager::GetTranslation("key_headerUpgradeComplete"));
    EXPECT_TRUE(Logged("Wupgradecompletemsg  "));
}

TEST_F(BaseUpgradePopupTest, TheEconomyPopupGreysThePairsThatDidNotChange) {
    LoadMenu();
    // The cast gives null both when no popup opens and when it is of another class, and the
    // assertion below catches either.
    auto* popup = dynamic_cast<PlayerBaseEconomyUpgradePopUp*>(PopupController::Instance()->ActivatePopup(
        "BaseEconomyUpgradedPopUp", nullptr, SlideFrom::RIGHTSIDE));
    ASSERT_NE(popup, nullptr);
    EconomyProgressionData before, after;
    // The vault value changes, the intel limit is equal on both sides and the rate changes to a
    // fraction. So the test sees white pairs, a grey pair and a number that keeps its decimal,
    // 62.5.
    before.m_vaultCapacity = 1000;
    after.m_vaultCapacity = 2500;
    before.m_intellLimit = after.m_intellLimit = 500;
    before.m_rateOfIntelGeneration = 40.0f;
    after.m_rateOfIntelGeneration = 62.5f;
    int closed = 0;
    popup->SetInfo(2, before, after, [&] { ++closed; });
    EXPECT_EQ(popup->vaultValue1Text->text(), "<color=#FFFFFFFF>1000</color>");
    EXPECT_EQ(popup->vaultValue2Text->text(), "<color=#FFFFFFFF>2500</color>");
    EXPECT_EQ(popup->supplyValue1Text->text(), "<color=#808080FF>500</color>");
    EXPECT_EQ(popup->supplyValue2Text->text(), "<color=#808080FF>500</color>");
    EXPECT_EQ(popup->diamondperhourValue2Text->text(), "<color=#FFFFFFFF>62.5</color>");
    // The level passed in, 2, must stand directly before a closing colour tag; the translated
    // words around it are left open.
    EXPECT_NE(popup->subHeadingText->text().find("2</color>"), std::string::npos);
    popup->ClosePopUp();
    // A counter instead of a flag, so that a callback run twice would be noticed.
    EXPECT_EQ(closed, 1);
}
