#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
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

struct Commit {
    int checkpoint = -1;  // the tutorial state saved; -1 before the game state holds a profile
    std::string profile;
};

/// The profile at each commit of a commit log, with its tutorial checkpoint.
std::vector<Commit> CommitsOf(const std::string& file) {
    std::vector<Commit> commits;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const auto colon = line.find(": ");
        if (colon == std::string::npos) continue;
        Commit c{-1, line.substr(colon + 2)};
        const auto j = nlohmann::json::parse(c.profile, nullptr, false);
        if (j.is_object())
            c.checkpoint = j.value("PlayerData", nlohmann::json::object())
                               .value("CurrentFtueState", nlohmann::json::object())
                               .value("state", -1);
        commits.push_back(std::move(c));
    }
    return commits;
}

// Killed in the tutorial once it saved a checkpoint of the menu (the second level's reward: 215, the
// home screen's intel: 302, the third level's reward: 308, the fourth's: 407), the signed-in player starts
// again: the start resumes one step on in the checkpoint's screen, the sign-in that follows takes a profile
// and resumes once more, and the new player's road goes on from there to its end, whichever copy won.
TEST(CampaignRoad, ASignedInPlayerKilledAfterATutorialCheckpointOfTheMenuPlaysOnAfterTheRestart) {
    testsupport::TempDir dir("road-backend-kill");
    auto road = [&](const services::standin::FakeBackend& fake, const std::string& name,
                    std::vector<std::string> env, const std::string& label) {
        env.push_back("ASAN_OPTIONS=detect_leaks=0");
        env.push_back(std::string(Kestrune::KSConfiguration::APP_ID_SETTING) + "=" + fake.appId());
        env.push_back(std::string(Kestrune::KSConfiguration::SECRET_KEY_SETTING) + "=" + fake.secretKey());
        return apptest::RunGame({"--autopilot", "--data-dir", (dir.path() / name).string(), "--seed", "5",
                                 "--start-time", "1767225600", "--backend", fake.host()},
                                env, (dir.path() / (label + ".txt")).string());
    };
    std::vector<Commit> commits;
    {
        services::standin::FakeBackend fake;
        const std::string log = (dir.path() / "whole-commits.txt").string();
        const auto whole = road(fake, "whole", {"HOVREN_COMMIT_LOG=" + log}, "whole");
        ASSERT_TRUE(whole.Succeeded()) << whole.output;
        commits = CommitsOf(log);
    }
    // The kill comes at the first commit that holds the checkpoint: an action is committed whole (the
    // third level's reward with the airstrike it grants), so the restart has what the checkpoint needs.
    auto settled = [&](int checkpoint) {
        for (std::size_t i = 0; i < commits.size(); ++i)
            if (commits[i].checkpoint == checkpoint) return static_cast<long>(i) + 1;
        return 0L;
    };
    struct Killed {
        int checkpoint;
        apptest::GameRun run, again;
        std::vector<int> left;
    };
    auto kill = [&](int checkpoint) {
        Killed k{checkpoint, {}, {}, {}};
        const long at = settled(checkpoint);
        if (at == 0) return k;
        services::standin::FakeBackend fake;
        const std::string name = "kill-" + std::to_string(checkpoint);
        const std::string log = (dir.path() / (name + "-commits.txt")).string();
        k.run = road(fake, name, {"HOVREN_KILL_AT_COMMIT=" + std::to_string(at), "HOVREN_COMMIT_LOG=" + log},
                     name);
        for (const auto& c : CommitsOf(log)) k.left.push_back(c.checkpoint);
        k.again = road(fake, name, {}, name + "-again");
        return k;
    };
    // Two roads at a time, each killed and started again on its own backend.
    const std::vector<int> points = {215, 302, 308, 407};
    for (std::size_t from = 0; from < points.size(); from += 2) {
        std::vector<std::future<Killed>> batch;
        for (std::size_t i = from; i < std::min(points.size(), from + 2); ++i)
            batch.push_back(std::async(std::launch::async, kill, points[i]));
        for (auto& f : batch) {
            const Killed k = f.get();
            SCOPED_TRACE("killed at checkpoint " + std::to_string(k.checkpoint));
            ASSERT_GT(settled(k.checkpoint), 0) << "the road saves that checkpoint";
            ASSERT_TRUE(WIFSIGNALED(k.run.status) && WTERMSIG(k.run.status) == SIGKILL) << k.run.output;
            ASSERT_FALSE(k.left.empty());
            ASSERT_EQ(k.left.back(), k.checkpoint) << "the kill left that checkpoint in the store";
            EXPECT_TRUE(k.again.Succeeded()) << k.again.output;
            roadtest::ExpectInOrder(k.again,
                                    {"online: signed in as ", "tutorial state: 1000 TUTORIAL_COMPLETED",
                                     "autopilot: the road is done"});
        }
    }
}

}  // namespace
