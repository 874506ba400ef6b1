#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRun.h"
#include "backend/KSConfiguration.h"
#include "road/RoadChecks.h"
#include "services/standin/FakeBackend.h"
#include "support/TempDir.h"

namespace {

// Signed in, the menu opens before the tutorial's first level: the level's load still starts the tutorial,
// and the new player plays the same road as without a backend.
TEST(CampaignRoad, ANewPlayerSignedInToTheBackendPlaysTheTutorialAsWithoutOne) {
    services::standin::FakeBackend fake;
    testsupport::TempDir dir("road-backend");
    const std::vector<std::string> env = {
        "ASAN_OPTIONS=detect_leaks=0",
        std::string(Kestrune::KSConfiguration::APP_ID_SETTING) + "=" + fake.appId(),
        std::string(Kestrune::KSConfiguration::SECRET_KEY_SETTING) + "=" + fake.secretKey()};
    const auto run = apptest::RunGame({"--autopilot", "--data-dir", (dir.path() / "data").string(), "--seed",
                                       "5", "--start-time", "1767225600", "--backend", fake.host()},
                                      env, (dir.path() / "out.txt").string());
    ASSERT_TRUE(run.Succeeded()) << run.output;
    roadtest::ExpectInOrder(
        run,
        {"online: signed in as ", "scene 'TutorialScene1_NEW' loaded", "tutorial state: 101 CINE_START",
         "tutorial state: 112 VICTORY_1", "scene 'TutorialScene2' loaded", "tutorial state: 211 VICTORY_2",
         "home screen: collected intel, 200 in the wallet, 0 left uncollected", "launch: ftue_1",
         "mission end: ftue_1, Completed", "launch: ftue_3", "reward paid: 300 and 50 XP",
         "tutorial state: 1000 TUTORIAL_COMPLETED", "autopilot: the road is done"});
}

}  // namespace
