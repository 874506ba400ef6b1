/*
 * Checks the popup service: opening copies of templates, closing them in order, sliding them, and
 * turning a currency shortfall into a price and a popup. An opened copy goes onto a history that
 * works as a stack, apart from the tutorial popup. A close takes the newest live entry, runs its
 * callback and destroys the copy once its slide is over. The currency prices depend on a profile's
 * tier and wallet, with rates from the pricing table or the built-in list.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "core/persistence/CurrencyHolder.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "engine/ui/RectTransform.h"
#include "menu/navigation/PopupNames.h"
#include "services/NativePlugins.h"
#include "store/ConvertGrindCurrencyPopup.h"
#include "store/pricing/Pricing.h"
#include "store/pricing/PricingPlugin.h"
#include "support/PricingSetUp.h"

using namespace menutest;
using KVPlugins::Pricing::Pricing;
using KVPlugins::Pricing::PricingItemCollection;
using KVPlugins::Pricing::PricingPlugin;

namespace {

class PopupServiceTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        Popup("ConvertGrindCurrencyPopup", "ConvertGrindCurrencyPopup", 2);
        Popup("ConvertIntelCurrencyPopup", "ConvertIntelCurrencyPopup", 2);
        Popup("SmartIAPPopup", "SmartIAPPopup", 2);
    }
    /// The game state with a profile at `tier` holding the wallet.
    GlobalManager& Game(int tier, CurrencyHolder wallet) {
        // The wallet's first amount is grind currency and its third is intel. The scene object
        // owns the returned manager, so tests can change the tier later.
        auto* gm = engine::GameObject::Create("gm")->AddComponent<GlobalManager>();
        gm->m_playerProfile = std::make_shared<PlayerProfile>();
        gm->m_playerProfile->SetCurrentTierIndex(tier);
        gm->m_playerProfile->SetWallet(std::make_shared<CurrencyHolder>(wallet));
        return *gm;
    }
    void Prices(const std::string& items) { testsupport::SetPricingItems(items); }
    engine::Vector2 Position(PopUp* p) {
        return dynamic_cast<engine::RectTransform*>(p->transform())->anchoredPosition();
    }
};

TEST_F(PopupServiceTest, ACloseTakesTheMostRecentPopupAndRunsItsCallbackOnce) {
    LoadMenu();
    auto* a = Service().ActivatePopup("A", nullptr, SlideFrom::RIGHTSIDE);
    auto* b = Service().ActivatePopup("B", nullptr, SlideFrom::RIGHTSIDE);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->gameObject()->name(), "B(Clone)");
    EXPECT_EQ(OpenCopies(), (std::vector<std::string>{"A(Clone)", "B(Clone)"}))
        << "under the viewport, newest last";
    int aClosed = 0, bClosed = 0;
    a->OnClosed = [&] { ++aClosed; };
    b->OnClosed = [&] { ++bClosed; };
    Service().DeactivatePopup();
    EXPECT_EQ(bClosed, 1);
    EXPECT_EQ(aClosed, 0);
    b->Close();
    EXPECT_EQ(bClosed, 1) << "the callback was cleared at the close";
    // At 1/60 s a frame this is 0.2 s, longer than the slide out. The callback ran at the close
    // itself, before any frame.
    Frames(12);
    EXPECT_EQ(OpenCopies(), (std::vector<std::string>{"A(Clone)"})) << "B is destroyed after its slide";
    Service().DeactivatePopup();
    EXPECT_EQ(aClosed, 1);
    Frames(12);
    EXPECT_TRUE(OpenCopies().empty());
    Service().DeactivatePopup();  // an empty history: nothing happens
}

// A is closed while B is still sliding out. Each close has to keep its own popup to destroy: if
// the second replaced a single pending one, B would stay on screen after its slide.
TEST_F(PopupServiceTest, OverlappingClosesEachDestroyTheirOwnPopup) {
    LoadMenu();
    Service().ActivatePopup("A");
    Service().ActivatePopup("B");
    Service().DeactivatePopup();
    Frames(3);  // 0.05 s: the first slide is still running
    Service().DeactivatePopup();
    Frames(12);
    EXPECT_TRUE(OpenCopies().empty()) << "neither stays on screen";
    EXPECT_TRUE(Service().popUpHistory.empty());
}

TEST_F(PopupServiceTest, PopupsSlideFromTheirTemplatesSideUnlessAskedForNoSlide) {
    LoadMenu();
    auto* right = Service().ActivatePopup("A", nullptr, SlideFrom::RIGHTSIDE);
    EXPECT_EQ(Position(right), engine::Vector2(400, 0)) << "one own width off to the right";
    auto* left = Service().ActivatePopup("Left", nullptr, SlideFrom::RIGHTSIDE);
    EXPECT_EQ(Position(left), engine::Vector2(-400, 0)) << "the template's side wins over the opener's";
    Frames(12);
    EXPECT_EQ(Position(right), engine::Vector2(0, 0));
    EXPECT_EQ(Position(left), engine::Vector2(0, 0));

    // Asking for NONE beats even the template's own side, unlike RIGHTSIDE above, so the copy
    // starts in place and needs no time to leave.
    auto* still = Service().ActivatePopup("Left", nullptr, SlideFrom::NONE);
    EXPECT_EQ(still->m_IntialSlideFrom, SlideFrom::NONE);
    EXPECT_EQ(Position(still), engine::Vector2(0, 0));
    Service().DeactivatePopup();
    Frames(1);
    EXPECT_EQ(OpenCopies().size(), 2u) << "no slide out: destroyed in the frame of its close";

    Service().ActivatePopup("N");
    Service().DeactivatePopup();
    Frames(1);
    EXPECT_EQ(OpenCopies().size(), 2u);
}

TEST_F(PopupServiceTest, NamesMatchExactlyAndTheTutorialPopupStaysOffTheHistory) {
    LoadMenu();
    EXPECT_EQ(Service().ActivatePopup("a"), nullptr);
    EXPECT_EQ(Service().ActivatePopup("Missing"), nullptr);
    EXPECT_TRUE(OpenCopies().empty());
    ASSERT_NE(Service().ActivatePopup("FTUETutorialPopUp"), nullptr);
    EXPECT_TRUE(Service().popUpHistory.empty());
    // The history is empty, so this close finds nothing, and the tutorial popup stays open even
    // after the time a slide would take.
    Service().DeactivatePopup();
    Frames(12);
    EXPECT_EQ(OpenCopies(), (std::vector<std::string>{"FTUETutorialPopUp(Clone)"}));
    EXPECT_FALSE(engine::Resources::Load<engine::GameObject>("Popups/A")->activeSelf())
        << "templates are hidden";
}

TEST_F(PopupServiceTest, PopupsDestroyedElsewhereAreSkipped) {
    LoadMenu();
    auto* a = Service().ActivatePopup("A");
    auto* b = Service().ActivatePopup("B");
    int aClosed = 0;
    a->OnClosed = [&] { ++aClosed; };
    // Destroyed without a close through the service. The next close must pass over it and reach A
    // in the same call, not spend itself on the dead entry.
    engine::Object::Destroy(b->gameObject());
    Frames(1);
    Service().DeactivatePopup();
    EXPECT_EQ(aClosed, 1);
}

TEST_F(PopupServiceTest, ConversionPricesTheShortfallAtThePlayersTier) {
    LoadMenu();
    auto& gm = Game(3, CurrencyHolder(0, 0, 200));
    // The shortfall is 500 - 200 = 300, and tier 3 picks the third rate, 158. The result is
    // rounded up, since 1 would not cover it.
    EXPECT_EQ(Service().AlgoCurrencyConversion({eCurrencyType::INTEL, 500}).value, 2) << "300 / 158 = 1.9";
    EXPECT_EQ(Service().AlgoCurrencyConversion({eCurrencyType::INTEL, 200}).value, 0);
    EXPECT_EQ(Service().AlgoCurrencyConversion({eCurrencyType::PREMIUM, 500}).value, 0);
    // Tiers outside 1 to 10 use the nearest rate: 12 takes the tenth, 1685, and 0 takes the first,
    // 46, with a log line. The amounts are exact multiples above the 200 owned, so a result one
    // too high would show.
    gm.m_playerProfile->SetCurrentTierIndex(12);
    EXPECT_EQ(Service().AlgoCurrencyConversion({eCurrencyType::INTEL, 200 + 1685 * 3}).value, 3)
        << "the tenth rate";
    gm.m_playerProfile->SetCurrentTierIndex(0);
    EXPECT_EQ(Service().AlgoCurrencyConversion({eCurrencyType::INTEL, 200 + 46 * 2}).value, 2)
        << "the first rate";
    EXPECT_TRUE(Logged("below 1"));
}

TEST_F(PopupServiceTest, ThePricingTableOverridesOnlyWhenItIsTenPositiveRates) {
    LoadMenu();
    // The extras value is itself JSON text inside a string, hence the escaped quotes. Extra_1
    // holds the grind rates and Extra_2 the intel rates, and each is judged alone: here the first
    // list is taken while the second falls back to the built-in rates.
    Prices(
        R"({"GrindConversionArr":{"0":{"extras":"{\"Extra_1\":\"10;20;30;40;50;60;70;80;90;100\",\"Extra_2\":\"1;2;0;4;5;6;7;8;9;10\"}"}}})");
    ASSERT_TRUE(PricingPlugin::Instance().IsInitialized());
    EXPECT_EQ(Service().GetBackendGrindConversionValues(eCurrencyType::GRIND),
              (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    EXPECT_EQ(Service().GetBackendGrindConversionValues(eCurrencyType::INTEL),
              (std::vector<int>{46, 97, 158, 292, 438, 656, 747, 1112, 1123, 1685}))
        << "an entry of 0 would divide by zero";
    EXPECT_TRUE(Logged("not ten positive whole numbers"));
    // Three rates are too few and x is no number, so both lists fall back. The tenth grind rate is
    // 3418 and not the 100 set before, so a rejected list also ends the earlier override.
    Prices(
        R"({"GrindConversionArr":{"0":{"extras":"{\"Extra_1\":\"10;20;30\",\"Extra_2\":\"1;2;3;4;5;6;7;8;9;x\"}"}}})");
    EXPECT_EQ(Service().GetBackendGrindConversionValues(eCurrencyType::GRIND)[9], 3418);
    EXPECT_EQ(Service().GetBackendGrindConversionValues(eCurrencyType::INTEL)[9], 1685);
    Game(3, CurrencyHolder(0, 0, 0));
    EXPECT_EQ(Service().AlgoCurrencyConversion({eCurrencyType::INTEL, 158}).value, 1);
}

TEST_F(PopupServiceTest, AMissingCurrencyOpensItsPopupAndReportsTheShortfall) {
    LoadMenu();
    Game(1, CurrencyHolder(45, 0, 0));
    int retried = 0;
    const auto before = services::NativePlugins::Calls("_SendEvent").size();
    Service().ActivateInsufficientCurrencyPopup(
        {eCurrencyType::GRIND, 120}, [&] { ++retried; }, false);
    ASSERT_EQ(OpenCopies(), (std::vector<std::string>{"ConvertGrindCurrencyPopup(Clone)"}));
    auto* convert = engine::GameObject::Find("ConvertGrindCurrencyPopup(Clone)")
                        ->GetComponent<ConvertGrindCurrencyPopup>();
    EXPECT_EQ(convert->m_missingAmount, 75);
    EXPECT_EQ(convert->m_premiumPrice.value, 1) << "75 / 154 rounded up";
    convert->OnSuccesPurchase();
    EXPECT_EQ(retried, 1);
    auto sent = services::NativePlugins::Calls("_SendEvent");
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(sent.back().args[0], "Insufficient_Popup");
    EXPECT_EQ(sent.back().args[1].substr(0, 9), "GRIND;75;");

    // A premium shortfall opens the shop popup instead of a conversion, and sends two events where
    // the conversion sent one. Counted from before, the conversion's event is at 0 and these are
    // at 1 and 2.
    Service().ActivateInsufficientCurrencyPopup({eCurrencyType::PREMIUM, 10}, nullptr, false);
    sent = services::NativePlugins::Calls("_SendEvent");
    ASSERT_EQ(sent.size(), before + 3) << "the shop entry, then the shortfall";
    EXPECT_EQ(sent[before + 1].args[0], "IAP_Store_Entry");
    EXPECT_EQ(sent.back().args[1].substr(0, 11), "PREMIUM;10;");
    EXPECT_EQ(OpenCopies().back(), "SmartIAPPopup(Clone)");
}

}  // namespace
