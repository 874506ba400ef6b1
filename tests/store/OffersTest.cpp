/*
 * Tests the pack offers from their data files to the purchase. A test writes the featured list as
 * JSON or the one-time list as XML, calls Initialise to read it, and then draws a pack or asks for
 * a mission's offer. The chosen pack and its discount go to a popup, whose buttons change the
 * wallet, the profile and the event log. Other tests set the pack and discount on the manager
 * directly and start there. Several flags are static, so the fixture resets them around each test.
 */
#include <fstream>
#include <sstream>

#include "EconomyTest.h"
#include "core/persistence/DataSaveUtility.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/InputDriver.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "menu/navigation/Mainscript.h"
#include "menu/popups/PopupController.h"
#include "menu/widgets/ColorManager.h"
#include "online/account/AsyncController.h"
#include "store/offers/OfferManager.h"
#include "store/offers/OneTimeOfferController.h"
#include "store/pricing/PricingItem.h"
#include "support/PricingSetUp.h"

namespace {

using ItemType = TypeInfoScript::eItemType;
// Both offer files are written below this folder; their names come from OfferManager, so writer
// and reader agree on them.
constexpr const char* kCdn = "Resources/ZivorivEvedaData/game_variable_api_files/cdn_files/";

/// The offer manager on a small pack catalogue, with the shipped offer popup on a popup service.
class OffersTest : public storetest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        for (const char* name : {"OneTimeOfferPopUp", "SmartIAPPopup", "ConvertGrindCurrencyPopup"})
            WriteContent(std::string("Resources/Prefabs/Menu/") + name + ".json",
                         ReadAsset(std::string("Resources/Prefabs/Menu/") + name + ".json"));
        WriteContent("scenes/Offers.json", R"({"objects":[
          {"name":"Canvas","transform":{"type":"RectTransform","sizeDelta":[1280,720]},"components":[
            {"type":"PopupController","m_Popups":[{"asset":"Prefabs/Menu/OneTimeOfferPopUp"},
              {"asset":"Prefabs/Menu/SmartIAPPopup"},{"asset":"Prefabs/Menu/ConvertGrindCurrencyPopup"}]}],
           "children":[{"name":"Viewport","transform":{"type":"RectTransform","sizeDelta":[1280,720]}}]}]})");
        // The manager must outlive the scene change that follows, since the offers and the profile
        // hang on it.
        engine::Object::DontDestroyOnLoad(gm->gameObject());
        engine::SceneManager::LoadScene("Offers");
        // The load needs frames to finish, and the popup service exists only once the scene is up.
        Frames(2);
        ASSERT_NE(PopupController::Instance(), nullptr);
        Mainscript::OverrideBackKey = false;
        // The first item of every pack made by AddPack refers to this consumable by key, so it has
        // to be in the warehouse.
        auto consumable = std::make_shared<ConsumableData>();
        consumable->m_key = "HA_AIRSTRIKE_3";
        consumable->m_myType = TypeInfoScript::ConsumableType::HA_AIRSTRIKE;
        warehouse.m_consumableDataManager.m_allConsumables = {consumable};
        // A, B and C cost 250 grind, hold one item and can be bought once; THREE costs 1000, holds
        // three items and can be bought again.
        for (const char* key : {"A", "B", "C"}) AddPack(key, 250, false, 1);
        AddPack("THREE", 1000, true, 3);
        // Initialise is left to the tests, because the offer files it reads must be written first.
        gm->m_OfferMgr = std::make_shared<OfferManager>();
        offers = gm->m_OfferMgr.get();
    }
    void TearDown() override {
        // These two are static and would otherwise leak into the next test, for example after a
        // failed assertion left a popup open.
        Mainscript::OverrideBackKey = false;
        engine::Application::SetIsDebugBuild(false);
        EconomyTest::TearDown();
    }
    // Item 0 is the consumable and later items are premium currency, all with a count of 5. The
    // price goes in the first CurrencyHolder argument, which is grind.
    void AddPack(const std::string& key, int grind, bool rebuyable, int items) {
        auto pack = std::make_shared<PacksData>();
        pack->m_key = key;
        pack->m_name = "name_" + key;
        pack->m_costOfObject = CurrencyHolder(grind, 0, 0);
        pack->m_CanBeRebought = rebuyable;
        for (int i = 0; i < items; ++i) {
            auto item = std::make_shared<PackItem>();
            item->m_itemType = i == 0 ? ItemType::Consumable : ItemType::Currency;
            item->m_itemKey = i == 0 ? "HA_AIRSTRIKE_3" : "premium";
            item->m_itemCount = 5;
            pack->m_packItems.push_back(item);
        }
        warehouse.m_packsDataManager.m_allPacks.push_back(pack);
    }
    // Call this before Initialise; the manager does not see a file written later until it is
    // initialised again.
    void ShipFeatured(const std::string& json) {
        WriteContent(std::string(kCdn) + OfferManager::kFeaturedOfferFile, json);
    }
    void ShipOneTime(const std::string& xml) {
        WriteContent(std::string(kCdn) + OfferManager::kOneTimeOfferFile, xml);
    }
    // Each entry is pack key, discount percent and chance in percent; `hours` becomes the
    // breathing time. The chances are written as given and need not add up to 100.
    static std::string Featured(float hours,
                                const std::vector<std::tuple<const char*, int, float>>& entries) {
        std::string list;
        for (auto [key, discount, chance] : entries)
            list += std::string(list.empty() ? "" : ",") + R"({"m_PackKey":")" + key +
                    R"(","m_DiscountPercent":)" + std::to_string(discount) + R"(,"m_Probability":)" +
                    std::to_string(chance) + "}";
        return R"({"m_BreathingTime":)" + std::to_string(hours) + R"(,"lstFeaturedOfferPacks":[)" + list +
               "]}";
    }
    /// For every draw 0..99 (found by replaying the engine's stream), the key drawn; "" for none.
    std::map<int, std::string> DrawTable() {
        std::map<int, std::string> seen;
        // Seeds are tried until all 100 values have turned up. The limit of 20000 ends the loop if
        // some value never comes, and callers can see that from the size.
        for (int seed = 0; seen.size() < 100 && seed < 20000; ++seed) {
            engine::Random::InitState(seed);
            // The state is saved before the trial draw and restored below, so GetFeaturedPack
            // draws the same number `d` again. This holds as long as its first use of the
            // generator is the same Range(0, 100).
            const auto state = engine::Random::state();
            const int d = engine::Random::Range(0, 100);
            // A value already seen is skipped before the manager is asked, so GetFeaturedPack runs
            // once per value.
            if (seen.count(d)) continue;
            engine::Random::SetState(state);
            auto pack = offers->GetFeaturedPack();
            seen[d] = pack ? pack->m_key : "";
        }
        return seen;
    }
    // The last history entry is the popup on top. The result is null when nothing is open or that
    // entry has been destroyed.
    OneTimeOfferController* Popup() {
        auto& history = PopupController::Instance()->popUpHistory;
        if (history.empty() || !history.back()) return nullptr;
        return history.back()->GetComponent<OneTimeOfferController>();
    }
    // Call this only while the offer popup is on top and has a child of this name, as neither
    // lookup is checked; Label and Shown ask the same.
    engine::Button* Child(const char* name) {
        return Popup()->transform()->Find(name)->GetComponent<engine::Button>();
    }
    std::string Label(const char* button, const char* text = "Price") {
        return Popup()->transform()->Find(button)->Find(text)->GetComponent<engine::Text>()->text();
    }
    bool Shown(const char* name) { return Popup()->transform()->Find(name)->gameObject()->activeSelf(); }
    // The tap is handled by the next frames, so the popup's state can be read only after they have
    // run.
    void Back() {
        engine::InputDriver::TapKey(engine::KeyCode::Escape);
        Frames(2);
    }

    OfferManager* offers = nullptr;
};

TEST_F(OffersTest, FeaturedDrawFollowsTheListsOrderAndChances) {
    ShipFeatured(Featured(2, {{"A", 10, 50}, {"B", 20, 30}, {"C", 30, 20}}));
    offers->Initialise();
    ASSERT_EQ(offers->FeaturedOfferPackList().size(), 3u);
    // The file gives hours and the manager keeps seconds: 2 * 3600 = 7200.
    EXPECT_FLOAT_EQ(offers->BreathingTime(), 7200.0f);
    const auto table = DrawTable();
    ASSERT_EQ(table.size(), 100u);
    // The chances add up to the bounds 50, 80 and 100, and a draw equal to a bound belongs to the
    // lower pack. So A has 0 to 50, B 51 to 80 and C 81 to 99.
    for (const auto& [d, key] : table) EXPECT_EQ(key, d <= 50 ? "A" : d <= 80 ? "B" : "C") << "draw " << d;
    // Drawing alone does not start the wait; the gate closes only when an offer is shown.
    EXPECT_TRUE(offers->TimerCondition());
}

TEST_F(OffersTest, PackBoughtForGoodLeavesTheDrawAndItsChanceIsSpread) {
    // UNKNOWN has no pack in the catalogue. It must drop out and take no share when a chance is
    // spread.
    ShipFeatured(Featured(2, {{"A", 10, 50}, {"B", 20, 30}, {"C", 30, 20}, {"UNKNOWN", 5, 0}}));
    offers->Initialise();
    // The purchase comes after Initialise, so the draw itself has to notice it and not only the
    // loading of the list.
    gm->m_playerProfile->PacksBought().push_back("A");
    const auto table = DrawTable();
    ASSERT_EQ(offers->FeaturedOfferPackList().size(), 2u);
    // The 50 of A is split evenly between the two packs left: B gets 30 + 25 = 55 and C gets 20 +
    // 25 = 45. It must happen once, since the table has called the draw many times by now.
    EXPECT_FLOAT_EQ(offers->FeaturedOfferPackList()[0].m_Probability, 55.0f);
    EXPECT_FLOAT_EQ(offers->FeaturedOfferPackList()[1].m_Probability, 45.0f);
    for (const auto& [d, key] : table) EXPECT_EQ(key, d <= 55 ? "B" : "C") << "draw " << d;
}

TEST_F(OffersTest, ChancesBelowAHundredLeaveSomeDrawsWithoutOfferAndTheGateOpen) {
    ShipFeatured(Featured(1, {{"A", 10, 40}, {"B", 20, 20}}));
    offers->Initialise();
    // The bounds are 40 and 60, so draws 61 to 99 hit no pack. The chances are not scaled up to
    // 100, and a draw without a pack starts no countdown.
    for (const auto& [d, key] : DrawTable())
        EXPECT_EQ(key, d <= 40 ? "A" : d <= 60 ? "B" : "") << "draw " << d;
    EXPECT_TRUE(offers->TimerCondition());
}

TEST_F(OffersTest, UnreadableFilesGiveNoOffers) {
    // Both files break off in the middle, so parsing fails for each; the lists must stay empty and
    // later calls must cope with that.
    ShipFeatured("{ not json");
    ShipOneTime("<ArrayOfOneTimeOfrMetaInfo><OneTimeOfrMetaInfo>");
    offers->Initialise();
    EXPECT_TRUE(offers->FeaturedOfferPackList().empty());
    EXPECT_FLOAT_EQ(offers->BreathingTime(), 0.0f);
    EXPECT_TRUE(offers->m_OTOConditionList.empty());
    EXPECT_EQ(offers->GetFeaturedPack(), nullptr);
    offers->CheckIfOneTimeOfferIsValid("m1");
    EXPECT_TRUE(PopupController::Instance()->popUpHistory.empty());
}

TEST_F(OffersTest, AMissionsOneTimeOfferComesOnceAndSkipsAPackOwnedForGood) {
    // Mission m1 has three candidates, the last without a discount, and m2 names a pack that is
    // not in the catalogue.
    ShipOneTime(R"(<?xml version="1.0" encoding="utf-8"?>
<ArrayOfOneTimeOfrMetaInfo xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <OneTimeOfrMetaInfo><m_missionKey>m1</m_missionKey><m_packKey>A</m_packKey><m_discountPercentage>10</m_discountPercentage></OneTimeOfrMetaInfo>
  <OneTimeOfrMetaInfo><m_missionKey>m1</m_missionKey><m_packKey>B</m_packKey><m_discountPercentage>12.5</m_discountPercentage></OneTimeOfrMetaInfo>
  <OneTimeOfrMetaInfo><m_missionKey>m1</m_missionKey><m_packKey>C</m_packKey></OneTimeOfrMetaInfo>
  <OneTimeOfrMetaInfo><m_missionKey>m2</m_missionKey><m_packKey>NOPE</m_packKey></OneTimeOfrMetaInfo>
</ArrayOfOneTimeOfrMetaInfo>)");
    offers->Initialise();
    ASSERT_EQ(offers->m_OTOConditionList.size(), 4u);
    // The pack list runs parallel to the condition list. An unknown pack leaves a null at its
    // index and does not shift the entries after it.
    EXPECT_EQ(offers->m_packsDataList[3], nullptr);
    gm->m_playerProfile->PacksBought().push_back("A");
    // Entries are tried in file order: A is owned for good, so B is taken with its 12.5 percent,
    // and C is not reached.
    offers->CheckIfOneTimeOfferIsValid("m1");
    ASSERT_NE(offers->m_currentPack, nullptr);
    EXPECT_EQ(offers->m_currentPack->m_key, "B");
    EXPECT_FLOAT_EQ(offers->m_currDiscount, 12.5f);
    EXPECT_EQ(PopupController::Instance()->popUpHistory.size(), 1u);
    // The mark is the mission key plus "OTO" in the player prefs. It makes the second call for m1
    // open nothing.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("m1OTO", 0), 1);
    offers->CheckIfOneTimeOfferIsValid("m1");
    offers->CheckIfOneTimeOfferIsValid("m2");
    EXPECT_EQ(PopupController::Instance()->popUpHistory.size(), 1u);
    // An offer that could not be shown leaves no mark, so m2 is not used up.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("m2OTO"));
}

TEST_F(OffersTest, OneTimeOfferBuysAtTheDiscountedPrice) {
    offers->m_currentPack = warehouse.m_packsDataManager.GetPackForKey("A");
    offers->m_currDiscount = 15;
    offers->StartOTOPopUp();
    Frames(2);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Mainscript::OverrideBackKey);
    EXPECT_TRUE(Shown("DiscountButton"));
    EXPECT_FALSE(Shown("BuyButton"));
    // 250 less 15 percent is 212.5, which is shown and charged as 212.
    EXPECT_EQ(Label("DiscountButton"), "212");
    EXPECT_EQ(Label("DiscountButton", "OldPrice"), "250");
    // rfind with position 0 tests only the start of the label, so the text after the percentage is
    // left open.
    EXPECT_EQ(Label("DiscountButton", "Discount").rfind("15%", 0), 0u);
    Wallet() = CurrencyHolder(300, 0, 0);
    // The pack brings 5 more, and 997 + 5 = 1002 is over the limit, so the count is expected to
    // stop at 999.
    gm->m_playerProfile->AddConsumables(TypeInfoScript::ConsumableType::HA_AIRSTRIKE, 997);
    Child("DiscountButton")->Press();
    // The wallet pays the discounted price: 300 - 212 = 88.
    EXPECT_EQ(Wallet().GrindCurrency(), 88);
    EXPECT_EQ(gm->m_playerProfile->GetConsumableCount(TypeInfoScript::ConsumableType::HA_AIRSTRIKE), 999);
    EXPECT_EQ(gm->m_playerProfile->PacksBought(), std::vector<std::string>{"A"});
    const auto buys = Events("One_Time_offer");
    // The first event comes from opening the popup and the second from the purchase.
    ASSERT_EQ(buys.size(), 2u);
    EXPECT_EQ(Param(buys[1], 0), "Buy");
    EXPECT_EQ(Param(buys[1], 2), "A");
    EXPECT_EQ(Param(buys[1], 10), "Sink");
    EXPECT_EQ(buys[1][2], "1");
    // Fields 3 and 4 carry the price paid and the grind left afterwards, matching the wallet
    // above.
    EXPECT_EQ(buys[1][3], "212");
    EXPECT_EQ(buys[1][4], "88");
    // Not buyable again: the purchased mark, and Done closes even a one-time offer.
    EXPECT_TRUE(Shown("Purchased"));
    EXPECT_FALSE(Shown("DiscountButton"));
    // The flag is raised by hand, so its fall below shows that closing the popup clears it.
    gm->m_displayOTO = true;
    Child("DoneButton")->Press();
    EXPECT_TRUE(PopupController::Instance()->popUpHistory.empty());
    EXPECT_FALSE(gm->m_displayOTO);
    EXPECT_FALSE(Mainscript::OverrideBackKey);
}

TEST_F(OffersTest, ADiscountedStoreProductShowsItsOnePriceTextWithTheDiscountAndNoStruckPrice) {
    auto entry = std::make_shared<KVPlugins::Pricing::PricingItem>();
    entry->currencies = R"({"premium":0,"grind":250,"intel":0})";
    entry->extrasDict = std::map<std::string, std::optional<std::string>>{{"Extra_2", "1"}};
    // The pricing set here outlasts the popup, so the last step of the test puts an empty table
    // back.
    testsupport::SetPricing({{"A", entry}});
    auto pack = warehouse.m_packsDataManager.GetPackForKey("A");
    pack->m_AndroidIapId = "com.kv.duskharrow2.pack_a";
    // This checks the preparation: if the pack did not count as a store product, the labels below
    // would be those of a currency price.
    ASSERT_TRUE(pack->IsDirectIap());
    offers->m_currentPack = pack;
    offers->m_currDiscount = 15;
    offers->StartOTOPopUp();
    Frames(2);
    ASSERT_NE(Popup(), nullptr);
    ASSERT_TRUE(Shown("DiscountButton"));
    EXPECT_EQ(Label("DiscountButton"), "key_getWeapon") << "no store price known: the fallback text";
    EXPECT_FALSE(Popup()->transform()->Find("DiscountButton")->Find("OldPrice")->gameObject()->activeSelf())
        << "one price text is not struck through beside itself";
    EXPECT_EQ(Label("DiscountButton", "Discount").rfind("15%", 0), 0u);
    testsupport::SetPricing({});
}

TEST_F(OffersTest, ShortOfCurrencyOpensTheConversionAndGrantsNothing) {
    offers->m_currentPack = warehouse.m_packsDataManager.GetPackForKey("A");
    offers->m_currDiscount = 15;
    offers->StartOTOPopUp();
    Frames(2);
    // 100 grind is less than the 212 asked, so the press must leave wallet and profile alone and
    // open a second popup over the offer.
    Wallet() = CurrencyHolder(100, 0, 0);
    Child("DiscountButton")->Press();
    EXPECT_EQ(Wallet().GrindCurrency(), 100);
    EXPECT_TRUE(gm->m_playerProfile->PacksBought().empty());
    auto& history = PopupController::Instance()->popUpHistory;
    ASSERT_EQ(history.size(), 2u);
    // The history holds the instance made from the prefab, hence the suffix in its name.
    EXPECT_EQ(history.back()->name(), "ConvertGrindCurrencyPopup(Clone)");
}

TEST_F(OffersTest, DecliningAOneTimeOfferAsksAgainAndTheBackKeyFollowsTheState) {
    offers->m_currentPack = warehouse.m_packsDataManager.GetPackForKey("B");
    // No discount is set, so the popup shows the plain buy button with the full price of 250.
    offers->StartOTOPopUp();
    Frames(2);
    gm->m_displayOTO = true;
    EXPECT_TRUE(Shown("BuyButton"));
    EXPECT_EQ(Label("BuyButton"), "250");
    Back();  // Done in the offer state: the reconfirmation
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Shown("YesButton"));
    EXPECT_FALSE(Shown("DoneButton"));
    // No leads from the reconfirmation back to the offer, where Done is visible again and can be
    // pressed a second time.
    Child("NoButton")->Press();
    EXPECT_TRUE(Shown("DoneButton"));
    Child("DoneButton")->Press();
    Back();  // Yes in the reconfirmation: closed
    EXPECT_TRUE(PopupController::Instance()->popUpHistory.empty());
    EXPECT_FALSE(gm->m_displayOTO);
    EXPECT_FALSE(Mainscript::OverrideBackKey);
    std::vector<std::string> actions;
    // The first parameter of each event is the action, so the list retells the whole path in
    // order, with both Done presses and both answers.
    for (const auto& e : Events("One_Time_offer")) actions.push_back(Param(e, 0));
    EXPECT_EQ(actions,
              (std::vector<std::string>{"Popup", "Done", "Reconfirmation_No", "Done", "Reconfirmation_Yes"}));
}

TEST_F(OffersTest, ClosedFeaturedOfferWaitsItsBreathingTimeAcrossARestart) {
    // A chance of 100 covers every draw from 0 to 99, so A comes up whatever the generator gives.
    ShipFeatured(Featured(2, {{"A", 10, 100}}));
    offers->Initialise();
    offers->IntailiseTimerVariables();
    gm->ShowFeaturedOfferIfValid();
    Frames(2);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Popup()->isbNotOneTimeOffer);
    // The gate closes as soon as the offer is on screen, before the player has closed it.
    EXPECT_FALSE(offers->TimerCondition());
    // 250 less 10 percent is 225.
    EXPECT_EQ(Label("DiscountButton"), "225");
    // Raised so that the check below can show that closing a featured offer leaves the one-time
    // flag alone.
    gm->m_displayOTO = true;
    Back();  // Done: a featured offer closes at once
    // The extra frames show that the popup does not come back by itself while the countdown runs.
    Frames(30);
    EXPECT_TRUE(PopupController::Instance()->popUpHistory.empty());
    EXPECT_TRUE(gm->m_displayOTO);
    EXPECT_FALSE(Mainscript::OverrideBackKey);
    auto timers = AsyncController::Instance().m_timeManager;
    // 7200 s from the close, less the frames since.
    EXPECT_NEAR(timers->GetTimeRemainingInSeconds(OfferManager::FeaturedPackTimerKey), 7200.0f, 1.0f);
    // The draw respects the gate as well, so during the wait there is no pack even at a chance of
    // 100.
    EXPECT_EQ(offers->GetFeaturedPack(), nullptr);
    // A new run: the saved countdown keeps the gate closed until it ends.
    timers->SaveData(*timers);
    Pass(std::chrono::seconds(3600));
    NewTimers();
    gm->m_OfferMgr = std::make_shared<OfferManager>();
    offers = gm->m_OfferMgr.get();
    offers->Initialise();
    offers->IntailiseTimerVariables();
    // Half of the 7200 seconds has passed, so about 3600 remain and the gate is still closed.
    EXPECT_FALSE(offers->TimerCondition());
    // Together 3600 + 3601 = 7201 seconds have passed, just beyond the wait.
    Pass(std::chrono::seconds(3601));
    EXPECT_TRUE(offers->TimerCondition());
    // The time manager is fetched afresh because `timers` still points to the one from before the
    // restart. The key of the ended countdown must be gone.
    EXPECT_FALSE(AsyncController::Instance().m_timeManager->IsKeyExist(OfferManager::FeaturedPackTimerKey));
    EXPECT_NE(offers->GetFeaturedPack(), nullptr);
}

TEST_F(OffersTest, AThreeItemPackUsesTheThirdLayout) {
    // The layout follows the number of items in the pack, so three items switch on Layout3 and
    // leave the other two off.
    offers->m_currentPack = warehouse.m_packsDataManager.GetPackForKey("THREE");
    offers->StartOTOPopUp();
    Frames(2);
    auto* contents = Popup()->transform()->Find("Contents");
    EXPECT_FALSE(contents->Find("Layout1")->gameObject()->activeSelf());
    EXPECT_FALSE(contents->Find("Layout2")->gameObject()->activeSelf());
    EXPECT_TRUE(contents->Find("Layout3")->gameObject()->activeSelf());
    EXPECT_EQ(contents->Find("Layout3/Slot1/Count")->GetComponent<engine::Text>()->text(),
              "<size=40>x </size>5");
    // The picture is a child named after the consumable's type, without the "_3" of the item key.
    EXPECT_NE(contents->Find("Layout3/Slot0/HA_AIRSTRIKE"), nullptr);
    // The consumable sits on a disc in its type's colours, placed right behind its picture; the currency
    // slots have none.
    auto* slot = contents->Find("Layout3/Slot0");
    // Index 1 is read next, so the slot must have at least two children; the picture comes first
    // and its disc second.
    ASSERT_GT(slot->childCount(), 1);
    auto* disc = slot->GetChild(1);
    ASSERT_NE(disc->Find("Circle"), nullptr) << disc->name();
    EXPECT_TRUE(disc->gameObject()->activeSelf());
    const auto type = TypeInfoScript::ConsumableType::HA_AIRSTRIKE;
    EXPECT_EQ(disc->Find("Circle")->GetComponent<engine::Image>()->color,
              ColorManager::GetColorForConusmableType(type));
    EXPECT_EQ(disc->Find("HollowCircle")->GetComponent<engine::Image>()->color,
              ColorManager::GetColorForActiveConusmableType(type));
    // If the lookup gave plain white, the comparisons above would also pass for an image that had
    // not been coloured.
    EXPECT_NE(ColorManager::GetColorForConusmableType(type), engine::Color::white());
    for (const char* currency : {"Layout3/Slot1", "Layout3/Slot2"})
        for (int i = 0; i < contents->Find(currency)->childCount(); ++i)
            EXPECT_EQ(contents->Find(currency)->GetChild(i)->Find("Circle"), nullptr) << currency;
}

TEST_F(OffersTest, TheOffersKeysAreDeveloperToolsOnly) {
    // The key asks for this pack by name, so it has to exist before the second tap can open an
    // offer.
    AddPack("LA_2_ALL", 100, false, 1);
    // The first tap comes in a build not marked as debug and must do nothing; the same tap after
    // the switch opens the offer at 5 percent.
    engine::InputDriver::TapKey(engine::KeyCode::A);
    Frames(2);
    EXPECT_TRUE(PopupController::Instance()->popUpHistory.empty());
    engine::Application::SetIsDebugBuild(true);
    engine::InputDriver::TapKey(engine::KeyCode::A);
    Frames(2);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(offers->m_currentPack->m_key, "LA_2_ALL");
    EXPECT_FLOAT_EQ(offers->m_currDiscount, 5.0f);
}

}  // namespace

#include "store/offers/OneTimeOfferUIItem.h"

namespace {

// Focus fills three text fields of the popup from the item on the focused object. The test uses
// fields and a tile of its own and feeds in a consumable, then a weapon, then an object without an
// item.
TEST_F(OffersTest, AnItemInFocusShowsItsNameAndForAWeaponItsThreat) {
    auto weapon = std::make_shared<WeaponData>();
    weapon->m_key = "rk_9";
    weapon->m_name = "name_rk_9";
    weapon->m_threatRating = 30;
    // The pack item below names its weapon by key, so the warehouse must know "rk_9" for the name
    // and the threat to be found.
    warehouse.m_weaponDataManager.m_allWeapons = {weapon};
    offers->m_currentPack = warehouse.m_packsDataManager.GetPackForKey("A");
    offers->StartOTOPopUp();
    Frames(2);
    auto* popup = Popup();
    ASSERT_NE(popup, nullptr);
    auto text = [](const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::Text>();
    };
    // The popup's own text fields are swapped for new ones, so the test holds exactly the objects
    // that OnFocus writes to.
    popup->m_itemName = text("Name");
    popup->m_itemThreat = text("Threat");
    popup->m_count = text("Count");
    auto* tile = engine::GameObject::Create("Tile")->AddComponent<OneTimeOfferUIItem>();

    tile->m_packItem.m_itemType = ItemType::Consumable;
    tile->m_packItem.m_itemKey = "HA_AIRSTRIKE_3";
    tile->m_packItem.m_itemCount = 5;
    popup->OnFocus(tile->gameObject());
    // A consumable shows its type and its count of 5 in the name field; having no threat, it hides
    // that field.
    EXPECT_EQ(popup->m_itemName->text(), "key_consumable_HA_AIRSTRIKE : 5");
    EXPECT_FALSE(popup->m_itemThreat->gameObject()->activeSelf());
    EXPECT_TRUE(popup->m_count->gameObject()->activeSelf());

    // Starting from an empty PackItem clears the count of 5, so nothing of the consumable carries
    // over to the weapon.
    tile->m_packItem = PackItem();
    tile->m_packItem.m_itemType = ItemType::Weapon;
    tile->m_packItem.m_itemKey = "rk_9";
    popup->OnFocus(tile->gameObject());
    EXPECT_EQ(popup->m_itemName->text(), "name_rk_9");
    EXPECT_TRUE(popup->m_itemThreat->gameObject()->activeSelf());
    EXPECT_FALSE(popup->m_count->gameObject()->activeSelf());
    // The threat of 30 stands on both sides of the slash. Each piece has its own colour tag: the
    // label and the first number are white, the slash and the second number orange.
    EXPECT_EQ(popup->m_itemThreat->text(),
              "<color=#FFFFFFFF>key_power </color><color=#FFFFFFFF>30</color>"
              "<color=#FF8000FF>/</color><color=#FF8000FF>30</color>");
    popup->OnFocus(engine::GameObject::Create("Plain"));  // no item: nothing changes
    EXPECT_EQ(popup->m_itemName->text(), "name_rk_9");
}

}  // namespace
