#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/PlayerProfile.h"
#include "engine/platform/PlayerPrefs.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;

/// The profile as the local store keeps it: what lives only in memory and in the packed form is left out
/// (the name, the threat ratings read from the catalogue, the base's visit flags, the wallet limit, the last
/// played mission, which a load takes from the last won one).
std::string Saved(const std::string& profileJson) {
    json j = json::parse(profileJson);
    j["PlayerName"] = "";
    j["LastPlayedMission"] = j["LastPlayedWinMission"];
    j.erase("WalletLimit");
    for (const char* list : {"OwnedVehicles", "OwnedWeapons", "EquippedWeapons"})
        for (auto& e : j[list]) e["ThreatRating"] = 0;
    for (const char* v : {"EquippedHAVehicle", "EquippedLAVehicle"}) j[v]["ThreatRating"] = 0;
    auto& d = j["PlayerData"];
    for (const char* f : {"FtueState", "IsCarrierVisited", "IsShieldVisited", "IsDestroyerVisited",
                          "IsEconomyVisited", "RewardCurreny"})
        d.erase(f);
    return j.dump();
}

/// What a start in `data` loads, with the owed level-up the device keeps beside the exchange form: empty
/// when the store holds no finished first game (the start makes one).
std::string Loaded(const std::string& data) {
    std::string out;
    EXPECT_TRUE(engine::PlayerPrefs::Open(data));
    if (engine::PlayerPrefs::GetString("IsFirstGame") == "no") {
        PlayerProfile profile;
        profile.LoadPlayerData();
        json j = json::parse(DataSaveUtility::ToJson(profile));
        j["LevelUpRewardOwed"] = profile.PlayerData()->m_levelUpRewardOwed;
        out = Saved(j.dump());
    }
    engine::PlayerPrefs::Close();
    DataSaveUtility::ResetInstance();
    return out;
}

apptest::GameRun Road(const std::string& data, const std::string& out, const std::string& env) {
    return apptest::RunGame({"--autopilot", "--data-dir", data, "--seed", "5", "--start-time", "1767225600"},
                            {"ASAN_OPTIONS=detect_leaks=0", env}, out);
}

/// The commits' profiles, in order ("none" before the game state holds one).
std::vector<std::string> CommitLog(const std::string& file) {
    std::vector<std::string> states;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const auto colon = line.find(": ");
        if (colon == std::string::npos) continue;
        const std::string state = line.substr(colon + 2);
        states.push_back(state == "none" ? state : Saved(state));
    }
    return states;
}

/// The wallet line a run prints at a scene load, for the profile's JSON.
std::string WalletLine(const std::string& saved) {
    const auto w = json::parse(saved)["Wallet"];
    return "wallet: " + std::to_string(w["GrindCurrency"].get<int>()) + " grind, " +
           std::to_string(w["PremiumCurrecny"].get<int>()) + " premium, " +
           std::to_string(w["IntelCurrency"].get<int>()) + " intel";
}

/// Grind, premium and intel of a wallet line.
std::array<int, 3> Wallet(const std::string& line) {
    std::array<int, 3> w{};
    std::sscanf(line.c_str(), "wallet: %d grind, %d premium, %d intel", &w[0], &w[1], &w[2]);
    return w;
}

/// The first wallet line a run printed.
std::optional<std::array<int, 3>> FirstWallet(const std::vector<std::string>& lines) {
    for (const auto& l : lines)
        if (l.rfind("wallet: ", 0) == 0) return Wallet(l);
    return std::nullopt;
}

// The new player's road through the tutorial, its missions (the airstrike granted, the upgrade bought, the
// intel collected, the rewards paid) and a win and a loss on the map, killed right after a commit of the
// store: the next start loads a profile the game held at one of the commits of an unkilled road, never a
// mix of two (a price paid without what it bought, intel both in the wallet and uncollected), and the road
// started again picks up where that game stands and plays on to its end.
TEST(CampaignRoad, AKillAfterAnyCommitOfTheRoadStartsAgainWithAProfileTheRoadHeldAtACommit) {
    testsupport::TempDir dir("road-kill");
    const std::string logFile = (dir.path() / "commits.txt").string();
    const auto whole = Road((dir.path() / "whole").string(), (dir.path() / "whole.txt").string(),
                            "HOVREN_COMMIT_LOG=" + logFile);
    ASSERT_TRUE(whole.Succeeded()) << whole.output;
    const auto states = CommitLog(logFile);
    ASSERT_GT(states.size(), 10u);
    const std::set<std::string> held(states.begin(), states.end());
    const auto last = std::find_if(states.rbegin(), states.rend(), [](const auto& s) { return s != "none"; });
    ASSERT_NE(last, states.rend());
    EXPECT_EQ(Loaded((dir.path() / "whole").string()), *last) << "the quit saves what the road left";

    // Every commit that changed the profile is a point where an action was saved; the kills sample them
    // evenly, first and last included (HOVREN_KILL_SWEEP_POINTS=0 kills at every one).
    std::vector<int> changes;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i] != "none" && (i == 0 || states[i] != states[i - 1]))
            changes.push_back(static_cast<int>(i) + 1);
    ASSERT_GT(changes.size(), 5u);
    std::size_t points = 6;
    if (const char* env = std::getenv("HOVREN_KILL_SWEEP_POINTS"); env && *env)
        points = static_cast<std::size_t>(std::strtoul(env, nullptr, 10));
    const std::vector<int> kills = [&] {
        if (points == 0 || points >= changes.size()) return changes;
        std::vector<int> sampled;
        for (std::size_t k = 0; k < points; ++k)
            sampled.push_back(changes[k * (changes.size() - 1) / (points - 1)]);
        sampled.erase(std::unique(sampled.begin(), sampled.end()), sampled.end());
        return sampled;
    }();

    struct Killed {
        int at;
        std::string data;
        apptest::GameRun run, again;
    };
    auto kill = [&](int at) {
        const std::string name = "kill-" + std::to_string(at);
        Killed k{at, (dir.path() / name).string(), {}, {}};
        k.run = Road(k.data, (dir.path() / (name + ".txt")).string(),
                     "HOVREN_KILL_AT_COMMIT=" + std::to_string(at));
        // Started again on a copy, so that the store the kill left is still there to be read.
        const std::string copy = k.data + "-again";
        std::filesystem::copy(k.data, copy, std::filesystem::copy_options::recursive);
        k.again =
            apptest::RunGame({"--autopilot", "--data-dir", copy, "--seed", "5", "--start-time", "1767225600"},
                             {"ASAN_OPTIONS=detect_leaks=0"}, copy + ".txt");
        return k;
    };
    // Three roads at a time: a road under the sanitizers takes one core and about 1.5 GB.
    for (std::size_t first = 0; first < kills.size(); first += 3) {
        std::vector<std::future<Killed>> batch;
        for (std::size_t i = first; i < std::min(kills.size(), first + 3); ++i)
            batch.push_back(std::async(std::launch::async, kill, kills[i]));
        for (auto& f : batch) {
            const Killed k = f.get();
            SCOPED_TRACE("killed after commit " + std::to_string(k.at) + " of " +
                         std::to_string(states.size()));
            ASSERT_TRUE(WIFSIGNALED(k.run.status) && WTERMSIG(k.run.status) == SIGKILL) << k.run.output;
            const std::string loaded = Loaded(k.data);
            ASSERT_TRUE(k.again.Succeeded()) << k.again.output;
            EXPECT_GE(apptest::FindLine(k.again.Lines(), "autopilot: the road is done"), 0) << k.again.output;
            if (loaded.empty()) {
                // Killed before the first game was marked as saved: the start plays a first game again.
                EXPECT_GE(apptest::FindLine(k.again.Lines(), "scene 'TutorialScene1_NEW' loaded"), 0);
                continue;
            }
            EXPECT_TRUE(held.count(loaded)) << "loaded:\n"
                                            << loaded << "\nheld at the commit:\n"
                                            << states[static_cast<std::size_t>(k.at) - 1];
            // Started again, the game plays on from that profile; a level reached with its popup shown and
            // never claimed is paid first, so the wallet grows by that level's reward and by nothing else.
            if (json::parse(loaded).value("LevelUpRewardOwed", false)) {
                const auto stored = Wallet(WalletLine(loaded));
                const auto shown = FirstWallet(k.again.Lines());
                ASSERT_TRUE(shown) << k.again.output;
                EXPECT_GT((*shown)[0] + (*shown)[1], stored[0] + stored[1]) << k.again.output;
                EXPECT_GE((*shown)[0], stored[0]);
                EXPECT_GE((*shown)[1], stored[1]);
                EXPECT_EQ((*shown)[2], stored[2]) << "a level's reward pays no intel";
            } else {
                EXPECT_GE(apptest::FindLine(k.again.Lines(), WalletLine(loaded)), 0)
                    << "the store held " << WalletLine(loaded) << "\n"
                    << k.again.output;
            }
        }
    }
}

}  // namespace
