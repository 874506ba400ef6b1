/*
 * Starts the real game twice on one data folder and reads its log to see when adverts show. The
 * first start leaves the tutorial behind it, which is what lets the second one reach the menu, so
 * their order matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/GameRun.h"
#include "support/TempDir.h"

namespace {

// Counts lines, not occurrences: a line that holds the text twice adds 1.
int Count(const apptest::GameRun& run, const std::string& part) {
    int n = 0;
    for (const auto& line : run.Lines()) n += line.find(part) != std::string::npos;
    return n;
}

TEST(AdvertRunTest, EveryStartDecidesConsentAndTheMenuShowsAnInterstitial) {
    testsupport::TempDir dir("advert");
    // Turns off leak detection in a build with AddressSanitizer, so that a leak report at exit
    // cannot fail the run.
    const std::vector<std::string> env{"ASAN_OPTIONS=detect_leaks=0"};
    const std::vector<std::string> args{"--data-dir", (dir.path() / "data").string()};
    // The first start plays the tutorial, where no advert shows; the second opens the menu.
    std::vector<std::string> firstArgs = args;
    firstArgs.push_back("--tutorial-played");
    const auto first = apptest::RunGame(firstArgs, env, (dir.path() / "out1.txt").string());
    ASSERT_TRUE(first.Succeeded()) << first.output;
    EXPECT_EQ(Count(first, "ad consent for the ad network: obtained"), 1) << first.output;
    EXPECT_EQ(Count(first, "ad network: showing"), 0);

    const auto second = apptest::RunGame(args, env, (dir.path() / "out2.txt").string());
    ASSERT_TRUE(second.Succeeded()) << second.output;
    // Consent is logged again, once per start, although the data folder is the same.
    EXPECT_EQ(Count(second, "ad consent for the ad network: obtained"), 1);
    EXPECT_EQ(Count(second, "scene 'MainUI' loaded"), 1) << second.output;
    EXPECT_EQ(Count(second, "ad network: showing an interstitial at 'main_menu'"), 1) << second.output;
    EXPECT_EQ(Count(second, "home screen: interstitial at 'main_menu' shown and closed"), 1) << second.output;
}

}  // namespace
