/*
 * Drives the weapon store screen for one weapon group: which weapon it opens on, which button it
 * offers and what a purchase does. The shared UI state carries the group and the selected key into
 * the screen, so tests set these before Show. Tab and button presses then act on the selected
 * weapon, and the results are read from the wallet, the profile, the pop-up history and the
 * recorded native calls. Tests that open the screen more than once close it in between.
 */
#include "StoreScreenFixture.h"
#include "arsenal/WeaponContainer.h"
#include "arsenal/WeaponScreenController.h"
#include "arsenal/WeaponUpgradePurchase.h"
#include "menu/widgets/ColorManager.h"

namespace {

using P = eUprgradableProps;

/// The weapon screen over the machine-gun group of the fixture: "mg_x" owned, "mg_y" (250 grind) not.
class WeaponScreenTest : public arsenaltest::StoreScreenTest {
protected:
    void SetUp() override {
        StoreScreenTest::SetUp();
        auto* tab = Tab<WeaponContainer>("WeaponContainer");
        tab->m_mainImage = Child(tab->gameObject(), "Picture")->AddComponent<engine::Image>();
        tab->m_headingText = Child(tab->gameObject(), "Heading")->AddComponent<engine::Text>();
        tab->m_consumableCount = Child(tab->gameObject(), "Max")->AddComponent<engine::Text>();
        tab->m_lockImage = Child(tab->gameObject(), "Lock");
        screen = Screen<WeaponScreenController>("WeaponScreen");
        // A bare controller is enough here: the upgrade button only needs a state of this name to
        // switch to.
        Screen<StoreUIController>("UpgradeScreen");
        screen->m_bottomBarObject = bar->gameObject();
        screen->m_btnInstigator = instigator;
        screen->m_maxedText = Child(screen->gameObject(), "Maxed");
        screen->m_maxText = Child(screen->gameObject(), "Max");
        screen->iPanel = Panel(screen->gameObject(), {"Title", "Altitude", "Name", "Power", "WeaponAttribute",
                                                      "WeaponAttributeValue"});
        UI().m_WeaponGrpSelected = TypeInfoScript::WeaponGroup::Machinegun;
        // This is a key that is set but empty, which the screen treats differently from an unset
        // one: it opens on the first weapon, not the equipped one.
        UI().m_selectedKey = std::string();
    }
    // Hands out the catalogue's own record, so a price or level changed through it is what the
    // next Show displays.
    std::shared_ptr<WeaponData> MgY() {
        return gm->m_dataWarehouse->m_weaponDataManager.GetWeaponForKey("mg_y");
    }
    void Show() {
        storeScreen->SwitchState("WeaponScreen", true, false, false);
        Frames(1);
    }
    WeaponContainer* TabAt(int i) { return bar->SpawnedObjects().at(i)->GetComponent<WeaponContainer>(); }
    WeaponScreenController* screen = nullptr;
};

TEST_F(WeaponScreenTest, AGroupOfTwoWeaponsShowsFourTabsTheLastTwoDummies) {
    Show();
    // Two weapons are padded with dummies to four tabs; the dummies keep the template's name.
    EXPECT_EQ(TabNames(), (std::vector<std::string>{"mg_x", "mg_y", "WeaponContainer", "WeaponContainer"}));
    EXPECT_FALSE(TabAt(1)->m_isdummyButton);
    EXPECT_TRUE(TabAt(2)->m_isdummyButton);
    EXPECT_EQ(TabAt(3)->m_headingText->text(), "key_comingsoon");
    EXPECT_FALSE(TabAt(3)->m_mainImage->gameObject()->activeSelf());
    ASSERT_TRUE(screen->m_selectedWeapon);
    EXPECT_EQ(screen->m_selectedWeapon->m_key, "mg_x") << "the first weapon is selected";
    EXPECT_EQ(screen->iPanel->GetControl<engine::Text>("Title")->text(),
              "key_store_weapons > KEY_machinegun");
    EXPECT_EQ(screen->iPanel->GetControl<engine::Text>("Altitude")->text(), "key_lowaltitude");
    Press(3);
    EXPECT_EQ(screen->m_selectedWeapon->m_key, "mg_x") << "a dummy ignores presses";
    Press(1);
    EXPECT_EQ(screen->m_selectedWeapon->m_key, "mg_y");
}

TEST_F(WeaponScreenTest, AnUnsetKeyOpensOnTheEquippedWeaponAndASetOneOnlyOnTheWeaponItNames) {
    // The equipped weapon must not be the first in the group, or the unset key and the empty key
    // would both open on "mg_x" and could not be told apart.
    gm->m_playerProfile->AddWeaponToInventory(*MgY());
    gm->m_playerProfile->SetEquippedWeapon("mg_y");
    struct Case {
        std::optional<std::string> key;
        const char* shown;
    } cases[] = {{std::nullopt, "mg_y"},
                 {std::string(), "mg_x"},
                 {std::string("mg_y"), "mg_y"},
                 {std::string("mg_x"), "mg_x"}};
    for (const auto& c : cases) {
        UI().m_selectedKey = c.key;
        Show();
        ASSERT_TRUE(screen->m_selectedWeapon);
        EXPECT_EQ(screen->m_selectedWeapon->m_key, c.shown) << c.key.value_or("(unset)");
        const int at = std::string(c.shown) == "mg_x" ? 0 : 1;
        EXPECT_EQ(TabAt(at)->m_header->color, ColorManager::GreenColor())
            << c.key.value_or("(unset)") << ": the shown weapon's tab looks selected";
        // Closes the screen fully, so that the next case opens it anew with its own key.
        storeScreen->EmptyTemplateStack();
        storeScreen->HideAllTemplates();
        Frames(1);
    }
}

TEST_F(WeaponScreenTest, ChoosingTheShownWeaponAgainFromTheBarDoesNothing) {
    UI().m_selectedKey = "mg_y";
    Show();
    ASSERT_EQ(screen->m_selectedWeapon->m_key, "mg_y") << "the selected key preselects its weapon";
    // Showing a weapon spawns its button, so an unchanged pointer after the press proves that
    // nothing was rebuilt.
    auto* shownButton = instigator->m_spawnedBtnGO.get();
    ASSERT_TRUE(shownButton);
    Press(1);
    Frames(1);
    EXPECT_EQ(instigator->m_spawnedBtnGO.get(), shownButton) << "the weapon is not shown again";
}

TEST_F(WeaponScreenTest, AnOwnedWeaponNotAtTheTopOfItsLaddersOffersTheUpgradeButton) {
    Show();
    EXPECT_EQ(Button(), "TextBtn:");
    PressButton();
    // The upgrade screen learns which weapon to show through this shared key, so it must be stored
    // by the press.
    EXPECT_EQ(UI().m_selectedKey, "mg_x");
    EXPECT_TRUE(storeScreen->GetStateObject("UpgradeScreen")->activeSelf());
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    storeScreen->EmptyTemplateStack();
    storeScreen->HideAllTemplates();
    Frames(1);
    // Levels 2, 2 and 2, then 3, 2 and 2 of ladders of 3, 2 and 2: maxed only then, although no level is 5.
    const std::pair<std::vector<std::pair<std::string, P>>, bool> cases[] = {
        {{{"d1", P::Damage}, {"a1", P::Accuracy}, {"c1", P::ClipSize}}, false},
        {{{"d2", P::Damage}}, true},
    };
    for (const auto& [levels, maxed] : cases) {
        for (const auto& [level, prop] : levels)
            gm->m_playerProfile->SetUpgradeKeyForWeapon("mg_x", level, static_cast<int>(prop));
        UI().m_selectedKey = "mg_x";
        Show();
        EXPECT_EQ(screen->m_maxedText->activeSelf(), maxed) << levels.size();
        // The two texts exclude each other, and a maxed weapon has no button at all.
        EXPECT_EQ(screen->m_maxText->activeSelf(), !maxed);
        EXPECT_EQ(Button(), maxed ? "" : "TextBtn:") << levels.size();
        storeScreen->DeactivateState();
        Frames(1);
    }
}

TEST_F(WeaponScreenTest, APurchaseChargesThePriceShown) {
    MgY()->m_costOfObject.m_premiumCurrency = 10;  // grind and premium: the button shows grind
    UI().m_selectedKey = "mg_y";
    Show();
    EXPECT_EQ(Button(), "Buybtn:250");
    // Remembers how many events were sent before the press, so that only this purchase's event is
    // counted.
    const std::size_t before = services::NativePlugins::Calls("_SendEvent").size();
    PressButton();
    // 1000 - 250 = 750. The premium balance stays at 50, although the weapon has a premium price
    // too.
    EXPECT_EQ(Wallet().GrindCurrency(), 750);
    EXPECT_EQ(Wallet().PremiumCurrecny(), 50);
    EXPECT_TRUE(gm->m_playerProfile->IsWeaponBought("mg_y"));
    // Buying also equips: the new weapon takes over its group's slot.
    ASSERT_TRUE(gm->m_playerProfile->GetEquippedWeaponOfType(TypeInfoScript::WeaponGroup::Machinegun));
    EXPECT_EQ(
        gm->m_playerProfile->GetEquippedWeaponOfType(TypeInfoScript::WeaponGroup::Machinegun)->WeaponKey,
        "mg_y");
    auto sent = Sent("Asset_Buy", before);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].args[2], "1");
    // The event reports the price paid, 250, and the balance left after it, 750, so it has to be
    // sent with the wallet already charged.
    EXPECT_EQ(sent[0].args[3], "250");
    EXPECT_EQ(sent[0].args[4], "750");
    EXPECT_EQ(Button(), "TextBtn:") << "owned now: the upgrade button";
}

TEST_F(WeaponScreenTest, ALevelLockedWeaponSellsOnlyForItsPremiumPrice) {
    // Required level 5 against player level 2 locks the weapon, which takes its 250 grind price
    // off sale.
    MgY()->m_levelRequired = 5;
    SetPlayerLevel(2);
    UI().m_selectedKey = "mg_y";
    Show();
    EXPECT_EQ(Button(), "") << "locked and without a premium price: not for sale";
    // The screen is closed before the price changes, and the second Show then picks the button
    // afresh.
    storeScreen->DeactivateState();
    Frames(1);
    MgY()->m_costOfObject.m_premiumCurrency = 10;
    Show();
    EXPECT_EQ(Button(), "Buybtn:KEY_Unlock10");
    PressButton();
    // 50 - 10 = 40, with the grind balance untouched: the lock is passed by premium alone.
    EXPECT_EQ(Wallet().PremiumCurrecny(), 40);
    EXPECT_EQ(Wallet().GrindCurrency(), 1000);
}

TEST_F(WeaponScreenTest, APurchaseTheWalletCannotPayChangesNothingAndOpensTheRoute) {
    // 100 grind cannot cover the price of 250. The button is still offered, and the shortfall is
    // only met on the press.
    Wallet().SetGrindCurrency(100);
    UI().m_selectedKey = "mg_y";
    Show();
    PressButton();
    EXPECT_FALSE(gm->m_playerProfile->IsWeaponBought("mg_y"));
    EXPECT_EQ(Wallet().GrindCurrency(), 100);
    ASSERT_FALSE(Service().popUpHistory.empty());
    // A grind shortfall leads to the conversion pop-up, and the wallet and the profile stay as
    // they were.
    EXPECT_NE(Service().popUpHistory.back()->name().find("ConvertGrindCurrencyPopup"), std::string::npos);
}

}  // namespace
