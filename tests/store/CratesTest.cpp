/*
 * Checks the crate screen from the odds on its reel to the handing over of a won item. Each test
 * adds a crate to the warehouse, and most then select it on a hand-built screen and drive that
 * through buying, stopping, landing and claiming, in that order. Results are read back from the
 * wallet, the profile, the reel, the log and the recorded events. The crate list and the profile
 * are shared with the screen, so what a test puts there decides what the reel holds.
 */
#include "StoreScreensTest.h"
#include "core/foundations/LocalizationManager.h"
#include "engine/ui/RectTransform.h"
#include "menu/navigation/Mainscript.h"
#include "menu/widgets/RolloutGroup.h"
#include "store/ButtonInstigator.h"
#include "store/crates/GatchaItemContainer.h"
#include "store/crates/GatchaScreenController.h"

namespace {

using ItemType = TypeInfoScript::eItemType;
using Consumable = TypeInfoScript::ConsumableType;

// Starts each test with two Missile weapons, of which only w_owned is in the player's inventory,
// and one airstrike consumable. A crate can thus mix an item the reel must leave out with one it
// may show.
class CratesTest : public storetest::StoreScreensTest {
protected:
    void SetUp() override {
        StoreScreensTest::SetUp();
        for (const char* key : {"w_owned", "w_new"}) {
            auto weapon = std::make_shared<WeaponData>();
            weapon->m_key = key;
            weapon->m_myType = TypeInfoScript::WeaponGroup::Missile;
            warehouse.m_weaponDataManager.m_allMiscWeapons.push_back(weapon);
        }
        auto consumable = std::make_shared<ConsumableData>();
        consumable->m_key = "HA_AIRSTRIKE_3";
        consumable->m_myType = Consumable::HA_AIRSTRIKE;
        warehouse.m_consumableDataManager.m_allConsumables = {consumable};
        gm->m_playerProfile->AddWeaponToInventory(*warehouse.m_weaponDataManager.GetWeaponForKey("w_owned"));

        auto* go = engine::GameObject::Create("GatchaScreen");
        // The screen stays inactive until its button, reel and tile are assigned. A field it needs
        // on activation has to be set before SetActive(true).
        go->SetActive(false);
        screen = go->AddComponent<GatchaScreenController>();
        screen->m_btnInstigator = Instigator(go->transform());
        auto* reel = engine::GameObject::Create("Reel");
        reel->AddComponent<engine::RectTransform>();
        reel->transform()->SetParent(go->transform(), false);
        screen->m_infiniteRollGrp = reel->AddComponent<RolloutGroup>();
        auto* tile = engine::GameObject::Create("Tile");
        tile->SetActive(false);
        tile->AddComponent<engine::RectTransform>();
        tile->AddComponent<GatchaItemContainer>();
        screen->m_gatchaItem = tile;
        go->SetActive(true);
        Frames(1);
    }
    void TearDown() override {
        // A spin turns this static flag on and a claim turns it off. Some tests spin without
        // claiming, so it is cleared here lest it leak into the next test.
        Mainscript::OverrideBackKey = false;
        StoreScreensTest::TearDown();
    }
    // Builds a crate priced in grind alone and adds it to the warehouse list, so that
    // SetSelectedGatcha can be given its key. The returned pointer shares the pack the list holds.
    // Earlier crates stay listed, so keys should differ within a test.
    std::shared_ptr<GatchaDataPack> Crate(
        const std::string& key, int grind,
        const std::vector<std::tuple<ItemType, const char*, float, int>>& items) {
        auto crate = std::make_shared<GatchaDataPack>();
        crate->m_key = key;
        crate->m_costOfObject = CurrencyHolder(grind, 0, 0);
        for (auto [type, itemKey, odds, count] : items) {
            auto item = std::make_shared<GatchaItem>();
            item->m_itemType = type;
            item->m_itemKey = itemKey;
            item->m_probablity = odds;
            item->m_itemCount = count;
            crate->m_gatchaItemList.push_back(item);
        }
        warehouse.m_gatchaDataManager.m_allGatchaPacks.push_back(crate);
        return crate;
    }
    /// Tiles on the reel by item key.
    std::map<std::string, int> Tiles() const {
        std::map<std::string, int> out;
        for (const auto& e : screen->m_gatchaItems) ++out[e->m_itemKey];
        return out;
    }

    GatchaScreenController* screen = nullptr;
};

// An owned weapon leaves the reel and its odds are split evenly among the rest: 10 over two
// entries gives 30 + 5 = 35 and 60 + 5 = 65. The expected tile counts fit each entry's odds over
// the lowest with the fraction dropped, so 65 / 35 gives 1 tile and 60 / 20 gives 3.
TEST_F(CratesTest, TheReelFollowsTheOddsRule) {
    struct Case {
        const char* what;
        std::vector<std::tuple<ItemType, const char*, float, int>> items;
        std::map<std::string, int> tiles;
        std::map<std::string, float> odds;
    } cases[] = {
        {"an owned weapon's odds spread",
         {{ItemType::Weapon, "w_owned", 10, 1},
          {ItemType::Weapon, "w_new", 30, 1},
          {ItemType::Currency, "GRIND", 60, 500}},
         {{"w_new", 1}, {"GRIND", 1}},
         {{"w_new", 35}, {"GRIND", 65}}},
        {"nothing owned",
         {{ItemType::Weapon, "w_new", 20, 1},
          {ItemType::Consumable, "HA_AIRSTRIKE_3", 20, 5},
          {ItemType::Currency, "PREMIUM", 60, 50}},
         {{"w_new", 1}, {"HA_AIRSTRIKE_3", 1}, {"PREMIUM", 3}},
         {{"w_new", 20}, {"HA_AIRSTRIKE_3", 20}, {"PREMIUM", 60}}},
        {"odds above 100 keep the lowest at 100",
         {{ItemType::Currency, "GRIND", 120, 1}, {ItemType::Currency, "INTEL", 150, 1}},
         {{"GRIND", 1}, {"INTEL", 1}},
         {{"GRIND", 120}, {"INTEL", 150}}},
    };
    int n = 0;
    for (const auto& c : cases) {
        auto crate = Crate("crate_" + std::to_string(n++), 100, c.items);
        // The reel is built twice from one crate because the spread must not be written back to
        // it. If it were, the second round would start from 35 and 65 and end at 40 and 70.
        for (int round = 0; round < 2; ++round) {
            const auto reel = GatchaScreenController::BuildReel(*crate, *gm->m_playerProfile);
            std::map<std::string, int> tiles;
            std::map<std::string, float> odds;
            for (const auto& e : reel) {
                ++tiles[e->m_itemKey];
                odds[e->m_itemKey] = e->m_probablity;
            }
            EXPECT_EQ(tiles, c.tiles) << c.what;
            EXPECT_EQ(odds, c.odds) << c.what << ", round " << round;
        }
        EXPECT_FLOAT_EQ(crate->m_gatchaItemList.front()->m_probablity, std::get<2>(c.items.front()))
            << c.what;
    }
}

TEST_F(CratesTest, AWeaponTileIsHeadedByItsClassNameFromTheLowerCaseKey) {
    LocalizationManager::UpdateSources();
    ASSERT_EQ(LocalizationManager::Sources().front()->ImportCSV("Key,English\nKEY_missile,Missile\n",
                                                                LanguageSource::UpdateMode::Merge, ',', ""),
              "");
    Crate("c", 300, {{ItemType::Weapon, "w_new", 100, 1}});
    screen->SetSelectedGatcha("c");
    std::vector<std::string> headers;
    // Headers are read from the children of the reel, so the template tile, which was never put
    // under it, is not counted.
    for (auto* child : screen->m_infiniteRollGrp->transform()->children())
        if (auto* tile = child->gameObject()->GetComponent<GatchaItemContainer>())
            headers.push_back(tile->ItemHeader);
    EXPECT_EQ(headers, std::vector<std::string>{"Missile"});
}

TEST_F(CratesTest, AWeightedPickNeedsRBelowTheEntrysUpperEnd) {
    auto crate =
        Crate("c", 100, {{ItemType::Currency, "GRIND", 40, 1}, {ItemType::Currency, "INTEL", 60, 1}});
    std::vector<GatchaScreenController::Entry> reel;
    for (const auto& i : crate->m_gatchaItemList) reel.push_back(i);
    // GRIND takes draws below 40 and INTEL those from 40 up to but not including 100. A draw of
    // exactly 40 therefore goes to INTEL, and 100 falls past the last entry and gives null.
    EXPECT_EQ(GatchaScreenController::EntryForDraw(reel, 1)->m_itemKey, "GRIND");
    EXPECT_EQ(GatchaScreenController::EntryForDraw(reel, 40)->m_itemKey, "INTEL");
    EXPECT_EQ(GatchaScreenController::EntryForDraw(reel, 100), nullptr);
}

TEST_F(CratesTest, APaidGrindSpinReportsTheBalanceAfterIt) {
    Crate("c", 300, {{ItemType::Consumable, "HA_AIRSTRIKE_3", 50, 5}, {ItemType::Weapon, "w_new", 50, 1}});
    Wallet() = CurrencyHolder(1000, 0, 0);
    screen->SetSelectedGatcha("c");
    ASSERT_NE(screen->m_selectedGatchaPack, nullptr);
    EXPECT_EQ(screen->m_btnInstigator->m_spawnedBtnGO->name(), ButtonInstigator::BUYBUTTON);
    screen->OnBuy();
    // The charge is taken when the spin starts, not at the claim: 1000 - 300 = 700, which is also
    // the balance the event carries.
    EXPECT_EQ(Wallet().GrindCurrency(), 700);
    EXPECT_TRUE(Mainscript::OverrideBackKey);
    EXPECT_TRUE(screen->m_infiniteRollGrp->animate);
    const auto buys = Events("Asset_Buy");
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(Param(buys[0], 0), "Mystery_Crates");
    EXPECT_EQ(Param(buys[0], 1), "c");
    EXPECT_EQ(buys[0][2], "1");
    EXPECT_EQ(buys[0][3], "300");
    EXPECT_EQ(buys[0][4], "700");
    EXPECT_TRUE(Logged("crate store: spun c for 300 GRIND"));
}

TEST_F(CratesTest, ShortOfCurrencyNothingIsChargedAndNoSpinStarts) {
    Crate("c", 300, {{ItemType::Weapon, "w_new", 100, 1}});
    Wallet() = CurrencyHolder(299, 0, 0);
    screen->SetSelectedGatcha("c");
    screen->OnBuy();
    EXPECT_EQ(Wallet().GrindCurrency(), 299);
    EXPECT_FALSE(screen->m_infiniteRollGrp->animate);
    EXPECT_TRUE(Events("Asset_Buy").empty());
    EXPECT_TRUE(Logged("crate store: c costs 300 GRIND, more than the wallet holds; no spin"));
    EXPECT_FALSE(Logged("crate store: spun"));
}

TEST_F(CratesTest, AClaimGrantsUpToTheCapAndTheReelDropsWhatWasWon) {
    Crate("c", 300, {{ItemType::Consumable, "HA_AIRSTRIKE_3", 50, 5}, {ItemType::Weapon, "w_new", 50, 1}});
    Wallet() = CurrencyHolder(1000, 0, 0);
    // Two below the cap of 999, so the crate's 5 airstrikes can add only 2.
    gm->m_playerProfile->AddConsumables(Consumable::HA_AIRSTRIKE, 997);
    screen->SetSelectedGatcha("c");
    screen->OnBuy();
    screen->OnStop();
    // Naming the landing item keeps the result off chance.
    screen->PickItemFromNewGatcha("HA_AIRSTRIKE_3");
    EXPECT_TRUE(Logged("crate store: c landed on 5 HA_AIRSTRIKE_3"));
    screen->OnClaim();
    EXPECT_EQ(gm->m_playerProfile->GetConsumableCount(Consumable::HA_AIRSTRIKE), 999);
    // The line tells what the cap let through, not what the tile promised.
    EXPECT_TRUE(Logged("crate store: claimed 5 HA_AIRSTRIKE_3 from c; granted 2, owned 999"));
    EXPECT_FALSE(Mainscript::OverrideBackKey);
    EXPECT_EQ(Events("Mystery_Crates_Reward").size(), 1u);
    // The wallet still holds 1000 - 300 = 700, enough for a second spin. Claiming the weapon makes
    // it owned, so the rebuilt reel keeps only the consumable, whose odds become 50 + 50 = 100 on
    // a single tile.
    screen->OnBuy();
    screen->PickItemFromNewGatcha("w_new");
    screen->OnClaim();
    EXPECT_TRUE(gm->m_playerProfile->IsWeaponBought("w_new"));
    EXPECT_TRUE(Logged("crate store: claimed weapon w_new from c; granted weapon w_new"));
    // The next spin can only land on what is left.
    EXPECT_EQ(Tiles(), (std::map<std::string, int>{{"HA_AIRSTRIKE_3", 1}}));
    EXPECT_EQ(screen->m_infiniteRollGrp->transform()->childCount(), 1);
}

TEST_F(CratesTest, ACurrencyClaimPaysTheWalletWhateverTheKeysLetterCase) {
    Crate("c", 300, {{ItemType::Currency, "grind", 50, 2000}, {ItemType::Currency, "PREMIUM", 50, 25}});
    Wallet() = CurrencyHolder(1000, 0, 0);
    screen->SetSelectedGatcha("c");
    screen->OnBuy();
    screen->OnStop();
    screen->PickItemFromNewGatcha("grind");
    screen->OnClaim();
    // 1000 - 300 for the spin + 2000 won = 2700. The log writes GRIND although the crate's key is
    // in lower case.
    EXPECT_EQ(Wallet().GrindCurrency(), 2700);
    EXPECT_TRUE(Logged("crate store: c landed on 2000 GRIND"));
    EXPECT_TRUE(Logged("crate store: claimed 2000 GRIND from c; granted 2000 GRIND"));
}

TEST_F(CratesTest, AnAllOwnedCrateChargesNothingAndDoesNotSpin) {
    Crate("c", 300, {{ItemType::Weapon, "w_owned", 100, 1}});
    Wallet() = CurrencyHolder(1000, 0, 0);
    screen->SetSelectedGatcha("c");
    // The crate's sole item is owned, so the reel is empty. The wallet could pay the 300, so it is
    // the empty reel and not the price that stops the purchase.
    EXPECT_TRUE(screen->m_gatchaItems.empty());
    screen->OnBuy();
    EXPECT_EQ(Wallet().GrindCurrency(), 1000);
    EXPECT_FALSE(Mainscript::OverrideBackKey);
    EXPECT_FALSE(screen->m_infiniteRollGrp->animate);
    EXPECT_TRUE(Events("Asset_Buy").empty());
}

}  // namespace
