#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "backend/KSConfiguration.h"
#include "core/persistence/PlayerProfile.h"
#include "engine/platform/PlayerPrefs.h"
#include "online/account/AsyncController.h"
#include "road/MovedPorts.h"
#include "road/RoadChecks.h"
#include "services/AndroidDevice.h"
#include "services/standin/FakeBackend.h"
#include "support/TempDir.h"

namespace {

using roadtest::Lines;
using services::standin::FakeBackend;

using roadtest::Count;
using roadtest::ExpectInOrder;
using roadtest::Find;

double Score(const FakeBackend::User& u, const std::string& key, double none = -1) {
    for (const auto& [k, v] : u.scores)
        if (k == key) return v;
    return none;
}

/// The intel a run's wallet line shows; -1 when the line has none.
int IntelOf(const std::string& wallet) {
    int grind = 0, premium = 0, intel = -1;
    if (std::sscanf(wallet.c_str(), "wallet: %d grind, %d premium, %d intel", &grind, &premium, &intel) != 3)
        return -1;
    return intel;
}

/// The road report's wallet line printed last before line `before` (all lines when negative), or "".
std::string WalletBefore(const Lines& lines, int before) {
    std::string last;
    for (int i = 0; i < static_cast<int>(lines.size()) && (before < 0 || i < before); ++i) {
        const auto& line = lines[static_cast<std::size_t>(i)];
        if (line.rfind("wallet: ", 0) == 0) last = line;
    }
    return last;
}

// The rules' built-in tuning, written out here: a beaten defender loses a fifth of its uncollected intel,
// at most its intel limit; a winner takes the tier's share of its intel limit plus the rating difference,
// kept between a fifth and four fifths of the limit. Halves round to even. The wallet stops at the vault.
constexpr int kIntelLimit = 200;      // the first economy row's intel limit
constexpr int kVaultCapacity = 1000;  // and its vault
int Round(float value) {
    return static_cast<int>(std::nearbyint(value));
}
int DefenderLoss(const PlayerProfile& defender) {
    return std::clamp(Round(0.2f * defender.m_uncollectedIntel), 0, kIntelLimit);
}
int WinIntel(int tierIndex, int baseRating, int attackRating) {
    const float shares[] = {0.25f, 0.4f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f};
    const float raw = shares[tierIndex] * kIntelLimit + 1.0f * static_cast<float>(baseRating - attackRating);
    return std::clamp(Round(raw), Round(0.2f * kIntelLimit), Round(0.8f * kIntelLimit));
}

/// Two players on one machine, each in a data folder of its own, against one fake backend that stays up
/// for the whole test. The content's own services point at free ports where nothing listens, so a busy
/// default port or a second run of the test meets no other server.
class PvPRoad : public ::testing::Test {
protected:
    static constexpr long long kStart = 1767225600;  // 2026-01-01 00:00 UTC
    FakeBackend fake;
    testsupport::TempDir dir{"pvproad"};
    const std::filesystem::path assets =
        roadtest::MovedAssets(dir.path(), roadtest::FreePort(), roadtest::FreePort());
    const std::vector<std::string> env = {"ASAN_OPTIONS=detect_leaks=0", "HOVREN_ASSETS=" + assets.string()};

    std::string Folder(const std::string& player) const { return (dir.path() / player).string(); }

    /// A player past the first-time tutorial with PvP unlocked (level 3, the PvP tutorial seen), bound
    /// to its folder's device under a user name, not a guest.
    void Fixture(const std::string& player, const std::string& device, int intel = 0) {
        const std::string data = Folder(player);
        ASSERT_TRUE(apptest::RunGame({"--data-dir", data, "--seconds", "6", "--tutorial-played",
                                      "--start-time", std::to_string(kStart)},
                                     env, (dir.path() / (player + "-fixture.txt")).string())
                        .Succeeded());
        engine::PlayerPrefs::Open(data);
        engine::PlayerPrefs::SetInt("Player1XP", 2000);
        engine::PlayerPrefs::SetInt("Player1Level", 3);
        engine::PlayerPrefs::SetInt("Player1IsPvpFtueVisited", 1);
        if (intel > 0) engine::PlayerPrefs::SetInt("Player1Intel", intel);
        engine::PlayerPrefs::Close();
        std::ofstream(std::filesystem::path(data) / services::AndroidDevice::kDeviceIdFile) << device << "\n";
        fake.AddUser("username", player, {{"device_id", device}, {"roles", "Normal"}, {"name", player}});
    }

    apptest::GameRun Road(const std::string& player, const std::string& road, long long startTime,
                          const std::string& label) {
        std::vector<std::string> args{"--autopilot", "--road",       road,
                                      "--data-dir",  Folder(player), "--seed",
                                      "5",           "--start-time", std::to_string(startTime),
                                      "--backend",   fake.host()};
        std::vector<std::string> runEnv = env;
        runEnv.push_back(std::string(Kestrune::KSConfiguration::APP_ID_SETTING) + "=" + fake.appId());
        runEnv.push_back(std::string(Kestrune::KSConfiguration::SECRET_KEY_SETTING) + "=" + fake.secretKey());
        return apptest::RunGame(args, runEnv, (dir.path() / (label + ".txt")).string());
    }

    std::shared_ptr<PlayerProfile> CloudProfile(const std::string& player) const {
        for (const auto& e : fake.State("username", player, "latest"))
            if (e.key == AsyncController::constPlayerData && e.value.is_string())
                return AsyncController::DecompressDataObject<PlayerProfile>(e.value.get<std::string>());
        return nullptr;
    }

    /// Runs 1 and 2: the defender stores its base, the attacker finds it, flies the PvP level to a win,
    /// continues on the result screen and reports the match.
    struct Won {
        apptest::GameRun defend, attack;
        Lines defendLines, attackLines;
        std::shared_ptr<PlayerProfile> defenderProfile;
        double baseRating = 0, defenderRp = 0;
        int loss = 0, attackerTier = 1;
    };
    Won AttackToAWin(const std::string& devices) {
        Won won;
        Fixture("defender", "desktop-00000000000000d" + devices, 100);
        Fixture("attacker", "desktop-00000000000000a" + devices);
        won.defend = Road("defender", "pvp-defend", kStart + 3600, "run1");
        EXPECT_TRUE(won.defend.Succeeded()) << won.defend.output;
        won.defendLines = won.defend.Lines();
        ExpectInOrder(won.defend,
                      {"online: signed in as defender (roles Normal)", "menu screen: UGUIPVPScreenPanel",
                       "autopilot: no attacks to show", "autopilot: the road is done"});
        won.defenderProfile = CloudProfile("defender");
        EXPECT_TRUE(won.defenderProfile) << "PLAYERGAMEDATA holds the defender's profile";
        if (!won.defenderProfile) return won;
        EXPECT_EQ(won.defenderProfile->PlayerData()->m_xpAmount, 2000);
        EXPECT_GT(won.defenderProfile->m_uncollectedIntel, 0.0f) << "the generator has intel to lose";
        const auto defender = fake.FindUser("username", "defender");
        EXPECT_TRUE(defender);
        if (!defender) return won;
        won.baseRating = Score(*defender, "x2");
        won.defenderRp = Score(*defender, "rp", 0);
        EXPECT_GT(won.baseRating, 0) << "the base threat rating is pushed";
        won.loss = DefenderLoss(*won.defenderProfile);
        EXPECT_GT(won.loss, 0);

        won.attack = Road("attacker", "pvp-attack", kStart + 3700, "run2");
        EXPECT_TRUE(won.attack.Succeeded()) << won.attack.output;
        won.attackLines = won.attack.Lines();
        ExpectInOrder(
            won.attack,
            {"online: signed in as attacker (roles Normal)", "pvp menu: search price 1 intel",
             "pvp menu: search paid, 1 intel", "find match: searching",
             "find match: opponent 'defender', base rating ", "energy: 2 energy", "scene 'loading' loaded",
             "mission start: , InProgress", "mission ended: Completed", "menu screen: UGUIResultScreenPanel",
             "menu screen: UGUIMapScreen", "autopilot: the road is done"});
        if (const auto attacker = CloudProfile("attacker"))
            won.attackerTier = attacker->m_carrierUpgrade->m_tierIndex;
        // Both roads find all the content they ask for.
        EXPECT_EQ(apptest::MissingContent(won.defend), Lines{});
        EXPECT_EQ(apptest::MissingContent(won.attack), Lines{});
        // Both roads' screens show words; analytics events name objectives by their keys.
        for (const auto* lines : {&won.defendLines, &won.attackLines}) {
            for (const auto& line : *lines) {
                if (line.rfind("analytics: ", 0) != 0) {
                    EXPECT_FALSE(roadtest::HoldsABareKey(line)) << line;
                }
            }
        }
        return won;
    }
};

/// The custom attributes of a reported match, in the order the session record writes them.
const std::vector<std::string> kCustomOrder = {"revengeSessionId",   "user_gameData",
                                               "user_profileScores", "user_customData",
                                               "oppn_gameData",      "oppn_profileScores",
                                               "oppn_customData",    "leagueName",
                                               "leagueId",           "group",
                                               "customData",         "from_state",
                                               "to_state",           "winner",
                                               "fromPicUrl",         "toPicUrl"};

TEST_F(PvPRoad, TheDefenderStoresItsBaseAndTheAttackerFindsItThroughTheLobby) {
    const auto won = AttackToAWin("1");
    if (HasFatalFailure()) return;
    const auto& lines = won.attackLines;
    const auto& attack = won.attack;
    const std::string rating = std::to_string(static_cast<int>(won.baseRating));
    EXPECT_EQ(Count(lines, "pvp menu: search paid, "), 1) << attack.output;
    const int card = Find(lines, "find match: opponent ");
    ASSERT_GE(card, 0);
    EXPECT_EQ(lines[static_cast<std::size_t>(card)],
              "find match: opponent 'defender', base rating " + rating);
    EXPECT_EQ(Count(lines, "energy: "), 1) << "one energy is spent";
    // The base is the defender's stored one: one deck vehicle for each aircraft it owns (the sample
    // opponent of a direct level run owns three).
    EXPECT_EQ(Count(lines, "PVPLevelController: deck vehicle "),
              static_cast<int>(won.defenderProfile->OwnedVehicles().size()))
        << attack.output;
    EXPECT_EQ(Count(lines, "mission ended: Completed"), 1) << attack.output;
    // The attack takes off through the aircraft's clip (a PvP mission has no time of day).
    const int takeOff = Find(lines, "StartCinematic name _Gunship_High1_TAKEOFF_NONE");
    EXPECT_GE(takeOff, 0) << attack.output;
    const int landed = Find(lines, "EndCinematic 7", takeOff);
    EXPECT_GT(landed, takeOff);
    EXPECT_LT(landed, Find(lines, "PVPLevelController: deck vehicle "));
    EXPECT_EQ(Find(lines, "no clip template"), -1) << attack.output;
    // The match opens with the aircraft's intro clip; the shield's fall wins nothing yet: it switches the
    // aircraft to the low one through its switching clip, which frees every deck vehicle, and the match is
    // won once the low-altitude objectives are met, the bridges and the deck aircraft down.
    const int intro = Find(lines, "StartCinematic name _AND__PVP_INTRO");
    EXPECT_GT(intro, Find(lines, "PVPLevelController: deck vehicle ")) << attack.output;
    EXPECT_GT(Find(lines, "EndCinematic 6", intro), intro);
    const std::string decks = std::to_string(won.defenderProfile->OwnedVehicles().size());
    ExpectInOrder(attack,
                  {"kill: 'ShieldShip_", "kill: 'ShieldShip_", "autopilot: the shield is down",
                   "StartCinematic name _AND__HA_TO_LA", "EndCinematic 5",
                   "PVPLevelController: objective DestroyBridges (win)",
                   "PVPLevelController: objective CarrierEscaped (lose)",
                   "autopilot: switched to the low aircraft; " + decks + " deck vehicles open to fire",
                   "autopilot: the carrier hit: ", "mission ended: Completed",
                   "PVPLevelController: match over (Completed), Win", "menu screen: UGUIResultScreenPanel"});
    EXPECT_LT(Find(lines, "kill: 'BridgeSmall'"), Find(lines, "mission ended: Completed")) << attack.output;
    EXPECT_LT(Find(lines, "kill: 'BridgeBig'"), Find(lines, "mission ended: Completed")) << attack.output;
    EXPECT_EQ(Count(lines, "lowpoly(Clone)' by "),
              static_cast<int>(won.defenderProfile->OwnedVehicles().size()))
        << "every deck aircraft destroyed before the win";

    // One completed session, attacker to defender, won, its custom attributes in the record's order.
    const auto reported = fake.CompletedSessions();
    ASSERT_EQ(reported.size(), 1u);
    const auto& match = reported[0];
    EXPECT_EQ(match.senderId, "attacker");
    EXPECT_EQ(match.oppnMode, "username");
    EXPECT_EQ(match.oppnId, "defender");
    EXPECT_EQ(match.result, "win");
    EXPECT_FALSE(match.isReply);
    std::map<std::string, std::string> custom;
    int at = -1;
    for (const auto& [name, value] : match.custom) {
        const auto it = std::find(kCustomOrder.begin(), kCustomOrder.end(), name);
        ASSERT_NE(it, kCustomOrder.end()) << name;
        EXPECT_GT(static_cast<int>(it - kCustomOrder.begin()), at) << name << " out of order";
        at = static_cast<int>(it - kCustomOrder.begin());
        custom[name] = value;
    }
    for (const char* always :
         {"user_profileScores", "oppn_profileScores", "from_state", "to_state", "fromPicUrl", "toPicUrl"})
        EXPECT_EQ(custom.count(always), 1u) << always;
    EXPECT_EQ(custom.count("revengeSessionId"), 0u) << "no revenge";
    EXPECT_EQ(custom.count("leagueId"), 0u) << "no league runs";
    EXPECT_EQ(custom["from_state"], "2") << "CannotTakeRevenge";
    EXPECT_EQ(custom["to_state"], "1") << "CanTakeRevenge";
    EXPECT_EQ(custom["winner"], "attacker");
    const std::string data = "False_False_" + std::to_string(won.loss);
    EXPECT_EQ(custom["user_customData"], data);
    EXPECT_EQ(custom["oppn_customData"], data);
    ExpectInOrder(attack, {"mission ended: Completed",
                           "online: match reported: attacker attacked defender, Win, from_state "
                           "CannotTakeRevenge, to_state CanTakeRevenge",
                           "autopilot: the road is done"});
    EXPECT_EQ(Count(lines, "online: match reported: "), 1) << attack.output;

    // The defender's loss is written to its scores: x3 up by N, rp down but not below 0.
    const auto defender = fake.FindUser("username", "defender");
    ASSERT_TRUE(defender);
    EXPECT_EQ(Score(*defender, "x3", 0), won.loss);
    EXPECT_EQ(Score(*defender, "rp", 0), std::max(0.0, won.defenderRp - 2));

    // The attacker's wallet gains the win intel once, at most to its vault, on the result screen's continue.
    const auto attacker = fake.FindUser("username", "attacker");
    ASSERT_TRUE(attacker);
    const int reward = WinIntel(won.attackerTier, static_cast<int>(won.baseRating),
                                static_cast<int>(Score(*attacker, "x1", 0)));
    const int screen = Find(lines, "menu screen: UGUIResultScreenPanel");
    ASSERT_GT(screen, 0) << attack.output;
    const int before = IntelOf(WalletBefore(lines, screen));
    ASSERT_GE(before, 0) << attack.output;
    EXPECT_EQ(IntelOf(WalletBefore(lines, -1)), std::min(kVaultCapacity, before + reward)) << attack.output;
    int changes = 0;
    std::string last = WalletBefore(lines, screen);
    for (int i = screen; i < static_cast<int>(lines.size()); ++i) {
        const std::string now = WalletBefore(lines, i + 1);
        if (now != last) ++changes, last = now;
    }
    EXPECT_EQ(changes, before < kVaultCapacity ? 1 : 0) << attack.output;
    // Its scores are pushed, and every request of both runs had a right frame.
    EXPECT_GT(Count(lines, "online: scores of attacker pushed: "), 0) << attack.output;
    for (const auto& r : fake.requests()) EXPECT_EQ(r.problem, "") << r.target;

    // The attacker's own battle log lists nothing: its history holds only its own attack.
    const auto own = Road("attacker", "pvp-defend", kStart + 3800, "run2b");
    ASSERT_TRUE(own.Succeeded()) << own.output;
    ExpectInOrder(own, {"menu screen: UGUIPVPScreenPanel", "autopilot: no attacks to show"});
    EXPECT_EQ(Find(own.Lines(), "autopilot: battle log row: "), -1) << own.output;
}

TEST_F(PvPRoad, TheBeatenDefenderPaysAtItsNextLoginOnceAndSeesTheAttackInItsBattleLog) {
    const auto won = AttackToAWin("2");
    if (HasFatalFailure()) return;
    const int walletBefore = IntelOf(WalletBefore(won.defendLines, -1));
    ASSERT_GE(walletBefore, 0) << won.defend.output;

    // The row as the screen shows it: "key_ATTACKWON" reads "ATTACK WON".
    const std::string row =
        "autopilot: battle log row: attacker, ATTACK WON, -" + std::to_string(won.loss) + ", revenge";
    const auto again = Road("defender", "pvp-defend", kStart + 3800, "run3");
    ASSERT_TRUE(again.Succeeded()) << again.output;
    const auto lines = again.Lines();
    const int charged = walletBefore - won.loss;  // no floor: a larger loss leaves the wallet owing
    EXPECT_EQ(IntelOf(WalletBefore(lines, -1)), charged) << again.output;
    ExpectInOrder(again, {"online: signed in as defender", "online: scores of defender pushed: ",
                          "menu screen: UGUIPVPScreenPanel", row, "autopilot: the road is done"});
    EXPECT_EQ(Count(lines, "autopilot: battle log row: "), 1) << again.output;
    EXPECT_EQ(Score(*fake.FindUser("username", "defender"), "x3"), 0) << "the loss is cleared once charged";
    bool cleared = false;
    for (const auto& r : fake.requests())
        if (r.path.find("scores/profile/username/defender/set") != std::string::npos)
            for (const auto& v : r.Values("x3")) cleared = cleared || v == "-" + std::to_string(won.loss);
    EXPECT_TRUE(cleared) << "x3 is lowered by the amount charged";

    // A fourth start charges nothing more and shows the same row.
    const auto fourth = Road("defender", "pvp-defend", kStart + 3900, "run4");
    ASSERT_TRUE(fourth.Succeeded()) << fourth.output;
    EXPECT_EQ(IntelOf(WalletBefore(fourth.Lines(), -1)), charged) << fourth.output;
    ExpectInOrder(fourth, {"menu screen: UGUIPVPScreenPanel", row, "autopilot: the road is done"});
    EXPECT_EQ(Count(fourth.Lines(), "autopilot: battle log row: "), 1) << fourth.output;
}

/// The intel wallet line a run printed last, or "" when none.
std::string LastPvPWallet(const Lines& lines) {
    std::string last;
    for (const auto& line : lines)
        if (line.find("wallet: ") != std::string::npos && line.find(" intel") != std::string::npos)
            last = line.substr(line.find("wallet: "));
    return last;
}

TEST_F(PvPRoad, TheDefendersNextLoginPaysWhatAnAttackTookOnce) {
    Fixture("defender", "desktop-00000000000000d2", 100);
    const auto first = Road("defender", "pvp-defend", kStart + 3600, "run1");
    ASSERT_TRUE(first.Succeeded()) << first.output;
    const auto stored = CloudProfile("defender");
    ASSERT_TRUE(stored);
    // What the attacker's client writes after a won attack: a fifth of the stored uncollected intel, at
    // most the vault (200), as a change of x3.
    const int lost = std::min(200, static_cast<int>(std::lround(stored->m_uncollectedIntel / 5)));
    ASSERT_GT(lost, 0);
    fake.AddToScore("username", "defender", "x3", lost);

    const auto again = Road("defender", "pvp-defend", kStart + 3700, "run3");
    ASSERT_TRUE(again.Succeeded()) << again.output;
    EXPECT_NE(LastPvPWallet(again.Lines()).find(", " + std::to_string(100 - lost) + " intel"),
              std::string::npos)
        << LastPvPWallet(again.Lines()) << "\n"
        << again.output;
    EXPECT_EQ(Score(*fake.FindUser("username", "defender"), "x3"), 0) << "the loss is cleared once charged";

    // A fourth start charges nothing more.
    const auto fourth = Road("defender", "pvp-defend", kStart + 3800, "run4");
    ASSERT_TRUE(fourth.Succeeded()) << fourth.output;
    EXPECT_NE(LastPvPWallet(fourth.Lines()).find(", " + std::to_string(100 - lost) + " intel"),
              std::string::npos)
        << LastPvPWallet(fourth.Lines()) << "\n"
        << fourth.output;
}

TEST_F(PvPRoad, ALobbyWithNobodyInItShowsTheNotFoundViewAndSpendsNoEnergy) {
    Fixture("attacker", "desktop-00000000000000a2");
    const auto attack = Road("attacker", "pvp-attack", kStart + 3600, "alone");
    ASSERT_TRUE(attack.Succeeded()) << attack.output;
    const auto lines = attack.Lines();
    ExpectInOrder(attack, {"pvp menu: search paid, ", "find match: searching", "find match: not found",
                           "autopilot: the road is done"});
    EXPECT_EQ(Find(lines, "find match: opponent "), -1) << attack.output;
    EXPECT_EQ(Find(lines, "energy: "), -1) << "no energy spent";
    for (const auto& r : fake.requests())
        EXPECT_EQ(r.path.find("new_completed"), std::string::npos) << r.target;
}

}  // namespace
