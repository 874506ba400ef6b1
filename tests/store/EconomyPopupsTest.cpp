/*
 * Checks the popups that sell, convert and give away currency and energy, along with the wallet
 * header, the energy debug overlay and the repair payment. Most tests open a popup in a small
 * scene, press its buttons, and compare the wallet, the energy stock, the popup on top and the
 * recorded events. Free rewards go through RewarderDelegate to a recording ad adapter, and the
 * test itself then reports the video as completed or failed. Wallet and energy are shared by all
 * the popups, so a case sets them before it opens one.
 */
#include "EconomyTest.h"
#include "core/foundations/binding/ObjectExtensions.h"
#include "engagement/AdMediationConfig.h"
#include "engagement/AdMediationManager.h"
#include "engagement/InitiateADRewards.h"
#include "engagement/KVAdMediationManager.h"
#include "engine/content/Resources.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/rendering/SystemInfo.h"
#include "engine/ui/Button.h"
#include "menu/popups/PopupController.h"
#include "plugins/country/KVCountryUtil.h"
#include "plugins/services/KVPlayerPref.h"
#include "store/ConvertGrindCurrencyPopup.h"
#include "store/ConvertIntelCurrencyPopup.h"
#include "store/CurrencyContainer.h"
#include "store/EnergyLimitAlertPopup.h"
#include "store/RefillEnergyPopup.h"
#include "store/SmartIAPPopup.h"
#include "store/SmartIAPSlot.h"
#include "store/VavaverOrizurUdaravOvuvuri.h"
#include "store/WalletHeader.h"
#include "store/rewards/InitializeFreeReward.h"
#include "store/rewards/RewardPreference.h"
#include "store/rewards/Rewarder.h"
#include "store/rewards/RewarderDelegate.h"
#include "support/RecordingAdSdk.h"

namespace {

using namespace KVPlugins::AdMediation;

/// The shipped popup templates on a popup service, and a rewarded-video adapter that records its shows.
class EconomyPopupsTest : public storetest::EconomyTest {
protected:
    // The resource root and the scene file come before LoadScene, which needs both, and the frames
    // after it let PopupController come up before its instance is checked. The ASSERT ends SetUp
    // early if it did not, since every popup is opened through that instance.
    void SetUp() override {
        EconomyTest::SetUp();
        engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
        // Loading a scene destroys the objects of the one before it, so the game manager is marked
        // to survive the LoadScene below.
        engine::Object::DontDestroyOnLoad(gm->gameObject());
        // Joins the popup entries for the scene's m_Popups list with commas; the first one gets
        // none, as an empty string means that nothing precedes it. A test that opens a further
        // template needs its name added here.
        std::string popups;
        for (const char* name :
             {"OkPopup", "SmartIAPPopup", "ConvertGrindCurrencyPopup", "ConvertIntelCurrencyPopup",
              "ReFillEnergyPopup", "EnergyLimitAlertPopup", "FreeRewardOkPopup"})
            popups += std::string(popups.empty() ? "" : ",") + R"({"asset":"Prefabs/Menu/)" + name + "\"}";
        // The scene holds little more than the popups need: a canvas with the controller and a
        // viewport, and a separate RewarderDelegate for the video tests.
        WriteContent("scenes/Economy.json", R"({"objects":[
          {"name":"Canvas","transform":{"type":"RectTransform","sizeDelta":[1280,720]},"components":[
            {"type":"PopupController","m_Popups":[)" +
                                                popups + R"(]}],
           "children":[{"name":"Viewport","transform":{"type":"RectTransform","sizeDelta":[1280,720]}}]},
          {"name":"RewarderDelegate","components":[{"type":"RewarderDelegate"}]}]})");
        engine::SceneManager::LoadScene("Economy");
        Frames(2);
        ASSERT_NE(PopupController::Instance(), nullptr);
        gm->m_EnergySystemManager = std::make_shared<VavaverOrizurUdaravOvuvuri>();
        KVPlugins::KVPlayerPref::SetString(KVPlugins::KVCountryUtil::NAME_KEY, "India");
        KVPlugins::KVPlayerPref::SetString(KVPlugins::KVCountryUtil::CODE_KEY, "IN");
        // One SDK is enabled and it is the sole entry in both orders, so a video request goes to
        // the recording adapter created for that same SDK just below.
        AdMediationConfig::Initialize(
            R"({"enabledAdSdk":["IRONSOURCE"],"defaultSdkOrderForVideoRewardAds":["IRONSOURCE"],
                "defaultSdkOrderForInterstitialAds":["IRONSOURCE"]})");
        adapter = testsupport::RecordingAdSdk::Create(AdSdk::IRONSOURCE);
    }
    void TearDown() override {
        // The delegate's instance and its request flag are static and would carry over into the
        // next test. The reward limits are static as well, and several tests set them by hand, so
        // ApplyLimits runs here too.
        RewarderDelegate::instance = nullptr;
        RewarderDelegate::inrequest = false;
        RewardPreference().ApplyLimits();
        EconomyTest::TearDown();
    }
    // Writes the energy and the stock to the profile first and then initialises the energy system,
    // so that it starts from those values. The reference belongs to the system the game manager
    // holds: a test that swaps in a new system must call this again and drop the old reference.
    VavaverOrizurUdaravOvuvuri& Energy(int energy, int stock) {
        gm->m_playerProfile->m_PlayerEnergy = energy;
        gm->m_playerProfile->m_PlayerStockedEnergy = stock;
        gm->EnergySystem()->Initialise();
        return *gm->EnergySystem();
    }
    // Names the popup opened last, or gives an empty string when none is open. Popups are
    // instantiated from templates, hence the "(Clone)" in the names the tests compare with.
    static std::string Top() {
        auto& history = PopupController::Instance()->popUpHistory;
        return history.empty() || !history.back() ? "" : history.back()->name();
    }
    static bool Usable(engine::GameObject* container) {
        // Reads the flag of the child named Button without pressing it. The container must have
        // such a child, since neither lookup is checked for null.
        auto* button = container->transform()->Find("Button")->GetComponent<engine::Button>();
        return button->interactable();
    }
    /// The button at `path` of a shipped popup, as the template wires it.
    static engine::Button* ButtonAt(engine::Component* popup, const std::string& path) {
        // A wrong path or a missing button is recorded as a failure but does not end the test, so
        // null can come back. Press checks for that before it uses the result.
        auto* at = popup->transform()->Find(path);
        EXPECT_NE(at, nullptr) << path;
        auto* button = at ? at->GetComponent<engine::Button>() : nullptr;
        EXPECT_NE(button, nullptr) << path;
        return button;
    }
    /// Presses it as a player does: a greyed or hidden button does nothing.
    static void Press(engine::Component* popup, const std::string& path) {
        if (auto* button = ButtonAt(popup, path)) button->Press();
    }

    testsupport::RecordingAdSdk* adapter = nullptr;
};

TEST_F(EconomyPopupsTest, GrindConversionShowsTheShortfallAndTheRetrySucceeds) {
    Wallet() = CurrencyHolder(3200, 100, 0);
    int bought = 0;
    const CurrencyItem price(eCurrencyType::GRIND, 5000);
    // The purchase hands itself to the popup as the retry, which is why it is a std::function and
    // not auto: a lambda cannot name a variable whose type is still being deduced. The first run
    // finds 3200 of 5000 and opens the popup, and the retry after the conversion can pay. It
    // captures locals by reference, so it must not run after the test returns.
    std::function<void()> buy = [&] {
        if (!gm->m_playerProfile->CanBuy(price))
            return PopupController::Instance()->ActivateInsufficientCurrencyPopup(price, buy, false);
        gm->m_playerProfile->OnSuccessfulPurchase(price);
        ++bought;
    };
    buy();
    ASSERT_EQ(Top(), "ConvertGrindCurrencyPopup(Clone)");
    auto* popup = engine::GameObject::Find("ConvertGrindCurrencyPopup(Clone)")
                      ->GetComponent<ConvertGrindCurrencyPopup>();
    EXPECT_EQ(popup->m_txtValue->text(), "1800");
    // 1800 grind at tier 1 (154 a premium): ceil(1800 / 154) = 12.
    EXPECT_EQ(popup->m_GetCurrContainer->GetCurrencyItem().value, 12);
    EXPECT_EQ(popup->m_GetCurrContainer->m_PremiumCurrencyValue->text(), "12");

    popup->transform()->Find("ConvertButton")->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(bought, 1);
    // 3200 + 1800 converted = 5000, and the retried purchase takes all of it. The premium falls
    // from 100 to 88 by the 12 shown.
    EXPECT_EQ(Wallet().m_grindCurrency, 0) << "exactly the shortfall was added";
    EXPECT_EQ(Wallet().m_premiumCurrency, 88);
    // One conversion reports twice, first the premium that leaves and then the grind that arrives.
    // The grind balance of 5000 shows that the report comes before the retried purchase spends it.
    auto events = Events("Currency_Conversion");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(Param(events[0], 0), "PREMIUM");
    EXPECT_EQ(Param(events[0], 10), "Sink");
    EXPECT_EQ(events[0][4], "88");
    EXPECT_EQ(Param(events[1], 0), "GRIND");
    EXPECT_EQ(events[1][3], "1800");
    EXPECT_EQ(events[1][4], "5000") << "the balance after the conversion";
    EXPECT_EQ(Top(), "");
}

TEST_F(EconomyPopupsTest, IntelShortfallInUnitsAndAPremiumShortfallOpensTheShop) {
    Wallet() = CurrencyHolder(0, 5, 2000);
    // The shortfall is 25000 - 2000 = 23000, shown in thousands as 23K. Its price of 500 is far
    // above the 5 premium in the wallet, so the convert button must lead to the shop and leave
    // both balances alone.
    PopupController::Instance()->ActivateInsufficientCurrencyPopup({eCurrencyType::INTEL, 25000}, nullptr,
                                                                   false);
    auto* popup = engine::GameObject::Find("ConvertIntelCurrencyPopup(Clone)")
                      ->GetComponent<ConvertIntelCurrencyPopup>();
    EXPECT_EQ(popup->m_txtValue->text(), "23K");
    EXPECT_EQ(popup->m_GetCurrContainer->GetCurrencyItem().value, 500) << "ceil(23000 / 46)";
    Press(popup, "ConvertButton");
    EXPECT_EQ(Wallet().m_intelCurrency, 2000) << "nothing converted";
    EXPECT_EQ(Wallet().m_premiumCurrency, 5);
    EXPECT_EQ(Top(), "SmartIAPPopup(Clone)");
    auto entries = Events("IAP_Store_Entry");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(Param(entries[0], 1), "Insufficient_Intel_Popup");
}

// A shortfall's premium price is the shortfall over the tier's rate rounded up (154 grind or 46 intel a
// premium at tier 1): one short asks one premium, as does exactly one premium's worth, and one more asks
// two. A wallet holding exactly that premium converts: it ends with none and exactly the price.
TEST_F(EconomyPopupsTest, AShortfallCostsItsPremiumRoundedUpAndAWalletOfExactlyThatConverts) {
    struct Case {
        eCurrencyType currency;
        int shortfall, premium;
    } cases[] = {{eCurrencyType::GRIND, 1, 1}, {eCurrencyType::GRIND, 154, 1}, {eCurrencyType::GRIND, 155, 2},
                 {eCurrencyType::INTEL, 1, 1}, {eCurrencyType::INTEL, 46, 1},  {eCurrencyType::INTEL, 47, 2}};
    for (const auto& c : cases) {
        const bool grind = c.currency == eCurrencyType::GRIND;
        SCOPED_TRACE(std::string(grind ? "grind" : "intel") + " short by " + std::to_string(c.shortfall));
        const int price = 500;
        // The wallet starts short by the shortfall and holds just the premium to cover it. For 155
        // grind that is 345 grind and 2 premium, and converting gives 345 + 155 = 500, where a
        // conversion of two full premiums' worth would give 345 + 308 = 653.
        Wallet() = grind ? CurrencyHolder(price - c.shortfall, c.premium, 0)
                         : CurrencyHolder(0, c.premium, price - c.shortfall);
        PopupController::Instance()->ActivateInsufficientCurrencyPopup({c.currency, price}, nullptr, false);
        const std::string name =
            grind ? "ConvertGrindCurrencyPopup(Clone)" : "ConvertIntelCurrencyPopup(Clone)";
        ASSERT_EQ(Top(), name);
        // Both popups are reached through CurrencyConversionPopup, so one set of checks serves
        // grind and intel alike.
        auto* popup =
            PopupController::Instance()->popUpHistory.back()->GetComponent<CurrencyConversionPopup>();
        EXPECT_EQ(popup->m_txtValue->text(), std::to_string(c.shortfall));
        EXPECT_EQ(popup->m_GetCurrContainer->GetCurrencyItem().type, eCurrencyType::PREMIUM);
        EXPECT_EQ(popup->m_GetCurrContainer->GetCurrencyItem().value, c.premium);
        Press(popup, "ConvertButton");
        EXPECT_EQ(Wallet().m_premiumCurrency, 0);
        // The balance stays at the full price because no retry was passed, so nothing is bought
        // after the conversion.
        EXPECT_EQ(grind ? Wallet().m_grindCurrency : Wallet().m_intelCurrency, price);
        EXPECT_EQ(Top(), "");
    }
}

TEST_F(EconomyPopupsTest, APriceWidgetShowsOneCurrency) {
    auto* popup = PopupController::Instance()->ActivatePopup("ConvertGrindCurrencyPopup");
    auto* widget = popup->GetComponent<ConvertGrindCurrencyPopup>()->m_GetCurrContainer.get();
    // Looks at the parent's own active flag, not at whether it is visible in the scene. The widget
    // switches the value and its parent separately, so the two are checked apart.
    auto parentActive = [&](engine::Text* t) { return t->transform()->parent()->gameObject()->activeSelf(); };
    // Showing grind first and premium next proves that the second call hides what the first one
    // showed. The last argument says whether the parents are switched along with the values; the
    // call with false further down activates the intel text while its parent stays inactive.
    widget->ShowCurrency(eCurrencyType::GRIND, 900, true);
    widget->ShowCurrency(eCurrencyType::PREMIUM, 40, true);
    EXPECT_TRUE(widget->m_PremiumCurrencyValue->gameObject()->activeSelf());
    EXPECT_FALSE(widget->m_GrindCurrencyValue->gameObject()->activeSelf());
    EXPECT_TRUE(parentActive(widget->m_PremiumCurrencyValue.get()));
    EXPECT_FALSE(parentActive(widget->m_GrindCurrencyValue.get()));
    EXPECT_EQ(widget->GetCurrencyItem().type, eCurrencyType::PREMIUM);
    EXPECT_EQ(widget->GetCurrencyItem().value, 40);
    widget->ShowCurrency(eCurrencyType::INTEL, 7, false);
    EXPECT_FALSE(parentActive(widget->m_IntelCurrencyValue.get())) << "the parents are left as they were";
    EXPECT_TRUE(widget->m_IntelCurrencyValue->gameObject()->activeSelf());
}

TEST_F(EconomyPopupsTest, TheEnergyPopupRefillsFromStockAndGreysWhatCannotBeUsed) {
    // Energy 2 lights the slots at index 0 and 1, so index 2 is the first dark one. The refill
    // moves one unit from the stock, giving 3 and 0, and at 3 the energy is full and the timer
    // stops.
    auto& energy = Energy(2, 1);
    auto* popup = RefillEnergyPopup::Open();
    ASSERT_NE(popup, nullptr);
    Frames(1);
    EXPECT_EQ(popup->playerEnergystoredcounttxt->text(), "X 1");
    EXPECT_TRUE(popup->energyFillObj[1]->activeSelf());
    EXPECT_FALSE(popup->energyFillObj[2]->activeSelf());
    EXPECT_TRUE(Usable(popup->objRefill.get()));
    Press(popup, "Refill/Button");
    EXPECT_EQ(energy.PlayerEnergy(), 3);
    EXPECT_EQ(energy.StockedPlayerEnergy(), 0);
    EXPECT_FALSE(energy.IsTimerRunning());
    EXPECT_TRUE(popup->energyFillObj[2]->activeSelf());
    // Read before another frame runs, so the slot is still at the large scale it starts from.
    EXPECT_FLOAT_EQ(popup->energyFillObj[2]->transform()->localScale().x, 4.0f)
        << "the slot appears from large";
    EXPECT_FALSE(Usable(popup->objRefill.get())) << "full energy";
    Frames(1);
    EXPECT_EQ(popup->energyRefilltimertxt->text(), "");
}

// Each buy button of the shipped popup buys its own count at its own price (1 for 8 premium, 3 for 20) while
// all it buys fits under the stock's maximum of 99, up to exactly 99; past it the button is greyed, and its
// handler, reached anyway, refuses before any charge. Without premium the buy opens the shop.
TEST_F(EconomyPopupsTest, EachBuyButtonBuysItsCountUpToTheMaximumOf99AndRefusesPastItBeforeAnyCharge) {
    struct Case {
        const char* button;
        int stock;
        int bought;  // 0: refused
        int price;
    } cases[] = {{"Buy1", 97, 1, 8},  {"Buy1", 98, 1, 8},  {"Buy1", 99, 0, 8}, {"Buy3", 95, 3, 20},
                 {"Buy3", 96, 3, 20}, {"Buy3", 97, 0, 20}, {"Buy3", 98, 0, 20}};
    std::vector<std::pair<std::string, int>> reported;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " at " + std::to_string(c.stock));
        // A fresh energy system for each case keeps the timers and listeners of the case before
        // out of this one.
        gm->m_EnergySystemManager = std::make_shared<VavaverOrizurUdaravOvuvuri>();
        auto& energy = Energy(1, c.stock);
        Wallet() = CurrencyHolder(0, 100, 0);
        auto* popup = RefillEnergyPopup::Open();
        ASSERT_NE(popup, nullptr);
        Frames(1);
        auto* container =
            std::string(c.button) == "Buy1" ? popup->objBuy_1_Enegry.get() : popup->objBuy_3_Energy.get();
        // A buy is allowed when stock plus count is at most 99: 96 + 3 = 99 passes and 97 + 3 =
        // 100 does not, while a single unit still fits at 98.
        EXPECT_EQ(Usable(container), c.bought > 0);
        auto* price = popup->transform()->Find(std::string(c.button) + "/Price/Premium/Value");
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->GetComponent<engine::Text>()->text(), std::to_string(c.price));
        Press(popup, std::string(c.button) + "/Button");
        // Press has no effect on a greyed button, so the click event is invoked directly to reach
        // the handler. The stock and the wallet checked below must still be unchanged after that.
        if (c.bought == 0) ButtonAt(popup, std::string(c.button) + "/Button")->onClick.Invoke();
        EXPECT_EQ(energy.StockedPlayerEnergy(), c.stock + c.bought);
        EXPECT_EQ(Wallet().m_premiumCurrency, c.bought > 0 ? 100 - c.price : 100);
        // Collects the event expected from each purchase, in order, with the balance after it.
        // Four of the seven cases buy, which gives 92, 92, 80 and 80, and a refused case must add
        // no event.
        if (c.bought > 0) reported.emplace_back(c.bought == 1 ? "Energy_1" : "Energy_3", 100 - c.price);
        Press(popup, "Done");
        Frames(1);
        EXPECT_EQ(Top(), "") << "done closes it";
    }
    auto events = Events("Energy_Refill");
    ASSERT_EQ(events.size(), reported.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(Param(events[i], 0), reported[i].first) << i;
        EXPECT_EQ(events[i][2], "3") << i;
        EXPECT_EQ(events[i][4], std::to_string(reported[i].second)) << i;
    }

    // One premium short of each price: the shop opens and nothing changes.
    for (const auto& [button, price] : {std::pair{"Buy1", 8}, std::pair{"Buy3", 20}}) {
        SCOPED_TRACE(button);
        gm->m_EnergySystemManager = std::make_shared<VavaverOrizurUdaravOvuvuri>();
        auto& energy = Energy(1, 10);
        // 7 and 19 premium, one less than each price. The stock of 10 leaves plenty of room, so
        // the missing premium is the sole reason that the buy cannot go through.
        Wallet() = CurrencyHolder(0, price - 1, 0);
        auto* popup = RefillEnergyPopup::Open();
        Frames(1);
        Press(popup, std::string(button) + "/Button");
        EXPECT_EQ(Top(), "SmartIAPPopup(Clone)");
        EXPECT_EQ(energy.StockedPlayerEnergy(), 10);
        EXPECT_EQ(Wallet().m_premiumCurrency, price - 1);
        while (!Top().empty()) PopupController::Instance()->DeactivatePopup();
        Frames(1);
    }
}

// The stock reads its count below the maximum of 99 and "maxed" at it, where the video and both buys grey.
TEST_F(EconomyPopupsTest, AtTheMaximumTheStockReadsMaxedAndNoButtonAddsToIt) {
    for (const auto& [stock, shown] : {std::pair{98, "X 98"}, std::pair{99, "key_maxed"}}) {
        SCOPED_TRACE(stock);
        gm->m_EnergySystemManager = std::make_shared<VavaverOrizurUdaravOvuvuri>();
        Energy(1, stock);
        Wallet() = CurrencyHolder(0, 100, 0);
        auto* popup = RefillEnergyPopup::Open();
        Frames(1);
        EXPECT_EQ(popup->playerEnergystoredcounttxt->text(), shown);
        EXPECT_EQ(Usable(popup->objWatchAd.get()), stock < 99);
        EXPECT_EQ(Usable(popup->objBuy_1_Enegry.get()), stock < 99);
        // Greyed in both cases, because 98 + 3 = 101 is already past the maximum. At 98 the video
        // and the single buy still fit.
        EXPECT_FALSE(Usable(popup->objBuy_3_Energy.get()));
        Press(popup, "Done");
        Frames(1);
    }
}

TEST_F(EconomyPopupsTest, TheLimitWarningWritesTheLostEnergy) {
    // Zero and a negative count are written as they come, neither clamped nor hidden.
    for (int lost : {7, 0, -2}) {
        auto* alert = EnergyLimitAlertPopup::Open(lost);
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->energytext->text(), "<size=100>" + std::to_string(lost) + "</size> Energy");
        Press(alert, "OkButton");
        EXPECT_EQ(Top(), "") << lost;
    }
}

TEST_F(EconomyPopupsTest, OnlyACompletedVideoDelivers) {
    // The limit is static, so it is set here and does not depend on what an earlier test or
    // document left. The tier range and the active flag below make the rule one that can be handed
    // out.
    GoldReward::limit = 3;
    auto gold = std::make_shared<GoldReward>();
    gold->active = true;
    gold->minTier = 1;
    gold->maxTier = 5;
    gold->amount = 10;
    Wallet() = CurrencyHolder(0, 50, 0);
    int called = 0;

    // The three tries share one callback counter and one wallet, so a delivery from the missing or
    // the skipped video would spoil the totals checked after the completed one.
    adapter->videoAvailable = false;  // missing: nothing asked, nothing ever called back
    RewarderDelegate::PlayVideoFor({gold}, [&] { ++called; });
    EXPECT_EQ(adapter->CountCalls("ShowVideoAd"), 0);

    adapter->videoAvailable = true;  // skipped: the show ends without a reward
    RewarderDelegate::PlayVideoFor({gold}, [&] { ++called; });
    ASSERT_EQ(adapter->CountCalls("ShowVideoAd"), 1);
    EXPECT_FALSE(adapter->calls.back().placement.empty());
    // Reports the show as ended without a reward. The third request still goes through, so a
    // failed show does not block the one after it.
    AdMediationManager::OnAdRequestFailedFinal();
    EXPECT_EQ(called, 0);
    EXPECT_EQ(Wallet().m_premiumCurrency, 50);
    EXPECT_EQ(Top(), "");
    EXPECT_TRUE(Events("Ad_Rewards").empty());

    RewarderDelegate::PlayVideoFor({gold}, [&] { ++called; });  // completed
    AdMediationManager::OnAdRequestSuccess("", 0, false);
    EXPECT_EQ(called, 1);
    // 50 + 10 = 60, paid once for the one completed video. The event repeats both the amount and
    // the balance after it.
    EXPECT_EQ(Wallet().m_premiumCurrency, 60);
    auto events = Events("Ad_Rewards");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Param(events[0], 0), " Free_Gold");
    EXPECT_EQ(Param(events[0], 1), "Premium");
    EXPECT_EQ(Param(events[0], 4), "Watch_Ad");
    EXPECT_EQ(events[0][2], "3");
    EXPECT_EQ(events[0][3], "10");
    EXPECT_EQ(events[0][4], "60");
    ASSERT_EQ(Top(), "FreeRewardOkPopup(Clone)");
    auto* shown = engine::GameObject::Find("FreeRewardOkPopup(Clone)")->GetComponent<InitializeFreeReward>();
    EXPECT_EQ(shown->name->text(), "x 10");
    EXPECT_FALSE(shown->background->gameObject()->activeSelf());
}

// The shipped reward document allows 3 premium videos in 24 h and 3 energy videos in 12 h; a window
// resets only once more than its hours have passed. Each case opens the shipped popup, which rebuilds its
// rewarder every time, and watches its videos to the end.
TEST_F(EconomyPopupsTest, AFreeVideoPastTheLimitIsRefusedUntilItsWindowHasPassed) {
    struct Case {
        const char* popup;
        std::chrono::hours window;
        int amount;  // the shipped tier-1 rule's
    } cases[] = {{"SmartIAPPopup", std::chrono::hours(24), 5},
                 {"ReFillEnergyPopup", std::chrono::hours(12), 1}};
    engine::SystemInfo::SetSystemMemorySize(2048);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup);
        // Clears what the case before stored, so that its used videos do not count here, and then
        // applies the reward document anew.
        engine::PlayerPrefs::DeleteAll();
        ASSERT_TRUE(InitiateADRewards::Apply());
        Wallet() = CurrencyHolder(0, 5, 0);
        // Full energy and an empty stock: the video pays into the stock, which is the balance read
        // for this popup.
        Energy(3, 0);
        const bool shop = std::string(c.popup) == "SmartIAPPopup";
        auto balance = [&] {
            return shop ? Wallet().m_premiumCurrency : gm->EnergySystem()->StockedPlayerEnergy();
        };
        // Opens the popup and presses its video button; true when a video was asked for, which then
        // completes.
        auto watch = [&] {
            auto* go = PopupController::Instance()->ActivatePopup(c.popup, nullptr, SlideFrom::RIGHTSIDE);
            // This popup is activated through the controller and not through
            // RefillEnergyPopup::Open, so its contents are filled by hand.
            if (!shop) go->GetComponent<RefillEnergyPopup>()->SetInfo();
            Frames(2);
            engine::Button* button = nullptr;
            if (shop) {
                // Past the limit the shop may hide its free slot altogether, which leaves the
                // button null and nothing to press. The energy popup keeps its button and greys
                // it, so Press does nothing there. Both ways no video is asked for and the result
                // is false.
                auto* slot = go->GetComponent<SmartIAPPopup>()->freeGoldSlot.get();
                if (slot && slot->gameObject()->activeInHierarchy()) button = slot->btnBuy.get();
            } else {
                button = ButtonAt(go->transform(), "WatchAd/Button");
            }
            // The adapter's calls add up over the whole test, so a request is seen by the count
            // going up and not by its value.
            const int asked = adapter->CountCalls("ShowVideoAd");
            if (button) button->Press();
            const bool played = adapter->CountCalls("ShowVideoAd") > asked;
            if (played) AdMediationManager::OnAdRequestSuccess("", 0, false);
            while (!Top().empty()) PopupController::Instance()->DeactivatePopup();
            Frames(2);
            return played;
        };
        const int start = balance();
        // Three videos take the shop's premium from 5 to 20 and the energy stock from 0 to 3. The
        // ASSERT stops the test at the first refusal, since the limit checks after the loop need
        // all three to have played.
        for (int i = 1; i <= 3; ++i) {
            ASSERT_TRUE(watch()) << "video " << i;
            EXPECT_EQ(balance(), start + i * c.amount);
        }
        EXPECT_FALSE(watch()) << "a fourth video in the window";
        EXPECT_EQ(balance(), start + 3 * c.amount) << "nothing paid";

        // The clock is moved in two steps to test both sides of the boundary: at exactly 24 h or
        // 12 h the limit still holds, and one second later a fourth video pays, for totals of 25
        // premium and 4 energy.
        engine::WallClock::Advance(c.window);
        EXPECT_FALSE(watch()) << "exactly the window's hours: not more, so no reset yet";
        engine::WallClock::Advance(std::chrono::seconds(1));
        EXPECT_TRUE(watch()) << "a second past the window";
        EXPECT_EQ(balance(), start + 4 * c.amount);
    }
}

TEST_F(EconomyPopupsTest, APayingPlayerGetsNothingFromARewarderOffForThem) {
    GoldReward::limit = 3;
    auto gold = std::make_shared<GoldReward>();
    gold->active = true;
    gold->minTier = 1;
    gold->maxTier = 5;
    auto* go = engine::GameObject::Create("Shop");
    // The object is inactive until the rules and both listeners are in place, because enabling it
    // already announces availability. Listeners added after that would miss the first entry in the
    // list.
    go->SetActive(false);
    auto* rewarder = go->AddComponent<Rewarder>();
    rewarder->rewards = {gold};
    rewarder->disabledForPaidUser = true;
    std::vector<bool> availability;
    int handed = 0;
    rewarder->RewardAvaliblity.AddListener([&](bool a) { availability.push_back(a); });
    // Counts the rules handed over and not the deliveries, so an empty delivery to a paying player
    // would leave the number at 1.
    rewarder->RewardDelivery.AddListener(
        [&](RewardFilter f) { handed += static_cast<int>(f.Rules().size()); });
    go->SetActive(true);
    rewarder->ClaimAvaliablity();
    EXPECT_EQ(handed, 1);
    gm->m_playerProfile->PlayerData()->m_isPaidUser = true;
    EXPECT_FALSE(rewarder->rewardsAvaliable());
    rewarder->ClaimAvaliablity();
    EXPECT_EQ(handed, 1);
    // The first update notices that the player now pays and announces false. The second finds no
    // change and must stay silent, which is why the list ends at two entries.
    rewarder->TimelyUpdate(5.0);
    rewarder->TimelyUpdate(5.0);
    EXPECT_EQ(availability, (std::vector<bool>{true, false})) << "on enable, then once on the change";
}

TEST_F(EconomyPopupsTest, AMultiplierOfTwoAddsTheBaseOnceAndReportsIt) {
    MultiplierReward::limit = 1;
    auto mission = std::make_shared<MissionData>();
    mission->m_key = "T1_BOSS";
    gm->m_CurrentSelectedMission = mission;
    auto rule = std::make_shared<MultiplierReward>();
    rule->active = true;
    // Names the fight the rule is for and matches the key of the selected mission set above.
    rule->fightNo = "T1_BOSS";
    rule->amount = 2.0f;
    rule->baseGrind = 150.0f;
    Wallet() = CurrencyHolder(1000, 0, 0);
    mission->m_missionReward->CurrencyReward() = CurrencyHolder(150, 0, 0);
    RewarderDelegate::PlayVideoFor({rule}, nullptr);
    AdMediationManager::OnAdRequestSuccess("", 0, false);
    EXPECT_EQ(mission->m_missionReward->CurrencyReward().GrindCurrency(), 300) << "150 + (2 - 1) x 150";
    auto events = Events("Ad_Rewards");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Param(events[0], 0), "Reward_Doubler");
    EXPECT_EQ(Param(events[0], 2), "2");
    EXPECT_EQ(events[0][2], "1");
    EXPECT_EQ(events[0][3], "300");
    // The wallet's 1000 plus the doubled reward of 300. The extra 150 went into the mission's
    // reward, so the event counts grind that has not been put in the wallet by this call.
    EXPECT_EQ(events[0][4], "1300");
}

}  // namespace

namespace {

TEST_F(EconomyPopupsTest, TheWalletHeaderShowsUnitsAndAFullVault) {
    UpgradeTierData tier;
    EconomyProgressionData row;
    // The key links this row to the upgrade named in the profile below, and through it the header
    // gets the vault's capacity of 12500. The wallet starts one intel short of that.
    row.m_key = "Eco_1_0";
    row.m_vaultCapacity = 12500;
    tier.m_economyUpgradeData = {row};
    warehouse.m_pvpProgressionManager.m_upgradeData = {tier};
    gm->m_playerProfile->m_economyUpgrade->m_upgradeKey = "Eco_1_0";
    Wallet() = CurrencyHolder(25000, 40, 12499);
    auto* go = engine::GameObject::Create("Header");
    auto* header = go->AddComponent<WalletHeader>();
    // The labels are attached after the component is created but before the first frame, so they
    // are there when the header fills them.
    for (auto* t : {&header->m_playerGrindCurrency, &header->m_playerPremiunCurrency, &header->m_playerIntel})
        *t = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
    header->m_lblMaxedForVault = engine::GameObject::Create("VaultFull");
    Frames(1);
    EXPECT_EQ(header->m_playerGrindCurrency->text(), "25K");
    EXPECT_EQ(header->m_playerPremiunCurrency->text(), "40");
    EXPECT_FALSE(header->m_lblMaxedForVault->activeSelf());
    gm->AddIntelCurrecny({eCurrencyType::INTEL, 1});  // raises the profile refresh
    // 12499 + 1 reaches the capacity exactly, which already counts as full. No frame runs after
    // the intel is added, so the header must react to the refresh itself and not wait for its next
    // update.
    EXPECT_TRUE(header->m_lblMaxedForVault->activeSelf()) << "12,500 of 12,500";
    EXPECT_EQ(header->m_playerIntel->text(), "12.5K");
}

}  // namespace

#include "engine/platform/Application.h"
#include "engine/ui/ImmediateGui.h"
#include "store/EnergyDemoScript.h"

namespace {

// Compares whole strings, so part of a label does not count as drawn.
bool Drawn(const std::string& text) {
    for (const auto& t : engine::ImmediateGui::texts())
        if (t == text) return true;
    return false;
}

TEST_F(EconomyPopupsTest, TheEnergyOverlayIsADebugBuildTool) {
    auto& energy = Energy(2, 0);
    // Set to show and given two frames, yet it must draw nothing and ignore energy changes as long
    // as the debug flag is off.
    auto* release = engine::GameObject::Create("ReleaseDemo")->AddComponent<EnergyDemoScript>();
    release->bShow = true;
    Frames(2);
    EXPECT_FALSE(Drawn("Toggle Show"));
    energy.ConsumePlayerEnergy(1);
    EXPECT_EQ(release->msg, "") << "a release build listens to nothing";

    engine::Application::SetIsDebugBuild(true);
    // Created only after the debug flag is on, as a second overlay beside the release one.
    auto* demo = engine::GameObject::Create("EnergyDemo")->AddComponent<EnergyDemoScript>();
    demo->bShow = true;
    Frames(2);
    EXPECT_TRUE(Drawn("Add Energy"));
    // The earlier consumption left 2 - 1 = 1, so taking 5 fails and changes nothing. Adding one
    // then gives the 2 that the overlay shows.
    energy.ConsumePlayerEnergy(5);
    EXPECT_EQ(demo->msg, "OnPlayerEnergyConsumeFailed");
    energy.AddPlayerEnergy(1);
    EXPECT_EQ(demo->msg, "OnPlayerEnergyAdded");
    EXPECT_EQ(demo->energy, 2);
    // The flag is not tied to any object of the test, so it is put back by hand. The checks above
    // are EXPECTs, which do not leave the test early, so this line is reached even when one fails.
    engine::Application::SetIsDebugBuild(false);
}

}  // namespace

#include "missions/MissionData.h"
#include "store/RepairPaymentPopup.h"

namespace {

TEST_F(EconomyPopupsTest, ThePaymentPopupSpendsTheShownCostOnceAndReports) {
    Wallet() = CurrencyHolder(0, 50, 0);
    auto mission = std::make_shared<MissionData>();
    mission->m_key = "T1_BOSS";
    mission->m_missionCategory = eMissionCategory::Boss;
    gm->m_CurrentSelectedMission = mission;
    auto* go = engine::GameObject::Create("RepairPaymentPopup");
    // The popup is put together by hand and not from a template, so the price container it writes
    // to has to be attached before SetPopupInfo.
    auto* popup = go->AddComponent<RepairPaymentPopup>();
    popup->m_CurrContainer = go->AddComponent<CurrencyContainer>();
    int paid = 0, closed = 0;
    popup->SetPopupInfo(eCurrencyType::PREMIUM, 20, [&] { ++paid; });
    popup->OnClosed = [&] { ++closed; };
    // One click pays 20 of the 50 premium, runs the payment callback once and drops OnClosed
    // without calling it, so closed stays at 0. A caller that relies on OnClosed hears nothing
    // after a successful payment.
    popup->CurrencyClicked();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Wallet().m_premiumCurrency, 30);
    EXPECT_FALSE(popup->OnClosed) << "closing runs nothing more";
    auto events = Events("Regeneration");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Param(events[0], 0), "Boss.T1_BOSS");
    EXPECT_EQ(Param(events[0], 10), "Sink");
    EXPECT_EQ(events[0][2], "3");
    EXPECT_EQ(events[0][3], "20");
    EXPECT_EQ(events[0][4], "30");
    EXPECT_EQ(closed, 0);
}

}  // namespace

namespace {

TEST_F(EconomyPopupsTest, TheEnergyPopupFadesEveryPictureAndTextBelowAContainer) {
    Energy(1, 5);
    auto* popup = RefillEnergyPopup::Open();
    ASSERT_NE(popup, nullptr);
    // Set before the fade starts. 15 steps of 0.02 reach 0.3 s, which is within the 0.5 s, and 30
    // more reach 0.9 s, well past it.
    popup->fadeoutdelay = 0.5f;
    auto* container = engine::GameObject::Create("Container");
    auto* picture = engine::GameObject::Create("Picture")->AddComponent<engine::Image>();
    picture->transform()->SetParent(container->transform(), false);
    auto* label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
    // The label hangs below the picture and not directly below the container, so a fade that
    // covered direct children alone would leave it opaque.
    label->transform()->SetParent(picture->transform(), false);
    popup->FadeAnimation4AllChild(container->transform());
    Frames(15, 0.02);
    EXPECT_GT(picture->color.a, 0.0f) << "still fading";
    Frames(30, 0.02);
    EXPECT_FLOAT_EQ(picture->color.a, 0.0f);
    EXPECT_FLOAT_EQ(label->color.a, 0.0f) << "a grandchild fades too";
}

}  // namespace
