/*
 * Drives the weapon loadout screen through the same calls as its buttons, then checks widgets,
 * wallet, profile and tutorial state. SetUp builds a small object tree and wires it into the
 * screen's fields, and Open enters the screen through the container's state switch. Installed
 * levels, timers and pricing that must be visible at opening are put in place before Open. Values
 * that move with time, such as the counted rating, are read only after Frames or Seconds has
 * advanced the clock.
 */
#include "UpgradeFixture.h"
#include "arsenal/MiniLoadOutScreen.h"
#include "core/persistence/DateTimeText.h"
#include "core/state/GameKeys.h"
#include "engine/platform/PlayerPrefs.h"
#include "missions/TutorialManager.h"
#include "store/ButtonController.h"
#include "store/OffertagHandler.h"
#include "store/pricing/Pricing.h"
#include "store/pricing/PricingPlugin.h"
#include "support/PricingSetUp.h"

namespace {

using P = eUprgradableProps;
using G = TypeInfoScript::WeaponGroup;
using engine::GameObject;

/// The map container with the briefing and the loadout; the loadout's arrows, rating counter, Done
/// label, buy price and two inline rows; opened on the machine-gun slot of "veh" with mg_x equipped.
class LoadoutScreenTest : public arsenaltest::UpgradeTest {
protected:
    void SetUp() override {
        // The base set-up and LoadMenu have to run before gm is dereferenced on the lines below.
        UpgradeTest::SetUp();
        LoadMenu();
        gm->m_playerProfile->SetEquippedWeapon("mg_x");
        gm->m_CurrentSelectedMission = std::make_shared<MissionData>();
        gm->m_currentSeledtedTier = 0;
        auto* map = GameObject::Create("UGUIMapScreen");
        container = map->AddComponent<BaseUIController>();
        auto* briefing = Child(map, "UGUICampaignDetailsMissionBreif");
        auto* loadout = Child(map, "MiniLoadOut");
        // Both panels start hidden, so a panel found active later was shown by a state switch.
        briefing->SetActive(false);
        loadout->SetActive(false);
        container->m_templates = {briefing, loadout};
        screen = loadout->AddComponent<MiniLoadOutScreen>();
        screen->ParentManager = container;
        screen->m_WeaponChangeLeftArrow = Child(loadout, "Left")->AddComponent<engine::Button>();
        screen->m_WeaponChangeRightArrow = Child(loadout, "Right")->AddComponent<engine::Button>();
        screen->m_CurrentThreatRating = Child(loadout, "Rating")->AddComponent<engine::Text>();
        screen->m_DoneBtnText = Child(loadout, "DoneText")->AddComponent<engine::Text>();
        screen->m_DoneBtn = Child(loadout, "Done");
        screen->m_BuyBtn = Child(loadout, "Buy");
        screen->m_BuyBtnCurencyContainer = MakePriceWidget(screen->m_BuyBtn.get(), "Price");
        screen->m_WeaponMaxThreatRating = Child(loadout, "Max")->AddComponent<engine::Text>();
        // The push order matters: the inline-row test reads Damage at index 0 and Accuracy at
        // index 1.
        for (const char* name : {"Row0", "Row1", "Row2"}) {
            auto* row = Child(loadout, name);
            MiniLoadOutScreen::UpgradeContainerClass c;
            c.UpgradeObj = row->transform();
            c.MaxedCont = Child(row, "Maxed")->transform();
            c.UpgradeCont = Child(row, "Upgrade")->transform();
            c.SkipTimerCont = Child(row, "Skip")->transform();
            c.CrUvalue = Child(row, "Value")->AddComponent<engine::Text>();
            c.SkipCurrencyValue = Child(row, "SkipPrice")->AddComponent<engine::Text>();
            c.UpgradeSlider = Child(row, "Slider")->AddComponent<engine::Slider>();
            // push_back stores a copy of c, so its fields must be filled in before this line.
            screen->m_UpgradeContainer.push_back(c);
        }
        UI().m_miniLoadOutScreenRef = screen;
        Frames(1, 0.01);
    }
    // The name matters as well as the parent: GameObject::Find and SwitchState are later given
    // these same strings.
    static GameObject* Child(GameObject* parent, const char* name) {
        auto* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    /// The briefing's way in: slot group, start weapon, aircraft and return screen, then the switch.
    void Open(const std::string& start = "mg_x") {
        // The selection is written to the shared UI object before the switch, so that the screen
        // opens on this slot and weapon.
        UI().m_WeaponGrpSelected = G::Machinegun;
        UI().m_selectedKey = start;
        UI().m_selectedVehicle = "veh";
        screen->m_miniLoadOutOpenedVia = "UGUICampaignDetailsMissionBreif";
        // An emptied stack lets one test open the screen a second time without entries left from
        // the first visit.
        container->TemplateStack.clear();
        container->SwitchState("MiniLoadOut", true, false, false);
    }
    // Gives an empty string when the machine-gun slot holds nothing, so a failed comparison is
    // reported instead of a null pointer being followed.
    std::string Equipped() {
        auto w = gm->m_playerProfile->GetEquippedWeaponOfType(G::Machinegun);
        return w ? w->WeaponKey : "";
    }

    // Both pointers are null until SetUp has filled them in.
    BaseUIController* container = nullptr;
    MiniLoadOutScreen* screen = nullptr;
};

TEST_F(LoadoutScreenTest, OpeningShowsTheStartWeaponWithItsFiguresAndTheArrowsFollowTheCarousel) {
    Open();
    // The carousel holds mg_x at index 0 and mg_y at index 1; the arrow checks below depend on
    // there being just these two, hence the ASSERT.
    ASSERT_EQ(screen->lst_Weaponkeys.size(), 2u);
    EXPECT_EQ(screen->m_CurrentWeaponData->m_key, "mg_x");
    // mg_x is both equipped and in view and rates 10, so the left figure is 100 + 10 = 110 and the
    // right one is the weapon's own 10.
    EXPECT_EQ(screen->FigureL(), 110) << "aircraft 100 and the equipped machine gun";
    EXPECT_EQ(screen->FigureR(), 10);
    EXPECT_EQ(screen->m_VTRReached, 110);
    EXPECT_EQ(screen->GetWeaponMaxUpgradesTR(), 23);
    EXPECT_FALSE(screen->m_WeaponChangeLeftArrow->interactable());
    EXPECT_TRUE(screen->m_WeaponChangeRightArrow->interactable());
    EXPECT_FALSE(screen->m_DoneBtn->activeSelf()) << "owned layout";

    // true steps to the right and false to the left. mg_y is not owned, so the same step also
    // swaps the owned layout for the buy layout.
    screen->WeaponChangeArrowBtnClicked(true);
    EXPECT_EQ(screen->m_CurrentWeaponData->m_key, "mg_y");
    EXPECT_FALSE(screen->m_WeaponChangeRightArrow->interactable());
    EXPECT_TRUE(screen->m_DoneBtn->activeSelf()) << "buy layout";
    EXPECT_EQ(Shown(screen->m_BuyBtnCurencyContainer.get()), "250 grind");
    screen->WeaponChangeArrowBtnClicked(true);
    EXPECT_EQ(screen->m_CurrentWeaponData->m_key, "mg_y") << "the last weapon: the right arrow does nothing";
}

TEST_F(LoadoutScreenTest, TheCounterRunsAFifteenthOfASecondForOneAndAThirdOfASecondForMore) {
    Open();
    // A difference of 10: mg_y (20) in place of the equipped mg_x (10).
    screen->WeaponChangeArrowBtnClicked(true);
    // Checks fall at about 0.1, 0.3 and 0.36 s, on both sides of the third of a second (0.333 s)
    // that a count from 110 to 120 takes.
    Frames(10, 0.01);
    EXPECT_GT(screen->m_VTRReached, 110);
    EXPECT_LT(screen->m_VTRReached, 120) << "still counting after 0.1 s";
    Frames(20, 0.01);
    EXPECT_LT(screen->m_VTRReached, 120) << "still counting after 0.3 s";
    Frames(6, 0.01);
    EXPECT_EQ(screen->m_VTRReached, 120);
    EXPECT_EQ(screen->m_CurrentThreatRating->text(), "120");

    // A difference of 1: an installed level of the equipped weapon in view adds 1.
    screen->WeaponChangeArrowBtnClicked(false);
    // Forty frames let the count back from 120 finish. The ASSERT guards the next part, which
    // needs to start from a settled 110.
    Frames(40, 0.01);
    ASSERT_EQ(screen->m_VTRReached, 110);
    gm->m_playerProfile->SetUpgradeKeyForWeapon("mg_x", "a0", 4);
    // The level was written straight to the profile, so the screen has to be refreshed before it
    // counts towards the new total.
    screen->RefreshMiniLoadOut();
    // A fifteenth of a second is about 0.067 s: four frames stop short of it, eight go past it.
    Frames(4, 0.01);
    EXPECT_EQ(screen->m_VTRReached, 110) << "0.05 s into the count";
    Frames(4, 0.01);
    EXPECT_EQ(screen->m_VTRReached, 111) << "done within 0.075 s";
}

TEST_F(LoadoutScreenTest, BuyingEquipsAtOnceAndDoneOnAWeaponNotOwnedEquipsNothing) {
    Open();
    screen->WeaponChangeArrowBtnClicked(true);
    // mg_y is in view but not bought. Done still closes the screen and returns to the briefing,
    // and mg_x stays equipped.
    screen->DoneBtnClicked();
    EXPECT_EQ(Equipped(), "mg_x");
    EXPECT_TRUE(GameObject::Find("UGUIMapScreen/UGUICampaignDetailsMissionBreif")->activeSelf());
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(UI().m_selectedKey, std::optional<std::string>("")) << "cleared on closing";

    Open("mg_y");
    EXPECT_EQ(screen->m_CurrentWeaponData->m_key, "mg_y");
    // The number of events sent so far is noted first, so that Sent looks only at what the
    // purchase adds.
    const auto before = services::NativePlugins::Calls("_SendEvent").size();
    // Buying takes 250 from 1000 grind, leaving 750, and equips mg_y without a further press of
    // Done.
    screen->BuyBtnClicked();
    EXPECT_EQ(Wallet().GrindCurrency(), 750);
    EXPECT_TRUE(gm->m_playerProfile->IsWeaponBought("mg_y"));
    EXPECT_EQ(Equipped(), "mg_y");
    EXPECT_FALSE(screen->m_DoneBtn->activeSelf()) << "now the owned layout";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameKeys::HAS_LOCAL_MODIFICATIONS, 0), 1);
    const auto sent = Sent("Asset_Buy", before);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].args[1].substr(0, 12), "Weapon;mg_y;");
    // "1" is the analytics id of grind, and the "750" below equals the balance left after the
    // purchase.
    EXPECT_EQ(sent[0].args[2], "1");
    EXPECT_EQ(sent[0].args[4], "750");

    // With no grind left, equipping mg_x again shows that Done depends on ownership and not on the
    // balance. mg_y is equipped at this point, so the change can be seen.
    Wallet().SetGrindCurrency(0);
    screen->WeaponChangeArrowBtnClicked(false);
    EXPECT_EQ(screen->m_CurrentWeaponData->m_key, "mg_x");
    screen->DoneBtnClicked();
    EXPECT_EQ(Equipped(), "mg_x") << "Done equips an owned weapon";
}

TEST_F(LoadoutScreenTest, InlineRowsShowMaxedValuesAndPendingCountdowns) {
    // The last argument selects the property: 4 goes with the Accuracy keys and 0 with the Damage
    // key. With a0 and a1 installed Accuracy is at its end, so row 1 shows its maxed container.
    gm->m_playerProfile->SetUpgradeKeyForWeapon("mg_x", "a0", 4);
    gm->m_playerProfile->SetUpgradeKeyForWeapon("mg_x", "a1", 4);
    gm->m_playerProfile->SetPendingUpgradeKeyForWeapon("mg_x", "d0", 0);
    // The timer's name joins the category, weapon key, upgrade key and property. It has to match
    // the pending d0 set above for row 0 to show this countdown.
    timers->RegisterTimeEvent(
        "Weapon|mg_x,d0,Damage", [] {}, TimerManager::eUnitType::SECONDS, 600, false);
    Open();
    const auto& rows = screen->m_UpgradeContainer;
    EXPECT_TRUE(rows[1].MaxedCont->gameObject()->activeSelf());
    EXPECT_EQ(rows[1].CrUvalue->text(), "6") << "Accuracy 0.004 shows as 10 - 1000 x 0.004";
    EXPECT_TRUE(rows[0].SkipTimerCont->gameObject()->activeSelf());
    EXPECT_EQ(rows[0].SkipCurrencyValue->text(), "0") << "the catalogue's skip price until the next frame";
    Frames(1, 0.01);
    EXPECT_EQ(rows[0].SkipCurrencyValue->text(), "3") << "600 seconds left";
    // 300 of 600 seconds have passed, so the slider stands at one half. The tolerance of 0.01
    // equals 6 seconds and absorbs the extra frame run before.
    Seconds(300);
    EXPECT_NEAR(rows[0].UpgradeSlider->value(), 0.5, 0.01);
}

TEST_F(LoadoutScreenTest, AKeptPositionBeyondAShorterCarouselIsClamped) {
    Open();
    Frames(1);
    // Index 5 lies outside the two-weapon carousel. Reopening with a key that is not in the list
    // gives no position of its own, so the kept 5 is used and cut to the last index, 1.
    screen->m_CurrentWeaponIndex = 5;
    container->SwitchState("UGUICampaignDetailsMissionBreif", true, true, false);
    Open("unknown_key");
    EXPECT_EQ(screen->m_CurrentWeaponIndex, 1);
    EXPECT_EQ(screen->m_CurrentWeaponData->m_key, "mg_y");
}

TEST_F(LoadoutScreenTest, TheRatingDisplayAdvancesTheTutorialOncePerCount) {
    // The later steps are queued so that an advance on every frame would run past 522 and be
    // noticed.
    auto* tutorial = TutorialAt({520, 521, 522, 523});
    Open();
    EXPECT_EQ(static_cast<int>(tutorial->CurrentState()), 521) << "the opening's display";
    screen->WeaponChangeArrowBtnClicked(true);
    // Forty frames cover the whole count of about 34 frames, yet the tutorial moves one step, from
    // 521 to 522.
    Frames(40, 0.01);
    EXPECT_EQ(screen->m_VTRReached, 120);
    EXPECT_EQ(static_cast<int>(tutorial->CurrentState()), 522) << "one step for a count of many frames";
}

TEST_F(LoadoutScreenTest, ADiscountedWeaponShowsBothPricesOnTheDiscountButtonAndCostsTheNewPrice) {
    using namespace KVPlugins::Pricing;
    auto offer = std::make_shared<PricingItem>();
    offer->currencies = R"({"grind":250})";
    offer->isOnSale = true;  // a priced weapon off sale leaves the carousel
    offer->isDiscounted = true;
    offer->discountAmount = "25";
    const auto now = engine::WallClock::Now();
    // The window is written as start;end, from an hour ago to an hour ahead, so the offer is
    // running while the test executes.
    offer->extrasDict = std::map<std::string, std::optional<std::string>>{
        {"Extra_4", DateTimeText::Format(now - std::chrono::hours(1)) + ";" +
                        DateTimeText::Format(now + std::chrono::hours(1))}};
    // Pricing goes in before Open, because the carousel and the discount button are filled from it
    // on opening.
    testsupport::SetPricing({{"mg_y", offer}});
    auto* discount = Child(screen->gameObject(), "Discount");
    auto* button = Child(discount, "Button");
    auto* controller = button->AddComponent<ButtonController>();
    controller->m_originalPrice = Child(button, "Original")->AddComponent<engine::Text>();
    controller->m_newPrice = Child(button, "New")->AddComponent<engine::Text>();
    auto* tagObject = Child(discount, "Tag");
    // Starts hidden, so the later activeSelf check proves that the screen switched the tag on.
    tagObject->SetActive(false);
    auto* tag = tagObject->AddComponent<OffertagHandler>();
    // SetUp leaves these three fields alone; only this test gives the screen discount widgets.
    screen->m_discountContainer = discount;
    screen->m_disctBtnController = controller;
    screen->m_discountOfferTagHandler = tag;
    Open("mg_y");
    EXPECT_TRUE(discount->activeSelf());
    EXPECT_EQ(controller->m_originalPrice->text(), "250");
    // 25 percent off 250 is 187.5 and the price becomes 187: the half is dropped here, where
    // rounding half to even would give 188.
    EXPECT_EQ(controller->m_newPrice->text(), "187");
    EXPECT_TRUE(tagObject->activeSelf()) << "the offer tag shows the time left";
    EXPECT_NEAR(tag->m_timeRemainngInSeconds, 3599, 2);
    screen->BuyBtnClicked();
    // The wallet pays the reduced price: 1000 - 187 = 813.
    EXPECT_EQ(Wallet().GrindCurrency(), 813);
}

}  // namespace
