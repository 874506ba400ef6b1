/*
 * Checks how a catalogue record answers for price, level, tier, store flag and discount when
 * pricing data may override it, and how currency amounts are selected, changed and saved. A test
 * puts an item into the pricing data under the record's key and then asks the record. Answers are
 * worked out on each call and the record's own fields stay as they were, so one record can be
 * asked again after every SetPricing. The currency tests at the end need no pricing data.
 */
#include <cmath>
#include <limits>

#include "ArsenalTest.h"
#include "arsenal/PacksData.h"
#include "arsenal/PaidObjectData.h"
#include "arsenal/WeaponData.h"
#include "core/persistence/CurrencyByType.h"
#include "core/persistence/CurrencyHolder.h"

namespace {

using arsenaltest::ArsenalTest;

class PricedItemsTest : public ArsenalTest {
protected:
    // The three amounts, in the order grind, premium, intel, all differ, so a mix-up of currencies
    // would show in a comparison.
    static PaidObjectData Record(const std::string& key) {
        PaidObjectData r;
        r.m_key = key;
        r.m_costOfObject = CurrencyHolder(1000, 7, 3);
        r.m_levelRequired = 9;
        return r;
    }
};

TEST_F(PricedItemsTest, WithoutPricingDataEveryValueIsTheCatalogues) {
    WeaponData w;
    w.m_key = "w";
    w.m_costOfObject = CurrencyHolder(1000, 7, 3);
    w.m_levelRequired = 9;
    w.m_unlockAtTier = 4;
    w.m_canShowInStore = false;
    w.m_isDirectIap = true;
    w.m_AndroidIapId = "product";
    EXPECT_EQ(w.Cost(), CurrencyHolder(1000, 7, 3));
    EXPECT_EQ(w.LevelRequired(), 9);
    EXPECT_EQ(w.UnlockAtTier(), 4);
    EXPECT_FALSE(w.CanBeShownInStore());
    EXPECT_FALSE(w.IsDirectIap()) << "the catalogue flag is not consulted";
    EXPECT_FALSE(w.IsItemOnDiscount());
    EXPECT_EQ(w.GetDiscountForItem(), 0.0f);

    // Pricing data without an entry for the key: still the catalogue's.
    SetPricing({{"other", Item(R"({"grind":1})")}});
    EXPECT_EQ(w.Cost(), CurrencyHolder(1000, 7, 3));
    EXPECT_EQ(w.UnlockAtTier(), 4);
    EXPECT_FALSE(w.CanBeShownInStore());
}

TEST_F(PricedItemsTest, APricingItemOverridesTheCostFieldByFieldAndAnUnpricedCurrencyCostsZero) {
    const auto r = Record("k");
    // Once an item exists its currencies replace the whole cost: the catalogue's 1000 grind and 3
    // intel become 0 and do not fill the gaps.
    SetPricing({{"k", Item(R"({"premium":50})")}});
    EXPECT_EQ(r.Cost(), CurrencyHolder(0, 50, 0));
    SetPricing({{"k", Item(R"({"GRIND":12,"intel":4})")}});
    EXPECT_EQ(r.Cost(), CurrencyHolder(12, 0, 4)) << "upper-case names are found; premium is unpriced";
    EXPECT_EQ(r.m_costOfObject, CurrencyHolder(1000, 7, 3)) << "the catalogue record is untouched";
}

TEST_F(PricedItemsTest, PricesRoundHalfToEvenAndUnusableAmountsAreMended) {
    // Exact halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Negative amounts
    // become 0, and finite amounts too large for an int are held at its maximum. Infinity and NaN
    // give 0, unlike the merely huge 1e300.
    struct Case {
        double price;
        int expected;
    } cases[] = {{2.5, 2},
                 {3.5, 4},
                 {2.4999, 2},
                 {0.5, 0},
                 {-2.5, 0},
                 {-1, 0},
                 {4294967296.0, std::numeric_limits<int>::max()},
                 {1e300, std::numeric_limits<int>::max()},
                 {std::numeric_limits<double>::infinity(), 0},
                 {std::nan(""), 0}};
    for (const auto& c : cases)
        EXPECT_EQ(PaidObjectData::PriceAmount(c.price, "k", "grind"), c.expected) << c.price;
    EXPECT_TRUE(Logged("price -1")) << "a negative price is logged";

    const auto r = Record("k");
    // The same rules reached through Cost: -40 becomes 0, 3.5 becomes 4, and 5000000000 exceeds
    // the int range and is held at the maximum.
    SetPricing({{"k", Item(R"({"grind":-40,"premium":3.5,"intel":5000000000})")}});
    EXPECT_EQ(r.Cost(), CurrencyHolder(0, 4, std::numeric_limits<int>::max()));
}

TEST_F(PricedItemsTest, Extra1CarriesTheUnlockTierThenTheRequiredLevel) {
    // The two fields are parsed independently, and a field that is no valid int falls back to the
    // catalogue's tier 4 or level 9. For "1.5;2" the tier falls back to 4 while the level is still
    // 2. Negative numbers count as valid, so -1 is taken as the level.
    struct Case {
        const char* extra1;
        int tier, level;
    } cases[] = {
        {"3", 3, 9},           // one field: tier, catalogue level
        {";12", 4, 12},        // empty tier field
        {"2;abc", 2, 9},       // level not a number
        {"", 4, 9},            // empty text
        {" +5 ; -1 ", 5, -1},  // blanks and signs
        {"1.5;2", 4, 2},       // not a whole number
        {"99999999999;3", 4, 3},
    };
    WeaponData w;
    w.m_key = "w";
    w.m_levelRequired = 9;
    w.m_unlockAtTier = 4;
    for (const auto& c : cases) {
        SetPricing({{"w", Item("{}", c.extra1)}});
        EXPECT_EQ(w.UnlockAtTier(), c.tier) << c.extra1;
        EXPECT_EQ(w.LevelRequired(), c.level) << c.extra1;
    }
}

TEST_F(PricedItemsTest, DirectPurchaseNeedsAPositiveFirstExtra2FieldAndAProductId) {
    // Both conditions must hold. Only the first field of the text is judged, so "2;x;y" passes
    // with a product id, while 0, -3 and text that is no number fail even with one.
    struct Case {
        const char* extra2;
        const char* product;
        bool direct;
    } cases[] = {{"1", "", false}, {"0", "p", false},   {"2;x;y", "p", true},
                 {"", "p", false}, {"yes", "p", false}, {"-3", "p", false}};
    for (const auto& c : cases) {
        auto r = Record("k");
        r.m_AndroidIapId = c.product;
        SetPricing({{"k", Item("{}", "", c.extra2)}});
        EXPECT_EQ(r.IsDirectIap(), c.direct) << c.extra2 << " " << c.product;
    }
}

TEST_F(PricedItemsTest, DiscountsAndStoreFlagsComeFromTheItem) {
    const auto r = Record("k");
    auto item = Item("{}");
    SetPricing({{"k", item}});
    // The pricing data shares this item, so edits made after SetPricing are seen by the record's
    // next call.
    item->isDiscounted = true;
    // The whole text must be a number, apart from blanks around it: "25%" gives 0 and not 25, and
    // a decimal comma is refused. The item still counts as discounted when its percentage reads as
    // 0.
    for (auto [text, value] : {std::pair{"25", 25.0f},
                               {"12.5", 12.5f},
                               {" 7 ", 7.0f},
                               {"25%", 0.0f},
                               {"abc", 0.0f},
                               {"", 0.0f},
                               {"12,5", 0.0f}}) {
        item->discountAmount = text;
        EXPECT_TRUE(r.IsItemOnDiscount());
        EXPECT_EQ(r.GetDiscountForItem(), value) << text;
    }

    PacksData pack;
    pack.m_key = "pack";
    pack.m_canShowInStore = true;
    // The item starts off sale, and that flag alone decides: it hides the pack here and shows it
    // below against the catalogue's flag both times.
    auto hidden = Item("{}");
    SetPricing({{"pack", hidden}});
    EXPECT_FALSE(pack.CanShowInStore()) << "not on sale hides a pack the catalogue shows";
    pack.m_canShowInStore = false;
    hidden->isOnSale = true;
    EXPECT_TRUE(pack.CanShowInStore());
}

TEST_F(PricedItemsTest, BalancesAndAnalyticsIdsByCurrencyType) {
    const auto unknown = static_cast<eCurrencyType>(7);  // content carries the type as a bare number
    CurrencyHolder wallet(10, 20, 30);                   // grind, premium, intel
    EXPECT_EQ(CurrencyByType::Balance(wallet, eCurrencyType::GRIND), 10);
    EXPECT_EQ(CurrencyByType::Balance(wallet, eCurrencyType::PREMIUM), 20);
    EXPECT_EQ(CurrencyByType::Balance(wallet, eCurrencyType::INTEL), 30);
    EXPECT_EQ(CurrencyByType::Balance(wallet, unknown), 0);
    // An unknown type yields a null pointer, so a caller has to check it before writing through
    // it.
    EXPECT_EQ(CurrencyByType::BalanceField(wallet, unknown), nullptr);

    // BalanceField points into the wallet itself, so subtracting through it changes the holder:
    // premium goes from 20 to 12. Intel becomes 5, and the 99 for the unknown type is dropped.
    CurrencyByType::SetBalance(wallet, eCurrencyType::INTEL, 5);
    *CurrencyByType::BalanceField(wallet, eCurrencyType::PREMIUM) -= 8;
    CurrencyByType::SetBalance(wallet, unknown, 99);
    EXPECT_EQ(wallet, CurrencyHolder(10, 12, 5));

    // The comparison is inclusive: a balance of 12 covers a price of 12 but not 13.
    EXPECT_TRUE(CurrencyByType::Covers(wallet, {eCurrencyType::PREMIUM, 12}));
    EXPECT_FALSE(CurrencyByType::Covers(wallet, {eCurrencyType::PREMIUM, 13}));
    EXPECT_TRUE(CurrencyByType::Covers(wallet, {eCurrencyType::GRIND, 0}));
    EXPECT_FALSE(CurrencyByType::Covers(wallet, {unknown, 0}))
        << "no balance covers a currency that does not exist";

    // The ids run grind, intel, premium, which differs from the holder's order of grind, premium,
    // intel, so they cannot be worked out from a position.
    EXPECT_EQ(CurrencyByType::AnalyticsId(eCurrencyType::PREMIUM), "3");
    EXPECT_EQ(CurrencyByType::AnalyticsId(eCurrencyType::INTEL), "2");
    EXPECT_EQ(CurrencyByType::AnalyticsId(eCurrencyType::GRIND), "1");
    EXPECT_EQ(CurrencyByType::AnalyticsId(unknown), "");
}

TEST_F(PricedItemsTest, NonZeroCurrencyAndSavedAmounts) {
    // Premium is looked at first, then grind, so (5, 0, 7) gives grind and (9, 1, 9) below gives
    // premium. A negative premium is passed over, and an all-zero holder answers premium with 0.
    auto first = CurrencyHolder(5, 0, 7).GetNonZeroCurrency();
    EXPECT_EQ(first.type, eCurrencyType::GRIND);
    EXPECT_EQ(first.value, 5);
    first = CurrencyHolder(0, 0, 0).GetNonZeroCurrency();
    EXPECT_EQ(first.type, eCurrencyType::PREMIUM);
    EXPECT_EQ(first.value, 0);
    first = CurrencyHolder(2, -3, 0).GetNonZeroCurrency();
    EXPECT_EQ(first.type, eCurrencyType::GRIND);
    EXPECT_EQ(first.value, 2);
    first = CurrencyHolder(9, 1, 9).GetNonZeroCurrency();
    EXPECT_EQ(first.type, eCurrencyType::PREMIUM);

    CurrencyHolder(11, 22, 33).SaveCurrency("Player1");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Player1Grind"), 11);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Player1Premium"), 22);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Player1Intel"), 33);
    // The ones show that loading overwrites the old amounts; the second load, from a prefix never
    // saved, sets them to zero.
    CurrencyHolder loaded(1, 1, 1);
    loaded.LoadCurrency("Player1");
    EXPECT_EQ(loaded, CurrencyHolder(11, 22, 33));
    loaded.LoadCurrency("Never");
    EXPECT_EQ(loaded, CurrencyHolder(0, 0, 0));
}

TEST_F(PricedItemsTest, CrateMemberships) {
    auto r = Record("k");
    EXPECT_FALSE(r.IsEligibleForGatcha("crate"));
    EXPECT_EQ(r.GetGatchaProbablity("crate"), 0.0f);
    // The crate is listed twice on purpose. The first entry decides, so the probability is 12.5
    // and neither 40 nor the sum, and names are matched with regard to case.
    r.m_gatchaValues = {{"crate", 12.5f}, {"crate", 40.0f}, {"other", 3.0f}};
    EXPECT_TRUE(r.IsEligibleForGatcha("crate"));
    EXPECT_FALSE(r.IsEligibleForGatcha("Crate"));
    EXPECT_EQ(r.GetGatchaProbablity("crate"), 12.5f);
}

}  // namespace
