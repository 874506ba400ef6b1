#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRun.h"
#include "support/TempDir.h"

namespace {

// The store from its landing screen: a consumable pack bought with grind, then a spin of the premium crate.
// The first press on the spin finds the wallet short, so the premium shop opens; its smallest pack pays for
// the spin, and the reel's result is claimed. Wallets worked out from the sample content: 1000 grind and
// 5 premium to start, the pack of 4 at 400 grind, goldpack_1 adding 100 premium, crate_1 at 30 premium.
TEST(StoreRun, AConsumablePackThenACrateSpinPaidFromThePremiumShop) {
    testsupport::TempDir dir("storerun");
    const std::string data = (dir.path() / "data").string(), out = (dir.path() / "out.txt").string();
    // On this seed the reel rests on the grind, so the claim shows in the wallet as well.
    ASSERT_TRUE(
        apptest::RunGame({"--data-dir", data, "--seconds", "6", "--tutorial-played", "--seed", "4"}, {}, out)
            .Succeeded());
    const std::string store = "Canvas/UIGUIStoreScreen/", bar = store + "BottomBar/Layout/",
                      crates = store + "GatchaScreen/", shop = "Canvas/Viewport/SmartIAPPopup(Clone)/";
    std::vector<std::string> args{"--data-dir", data, "--seconds", "23", "--seed", "4"};
    const std::vector<std::string> steps{
        "6=press Canvas/Header/Navigation",
        "6.5=press Canvas/Viewport/GlobalNavigationPopup(Clone)/Store",
        "7=press " + store + "LandingBottomBar/Layout2/key_store_consumables/Button",
        "7.5=press " + bar + "LA_MGDAMAGE/Button",
        "8=press " + store + "ConsumableScreen/Instigator/Buybtn",
        "9=press Canvas/Header/Navigation",
        "9.5=press Canvas/Viewport/GlobalNavigationPopup(Clone)/Store",
        "10=press " + store + "LandingBottomBar/Layout2/key_store_gacha/Button",
        "10.5=press " + bar + "crate_1/Button",
        "11=press " + crates + "Instigator/Buybtn",
        "11.5=press " + shop + "Scroll/Content/com.kv.duskharrow2.goldpack_1/Buy",
        "12=press " + shop + "CloseButton",
        "12.5=press " + crates + "Instigator/Buybtn",
        // Stop slides in 2 s into the spin; the reel then slows for up to 4 s and centres a tile.
        "15=press " + crates + "Stop",
        "21=press " + crates + "Claim",
    };
    for (const auto& step : steps) {
        args.push_back("--at");
        args.push_back(step);
    }
    const auto run = apptest::RunGame(args, {}, out);
    ASSERT_TRUE(run.Succeeded()) << run.output;
    const auto lines = run.Lines();
    const int opened = apptest::FindLine(lines, "menu screen: UIGUIStoreScreen");
    const int landing = apptest::FindLine(lines, "menu screen: StoreDefaultScreen");
    const int tabs = apptest::FindLine(lines, "menu screen: StoreNavigationScreen", landing);
    const int consumables = apptest::FindLine(lines, "menu screen: ConsumableScreen", tabs);
    const int bought = apptest::FindLine(
        lines, "consumables store: bought LA_MGDAMAGE_4 for 400 GRIND; owned 4 LA_MGDAMAGE", consumables);
    const int afterPack = apptest::FindLine(lines, "  wallet: 600 grind, 5 premium, 0 intel", bought);
    const int crateTabs = apptest::FindLine(lines, "menu screen: StoreNavigationScreen", afterPack);
    const int crateScreen = apptest::FindLine(lines, "menu screen: GatchaScreen", crateTabs);
    const int refused = apptest::FindLine(
        lines, "crate store: crate_1 costs 30 PREMIUM, more than the wallet holds; no spin", crateScreen);
    const int shopOpened = apptest::FindLine(lines, "popup opened: SmartIAPPopup", refused);
    const int topUp = apptest::FindLine(lines, "  wallet: 600 grind, 105 premium, 0 intel", shopOpened);
    const int spun = apptest::FindLine(lines, "crate store: spun crate_1 for 30 PREMIUM", topUp);
    const int afterSpin = apptest::FindLine(lines, "  wallet: 600 grind, 75 premium, 0 intel", spun);
    const int stop = apptest::FindLine(lines, "input at 15.00 s", afterSpin);
    const int landed = apptest::FindLine(lines, "crate store: crate_1 landed on ", stop);
    const int claim = apptest::FindLine(lines, "input at 21.00 s", landed);
    for (int step : {opened, landing, tabs, consumables, bought, afterPack, crateTabs, crateScreen, refused,
                     shopOpened, topUp, spun, afterSpin, stop, landed, claim})
        ASSERT_GE(step, 0) << run.output;
    EXPECT_EQ(apptest::FindLine(lines, "crate store: spun", afterSpin + 1), -1) << "one paid spin";
    EXPECT_EQ(apptest::FindLine(lines, "no button at"), -1) << "every press found its button";
    EXPECT_EQ(apptest::FindLine(lines, "nothing at 'UIIcons/GatchaIcon/"), -1) << "every crate has its icon";

    // What the claim grants follows the tile the reel rested on: each of crate_1's three items, by hand.
    struct Outcome {
        const char* item;
        const char* claimed;
        const char* wallet;  // the line after the claim, or none when the wallet stays as it was
    } outcomes[] = {
        {"2000 GRIND", "crate store: claimed 2000 GRIND from crate_1; granted 2000 GRIND",
         "  wallet: 2600 grind, 75 premium, 0 intel"},
        {"1 HA_AIRSTRIKE_4", "crate store: claimed 1 HA_AIRSTRIKE_4 from crate_1; granted 1, owned 1",
         nullptr},
        {"weapon amr_1_normal",
         "crate store: claimed weapon amr_1_normal from crate_1; granted weapon amr_1_normal", nullptr},
    };
    const std::string& rested = lines[static_cast<std::size_t>(landed)];
    const Outcome* outcome = nullptr;
    for (const auto& o : outcomes)
        if (rested == std::string("crate store: crate_1 landed on ") + o.item) outcome = &o;
    ASSERT_NE(outcome, nullptr) << rested;
    const int claimed = apptest::FindLine(lines, outcome->claimed, claim);
    ASSERT_GT(claimed, claim) << run.output;
    if (outcome->wallet)
        EXPECT_GT(apptest::FindLine(lines, outcome->wallet, claimed), claimed) << run.output;
    else
        EXPECT_EQ(apptest::FindLine(lines, "  wallet: ", claimed), -1) << "the wallet did not change";
}

}  // namespace
