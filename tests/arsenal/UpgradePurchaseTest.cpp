/*
 * Checks what buying, waiting for or skipping a weapon level does to the loadout, wallet,
 * countdowns, events and screens, both through the upgrade popup and through the loadout's
 * purchase panel. Two tests take the gate and ladder rules alone; the others open a popup or build
 * a panel, call its button handlers directly and read the outcome from the profile, wallet and
 * timers they share. The panel learns what to show from a hub message, so it has to exist before a
 * choice is sent. Expected balances start from 1000 grind and 50 premium unless a test sets its
 * own.
 */
#include "UpgradeFixture.h"
#include "arsenal/MinoloadoutUpgradePurchaseController.h"
#include "arsenal/WeaponUpgradeCompletePopup.h"
#include "arsenal/WeaponUpgradePopup.h"
#include "arsenal/WeaponUpgradePurchase.h"
#include "core/foundations/LocalizationManager.h"
#include "missions/FTUETutorialPopUp.h"
#include "missions/TutorialManager.h"
#include "store/CurrencyPriority.h"

namespace {

using P = eUprgradableProps;
using MM = MessageManagerScript;

// The fixture's weapon mg_x offers three ladders: Damage with d0 to d2, Accuracy with a0 and a1,
// ClipSize with c0 and c1. Levels count from 0, so d2 is level 2. The unequal lengths matter to
// the gate and maxed checks.
class UpgradePurchaseTest : public arsenaltest::UpgradeTest {
protected:
    void SetUp() override {
        UpgradeTest::SetUp();
        // A ref is a path below the popup's root, so Upgrade/Timed is the child Timed of Upgrade;
        // rename a child and its ref has to change too. The four container names are also the
        // words State returns, which the tests compare.
        WriteContent("Resources/Popups/WeaponUpgradePopup.json", R"({"object":{"name":"WeaponUpgradePopup",
          "transform":{"type":"RectTransform"},"components":[{"type":"WeaponUpgradePopup","m_IntialSlideFrom":2,
            "m_upgradeContainer":{"ref":"Upgrade"},"m_skipContainer":{"ref":"Skip"},"m_gatedContainer":{"ref":"Gated"},
            "m_maxedContainer":{"ref":"Maxed"},"m_timedCurrency":{"ref":"Upgrade/Timed"},
            "m_instantCurrency":{"ref":"Upgrade/Instant"},"m_skipCurrency":{"ref":"Skip/Price"},
            "m_skipSlider":{"ref":"Skip/Slider"},"m_nextValue":{"ref":"Next"},"m_powerGain":{"ref":"Gain"}}],
          "children":[
            {"name":"Upgrade","transform":{"type":"RectTransform"},"children":[)" +
                                                                     std::string() + PriceWidget("Timed") +
                                                                     "," + PriceWidget("Instant") + R"(]},
            {"name":"Skip","transform":{"type":"RectTransform"},"children":[)" +
                                                                     PriceWidget("Price") + R"(,
              {"name":"Slider","transform":{"type":"RectTransform"},"components":[{"type":"Slider"}]}]},
            {"name":"Gated","transform":{"type":"RectTransform"}},
            {"name":"Maxed","transform":{"type":"RectTransform"}},
            {"name":"Next","transform":{"type":"RectTransform"},"components":[{"type":"Text"}]},
            {"name":"Gain","transform":{"type":"RectTransform"},"components":[{"type":"Text"}]}]}})");
        m_templates.push_back("WeaponUpgradePopup");
        WriteContent("Resources/Popups/WeaponUpgradeCompletePopup.json",
                     R"({"object":{"name":"WeaponUpgradeCompletePopup","transform":{"type":"RectTransform"},
          "components":[{"type":"WeaponUpgradeCompletePopup","m_IntialSlideFrom":2,"m_message":{"ref":"Msg"}}],
          "children":[{"name":"Msg","transform":{"type":"RectTransform"},"components":[{"type":"Text"}]}]}})");
        // Comes last, so that both popup layouts are written and the template name is listed by
        // the time the menu loads.
        LoadMenu();
    }

    // Opens the popup through the popup service for one property of mg_x. The text "Store" is the
    // origin that later turns up in the purchase event as "Store;Sink". The one frame lets the
    // popup settle before a caller reads its texts and containers.
    WeaponUpgradePopup* Open(P prop) {
        auto* popup = dynamic_cast<WeaponUpgradePopup*>(Service().ActivatePopup("WeaponUpgradePopup"));
        EXPECT_TRUE(popup);
        popup->SetPopupInfo("mg_x", prop, "Store");
        Frames(1);
        return popup;
    }
    /// The popup's state: the one container shown.
    static std::string State(WeaponUpgradePopup* p) {
        // Joins the names of all active containers with "+", so a popup that wrongly shows two
        // gives "Upgrade+Skip" and fails the comparison, while one that shows none gives an empty
        // string.
        std::string out;
        for (auto* c : {p->m_upgradeContainer.get(), p->m_skipContainer.get(), p->m_gatedContainer.get(),
                        p->m_maxedContainer.get()})
            if (c->activeSelf()) out += (out.empty() ? "" : "+") + c->name();
        return out;
    }
    // Builds the panel in code with the fields a scene would fill: sections, two buttons, three
    // price widgets and the skip slider. It works on the loadout Owned returns, the same one the
    // tests inspect afterwards.
    MinoloadoutUpgradePurchaseController* Panel() {
        auto* go = engine::GameObject::Create("Panel");
        for (const char* part : {"Top", "Info", "Grind", "Premium", "Skip"}) {
            auto* child = engine::GameObject::Create(part);
            child->transform()->SetParent(go->transform(), false);
        }
        auto* panel = go->AddComponent<MinoloadoutUpgradePurchaseController>();
        panel->m_uiManagerRef = &UI();
        panel->m_weaponLoadOutForUpgrades = Owned();
        // Looked up by path, which works only because each part was parented to the panel above;
        // the buttons further down are parented before their lookup for the same reason.
        panel->m_topPanel = engine::GameObject::Find("Panel/Top");
        panel->m_infoBox = engine::GameObject::Find("Panel/Info");
        panel->m_grindSection = engine::GameObject::Find("Panel/Grind");
        panel->m_premiumSection = engine::GameObject::Find("Panel/Premium");
        panel->m_skipSection = engine::GameObject::Find("Panel/Skip");
        panel->m_skipSlider = engine::GameObject::Find("Panel/Skip")->AddComponent<engine::Slider>();
        for (const char* part : {"GrindButton", "PremiumButton"}) {
            auto* button = engine::GameObject::Create(part);
            button->transform()->SetParent(go->transform(), false);
        }
        panel->m_grindButton = engine::GameObject::Find("Panel/GrindButton");
        panel->m_premiumButton = engine::GameObject::Find("Panel/PremiumButton");
        panel->m_grindCurrency = MakePriceWidget(panel->m_grindButton.get(), "Price");
        panel->m_premiumCurrency = MakePriceWidget(panel->m_premiumButton.get(), "Price");
        panel->m_skipCurrency = MakePriceWidget(panel->m_skipSection.get(), "Price");
        // Runs after the last field is set, so that the panel starts with its sections, buttons
        // and price widgets in place.
        panel->Initialize();
        return panel;
    }
    // Sends the choice as a hub message and takes no panel, so Panel has to be called first. The
    // state is handed over as given and is not worked out from the loadout: a test can claim
    // Available for a level that is owned or gated and see how the panel reacts.
    void Choose(const std::string& level, P prop, UpgradeState state, const std::string& timerKey = "") {
        MiniloadOutPurchasePanelInfo info;
        info.m_upgradeData = Catalogue()->GetUpgrade(prop, level);
        info.m_typeOgUpgrade = prop;
        info.m_registerTimerKey = timerKey;
        info.m_upgradeStatus = state;
        MM::OnRefreshWeaponUpgradePurchasePanel(info);
    }
};

// The gate is the level open for purchase. With d0 alone it stays 0, since Accuracy and ClipSize
// have nothing installed, and d1 must wait. With d0, a0 and c0 it becomes 1. With all three
// ladders at their ends it is 2, the last index of the Damage ladder, although the other two stop
// at 1.
TEST_F(UpgradePurchaseTest, GateLevelHoldsOnePropertyOneLevelAheadUntilAllCatchUp) {
    const auto weapon = Catalogue();
    // A copy whose first offered ladder (Accuracy, two levels) is shorter than Damage's would be.
    auto shortFirst = std::make_shared<WeaponData>(*weapon);
    // An empty ladder means Damage is not offered, and it must not hold the gate at 0. Accuracy
    // then comes first, with 1 as its last index: the gate is 1 after a0 and c0, and still 1 after
    // a1 and c1 instead of moving on to 2.
    shortFirst->m_damageUpgrades = std::make_shared<WeaponUpgrades>(P::Damage);
    struct Case {
        const WeaponData* weapon;
        std::vector<std::pair<P, std::string>> installed;
        int gate;
    } cases[] = {
        {weapon.get(), {}, 0},
        {weapon.get(), {{P::Damage, "d0"}}, 0},
        {weapon.get(), {{P::Damage, "d0"}, {P::Accuracy, "a0"}, {P::ClipSize, "c0"}}, 1},
        {weapon.get(), {{P::Damage, "d2"}, {P::Accuracy, "a1"}, {P::ClipSize, "c1"}}, 2},
        {shortFirst.get(), {{P::Accuracy, "a1"}, {P::ClipSize, "c1"}}, 1},
        {shortFirst.get(), {{P::Accuracy, "a0"}, {P::ClipSize, "c0"}}, 1},
    };
    for (const auto& c : cases) {
        WeaponLoadout owned;
        owned.WeaponKey = "mg_x";
        for (const auto& [prop, key] : c.installed) owned.WeaponUpgrades->Set(prop, key);
        EXPECT_EQ(UIManager::GetWeaponLockedAtLevel(c.weapon, &owned), c.gate) << c.installed.size();
    }
    // Without a weapon or a loadout the gate is 0, while the level of a property without a loadout
    // is -1. That keeps "nothing installed" apart from level 0.
    EXPECT_EQ(UIManager::GetWeaponLockedAtLevel(nullptr, Owned().get()), 0);
    EXPECT_EQ(UIManager::GetWeaponLockedAtLevel(weapon.get(), nullptr), 0);
    EXPECT_EQ(UIManager::GetUpgradeLevel(*weapon, nullptr, P::Damage), -1);
    // The installed key "gone" is on no level of the ladder. It counts as level 0 and not as -1,
    // so the next level offered is d1 and d0 is not sold again.
    WeaponLoadout stale;
    stale.WeaponKey = "mg_x";
    stale.WeaponUpgrades->Set(P::Damage, "gone");
    EXPECT_EQ(UIManager::GetUpgradeLevel(*weapon, &stale, P::Damage), 0) << "a key off the ladder reads as 0";
    EXPECT_EQ(WeaponUpgradePurchase::NextLevel(*weapon, stale, P::Damage)->m_key, "d1");
}

// Maxed means the ladder's last level is installed: not one before it, and not a weapon with none installed.
TEST_F(UpgradePurchaseTest, APropertyIsMaxedOnlyAtItsLaddersLastLevel) {
    const auto weapon = Catalogue();
    struct Case {
        const char* installed;
        bool maxed;
    } cases[] = {{nullptr, false}, {"d0", false}, {"d1", false}, {"d2", true}};
    for (const auto& c : cases) {
        WeaponLoadout owned;
        owned.WeaponKey = "mg_x";
        if (c.installed) owned.WeaponUpgrades->Set(P::Damage, c.installed);
        EXPECT_EQ(WeaponUpgradePurchase::IsMaxed(*weapon, owned, P::Damage), c.maxed)
            << (c.installed ? c.installed : "none");
        // NextLevel returns null in exactly the cases where IsMaxed is true. With nothing
        // installed there is still a next level, so a null result can be read as the end of the
        // ladder.
        EXPECT_EQ(WeaponUpgradePurchase::NextLevel(*weapon, owned, P::Damage) == nullptr, c.maxed);
    }
}

// Level a0 costs 50 grind or 3 premium and has a countdown of 0 seconds. The timed button must
// therefore skip the pending stage: the key goes straight to the installed upgrades, no timer is
// left behind, and 1000 - 50 leaves 950.
TEST_F(UpgradePurchaseTest, ATimedPurchaseOfLengthZeroInstallsAtOnceAndRegistersNoCountdown) {
    auto* popup = Open(P::Accuracy);
    EXPECT_EQ(State(popup), "Upgrade");
    EXPECT_EQ(Shown(popup->m_timedCurrency.get()), "50 grind");
    EXPECT_EQ(Shown(popup->m_instantCurrency.get()), "3 premium");
    EXPECT_EQ(popup->m_nextValue->text(), "5") << "Accuracy 0.005 shows as 10 - 1000 x 0.005";
    // Counts the events sent so far, so that Sent looks only at those the press adds.
    const auto before = services::NativePlugins::Calls("_SendEvent").size();
    popup->UpContLeftBtnclicked();
    EXPECT_EQ(Owned()->WeaponUpgrades->Get(P::Accuracy), "a0");
    EXPECT_EQ(Owned()->PendingWeaponUpgrades->Get(P::Accuracy), "");
    EXPECT_TRUE(timers->timers().empty());
    EXPECT_EQ(Wallet().GrindCurrency(), 950);
    EXPECT_TRUE(UI().toshowWeaponScanlines);
    EXPECT_EQ(State(popup), "Gated") << "one property a level ahead of the others";
    const auto sent = Sent("Asset_Upgrade", before);
    ASSERT_EQ(sent.size(), 1u);
    // The prefix is exactly 40 characters long, so the length has to change with the text. Among
    // the later arguments, 50 equals the price and 950 the balance after paying.
    EXPECT_EQ(sent[0].args[1].substr(0, 40), "Weapon;mg_x;Accuracy;2;SkipTimer;11;0;;;");
    EXPECT_NE(sent[0].args[1].find("Store;Sink"), std::string::npos) << sent[0].args[1];
    EXPECT_EQ(sent[0].args[2], "1");
    EXPECT_EQ(sent[0].args[3], "50");
    EXPECT_EQ(sent[0].args[4], "950");
    EXPECT_TRUE(events.empty()) << "the popup raises nothing until it closes";
}

// Level d0 takes 600 seconds, so the press only makes it pending. The checks at 599 and 601
// seconds bracket the end: nothing is installed before it, and afterwards the key has moved from
// the pending to the installed upgrades.
TEST_F(UpgradePurchaseTest, ACountdownsEndInstallsRaisesTheHubEventsAndOpensTheCompletePopup) {
    auto* popup = Open(P::Damage);
    popup->UpContLeftBtnclicked();
    EXPECT_EQ(Owned()->PendingWeaponUpgrades->Get(P::Damage), "d0");
    EXPECT_EQ(Owned()->WeaponUpgrades->Get(P::Damage), "");
    EXPECT_NEAR(timers->GetTimeRemainingInSeconds("Weapon|mg_x,d0,Damage"), 600, 1);
    EXPECT_EQ(State(popup), "Skip");
    // With d0 pending the popup looks one step further and shows the value of d1, which is 14.
    EXPECT_EQ(popup->m_nextValue->text(), "14") << "the level after the pending one";
    Seconds(599);
    EXPECT_EQ(Owned()->WeaponUpgrades->Get(P::Damage), "");
    Seconds(2);
    EXPECT_EQ(Owned()->WeaponUpgrades->Get(P::Damage), "d0");
    EXPECT_EQ(Owned()->PendingWeaponUpgrades->Get(P::Damage), "");
    // The order counts: the completion is raised before the state change. The popup is still open
    // and ends up gated, because Damage now has level 0 while the other two have none.
    EXPECT_EQ(events, (std::vector<std::string>{"complete:mg_x:d0:Damage", "state:d0"}));
    EXPECT_EQ(State(popup), "Gated") << "refreshed by the completion event";
    auto* complete = engine::GameObject::Find("WeaponUpgradeCompletePopup(Clone)");
    ASSERT_TRUE(complete);
    EXPECT_EQ(complete->GetComponent<WeaponUpgradeCompletePopup>()->m_message->text(),
              LocalizationManager::GetTranslation("key_Damage") + " " +
                  LocalizationManager::GetTranslation("key_upgraded"));
}

// Level d0 costs 100 grind or 5 premium, and the wallet holds 10 and 0. Each button leads to the
// popup for its own currency, and a refused press must leave no pending key, timer, charge or
// purchase event.
TEST_F(UpgradePurchaseTest, APurchaseTheWalletCannotPayChangesNothingAndOpensItsCurrencysRoute) {
    Wallet().SetGrindCurrency(10);
    Wallet().SetPremiumCurrecny(0);
    auto* popup = Open(P::Damage);
    popup->UpContLeftBtnclicked();
    EXPECT_EQ(OpenCopies().back(), "ConvertGrindCurrencyPopup(Clone)");
    popup->UpContRightBtnclicked();
    EXPECT_EQ(OpenCopies().back(), "SmartIAPPopup(Clone)");
    EXPECT_EQ(Owned()->PendingWeaponUpgrades->Get(P::Damage), "");
    EXPECT_EQ(Owned()->WeaponUpgrades->Get(P::Damage), "");
    EXPECT_TRUE(timers->timers().empty());
    EXPECT_EQ(Wallet().GrindCurrency(), 10);
    EXPECT_TRUE(Sent("Asset_Upgrade").empty());
}

// The price is a limit the wallet reaches exactly: 49 grind of the 50 the level asks is refused, 50 pay it
// and leave none.
TEST_F(UpgradePurchaseTest, AWalletOfExactlyThePricePaysItAndOneShortIsRefused) {
    // With no premium in the wallet, grind is the only way to pay, so the two presses below differ
    // in the grind balance alone.
    Wallet().SetGrindCurrency(49);
    Wallet().SetPremiumCurrecny(0);
    auto* popup = Open(P::Accuracy);
    ASSERT_EQ(Shown(popup->m_timedCurrency.get()), "50 grind");
    popup->UpContLeftBtnclicked();
    EXPECT_EQ(OpenCopies().back(), "ConvertGrindCurrencyPopup(Clone)");
    EXPECT_EQ(Wallet().GrindCurrency(), 49);
    EXPECT_EQ(Owned()->WeaponUpgrades->Get(P::Accuracy), "");
    // The same popup is pressed again without being reopened, so an earlier refusal must not
    // stick: the new balance of 50 has to count.
    Wallet().SetGrindCurrency(50);
    popup->UpContLeftBtnclicked();
    EXPECT_EQ(Wallet().GrindCurrency(), 0);
    EXPECT_EQ(Owned()->WeaponUpgrades->Get(P::Accuracy), "a0");
}

// The price of a skip follows the time left: 600 seconds cost 3 premium, and 50 - 3 leaves 47. The
// skip installs d0 and removes its timer, so the 700 seconds that pass later, longer than the
// countdown, must not complete the level a second time.
TEST_F(UpgradePurchaseTest, ASkipEndsTheCountdownForItsTimeBasedPriceAndReportsTheSameLevel) {
    auto* popup = Open(P::Damage);
    popup->UpContLeftBtnclicked();
    Frames(1);
    EXPECT_EQ(Shown(popup->m_skipCurrency.get()), "3 premium") << "600 seconds left";
    // Taken after the timed purchase, whose own event would otherwise be counted along with the
    // one for the skip.
    const auto before = services::NativePlugins::Calls("_SendEvent").size();
    popup->SkipTimerBtnclicked();
    EXPECT_EQ(Wallet().PremiumCurrecny(), 47);
    EXPECT_EQ(Owned()->WeaponUpgrades->Get(P::Damage), "d0");
    EXPECT_FALSE(timers->IsKeyExist("Weapon|mg_x,d0,Damage"));
    Seconds(700);
    EXPECT_TRUE(events.empty()) << "a cancelled countdown never completes";
    const auto sent = Sent("Asset_Upgrade", before);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].args[1].substr(0, 26), "Weapon;mg_x;Damage;2;null;");
    EXPECT_EQ(sent[0].args[2], "3");
    // The level is installed and its timer gone, so a second press must not charge another 3
    // premium.
    popup->SkipTimerBtnclicked();
    EXPECT_EQ(Wallet().PremiumCurrecny(), 47) << "nothing left to skip";
}

TEST_F(UpgradePurchaseTest, BuyingTheLevelThatRaisesTheGateLeavesThePopupGatedAndAMaxedOneShowsMaxed) {
    // The last argument is the property's enum value as a number: 0 is Damage and 5 is ClipSize.
    // With d0 and c0 in place only Accuracy holds the gate at 0, so buying a0 raises it to 1.
    gm->m_playerProfile->SetUpgradeKeyForWeapon("mg_x", "d0", 0);
    gm->m_playerProfile->SetUpgradeKeyForWeapon("mg_x", "c0", 5);
    auto* popup = Open(P::Accuracy);
    EXPECT_EQ(State(popup), "Upgrade");
    popup->UpContRightBtnclicked();
    EXPECT_EQ(Wallet().PremiumCurrecny(), 47);
    EXPECT_EQ(UIManager::GetWeaponLockedAtLevel(Catalogue().get(), Owned().get()), 1);
    EXPECT_EQ(State(popup), "Gated") << "the gate moved while the popup was open";
    // The popup has to close fully before it is opened again, which the 30 frames allow for; only
    // the new opening takes up gate level 1 and offers a1.
    Service().DeactivatePopup();
    Frames(30);
    popup = Open(P::Accuracy);
    EXPECT_EQ(State(popup), "Upgrade") << "opened again, level 1 is open";

    // Level c1 is the last of its ladder, so there is no next value to show and the text is empty.
    gm->m_playerProfile->SetUpgradeKeyForWeapon("mg_x", "c1", 5);
    popup = Open(P::ClipSize);
    EXPECT_EQ(State(popup), "Maxed");
    EXPECT_EQ(popup->m_nextValue->text(), "");
}

// Both ways of buying end in an installed level here, since a0 has no countdown, so listeners must
// get the same three events in the same order. The instant purchase of c0 costs 2 premium and
// leaves 48.
TEST_F(UpgradePurchaseTest, ThePanelsInstantAndZeroLengthTimedPurchasesRaiseTheSameEvents) {
    auto* panel = Panel();
    Choose("a0", P::Accuracy, UpgradeState::Available);
    EXPECT_TRUE(panel->m_topPanel->activeSelf());
    EXPECT_FALSE(panel->m_infoBox->activeSelf());
    panel->OnPurchaseViaGrindRegisterTimer();
    EXPECT_EQ(Owned()->WeaponUpgrades->Get(P::Accuracy), "a0");
    EXPECT_EQ(panel->UpgradeStateChanged(), UpgradeState::Completed);
    EXPECT_EQ(events, (std::vector<std::string>{"state:a0", "power:", "done"}));
    EXPECT_TRUE(timers->timers().empty());

    // Emptied so that the second list holds the ClipSize purchase alone. The sent analytics are
    // not reset, which is why two of them are expected below.
    events.clear();
    Choose("c0", P::ClipSize, UpgradeState::Available);
    panel->OnPurchaseViaPremium();
    EXPECT_EQ(Owned()->WeaponUpgrades->Get(P::ClipSize), "c0");
    EXPECT_EQ(Wallet().PremiumCurrecny(), 48);
    EXPECT_EQ(events, (std::vector<std::string>{"state:c0", "power:", "done"}));
    const auto sent = Sent("Asset_Upgrade");
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& s : sent) {
        EXPECT_NE(s.args[1].find(";SkipTimer;"), std::string::npos) << s.args[1];
        EXPECT_NE(s.args[1].find("MiniLoadOut;Sink"), std::string::npos) << s.args[1];
    }
}

// The tutorial moves from 504 to 505 on the first purchase only; the second leaves it there.
// Markers go with a purchase, in the panel as in the popup, but the tutorial's own popup must
// outlive the purchase and vanish when the upgrade popup closes.
TEST_F(UpgradePurchaseTest, PurchasesClearTheTutorialsMarkersAndTheClosedPopupTakesItsPopupAlong) {
    auto* tutorial = TutorialAt({504, 505, 506});
    // Adds a marker to the tutorial's list and returns a Ref, which reads false once the object is
    // destroyed. That makes the later checks possible without touching a dead object.
    auto marker = [&] {
        auto* cta = engine::GameObject::Create("CTA");
        tutorial->m_SpawnedCTAs.push_back(cta);
        return engine::Ref<engine::GameObject>(cta);
    };
    auto* panel = Panel();
    Choose("a0", P::Accuracy, UpgradeState::Available);
    panel->OnPurchaseViaGrindRegisterTimer();
    EXPECT_EQ(static_cast<int>(tutorial->CurrentState()), 505) << "the purchase step advances";

    Choose("c0", P::ClipSize, UpgradeState::Available);
    auto panelMarker = marker();
    panel->OnPurchaseViaPremium();
    EXPECT_EQ(static_cast<int>(tutorial->CurrentState()), 505);
    auto* popup = Open(P::Damage);
    auto popupMarker = marker();
    tutorial->FTUEPOpUp = engine::GameObject::Create("FTUE")->AddComponent<FTUETutorialPopUp>();
    // Held separately so that the object's fate can be checked after the tutorial's popup is gone.
    engine::Ref<engine::GameObject> ftue = tutorial->FTUEPOpUp->gameObject();
    popup->UpContLeftBtnclicked();
    Frames(1);
    EXPECT_FALSE(panelMarker);
    EXPECT_FALSE(popupMarker);
    EXPECT_TRUE(ftue);
    Service().DeactivatePopup();
    Frames(30);
    EXPECT_FALSE(engine::GameObject::Find("WeaponUpgradePopup(Clone)"));
    EXPECT_FALSE(ftue) << "the tutorial's popup goes with the closed upgrade popup";
}

// Without a list of their own, the buttons show grind and premium. Given the list intel, then
// grind, the premium button passes over intel, for which d0 has no price, and shows 100 grind. The
// purchase must charge what is shown: 1000 - 100 leaves 900 and premium stays at 50.
TEST_F(UpgradePurchaseTest, ThePanelsButtonsPriceInTheOrderOfTheListTheyCarry) {
    auto* panel = Panel();
    Choose("d0", P::Damage, UpgradeState::Available);
    EXPECT_EQ(Shown(panel->m_grindCurrency.get()), "100 grind");
    EXPECT_EQ(Shown(panel->m_premiumCurrency.get()), "5 premium");
    panel->m_premiumButton->AddComponent<CurrencyPriority>()->LstCurrencyPriority = {eCurrencyType::INTEL,
                                                                                     eCurrencyType::GRIND};
    // Chosen again so that the panel works out its prices with the new list.
    Choose("d0", P::Damage, UpgradeState::Available);
    EXPECT_EQ(Shown(panel->m_premiumCurrency.get()), "100 grind") << "no intel price: the next in the list";
    panel->OnPurchaseViaPremium();
    EXPECT_EQ(Wallet().GrindCurrency(), 900);
    EXPECT_EQ(Wallet().PremiumCurrecny(), 50);
    EXPECT_EQ(Owned()->WeaponUpgrades->Get(P::Damage), "d0");
}

// Starting d0's countdown raises only the timer event and shows the skip section at 3 premium.
// Once the countdown has run out, a late press on skip finds nothing pending, so it must neither
// charge nor disturb the installed level.
TEST_F(UpgradePurchaseTest, ThePanelsSkipAfterTheCountdownEndedChargesNothingAndKeepsTheLevel) {
    auto* panel = Panel();
    Choose("d0", P::Damage, UpgradeState::Available);
    panel->OnPurchaseViaGrindRegisterTimer();
    EXPECT_EQ(events, (std::vector<std::string>{"timer:d0:mg_x,d0,Damage"}));
    EXPECT_EQ(panel->UpgradeStateChanged(), UpgradeState::Pending);
    EXPECT_TRUE(panel->m_skipSection->activeSelf());
    EXPECT_EQ(panel->m_skipPrice.value, 3);
    EXPECT_EQ(Shown(panel->m_skipCurrency.get()), "3 premium");
    // Half of the 600 seconds fills half of the slider; another 301 pass the end.
    Seconds(300);
    EXPECT_NEAR(panel->m_skipSlider->value(), 0.5, 0.01);
    Seconds(301);
    ASSERT_EQ(Owned()->WeaponUpgrades->Get(P::Damage), "d0");
    panel->OnSkipTimerBtnclicked();
    EXPECT_EQ(Wallet().PremiumCurrecny(), 50);
    EXPECT_EQ(Owned()->WeaponUpgrades->Get(P::Damage), "d0") << "the installed level is kept";
}

// The panel's choice can be out of date by the time a button is pressed, so the offer has to be
// checked again at the press. Here d0 is installed behind the panel's back: the press costs
// nothing, and the panel changes from its purchase view to the info box.
TEST_F(UpgradePurchaseTest, ThePanelChargesNothingForALevelNoLongerOfferedAndRefreshes) {
    auto* panel = Panel();
    Choose("d0", P::Damage, UpgradeState::Available);
    gm->m_playerProfile->SetUpgradeKeyForWeapon("mg_x", "d0", 0);  // bought meanwhile elsewhere
    panel->OnPurchaseViaPremium();
    EXPECT_EQ(Wallet().PremiumCurrecny(), 50);
    EXPECT_EQ(Owned()->WeaponUpgrades->Get(P::Damage), "d0");
    EXPECT_TRUE(panel->m_infoBox->activeSelf());
    EXPECT_FALSE(panel->m_topPanel->activeSelf());

    // Damage has level 0 and the others none, so the gate is 0 and d1 is refused, even though the
    // message calls it Available. No grind is taken and nothing becomes pending.
    Choose("d1", P::Damage, UpgradeState::Available);  // the gate holds level 1 back
    panel->OnPurchaseViaGrindRegisterTimer();
    EXPECT_EQ(Wallet().GrindCurrency(), 1000);
    EXPECT_EQ(Owned()->PendingWeaponUpgrades->Get(P::Damage), "");
    EXPECT_TRUE(Sent("Asset_Upgrade").empty());
}

// Progress is elapsed time over length, which has no value for a length of 0, so both sliders must
// show 1. Level a0 is made pending directly in the profile, 4 being Accuracy, and no timer is
// registered; the skip price then falls to its minimum of 1 premium.
TEST_F(UpgradePurchaseTest, SlidersOfACountdownOfLengthZeroShowFull) {
    gm->m_playerProfile->SetPendingUpgradeKeyForWeapon("mg_x", "a0", 4);
    auto* popup = Open(P::Accuracy);
    auto* panel = Panel();
    Choose("a0", P::Accuracy, UpgradeState::Pending, "Weapon|mg_x,a0,Accuracy");
    Frames(1);
    EXPECT_EQ(State(popup), "Skip");
    EXPECT_FLOAT_EQ(popup->m_skipSlider->value(), 1.0f);
    EXPECT_FLOAT_EQ(panel->m_skipSlider->value(), 1.0f);
    EXPECT_EQ(Shown(popup->m_skipCurrency.get()), "1 premium") << "no countdown left costs the minimum";
}

}  // namespace
