#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRun.h"
#include "support/TempDir.h"

namespace {

int Find(const std::vector<std::string>& lines, const std::string& part, int from = 0) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
        if (lines[static_cast<std::size_t>(i)].find(part) != std::string::npos) return i;
    return -1;
}

TEST(StoreRun, TheStoreOpensOnItsLandingScreenAndSellsAConsumablePack) {
    testsupport::TempDir dir("storerun");
    const std::string data = (dir.path() / "data").string(), out = (dir.path() / "out.txt").string();
    ASSERT_TRUE(
        apptest::RunGame({"--data-dir", data, "--seconds", "6", "--tutorial-played"}, {}, out).Succeeded());
    const std::string bar = "Canvas/UIGUIStoreScreen/BottomBar/";
    const auto run = apptest::RunGame(
        {"--data-dir", data, "--seconds", "10", "--at", "6=press Canvas/Header/Navigation", "--at",
         "6.5=press Canvas/Viewport/GlobalNavigationPopup(Clone)/Store", "--at",
         "7=press Canvas/UIGUIStoreScreen/LandingBottomBar/Layout2/key_store_consumables/Button", "--at",
         "7.5=press " + bar + "Layout/LA_MGDAMAGE/Button", "--at",
         "8=press Canvas/UIGUIStoreScreen/ConsumableScreen/Instigator/Buybtn"},
        {}, out);
    ASSERT_TRUE(run.Succeeded()) << run.output;
    const auto lines = run.Lines();
    const int store = Find(lines, "menu screen: UIGUIStoreScreen");
    ASSERT_GE(store, 0) << run.output;
    const int landing = Find(lines, "menu screen: StoreDefaultScreen");
    const int tabs = Find(lines, "menu screen: StoreNavigationScreen", landing);
    const int consumables = Find(lines, "menu screen: ConsumableScreen", tabs);
    const int bought = Find(
        lines, "consumables store: bought LA_MGDAMAGE_4 for 400 GRIND; owned 4 LA_MGDAMAGE", consumables);
    EXPECT_GE(landing, 0) << run.output;
    EXPECT_GT(tabs, landing);
    EXPECT_GT(consumables, tabs);
    ASSERT_GT(bought, consumables) << run.output;
    EXPECT_NE(lines[static_cast<std::size_t>(bought)].find("wallet: 600 grind, 5 premium, 0 intel"),
              std::string::npos)
        << lines[static_cast<std::size_t>(bought)];
}

}  // namespace
