/*
 * Drives the home screen by timed presses and judges it by the lines the game prints. One test
 * plants an enciphered inbox reward between two runs, claims it, quits, and starts the game once
 * more on the same folder to see that the claim was saved. The other follows the shop and map
 * buttons to the popups they open. Both need a first run that marks the tutorial played, and both
 * compare line indexes to prove the order of events.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "plugins/services/CryptoUtil.h"
#include "support/TempDir.h"

namespace {

// The test and the game must use the same pair: the runs get it through their environment, the
// test process through SetBuiltInKeyAndIV. With differing values the game could not read the inbox
// file written here.
constexpr const char* kKey = "0123456789abcdef0123456789abcdef";
constexpr const char* kIv = "abcdef9876543210";

TEST(HomeRun, TheHomeScreenCollectsIntelClaimsAnInboxRewardAndQuitsThroughTheConfirmation) {
    testsupport::TempDir dir("homerun");
    const std::string data = (dir.path() / "data").string(), out = (dir.path() / "out.txt").string();
    const std::vector<std::string> env{std::string("HOVREN_KV_CIPHER_KEY=") + kKey,
                                       std::string("HOVREN_KV_CIPHER_IV=") + kIv};
    // RunGame is called directly because FirstRunAfterTheTutorial passes no environment, and the
    // runs of this test share the cipher variables.
    ASSERT_TRUE(
        apptest::RunGame({"--data-dir", data, "--seconds", "6", "--tutorial-played"}, env, out).Succeeded());

    // A local inbox reward of 500 grind, as the plug-in keeps it (enciphered).
    KVPlugins::CryptoUtil::SetBuiltInKeyAndIV(kKey, kIv);
    // The result is an array holding one object. The value of rwd_data is a string that itself
    // contains JSON, not a nested object.
    const nlohmann::json rewards = nlohmann::json::array(
        {{{"rwd_id", 7},
          {"rwd_name", "Welcome"},
          {"rwd_data", R"({"m_rewardItemList":[{"ItemType":3,"ItemKey":"GRIND","ItemCount":500}]})"},
          {"npc", "Bozo"},
          {"create_ts", 0},
          {"expire_ts", -1},
          {"isLocal", true}}});
    // An ofstream creates no folders, so the path has to exist before the file is opened.
    std::filesystem::create_directories(data + "/windlecote/InboxSystem");
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before the game starts.
    std::ofstream(data + "/windlecote/InboxSystem/LocalDeveloperRelatedData.kv")
        << *KVPlugins::CryptoUtil::EncryptData(rewards.dump());

    const std::string nav = "Canvas/Viewport/GlobalNavigationPopup(Clone)/";
    const std::string inbox = "Canvas/Viewport/InboxClosedPopup(Clone)/";
    // The Yes press comes half a second before the 12 s limit, so a quit that works ends the run
    // early, which the check on "12.00 s of game time" relies on.
    const auto run =
        apptest::RunGame({"--data-dir", data,
                          "--seconds",  "12",
                          "--at",       "6=press Canvas/UGUIHomeScreenPanel/Intel/Collect",
                          "--at",       "6.5=press Canvas/Header/Navigation",
                          "--at",       "7=press " + nav + "Inbox",
                          "--at",       "8.5=press " + inbox + "Content/0Welcome/Claim",
                          "--at",       "9.5=back",
                          "--at",       "10=back",
                          "--at",       "10.5=back",
                          "--at",       "11=back",
                          "--at",       "11.5=press Canvas/Viewport/SimpleYesNoPopup(Clone)/Yes"},
                         env, out);
    ASSERT_TRUE(run.Succeeded()) << run.output;
    const auto lines = run.Lines();
    const int home = apptest::FindLine(
        lines, "home screen: Guest, level 0, 1000 grind, 5 premium, 0 intel, 200 intel to collect");
    ASSERT_GE(home, 0) << run.output;
    const int collected =
        apptest::FindLine(lines, "home screen: collected intel, 200 in the wallet, 0 left uncollected", home);
    const int listed = apptest::FindLine(lines, "inbox: 1 messages listed", collected);
    const int claimed = apptest::FindLine(lines, "inbox: claimed 'Welcome'", listed);
    // The search starts from listed rather than claimed, so the wallet line may come before or
    // after the claim line. The amount is 1000 + 500 = 1500 grind.
    const int wallet = apptest::FindLine(lines, "header wallet: 1500 grind", listed);
    const int asked = apptest::FindLine(lines, "popup opened: SimpleYesNoPopup", claimed);
    const int quit = apptest::FindLine(lines, "home screen: quit confirmed", asked);
    EXPECT_GT(collected, home) << run.output;
    EXPECT_GT(listed, collected) << run.output;
    EXPECT_GT(claimed, listed) << run.output;
    EXPECT_GT(wallet, listed) << run.output;
    // If the popup never opened, asked and quit are both -1, and -1 > -1 is false, so this line
    // catches that case as well.
    EXPECT_GT(quit, asked) << run.output;
    EXPECT_EQ(apptest::FindLine(lines, "12.00 s of game time"), -1) << "the quit ends the run";

    // The claim was saved: the next start lists nothing and keeps the grind.
    const auto again =
        apptest::RunGame({"--data-dir", data, "--seconds", "8", "--at", "6=press Canvas/Header/Navigation",
                          "--at", "6.5=press " + nav + "Inbox"},
                         env, out);
    ASSERT_TRUE(again.Succeeded()) << again.output;
    // The 200 intel collected in the previous run now shows in the wallet, with 0 left to collect.
    EXPECT_GE(apptest::FindLine(again.Lines(), "1500 grind, 5 premium, 200 intel, 0 intel to collect"), 0)
        << again.output;
    EXPECT_GE(apptest::FindLine(again.Lines(), "inbox: 0 messages listed"), 0) << again.output;
}

// In the shipped game the home screen's shop button opens the premium-currency shop, and the map's
// introduction of tier 1 speaks through the menu's voice manager.
TEST(HomeRun, TheShopButtonOpensThePremiumShopAndTheTierIntroductionSpeaks) {
    testsupport::TempDir dir("homeshop");
    const std::string data = (dir.path() / "data").string(), out = (dir.path() / "out.txt").string();
    ASSERT_TRUE(apptest::FirstRunAfterTheTutorial(data, out).Succeeded());
    const auto run = apptest::RunGame(
        {"--data-dir", data, "--seconds", "10", "--at", "6=press Canvas/UGUIHomeScreenPanel/Shop", "--at",
         "6.5=back", "--at", "7=press Canvas/UGUIHomeScreenPanel/Map"},
        {}, out);
    ASSERT_TRUE(run.Succeeded()) << run.output;
    const auto lines = run.Lines();
    const int pressed = apptest::FindLine(lines, "input at 6.00 s: press Canvas/UGUIHomeScreenPanel/Shop");
    ASSERT_GE(pressed, 0) << run.output;
    const int shop = apptest::FindLine(lines, "popup opened: SmartIAPPopup", pressed);
    EXPECT_GT(shop, pressed) << run.output;
    // The popup's line has to fall between the press and the next input. If the line of the back
    // input is missing, its index is -1 and the comparison fails too.
    EXPECT_LT(shop, apptest::FindLine(lines, "input at 6.50 s: back", pressed)) << "opened by the press";
    const int intro = apptest::FindLine(lines, "popup opened: TierUnlockedPopUp_2", shop);
    // This assertion also covers a shop popup that was not found: shop and intro would then both
    // be -1.
    ASSERT_GT(intro, shop) << run.output;
    EXPECT_GT(apptest::FindLine(lines, "Event : TierIntro_1", intro), intro) << run.output;
    EXPECT_EQ(apptest::FindLine(lines, "Scene does not contain Mission VO Manager"), -1) << run.output;
}

}  // namespace
