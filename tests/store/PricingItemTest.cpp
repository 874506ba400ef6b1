/*
 * Checks the pricing data model without any network: single items, the collection that picks an
 * item for a user, and the request body. An item carries its prices and extras as JSON text and
 * parses that text when a price or extra is asked for. A collection maps an item key to a second
 * map from cohort id to item, and GetItem chooses one entry from the user's cohort list. Parsing,
 * merging and writing are tested through the same JSON form, so most cases start from a literal
 * and end in a lookup.
 */
#include <gtest/gtest.h>

#include "store/pricing/Item.h"
#include "store/pricing/PricingItem.h"
#include "store/pricing/PricingItemCollection.h"
#include "store/pricing/ServerRequest.h"
#include "support/EngineTest.h"

using KVPlugins::Pricing::PricingItem;
using KVPlugins::Pricing::PricingItemCollection;
using KVPlugins::Pricing::Deprecated::Item;

namespace {

class PricingItemTest : public testsupport::EngineTest {};

// Sets the two texts alone; the dictionaries behind them are left for the first lookup to fill.
PricingItem WithTexts(const std::string& currencies, const std::string& extras) {
    PricingItem item;
    item.currencies = currencies;
    item.extras = extras;
    return item;
}

// "Grind" is not a key as given but matches in lower case, and "premium" matches in its upper
// form. "intel" gives 0, because neither "intel" nor "INTEL" is the stored "Intel": the lookup
// tries three spellings and does not ignore case.
TEST_F(PricingItemTest, PricesAndExtrasAreFoundAsGivenThenInLowerThenInUpperCase) {
    PricingItem item = WithTexts(R"({"grind":150,"PREMIUM":2.5,"Intel":7})",
                                 R"({"Extra_1":"3;12","extra_2":"40","Extra_4":null})");
    struct Case {
        const char* name;
        double price;
    };
    for (const Case& c : {Case{"grind", 150}, Case{"Grind", 150}, Case{"premium", 2.5}, Case{"Intel", 7},
                          Case{"intel", 0}, Case{"cash", 0}})
        EXPECT_DOUBLE_EQ(item.GetPrice(c.name), c.price) << c.name;
    EXPECT_EQ(item.Extra_1(), "3;12");
    EXPECT_EQ(item.GetExtra("EXTRA_2"), "40");  // lower-case form
    EXPECT_EQ(item.Extra_3(), "");              // missing: empty text, never nothing
    EXPECT_EQ(item.Extra_4(), "");              // stored null
}

// The price "lots" is valid JSON but not a number, and that is enough to reject the whole text. A
// failed parse leaves the dictionary unset, so the next lookup parses again and sees the new text.
// Keeping an empty dictionary instead would freeze the item at 0.
TEST_F(PricingItemTest, UnreadableTextsGiveZeroAndEmptyAndAreTriedAgain) {
    PricingItem none;
    EXPECT_EQ(none.GetPrice("premium"), 0);
    EXPECT_EQ(none.Extra_1(), "");
    PricingItem bad = WithTexts(R"({"grind":"lots"})", "{not json");
    EXPECT_EQ(bad.GetPrice("grind"), 0);
    EXPECT_EQ(bad.Extra_1(), "");
    EXPECT_FALSE(bad.currenciesDict);
    bad.currencies = R"({"grind":9})";
    bad.extras = R"({"Extra_1":"x"})";
    EXPECT_EQ(bad.GetPrice("grind"), 9);
    EXPECT_EQ(bad.Extra_1(), "x");
}

// CurrencyN is paired with PriceN by its number, so Currency2 and Price2 make Cash cost 5. Coins
// appears under 1 and 3, and the 999 of the second is dropped. Number 11 shows that the pairs go
// past a single digit. Extras are counted from 0 in the legacy item and from 1 in the new one.
TEST_F(PricingItemTest, ALegacyItemConvertsWithItsExactCurrencyNamesAndTenExtras) {
    Item legacy;
    legacy.ItemName = "veh_high1";
    legacy.Category = "Vehicle";
    legacy.OnSale = "Y";
    legacy.IsDiscounted = "y";
    legacy.newItem = "yes";
    legacy.DiscountValue = "25";
    legacy.Extras[0] = "2;5";
    legacy.Currency = std::map<std::string, std::string>{
        {"Currency1", "Coins"}, {"Currency2", "Cash"}, {"Currency3", "Coins"}, {"Currency11", "Time"}};
    legacy.Price =
        std::map<std::string, std::int32_t>{{"Price1", 300}, {"Price2", 5}, {"Price3", 999}, {"Price11", 60}};
    legacy.Quantity = 4;
    PricingItem item(legacy);
    EXPECT_EQ(item.itemName, "veh_high1");
    EXPECT_TRUE(item.IsOnSale());
    EXPECT_TRUE(item.IsOnDiscount());
    EXPECT_FALSE(item.isNewItem);  // only "y" counts
    EXPECT_EQ(item.Discount(), "25");
    EXPECT_EQ(item.quantity, 4);
    EXPECT_EQ(item.GetPrice("Cash"), 5);
    EXPECT_EQ(item.GetPrice("cash"), 0);     // neither cash's lower nor upper form is Cash
    EXPECT_EQ(item.GetPrice("Coins"), 300);  // a repeated name keeps its first price
    EXPECT_EQ(item.GetPrice("Time"), 60);
    EXPECT_EQ(item.Extra_1(), "2;5");
    EXPECT_EQ(item.GetExtra("Extra_10"), "");
    // The conversion fills the dictionaries directly, so the lookups above work although both
    // texts are empty. Code that reads the texts of a converted item finds nothing there.
    EXPECT_TRUE(item.currencies.empty());
    EXPECT_TRUE(item.extras.empty());
}

// A lone y in either case means yes; a longer word does not, and neither does a flag that was
// never set.
TEST_F(PricingItemTest, TheLegacyFlagsAreYesOnlyForY) {
    Item item;
    for (auto [text, expected] :
         {std::pair<const char*, bool>{"Y", true}, {"y", true}, {"yes", false}, {"n", false}}) {
        item.OnSale = text;
        EXPECT_EQ(item.IsOnSale(), expected) << text;
    }
    item.OnSale.reset();
    EXPECT_FALSE(item.IsOnSale());
}

// The check records a failure but does not stop the test, so the result can still be null when the
// text is bad.
std::shared_ptr<PricingItemCollection> Collection(const std::string& json) {
    auto c = PricingItemCollection::ParseFromJsonString(json);
    EXPECT_TRUE(c) << json;
    return c;
}

// Cohort 0 is the default and does not win by standing first in the user's list: with [0,7,4] the
// entry for 7 is taken. The order of the list decides between 7 and 4, not the order of the map. A
// null entry counts as absent, so [4,7] moves on to 7. Without a match or a default the lookup
// gives nothing.
TEST_F(PricingItemTest, TheLookupTakesTheUsersFirstCohortThatHasAnEntryElseTheDefault) {
    struct Case {
        const char* cohorts;
        const char* entries;
        const char* chosen;  // "" for nothing
    };
    const Case cases[] = {
        {"[0,7,4]", R"({"0":{"categoryName":"c0"},"4":{"categoryName":"c4"},"7":{"categoryName":"c7"}})",
         "c7"},
        {"[0,7,4]", R"({"0":{"categoryName":"c0"},"9":{"categoryName":"c9"}})", "c0"},
        {"[4,7]", R"({"0":{"categoryName":"c0"},"4":null,"7":{"categoryName":"c7"}})", "c7"},
        {"[]", R"({"3":{"categoryName":"c3"}})", ""},
        {"[0]", R"({"0":{"categoryName":"c0"}})", "c0"},
    };
    for (const Case& c : cases) {
        auto collection = Collection(std::string(R"({"userCohortIds":)") + c.cohorts + R"(,"items":{"k":)" +
                                     c.entries + "}}");
        auto item = collection->GetItem("k");
        EXPECT_EQ(item ? item->categoryName : "", c.chosen) << c.cohorts << " " << c.entries;
    }
}

// The name "other" in the data is overwritten by the key that was asked for, so callers can rely
// on itemName being the key. The four failures each log their own text, which tells an unknown key
// from one stored as null.
TEST_F(PricingItemTest, TheLookupStampsTheKeyAndLogsUnknownOrEmptyKeys) {
    auto c = Collection(R"({"items":{"mg_1_normal":{"0":{"itemName":"other"}},"broken":null}})");
    auto item = c->GetItem("mg_1_normal");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->itemName, "mg_1_normal");
    EXPECT_FALSE(c->GetItem(""));
    EXPECT_TRUE(Logged("PricingItemCollection->>GetItem->>itemName is null or empty"));
    EXPECT_FALSE(c->GetItem("absent"));
    EXPECT_TRUE(Logged("PricingItemCollection->>GetItem->>item not exist in pricing data list: absent"));
    EXPECT_FALSE(c->GetItem("broken"));
    EXPECT_TRUE(
        Logged("PricingItemCollection->>GetItem->>item fetch from pricing item list is null: broken"));
    EXPECT_FALSE(Collection("{}")->GetItem("k"));
    EXPECT_TRUE(Logged("PricingItemCollection->>GetItem->>items is null"));
}

// The merge works per item key and not per cohort: the entries 0 and 3 of "a" give way to the
// reply's single 3. Keys the reply does not mention, like "b", stay, and new ones are added.
// Version and cohort list are taken from the reply, and merging null changes nothing.
TEST_F(PricingItemTest, AMergeReplacesTheWholeCohortMapOfEachKeyTheReplyCarries) {
    auto saved = Collection(R"({"userCohortIds":[0],"serverItemVersion":2,"items":{
        "a":{"0":{"categoryName":"a0"},"3":{"categoryName":"a3"}},"b":{"0":{"categoryName":"b0"}}}})");
    auto reply = Collection(R"({"userCohortIds":[5],"serverItemVersion":3,"shouldMergeWithLocalData":true,
        "items":{"a":{"3":{"categoryName":"new3"}},"c":{"0":{"categoryName":"c0"}}}})");
    saved->Merge(reply);
    EXPECT_EQ(saved->PricingListVersion(), 3);
    EXPECT_EQ(saved->userCohortIds, std::vector<std::int32_t>{5});
    EXPECT_FALSE(saved->GetItem("a"));  // no "0" survives the replacement and the user is not in cohort 3
    EXPECT_EQ(saved->Items()->at("a")->size(), 1u);
    EXPECT_EQ(saved->GetItem("b")->categoryName, "b0");
    EXPECT_EQ(saved->GetItem("c")->categoryName, "c0");
    saved->Merge(nullptr);
    EXPECT_EQ(saved->PricingListVersion(), 3);
}

// The service spells its keys isOnSell and isHotSell, and writing must use the same spelling or
// the text could not be read back. Unknown keys are ignored. A version of 1.5 survives the round
// trip, so the number is not an integer.
TEST_F(PricingItemTest, TheServiceFormatReadsAndWritesItsOwnKeysLeavingDefaultsOut) {
    auto c = Collection(R"({"userCohortIds":[0,2],"serverItemVersion":1.5,"error":false,"unknown":1,
        "items":{"k":{"0":{"categoryName":"Weapon","isNewItem":true,"isHotSell":true,"isOnSell":true,
        "itemOrder":3,"currencies":"{\"grind\":2500}","extras":"{\"Extra_1\":\"3;12\"}","isDiscounted":true}}}})");
    ASSERT_TRUE(c->IsValid());
    auto item = c->Items()->at("k")->at("0");
    EXPECT_TRUE(item->isHotSale && item->IsOnSale() && item->isNewItem);
    EXPECT_FALSE(item->IsOnDiscount());  // the service carries no discount keys
    EXPECT_EQ(item->itemOrder, 3);
    EXPECT_EQ(item->GetPrice("grind"), 2500);
    const auto json = nlohmann::json::parse(c->ToJsonString());
    // Flags at their default of false are left out. The price dictionary is left out too, although
    // the GetPrice call above has already filled it, because it is derived from the currencies
    // text.
    EXPECT_FALSE(json.contains("error"));
    EXPECT_FALSE(json.contains("shouldMergeWithLocalData"));
    EXPECT_EQ(json["serverItemVersion"], 1.5);
    EXPECT_EQ(json["items"]["k"]["0"]["isOnSell"], true);
    EXPECT_FALSE(json["items"]["k"]["0"].contains("currenciesDict"));
    auto again = PricingItemCollection::ParseFromJsonString(c->ToJsonString());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Items()->at("k")->at("0")->ToJsonString(), item->ToJsonString());
}

// Two levels of failure are kept apart. A reply with the error flag or without items still parses
// and is merely invalid, while an empty items map is valid.
TEST_F(PricingItemTest, ErrorsAndMissingItemsMakeACollectionInvalidAndBadTextGivesNothing) {
    EXPECT_FALSE(Collection(R"({"error":true,"items":{}})")->IsValid());
    EXPECT_FALSE(Collection(R"({"userCohortIds":[0]})")->IsValid());
    EXPECT_TRUE(Collection(R"({"items":{}})")->IsValid());
    // Text that is not an object, or holds the wrong type inside, gives a null collection. A
    // cohort entry of 5 is refused here, whereas a null entry is accepted elsewhere.
    for (const char* bad : {"", "{", "[1,2]", R"({"items":[]})", R"({"items":{"k":{"0":5}}})"})
        EXPECT_FALSE(PricingItemCollection::ParseFromJsonString(std::string(bad))) << bad;
}

// Compared as raw text, since parsing it would hide both the key order and the difference between
// 3 and 3.0. The version starts at -1.0, and an unset device id drops its key entirely.
TEST_F(PricingItemTest, TheRequestBodyKeepsItsKeyOrderAndWritesTheVersionWithAFraction) {
    KVPlugins::Pricing::ServerRequest request;
    request.gameId = "hovren-android";
    request.deviceId = "dev-1";
    EXPECT_EQ(request.ToJsonString(),
              R"({"gameId":"hovren-android","serverItemVersion":-1.0,"deviceId":"dev-1"})");
    request.deviceId.reset();
    request.localPricingDataVersion = 3;
    EXPECT_EQ(request.ToJsonString(), R"({"gameId":"hovren-android","serverItemVersion":3.0})");
}

}  // namespace
