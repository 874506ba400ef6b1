// The account's cloud copy of the profile against the device's, on one data folder with the services
// stand-in started inside the game: a game killed before the upload of a win keeps the win, and the folder
// deleted and played again at the same path (the same device, so the same account) gets the cloud copy back.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/PlayerProfile.h"
#include "engine/platform/PlayerPrefs.h"
#include "online/account/AsyncController.h"
#include "road/MovedPorts.h"
#include "road/RoadChecks.h"
#include "services/standin/FakeBackend.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using roadtest::ExpectInOrder;
using services::standin::FakeBackend;

/// The user name a run signed in as; empty when it did not.
std::string SignedInAs(const apptest::GameRun& run) {
    static const std::regex signedIn(R"(online: signed in as (\S+) \()");
    std::smatch m;
    return std::regex_search(run.output, m, signedIn) ? m[1].str() : std::string();
}

class CloudCopyRoad : public ::testing::Test {
public:
    testsupport::TempDir dir{"cloudcopyroad"};
    std::string services = (dir.path() / "services").string();
    std::string data = (dir.path() / "pilot").string();
    std::vector<std::string> env = roadtest::kQuiet;

    void SetUp() override {
        const fs::path assets = roadtest::MovedAssets(dir.path(), roadtest::FreePort(), roadtest::FreePort());
        env.push_back("HOVREN_ASSETS=" + assets.string());
    }

    apptest::GameRun Run(std::vector<std::string> args, const std::string& label,
                         const std::vector<std::string>& extraEnv = {}) {
        args.insert(args.begin(),
                    {"--services", "--services-dir", services, "--data-dir", data, "--seed", "5"});
        std::vector<std::string> all = env;
        all.insert(all.end(), extraEnv.begin(), extraEnv.end());
        return apptest::RunGame(args, all, (dir.path() / (label + ".txt")).string());
    }

    /// The account's cloud copy as the stand-in's folder holds it (read while no stand-in runs on it).
    std::shared_ptr<PlayerProfile> CloudCopy(const std::string& user) {
        FakeBackend::Options o;
        o.dataDir = services;
        FakeBackend backend(o);
        for (const auto& e : backend.State("username", user, "latest"))
            if (e.key == AsyncController::constPlayerData && e.value.is_string())
                return AsyncController::DecompressDataObject<PlayerProfile>(e.value.get<std::string>());
        return nullptr;
    }

    /// The profile the data folder's store holds.
    std::shared_ptr<PlayerProfile> Stored() {
        auto profile = std::make_shared<PlayerProfile>();
        EXPECT_TRUE(engine::PlayerPrefs::Open(data));
        profile->LoadPlayerData();
        engine::PlayerPrefs::Close();
        DataSaveUtility::ResetInstance();
        return profile;
    }
};

TEST_F(CloudCopyRoad, AKillBeforeTheWinsUploadKeepsTheWinAndAReinstallGetsTheCloudCopyBack) {
    // A player past the tutorial, signed in to a new guest account of this device, wins on the map and is
    // killed at the commit that holds the win, before its upload goes out.
    ASSERT_TRUE(apptest::RunGame({"--data-dir", data, "--seconds", "6", "--tutorial-played"}, env,
                                 (dir.path() / "first.txt").string())
                    .Succeeded());
    const auto killed =
        Run({"--autopilot"}, "killed", {"HOVREN_KILL_AT_COMMIT_WITH=Player1LastMissionResult=WIN"});
    ASSERT_TRUE(WIFSIGNALED(killed.status) && WTERMSIG(killed.status) == SIGKILL) << killed.output;
    ExpectInOrder(killed, {"online: signed in as ", "mission end: "});
    const std::string user = SignedInAs(killed);
    ASSERT_FALSE(user.empty()) << killed.output;
    {
        const auto cloud = CloudCopy(user);
        ASSERT_TRUE(cloud) << "the new account's first save is the device's profile";
        EXPECT_NE(cloud->LastMissionResult(), "WIN") << "the win's upload had not gone out";
        EXPECT_TRUE(cloud->PlayerData()->m_tutorialCompleted);
    }
    ASSERT_EQ(Stored()->LastMissionResult(), "WIN");

    // Started again: the device's copy is the newer one, kept and uploaded.
    const auto again = Run({"--seconds", "20"}, "again");
    ASSERT_TRUE(again.Succeeded()) << again.output;
    EXPECT_EQ(SignedInAs(again), user);
    {
        const auto stored = Stored();
        EXPECT_EQ(stored->LastMissionResult(), "WIN") << "the win is kept";
        const auto cloud = CloudCopy(user);
        ASSERT_TRUE(cloud);
        EXPECT_EQ(cloud->LastMissionResult(), "WIN") << "and uploaded";
        EXPECT_EQ(cloud->PlayerData()->m_xpAmount, stored->PlayerData()->m_xpAmount);
        EXPECT_GT(cloud->PlayerData()->m_xpAmount, 0);
    }
    const auto before = CloudCopy(user);
    ASSERT_TRUE(before);

    // The folder deleted and the game installed again at the same path: the same device signs in to the
    // same account, whose copy replaces the first game's profile; the cloud copy is not overwritten.
    fs::remove_all(data);
    const auto reinstalled = Run({"--seconds", "20"}, "reinstalled");
    ASSERT_TRUE(reinstalled.Succeeded()) << reinstalled.output;
    EXPECT_EQ(SignedInAs(reinstalled), user);
    const auto cloud = CloudCopy(user);
    ASSERT_TRUE(cloud);
    EXPECT_TRUE(DataSaveUtility::ToJson(*cloud) == DataSaveUtility::ToJson(*before))
        << "the cloud copy is not overwritten: tutorial completed "
        << cloud->PlayerData()->m_tutorialCompleted << ", " << cloud->PlayerData()->m_xpAmount << " XP, "
        << cloud->Wallet()->GrindCurrency() << " grind";
    const auto stored = Stored();
    EXPECT_TRUE(stored->PlayerData()->m_tutorialCompleted);
    EXPECT_EQ(stored->LastMissionResult(), "WIN");
    EXPECT_EQ(stored->PlayerData()->m_xpAmount, before->PlayerData()->m_xpAmount);
    EXPECT_EQ(stored->Wallet()->GrindCurrency(), before->Wallet()->GrindCurrency());
}

}  // namespace
