/*
 * These tests run the game's start-up content inside the engine fixture and check what it leaves
 * behind: the scenes loaded, the player profile, the saved preferences, the analytics calls and
 * the log. Most of them launch the game with StartUntil, which steps frames until a wanted scene
 * has loaded, then act on the returned GlobalManager. Others add a bare GlobalManager to an object
 * and call one method, without any start-up. The scene list fills through a subscription made in
 * SetUp, and preferences, game variables and the pricing hook are shared by the whole process. A
 * test that launches twice therefore resets the world and clears the scene list in between, and
 * hooks or variables have to be set before the launch.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <limits>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "arsenal/VehicleData.h"
#include "arsenal/WeaponData.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/LocalizationManager.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GameDataManager.h"
#include "core/state/GlobalManager.h"
#include "core/state/LoadingScreen.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVAEvent.h"
#include "engine/localization/Localize.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/rendering/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "menu/inbox/InboxSystemManager.h"
#include "missions/MissionData.h"
#include "missions/MissionObjectiveBase.h"
#include "missions/ResultScreenUIController.h"
#include "missions/TutorialManager.h"
#include "online/account/AsyncController.h"
#include "plugins/PluginsManager.h"
#include "pvp/PVPLeagueData.h"
#include "pvp/PVPMatchMakingAlgorithm.h"
#include "services/HttpClient.h"
#include "services/NativePlugins.h"
#include "store/offers/OfferManager.h"
#include "support/EngineTest.h"
#include "support/SampleLeague.h"
#include "support/TempDir.h"

namespace {

/// Runs the game's own start-up content: "bootstrap" with the built-in catalogue and scenes.
class GlobalManagerTest : public testsupport::EngineTest {
protected:
    // The base set-up runs first, then the resource and scene folders are pointed at the shipped
    // content, since a launch finds "bootstrap" through them. Wiping the preferences makes a
    // launch count as a first game unless the test writes something first.
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        engine::Resources::SetRoot(engine::Application::streamingAssetsPath() + "/Resources");
        engine::SceneManager::SetScenesFolder(engine::Application::streamingAssetsPath() + "/scenes");
        engine::PlayerPrefs::DeleteAll();
        engine::SceneManager::sceneLoaded.Subscribe(this, &GlobalManagerTest::Loaded);
    }
    // Undoes the process-wide state that a test may have changed. The event refers to this fixture
    // object, so it has to be unsubscribed before the fixture is destroyed, and game variables or
    // a replaced pricing hook would otherwise carry over into the next test.
    void TearDown() override {
        engine::SceneManager::sceneLoaded.Unsubscribe(this, &GlobalManagerTest::Loaded);
        PluginsManager::SetGameVariables({});
        GlobalManager::PricingRefresh = nullptr;
        testsupport::EngineTest::TearDown();
    }
    // Records the name of a loaded scene in load order and ignores the load mode.
    void Loaded(engine::Scene s, engine::LoadSceneMode) { scenes.push_back(s.name()); }

    /// Starts the game and runs until `target` has loaded (or a bound of frames). Game time runs far ahead
    /// of the wall clock, so each frame first lets the start-up's outside replies arrive (bounded in real
    /// time): otherwise a slow loopback reply could come after the start-up's game-time limit.
    GlobalManager* StartUntil(const std::string& target, int maxFrames = 600) {
        // The scene list is appended to and not cleared here, so a test that launches a second
        // time clears it first if it wants the list to describe only that launch.
        engine::SceneManager::LoadSceneNow("bootstrap", engine::LoadSceneMode::Single);
        // One limit of 30 real seconds covers the whole call and is not renewed per frame. Once it
        // has passed, the inner wait is skipped and the remaining frames run without waiting for
        // replies.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The default bound of 600 frames with a step of 0.1 makes 60 units of game time. Reaching
        // the bound is not reported here; it shows up in what the caller checks afterwards.
        for (int i = 0; i < maxFrames && (scenes.empty() || scenes.back() != target); ++i) {
            while (services::HttpClient::Unanswered() > 0 && std::chrono::steady_clock::now() < limit)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(1, 0.1);
        }
        // The manager is returned whether or not the target was reached, which is why callers
        // assert the pointer and the profile before using them.
        return GlobalManager::Get();
    }

    // Names of the loaded scenes, oldest first; StartUntil compares the last one with its target.
    std::vector<std::string> scenes;

    /// One analytics event as handed to the plug-in host.
    struct Sent {
        std::string name;
        // The event's joined parameter text split at the semicolons. Empty fields are kept, so
        // index n here is Param_n of the event.
        std::vector<std::string> params;
        // Kept as the text that was handed over, so tests compare them with strings and not with
        // numbers.
        std::string currency, amount, balance;
    };
    /// The analytics events handed to the native library so far, optionally only those named `name`.
    std::vector<Sent> SentEvents(const std::string& name = "") const {
        std::vector<Sent> out;
        for (const auto& call : services::NativePlugins::Calls("_SendEvent")) {
            const auto& parts = call.args;
            // A call without exactly five arguments is left out of the result, so it would show up
            // in a test only as a missing event.
            if (parts.size() != 5 || (!name.empty() && parts[0] != name)) continue;
            Sent e{parts[0], {}, parts[2], parts[3], parts[4]};
            // The added semicolon ends the last field, so the loop needs no special case for it:
            // "A;;B" becomes "A;;B;" and gives "A", "" and "B". An empty text gives one empty
            // parameter.
            std::string sub = parts[1] + ";";
            for (std::size_t p; (p = sub.find(';')) != std::string::npos; sub = sub.substr(p + 1))
                e.params.push_back(sub.substr(0, p));
            out.push_back(e);
        }
        return out;
    }
    /// A copy of a catalogue mission, selected for play.
    std::shared_ptr<MissionData> SelectMission(GlobalManager& gm, const std::string& key) {
        // The key must exist in the catalogue, because the result is dereferenced without a check.
        // Copying keeps a test's changes to the mission out of the loaded catalogue.
        auto m =
            std::make_shared<MissionData>(*gm.m_dataWarehouse->m_missionDataManager.GetMissionForKey(key));
        // The copied mission still points at the catalogue's own Rewards object, so that object is
        // cloned as well. Without this, giving the mission another currency reward would change
        // the catalogue entry too.
        m->m_missionReward = std::make_shared<Rewards>(*m->m_missionReward);
        gm.m_CurrentSelectedMission = m;
        return m;
    }
};

TEST_F(GlobalManagerTest, AFreshDataFolderReachesTheTutorialThroughLoadingWithTheFirstGameState) {
    auto* gm = StartUntil("TutorialScene1_NEW");
    ASSERT_NE(gm, nullptr);
    // Comparing the whole list also rules out extra scenes and a scene loaded twice.
    EXPECT_EQ(scenes, (std::vector<std::string>{"bootstrap", "loading", "TutorialScene1_NEW"}));
    EXPECT_EQ(engine::PlayerPrefs::GetString("NextLevelToLoad"), "TutorialScene1_NEW");
    auto profile = gm->m_playerProfile;
    ASSERT_TRUE(profile);
    // The holder's arguments are grind, premium and intel, in that order. The starting intel is
    // not in the wallet: the 200 wait in m_uncollectedIntel until they are collected.
    EXPECT_EQ(*profile->Wallet(), CurrencyHolder(1000, 5, 0));
    EXPECT_FLOAT_EQ(profile->m_uncollectedIntel, 200.0f);
    EXPECT_EQ(profile->m_PlayerEnergy, 3);
    EXPECT_EQ(profile->EquippedHAVehicle()->VehicleKey, "veh_high1");
    EXPECT_EQ(profile->EquippedLAVehicle()->VehicleKey, "veh_low1");
    EXPECT_EQ(profile->LastUsedVehicleType(), eVehicleType::HIGHALTITUDE);
    EXPECT_EQ(profile->EquippedWeapons().size(), 4u);
    EXPECT_EQ(profile->m_economyUpgrade->m_upgradeKey, "EconomyUp_1_0");
    EXPECT_TRUE(profile->IsTierUnlockedForPlayer(1));
    // The start-up itself turns the flag to "no", so the next launch loads the saved profile and
    // does not hand out the first-game wallet again.
    EXPECT_EQ(DataSaveUtility::Instance().GetString("IsFirstGame"), "no");
    EXPECT_TRUE(gm->M_PVPmatchmakingalgorithm());
    ASSERT_NE(TutorialManager::Get(), nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetString("CurrentGameVersion"), "0.1.70");
    // The high-altitude aircraft's slots take the cannon, rockets and missiles.
    EXPECT_EQ(gm->m_currentVehicleEquippedWeaponsData.size(), 3u);
}

TEST_F(GlobalManagerTest, AGameVariableOverridesADefaultCurrency) {
    // The variables have to be in place before the launch, which reads them while it builds the
    // first profile. "2500" replaces the default of 1000, while "x" is not a number, so the
    // premium default of 5 stays.
    PluginsManager::SetGameVariables({{"Default_GrindCurrency", "2500"}, {"Default_PremiumCurrency", "x"}});
    auto* gm = StartUntil("TutorialScene1_NEW");
    ASSERT_TRUE(gm && gm->m_playerProfile);
    EXPECT_EQ(*gm->m_playerProfile->Wallet(), CurrencyHolder(2500, 5, 0));
    EXPECT_FLOAT_EQ(gm->m_playerProfile->m_uncollectedIntel, 200.0f);
}

TEST_F(GlobalManagerTest, TheSavedVersionsAreComparedOnCreation) {
    // Each case gives the stored keys before creation and the two versions expected after it, for
    // a game at 0.1.70. An older current version moves into the previous one: 0.1.50 and 0.1.60
    // become 0.1.60 and 0.1.70. Empty preferences get an empty previous version. With only a
    // current version stored, neither key is written, so 0.1.60 stays. When the current version
    // already matches, nothing changes.
    struct Case {
        std::map<std::string, std::string> before;
        std::string previous, current;
    } cases[] = {
        {{{"PreviousGameVersion", "0.1.50"}, {"CurrentGameVersion", "0.1.60"}}, "0.1.60", "0.1.70"},
        {{}, "", "0.1.70"},
        {{{"CurrentGameVersion", "0.1.60"}}, "<none>", "0.1.60"},
        {{{"PreviousGameVersion", "0.1.60"}, {"CurrentGameVersion", "0.1.70"}}, "0.1.60", "0.1.70"},
    };
    for (const auto& c : cases) {
        engine::PlayerPrefs::DeleteAll();
        for (const auto& [k, v] : c.before) engine::PlayerPrefs::SetString(k, v);
        auto* go = engine::GameObject::Create("gm");
        // Adding the component is enough to trigger the comparison; no frame is run.
        go->AddComponent<GlobalManager>();
        EXPECT_EQ(engine::PlayerPrefs::GetString("PreviousGameVersion", "<none>"), c.previous);
        EXPECT_EQ(engine::PlayerPrefs::GetString("CurrentGameVersion"), c.current);
        // Destroyed at once, so the next case creates its manager with no earlier one alive.
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(GlobalManagerTest, TheFirstGameTestReadsTheFlagAndTheSavedXp) {
    // A game counts as the first when the flag is not "no" and no XP is saved. So "yes" with 150
    // XP takes the path of an existing player, and an empty flag without XP is treated like "yes".
    struct Case {
        const char* flag;
        int xp;  // -1: no key
        bool firstPath;
    } cases[] = {{"yes", -1, true}, {"yes", 150, false}, {"no", -1, false}, {"", -1, true}};
    for (const auto& c : cases) {
        // World and preferences are both emptied per case, since a manager or a saved key left by
        // the case before would decide the outcome of this one.
        engine::World::Reset();
        engine::PlayerPrefs::DeleteAll();
        DataSaveUtility::Instance().SetString("IsFirstGame", c.flag);
        if (c.xp >= 0) DataSaveUtility::Instance().SetInt("Player1XP", c.xp);
        auto* go = engine::GameObject::Create("gm");
        auto* gm = go->AddComponent<GlobalManager>();
        engine::Object::DontDestroyOnLoad(go);
        // No bootstrap scene runs here, so the warehouse is loaded and assigned by hand before the
        // profile is built from it.
        gm->m_dataWarehouse = engine::Resources::Load<WarehouseData>(GlobalManager::kWarehousePath);
        gm->LoadGameDataFromPrefs();
        ASSERT_TRUE(gm->m_playerProfile);
        // The path taken is recognised by the wallet: the first-game path gives the default 1000
        // grind, and the other path has no saved balance to load here.
        EXPECT_EQ(gm->m_playerProfile->Wallet()->m_grindCurrency == 1000, c.firstPath)
            << c.flag << " " << c.xp;
    }
}

TEST_F(GlobalManagerTest, ABrokenTutorialCheckpointIsRepaired) {
    // A start index that does not fit the saved state is moved back. With state 508 the start 53
    // becomes 49, but with state 507 the same 53 stays. For 13 and 113 both values go back to the
    // beginning, 0 and 100, while the other repairs change only the index.
    struct Case {
        int start, state, newStart, newState;
    } cases[] = {
        {53, 508, 49, 508}, {53, 507, 53, 507}, {13, 113, 0, 100}, {29, 215, 25, 215}, {63, 610, 60, 610}};
    auto* gm = engine::GameObject::Create("gm")->AddComponent<GlobalManager>();
    // An empty profile is enough, because the repair reads and writes only its tutorial state.
    gm->m_playerProfile = std::make_shared<PlayerProfile>();
    for (const auto& c : cases) {
        // A reference into the profile's own state, so the repair made by the manager is visible
        // through it.
        auto& ftue = *gm->m_playerProfile->PlayerData()->m_currentFtueState;
        ftue.stateStartindex = c.start;
        ftue.state = static_cast<TutorialManager::TutorialState>(c.state);
        gm->HandleTutorialConsistency();
        EXPECT_EQ(ftue.stateStartindex, c.newStart);
        EXPECT_EQ(static_cast<int>(ftue.state), c.newState);
    }
    // The repair names what it was given.
    EXPECT_TRUE(Logged("HandleTutorialConsistency for 53 and S5_REWARDS_5"));
    EXPECT_TRUE(Logged("HandleTutorialConsistency for 13 and REWARDS_CURRENCY_INFO"));
    auto& ftue = *gm->m_playerProfile->PlayerData()->m_currentFtueState;
    // A state value without a name is logged as its number, where the states above are logged by
    // name.
    ftue.state = static_cast<TutorialManager::TutorialState>(4242);
    gm->HandleTutorialConsistency();
    EXPECT_TRUE(Logged(" and 4242"));
}

TEST_F(GlobalManagerTest, UnlockingPastTheLastTierSetsOnlyTheFinalFlag) {
    auto* gm = StartUntil("TutorialScene1_NEW");
    ASSERT_TRUE(gm && gm->m_playerProfile);
    // Start-up may have left the flag set, so it is cleared first; otherwise the check that it is
    // still false would say nothing about the unlock call.
    gm->m_gameData->SetNewTierUnlocked(false);
    // The count is taken before the call because a tier past the last one has no missions, so no
    // progress records may be added for it.
    const auto records = gm->m_playerProfile->MissionProgressList().size();
    const int tiers = static_cast<int>(gm->m_dataWarehouse->m_missionDataManager.m_tierMissions.size());
    // The pair names the tier after the last one in the catalogue, so with five tiers it would be
    // tier 6.
    gm->UnlockTriersForPlayer({{tiers + 1, 1}});
    EXPECT_TRUE(gm->m_gameData->FinalTierBossCompleted());
    EXPECT_FALSE(gm->m_gameData->NewTierUnlocked());
    EXPECT_EQ(gm->m_playerProfile->MissionProgressList().size(), records);
}

// The base's threat rating is its economy level's, read from the catalogue (values as the data file gives
// them).
TEST_F(GlobalManagerTest, TheBaseThreatRatingIsThatOfTheProfilesEconomyLevel) {
    auto* gm = StartUntil("TutorialScene1_NEW");
    ASSERT_TRUE(gm && gm->m_playerProfile && gm->m_playerProfile->m_economyUpgrade);
    // The last key is not in the catalogue: its rating is 0, and the lookup logs the line checked
    // after the loop.
    for (const auto& [key, rating] : {std::pair<std::string, int>{"EconomyUp_1_0", 5},
                                      {"EconomyUp_1_1", 10},
                                      {"EconomyUp_2_1", 20},
                                      {"EconomyUp_9_9", 0}}) {
        // Only the key changes between the calls, so the rating has to be looked up on every call
        // and cannot be kept from an earlier one.
        gm->m_playerProfile->m_economyUpgrade->m_upgradeKey = key;
        EXPECT_EQ(gm->GetPvpBaseThreatRating(), rating) << key;
    }
    EXPECT_TRUE(Logged("no economy entry for the player's base"));
}

TEST_F(GlobalManagerTest, TheIntelPartOfTheWalletIsCappedByTheVault) {
    auto* gm = StartUntil("TutorialScene1_NEW");
    ASSERT_TRUE(gm && gm->m_playerProfile);
    int refreshes = 0;
    // A listener that counts the refresh events through a pointer to the local counter.
    struct Counter {
        int* n;
        void Hit() { ++*n; }
    } counter{&refreshes};
    MessageManagerScript::RefreshPlayerProfileEventList.Subscribe(&counter, &Counter::Hit);
    auto wallet = gm->m_playerProfile->Wallet();
    wallet->m_intelCurrency = 900;  // vault capacity of the first economy level: 1000
    // The intel would come to 900 + 250 = 1150 and is cut to the vault's 1000, while the grind
    // part is added in full, 1000 + 100.
    const CurrencyHolder given(100, 0, 250);
    gm->AddCurrency(given);
    EXPECT_EQ(*wallet, CurrencyHolder(1100, 5, 1000));
    // The cap is worked out without changing the caller's holder, which still says 250.
    EXPECT_EQ(given.m_intelCurrency, 250);
    // With the vault full the 50 are dropped, yet the call still counts as one of the three
    // refreshes expected below.
    gm->AddCurrency(CurrencyHolder(0, 0, 50));
    EXPECT_EQ(wallet->m_intelCurrency, 1000);
    // This call does not apply the vault cap: 1000 + 500 gives 1500, above the capacity.
    gm->AddIntelCurrecny(CurrencyItem{eCurrencyType::INTEL, 500});
    EXPECT_EQ(wallet->m_intelCurrency, 1500);
    EXPECT_EQ(refreshes, 3);
    // The counter is a local object, so the event must let go of it before the test ends. The call
    // below is then no longer counted.
    MessageManagerScript::RefreshPlayerProfileEventList.Unsubscribe(&counter, &Counter::Hit);
    // A profile whose economy key is not in the catalogue adds intel uncapped, with a logged line.
    gm->m_playerProfile->m_economyUpgrade->m_upgradeKey = "EconomyUp_9_9";
    gm->AddCurrency(CurrencyHolder(0, 0, 10));
    EXPECT_EQ(wallet->m_intelCurrency, 1510);
    EXPECT_TRUE(Logged("no economy entry"));
}

// Owed prizes as a damaged store may hold them: an attack is paid once however many records name it, a
// part no match can owe (below zero, without an attack id, past the largest total) is refused with a line
// in the game's own log, and no total wraps. The vault of the first economy level holds 1000 intel.
TEST_F(GlobalManagerTest, OwedPrizesOfADamagedStoreArePaidOnceAndNeverWrapTheTotals) {
    auto* gm = StartUntil("TutorialScene1_NEW");
    ASSERT_TRUE(gm && gm->m_playerProfile);
    constexpr int kMax = std::numeric_limits<int>::max();
    // One damaged store and what paying it must give. The economy key picks the vault, and an
    // unknown key means no vault at all. The entries of said are pieces of log lines, each of
    // which must be logged exactly once more during the payment.
    struct Case {
        const char* what;
        std::string stored;
        int pointsBefore, intelBefore;
        const char* economyKey;
        int points, intel;
        std::vector<std::string> said;
    };
    const std::string big = std::to_string(kMax);
    // Points and intel of one record are judged separately: with 10 points held, the largest total
    // would overflow and is refused, but the same record's 5 intel are still paid, giving 105.
    // Intel is limited and not refused: 990 in a vault of 1000 ends at 1000, and 100 without a
    // vault ends at the largest int.
    for (const Case& c : {
             Case{"two records of one attack",
                  R"([{"m_attackId":"a1","m_intel":30,"m_victoryPoints":4},
                      {"m_attackId":"a1","m_intel":30,"m_victoryPoints":4}])",
                  10,
                  100,
                  "EconomyUp_1_0",
                  14,
                  130,
                  {"2 owed prizes of attack a1; paying it once"}},
             Case{"two attacks",
                  R"([{"m_attackId":"a1","m_intel":30,"m_victoryPoints":4},
                                     {"m_attackId":"a2","m_intel":20,"m_victoryPoints":4}])",
                  10,
                  100,
                  "EconomyUp_1_0",
                  18,
                  150,
                  {}},
             Case{"the largest points on none",
                  R"([{"m_attackId":"a1","m_intel":0,"m_victoryPoints":)" + big + "}]",
                  0,
                  100,
                  "EconomyUp_1_0",
                  kMax,
                  100,
                  {}},
             Case{"the largest points on 10",
                  R"([{"m_attackId":"a1","m_intel":5,"m_victoryPoints":)" + big + "}]",
                  10,
                  100,
                  "EconomyUp_1_0",
                  10,
                  105,
                  {"victory points past " + big + "; refused"}},
             Case{"a negative prize",
                  R"([{"m_attackId":"a1","m_intel":-50,"m_victoryPoints":-4}])",
                  10,
                  100,
                  "EconomyUp_1_0",
                  10,
                  100,
                  {"attack a1 has -4 victory points; refused", "attack a1 has -50 intel; refused"}},
             Case{"no attack id",
                  R"([{"m_attackId":"","m_intel":30,"m_victoryPoints":4}])",
                  10,
                  100,
                  "EconomyUp_1_0",
                  10,
                  100,
                  {"an owed prize without an attack id (30 intel, 4"}},
             Case{"the largest intel in a full vault",
                  R"([{"m_attackId":"a1","m_intel":)" + big + R"(,"m_victoryPoints":4}])",
                  10,
                  990,
                  "EconomyUp_1_0",
                  14,
                  1000,
                  {}},
             Case{"the largest intel without a vault",
                  R"([{"m_attackId":"a1","m_intel":)" + big + R"(,"m_victoryPoints":4}])",
                  10,
                  100,
                  "EconomyUp_9_9",
                  14,
                  kMax,
                  {}},
         }) {
        SCOPED_TRACE(c.what);
        auto& profile = *gm->m_playerProfile;
        DataSaveUtility::Instance().SetString("Player1AttackPrizesOwed", c.stored);
        // The load turns the stored text into the list of owed prizes. It has to come before the
        // lines below, because it fills the profile from the store and could replace the values
        // they set.
        profile.LoadPlayerData();
        profile.m_economyUpgrade->m_upgradeKey = c.economyKey;
        profile.m_pvpVictoryPoints = c.pointsBefore;
        profile.Wallet()->m_intelCurrency = c.intelBefore;
        // The log keeps growing over the cases and several share a message, so the lines are
        // counted before and after the payment and the difference is checked.
        std::vector<int> before;
        for (const auto& line : c.said) before.push_back(CountLogged(line));
        gm->PayOwedAttackPrizes();
        EXPECT_EQ(profile.m_pvpVictoryPoints, c.points);
        EXPECT_EQ(profile.Wallet()->m_intelCurrency, c.intel);
        // The list is emptied in the cases with refused prizes too, so a refused prize is not
        // tried again.
        EXPECT_TRUE(profile.m_attackPrizesOwed.empty());
        for (std::size_t i = 0; i < c.said.size(); ++i)
            EXPECT_EQ(CountLogged(c.said[i]) - before[i], 1) << c.said[i];
        // Paid: a second start finds nothing owed.
        gm->PayOwedAttackPrizes();
        EXPECT_EQ(profile.m_pvpVictoryPoints, c.points);
        EXPECT_EQ(profile.Wallet()->m_intelCurrency, c.intel);
    }
}

TEST_F(GlobalManagerTest, DefaultConsumablesAreGivenOnce) {
    auto* gm = StartUntil("TutorialScene1_NEW");
    ASSERT_TRUE(gm && gm->m_playerProfile);
    // The second call has to notice what the first one gave: the counts stay at 3 and do not
    // become 6.
    gm->GiveDefaultConsumable();
    gm->GiveDefaultConsumable();
    for (auto c :
         {TypeInfoScript::ConsumableType::LA_MISSILESTRIKE, TypeInfoScript::ConsumableType::HA_RAPIDCANNON})
        EXPECT_EQ(gm->m_playerProfile->GetConsumableCount(c), 3);
}

TEST_F(GlobalManagerTest, StartUpGoesOnWhenThePricingNeverAnswers) {
    // The replacement accepts the request and drops the callback, so start-up has to go on by its
    // own time limit. It is set before the launch and removed again in TearDown.
    GlobalManager::PricingRefresh = [](float, std::function<void()>) {};
    // 400 frames with a step of 0.1 make 40 units of game time, within which the start-up must
    // have given up waiting and reached the tutorial.
    auto* gm = StartUntil("TutorialScene1_NEW", 400);
    ASSERT_TRUE(gm && gm->m_playerProfile);
    EXPECT_TRUE(Logged("no pricing answer"));
}

TEST_F(GlobalManagerTest, TheNextPvpMissionRotatesFromTheSecondEntry) {
    auto* gm = engine::GameObject::Create("gm")->AddComponent<GlobalManager>();
    using T = PVPMissionData::PVPMissionType;
    // The list is given directly, so the rotation does not depend on the shipped scenes.
    gm->m_PVPScenes = {{"A", T::Water}, {"B", T::Land}, {"C", T::Water}};
    std::string order;
    for (int i = 0; i < 4; ++i) order += gm->GetNextPVPMission().m_SceneName;
    // The index moves on before the entry is read, so the first call gives B, and after C it wraps
    // round to A.
    EXPECT_EQ(order, "BCAB");
    // A name that is not in the list gives an empty result and not some default mission.
    EXPECT_FALSE(gm->GetPVPMissionDataByName("D"));
}

TEST_F(GlobalManagerTest, AProcessKilledAfterASaveStartsAgainWithTheSavedProfile) {
    testsupport::TempDir data("gm-data");
    // The store is opened on a folder before the launch, so everything the start-up saves goes
    // into files that a second launch can read.
    ASSERT_TRUE(engine::PlayerPrefs::Open(data.str()));
    auto* gm = StartUntil("TutorialScene1_NEW");
    ASSERT_TRUE(gm && gm->m_playerProfile);
    gm->AddCurrency(CurrencyHolder(300, 0, 0));
    // Going into the background is the save this test relies on; nothing after it writes the 300
    // grind.
    gm->OnApplicationPause(true);
    // Killed: no quit, the store is simply dropped.
    engine::PlayerPrefs::Close();
    // Resetting the world and the scene list stands in for a new process: what the second launch
    // knows comes from the reopened folder.
    engine::World::Reset();
    scenes.clear();
    ASSERT_TRUE(engine::PlayerPrefs::Open(data.str()));
    gm = StartUntil("TutorialScene1_NEW");
    ASSERT_TRUE(gm && gm->m_playerProfile);
    // 1300 is the starting 1000 plus the saved 300. A launch that wrongly took the first-game path
    // would show 1000.
    EXPECT_EQ(gm->m_playerProfile->Wallet()->m_grindCurrency, 1300);
    EXPECT_EQ(gm->m_playerProfile->EquippedHAVehicle()->VehicleKey, "veh_high1");
    // Closed before the temporary folder goes out of scope at the end of the test.
    engine::PlayerPrefs::Close();
}

TEST_F(GlobalManagerTest, AFirstLaunchKilledAtAnyCommitRestartsWithTheFirstGameWallet) {
    const CurrencyHolder firstWallet(1000, 5, 0);
    bool ranToTheEnd = false;
    // Pass n kills the launch right after its nth commit, so the passes walk through the commits
    // one by one. The loop ends with the first launch that finishes before its kill is due; 200
    // only bounds the loop.
    for (int killAt = 1; !ranToTheEnd && killAt < 200; ++killAt) {
        SCOPED_TRACE("killed at commit " + std::to_string(killAt));
        // A new folder per pass, so the child's launch is a first launch.
        testsupport::TempDir data("gm-kill");
        // The launch runs in a child process because SIGKILL ends the whole process. The parent
        // opens the store only after the child is gone, and so sees just what had been committed.
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            int commits = 0;
            engine::PlayerPrefs::SetAfterCommitForTests([&commits, killAt] {
                // SIGKILL cannot be caught, so no handler, destructor or later save runs after
                // this commit.
                if (++commits == killAt) raise(SIGKILL);
            });
            // _exit leaves without running destructors or exit handlers, so the child neither
            // removes the folder that the parent still needs nor carries on with the test run.
            // Code 2 marks a store that did not open and fails the parent's check for 0.
            if (!engine::PlayerPrefs::Open(data.str())) _exit(2);
            StartUntil("TutorialScene1_NEW");
            engine::PlayerPrefs::Close();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (WIFEXITED(status)) {
            ASSERT_EQ(WEXITSTATUS(status), 0);
            ranToTheEnd = true;  // the launch made fewer commits: the kill came after it
        } else {
            // An end by any other signal, such as a crash during start-up, fails the test and is
            // not mistaken for the planned kill.
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        }
        engine::World::Reset();
        scenes.clear();
        ASSERT_TRUE(engine::PlayerPrefs::Open(data.str()));
        auto* gm = StartUntil("TutorialScene1_NEW");
        ASSERT_TRUE(gm && gm->m_playerProfile);
        // The relaunch either begins the first game again or finds it fully saved. Both give
        // exactly 1000, 5 and 0, while a half-saved profile or a gift paid twice would differ.
        EXPECT_EQ(*gm->m_playerProfile->Wallet(), firstWallet);
        EXPECT_EQ(gm->m_playerProfile->m_PlayerEnergy, 3);
        EXPECT_EQ(gm->m_playerProfile->EquippedWeapons().size(), 4u);
        engine::PlayerPrefs::Close();
        // The next child inherits this process's memory, so the world and the scene list are
        // emptied before the next fork.
        engine::World::Reset();
        scenes.clear();
        // The EXPECT checks do not leave the loop by themselves, so it stops here at the first
        // commit that fails.
        if (HasFailure()) break;
    }
    // Fails if the bound was reached first, because later commits would then be untested.
    EXPECT_TRUE(ranToTheEnd);
}

TEST_F(GlobalManagerTest, APlayerActionReachesTheStoreWholeInOneCommit) {
    testsupport::TempDir data("gm-action");
    ASSERT_TRUE(engine::PlayerPrefs::Open(data.str()));
    auto* gm = StartUntil("TutorialScene1_NEW");
    ASSERT_TRUE(gm && gm->m_playerProfile);
    auto profile = gm->m_playerProfile;
    // Start-up is finished by now, so these values are the baseline for the action alone.
    const int grind = profile->Wallet()->m_grindCurrency;
    // What each commit leaves in the store: the grind balance, the owned weapons, the airstrikes, the
    // uncollected intel.
    struct Stored {
        // Read inside the commit hook, so an entry shows the store as it was at that commit and
        // not as it ended up.
        int grind, weapons, consumables;
        float uncollected;
    };
    std::vector<Stored> commits;
    // Set after the launch, so the start-up's own commits are not counted. A second commit during
    // the action would add a second entry and fail the count below.
    engine::PlayerPrefs::SetAfterCommitForTests([&commits] {
        commits.push_back({engine::PlayerPrefs::GetInt("Player1Grind"),
                           engine::PlayerPrefs::GetInt("Player1WeaponCount"),
                           engine::PlayerPrefs::GetInt("Player1TotalConsumables"),
                           engine::PlayerPrefs::GetFloat("Player1UncollectedIntel")});
    });
    const auto weapons = profile->OwnedWeapons().size();
    const auto consumables = profile->OwnedConsumables().size();
    const float uncollected = profile->m_uncollectedIntel;
    // A purchase whose price is announced (and the wallet saved by a listener) before the item is added,
    // with a reward and the intel collected in the same frame.
    profile->OnSuccessfulPurchase(CurrencyItem(eCurrencyType::GRIND, 100));
    // A save requested in the middle of the action, when the price is already paid but the weapon
    // is not yet owned. It must not commit that half-way state by itself.
    AsyncController::Instance().UpdatePlayerGameData();
    const auto extra = gm->m_dataWarehouse->m_weaponDataManager.GetWeaponForKey("mg_2_normal");
    ASSERT_TRUE(extra);
    profile->AddWeaponToInventory(*extra);
    profile->AddConsumables(TypeInfoScript::ConsumableType::HA_AIRSTRIKE, 1);
    // Collecting clears the waiting intel and credits the wallet in two steps, so both belong in
    // the same commit.
    profile->m_uncollectedIntel = 0;
    gm->AddCurrency(CurrencyHolder(0, 0, 10));
    // The single frame that ends the action; by the time it has run, everything above must be in
    // the store.
    engine::World::Get().Frame(1.0 / 60);
    // The hook refers to the local vector, and closing the store later must not add to the entries
    // being checked.
    engine::PlayerPrefs::SetAfterCommitForTests(nullptr);
    ASSERT_EQ(commits.size(), 1u) << "the action is one commit";
    // The 100 paid and the weapon bought have to appear together. A store with the lower balance
    // but the old weapon count would mean a purchase paid for and lost.
    EXPECT_EQ(commits[0].grind, grind - 100);
    EXPECT_EQ(commits[0].weapons, static_cast<int>(weapons) + 1);
    EXPECT_EQ(commits[0].consumables, static_cast<int>(profile->OwnedConsumables().size()));
    EXPECT_GE(profile->OwnedConsumables().size(), consumables);
    EXPECT_EQ(commits[0].uncollected, 0.0f);
    // Without this, the stored 0 checked above could simply be the value from before the action.
    EXPECT_NE(uncollected, 0.0f) << "a new player starts with intel to collect";
    engine::PlayerPrefs::Close();
}

TEST_F(GlobalManagerTest, TheFirstLaunchSettingsAreCommittedWithTheFirstProfile) {
    testsupport::TempDir data("gm-settings");
    ASSERT_TRUE(engine::PlayerPrefs::Open(data.str()));
    StartUntil("TutorialScene1_NEW");
    // Killed: the store is dropped without a quit.
    engine::PlayerPrefs::Close();
    // The store is reopened without launching the game again, so a second start-up cannot fill in
    // keys that the first one failed to commit.
    ASSERT_TRUE(engine::PlayerPrefs::Open(data.str()));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(GameDataManager::RESOLUTIONSCALE));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(GameDataManager::QUALITYSETTING));
    // The flag shows that the first game was committed, so the two settings checked above must be
    // in the store alongside it.
    EXPECT_EQ(engine::PlayerPrefs::GetString("IsFirstGame"), "no");
    engine::PlayerPrefs::Close();
}

TEST_F(GlobalManagerTest, ACompletedTutorialOpensTheMenuDirectly) {
    auto* gm = StartUntil("TutorialScene1_NEW");
    ASSERT_TRUE(gm && gm->m_playerProfile);
    // Both the completion flag and the tutorial state are set, and the save has to come before the
    // world is reset, because the reset discards the profile object.
    gm->m_playerProfile->PlayerData()->m_tutorialCompleted = true;
    gm->m_playerProfile->PlayerData()->m_currentFtueState->state = TutorialManager::TUTORIAL_COMPLETED;
    gm->SaveAllData();
    engine::World::Reset();
    scenes.clear();
    StartUntil("MainUI");
    // The finished tutorial goes from "bootstrap" straight to the menu, without the "loading"
    // scene of a first launch.
    EXPECT_EQ(scenes, (std::vector<std::string>{"bootstrap", "MainUI"}));
}

TEST_F(GlobalManagerTest, AnAnalyticsEventJoinsItsElevenParametersWithSemicolons) {
    KVAEvent e;
    e.Param_0 = "A";
    e.Param_3 = "B";
    // Eleven values need ten separators: three between A and B, and seven after B for the empty
    // Param_4 to Param_10.
    EXPECT_EQ(e.GetSubEvent(), "A;;;B;;;;;;;");
    e.EventName = "Custom";
    e.currencyID = "3";
    e.SendEvent();
    auto sent = SentEvents("Custom");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].params.size(), 11u);
    EXPECT_EQ(sent[0].currency, "3");
}

TEST_F(GlobalManagerTest, ACampaignWinReportsOncePerCurrencyWithTheMissionBeforeAsLastMission) {
    auto* gm = StartUntil("TutorialScene1_NEW");
    ASSERT_TRUE(gm && gm->m_playerProfile);
    // The launch itself already sends one event, so the checks below filter by event name and do
    // not count all the calls.
    EXPECT_EQ(SentEvents("timePlayed").size(), 1u);
    auto mission = SelectMission(*gm, "T1_C1_P1_HA_Annihilate");
    // A reward of 300 grind, 5 premium and no intel. The reports below use another order.
    mission->m_missionReward->m_currencyReward = std::make_shared<CurrencyHolder>(300, 5, 0);
    // The result must carry this value in parameter 8, so it has to be read before the win
    // replaces it with the mission's own key.
    gm->m_playerProfile->SetLastPlayedWinMission("before");
    // A loadout holding a single weapon: the report still goes out, with the missing slots empty.
    auto weapons = gm->m_currentVehicleEquippedWeaponsData;
    ASSERT_FALSE(weapons.empty());
    gm->m_currentVehicleEquippedWeaponsData = {weapons.front()};
    const auto& w = *weapons.front();
    // Copied before the mission ends, because the balances in the report are those from before the
    // reward: they do not include the 300 and the 5.
    const CurrencyHolder wallet = *gm->m_playerProfile->Wallet();

    engine::PlayerPrefs::SetInt("RA4ZU.HAS_LOCAL_MODIFICATIONS", 1);
    gm->OnMissionEnd(true);
    EXPECT_TRUE(Logged("UpdatePlayerGameData: profile saved"));

    auto play = SentEvents("PVE_Mission_GamePlay");
    ASSERT_EQ(play.size(), 1u);
    EXPECT_EQ(play[0].params[0], "Progression.T1_C1_P1_HA_Annihilate");
    EXPECT_EQ(play[0].params[1], "0");
    EXPECT_EQ(play[0].params[2], w.m_key + ".0");
    EXPECT_EQ(play[0].params[3], "");

    auto result = SentEvents("PVE_Mission_Result");
    ASSERT_EQ(result.size(), 3u);
    // The events come in the order grind, intel, premium, unlike the holder's arguments, so the
    // reward (300, 5, 0) is reported as 300, 0 and 5.
    const std::string currencies[] = {"1", "2", "3"};
    const std::string amounts[] = {"300", "0", "5"};
    // A currency with nothing won is still reported, but with an empty source.
    const std::string sources[] = {"Source", "", "Source"};
    const int balances[] = {wallet.m_grindCurrency, wallet.m_intelCurrency, wallet.m_premiumCurrency};
    for (int i = 0; i < 3; ++i) {
        const auto& e = result[static_cast<std::size_t>(i)];
        EXPECT_EQ(e.currency, currencies[i]);
        EXPECT_EQ(e.amount, amounts[i]);
        EXPECT_EQ(e.balance, std::to_string(balances[i]));
        EXPECT_EQ(e.params[10], sources[i]);
        EXPECT_EQ(e.params[0], "Progression.T1_C1_P1_HA_Annihilate");
        EXPECT_EQ(e.params[1], gm->m_currentEquippedVehicle->m_key + "." +
                                   std::to_string(gm->m_currentEquippedVehicle->m_baseThreatRating));
        EXPECT_EQ(e.params[2], w.m_key + "." + std::to_string(w.m_threatRating));
        // Parameters 3 and 4 belong to the weapon slots that the single-weapon loadout leaves
        // empty.
        EXPECT_EQ(e.params[3], "");
        EXPECT_EQ(e.params[4], "");
        EXPECT_EQ(e.params[5], "100");
        EXPECT_EQ(e.params[8], "before");
        // The tutorial is still running, so the tier's completion counts as 0.
        EXPECT_EQ(e.params[9], "Win : Tier 1.0");
    }
    EXPECT_TRUE(Logged("PVE_Mission_Result with 1 weapon(s)"));
    EXPECT_EQ(gm->m_playerProfile->LastPlayedWinMission(), "T1_C1_P1_HA_Annihilate");
}

// The tier's boss mission opens the next tier when it is won, and only then.
TEST_F(GlobalManagerTest, WinningTheTiersBossUnlocksTheNextTier) {
    auto* gm = StartUntil("TutorialScene1_NEW");
    ASSERT_TRUE(gm && gm->m_playerProfile);
    ASSERT_EQ(gm->m_playerProfile->CurrentTierIndex(), 1);
    ASSERT_FALSE(gm->m_playerProfile->IsTierUnlockedForPlayer(2));
    SelectMission(*gm, "T1_BOSS");
    // The loss comes first: after the win the tier is open, and the same check could no longer
    // tell anything.
    gm->OnMissionEnd(false);
    EXPECT_FALSE(gm->m_playerProfile->IsTierUnlockedForPlayer(2)) << "a lost boss mission opens nothing";
    gm->OnMissionEnd(true);
    EXPECT_TRUE(gm->m_playerProfile->IsTierUnlockedForPlayer(2));
}

TEST_F(GlobalManagerTest, TheResultOfALossNamesTheDecidingObjectiveAndAQuitIsReportedOnlyAsAborted) {
    auto* gm = StartUntil("TutorialScene1_NEW");
    ASSERT_TRUE(gm && gm->m_playerProfile);
    SelectMission(*gm, "T1_BOSS");
    // This object owns the objective, while the manager is handed a plain pointer to it.
    auto owned = engine::DataAsset::CreateInstance<MissionObjectiveBase>();
    auto* objective = owned.get();
    // The first case needs a manager without any objective, whatever start-up left there.
    gm->SetLastCompleteObjective(nullptr);
    // Without an objective the outcome is "Loss." with nothing after the dot; with one, its
    // description key follows. The quit key without the aborted flag sends nothing, and the same
    // key with the flag sends "Abort", so one quit is not reported both as a loss and as an abort.
    struct Case {
        const char* descriptionKey;
        const char* loseResultKey;
        bool aborted;
        std::size_t results;  // one per currency
        const char* outcome;
    } cases[] = {
        {nullptr, "", false, 3, "Loss."},
        {"key_obj_defend", "key_lost", false, 3, "Loss.key_obj_defend"},
        {"key_obj_quit", "key_ResultScreen_PlayerQuit", false, 0, ""},
        {"key_obj_quit", "key_ResultScreen_PlayerQuit", true, 3, "Abort"},
    };
    // The recorded calls add up over the cases, so only the events past this index belong to the
    // current one.
    std::size_t before = 0;
    for (const auto& c : cases) {
        // A null key leaves the manager without an objective. The later cases reuse and rewrite a
        // single one.
        if (c.descriptionKey) {
            objective->m_descriptionKey = c.descriptionKey;
            objective->m_loseResultKey = c.loseResultKey;
            gm->SetLastCompleteObjective(objective);
        }
        gm->SendKVAOnResult(false, c.aborted);
        auto result = SentEvents("PVE_Mission_Result");
        ASSERT_EQ(result.size() - before, c.results) << c.outcome;
        for (std::size_t i = before; i < result.size(); ++i) {
            EXPECT_EQ(result[i].params[9], c.outcome);
            // A match that was not won pays nothing, so all three currencies report "0" and an
            // empty source.
            EXPECT_EQ(result[i].amount, "0");
            EXPECT_EQ(result[i].params[10], "");
        }
        before = result.size();
    }
}

TEST_F(GlobalManagerTest, AResetForgetsTheLastCompletedObjective) {
    auto* gm = StartUntil("TutorialScene1_NEW");
    ASSERT_TRUE(gm && gm->m_playerProfile);
    auto owned = engine::DataAsset::CreateInstance<MissionObjectiveBase>();
    owned->m_loseResultKey = "key_ResultScreen_PlayerQuit";
    gm->SetLastCompleteObjective(owned.get());
    // The account's inbox and offers go with it, so the next start-up builds them for the account it loads.
    std::weak_ptr<InboxSystemManager> inbox = gm->m_inboxSystemMgr;
    std::weak_ptr<OfferManager> offers = gm->m_OfferMgr;
    // Both must be alive before the reset; a manager that had never built them would otherwise
    // pass the checks below.
    ASSERT_FALSE(inbox.expired());
    ASSERT_FALSE(offers.expired());
    gm->ResetGame();
    EXPECT_TRUE(inbox.expired());
    EXPECT_TRUE(offers.expired());
    EXPECT_EQ(gm->LastCompleteObjective(), nullptr);
    EXPECT_EQ(gm->m_playerProfile, nullptr);
    EXPECT_EQ(gm->lastmissionState, MissionManagerScript::MissionState::Invalid);
}

TEST_F(GlobalManagerTest, APvpReportInALeagueNamesTheLeagueAndItsKinds) {
    auto* gm = StartUntil("TutorialScene1_NEW");
    ASSERT_TRUE(gm && gm->m_playerProfile);
    gm->SetIsPVP(true);
    gm->PVPPlayedCount = 7;
    // The opponent is a copy of the player's own profile, which gives it a complete set of
    // aircraft and weapons to report.
    gm->m_currentOpponentProfile = std::make_shared<PlayerProfile>(*gm->m_playerProfile);
    gm->m_CurrentSelectedMission = nullptr;
    LocalizationManager::UpdateSources();
    // Two translations are imported, so the report can be seen to use the displayed names:
    // key_SilverLeague has to come out as "Commander".
    LocalizationManager::Sources()[0]->ImportCSV(
        "Key,English\nkey_LEAGUE_EVENT,League Event\nkey_SilverLeague,Commander\n");
    AsyncController::Instance().currentleaguedata =
        std::make_shared<PVPLeagueData>(testsupport::SampleLeague());

    gm->SendKVAOnResult(true, false);

    auto play = SentEvents("PVP_Mission_GamePlay");
    ASSERT_EQ(play.size(), 1u);
    // The match number 7 comes first, then the league's name, its event kind and its league kind
    // joined by underscores.
    EXPECT_EQ(play[0].params[0], "PVP_7.Spring_League Event_Commander");
    auto result = SentEvents("PVP_Mission_Result");
    ASSERT_FALSE(result.empty());
    EXPECT_EQ(result[0].params[0], "PVP_7.Spring_League Event_Commander");
}

TEST_F(GlobalManagerTest, APvpWinReportsTheIntelWonAndBothAircraft) {
    auto* gm = StartUntil("TutorialScene1_NEW");
    ASSERT_TRUE(gm && gm->m_playerProfile);
    gm->SetIsPVP(true);
    gm->PVPPlayedCount = 7;
    gm->m_currentOpponentProfile = std::make_shared<PlayerProfile>(*gm->m_playerProfile);
    // Differs from the player's own points, so parameter 4 of the result can only have come from
    // the opponent.
    gm->m_currentOpponentProfile->m_pvpVictoryPoints = 9;
    gm->m_CurrentSelectedMission = nullptr;
    const auto progress = gm->m_playerProfile->MissionProgressList().size();

    gm->SendKVAOnResult(true, false);

    // Intel limit 200 at the first economy level, share 0.4 at carrier tier 1, bounded by 0.2 and 0.8 of it.
    const int reward = gm->PlayerWinIntelReward(gm->m_currentOpponentProfile.get());
    EXPECT_GE(reward, 40);
    EXPECT_LE(reward, 160);
    auto play = SentEvents("PVP_Mission_GamePlay");
    ASSERT_EQ(play.size(), 1u);
    EXPECT_EQ(play[0].params[0], "PVP_7");
    // rfind with position 0 is a prefix test: it matches only when the text begins with "LA.".
    EXPECT_EQ(play[0].params[2].rfind("LA.", 0), 0u);
    EXPECT_EQ(play[0].params[5].rfind("HA.", 0), 0u);
    auto result = SentEvents("PVP_Mission_Result");
    ASSERT_EQ(result.size(), 3u);
    EXPECT_EQ(result[0].params[0], "PVP_7");
    EXPECT_EQ(result[0].params[4], "9");
    // Intel is the second of the three currency events and the only one with an amount, since this
    // win pays neither grind nor premium.
    EXPECT_EQ(result[1].currency, "2");
    EXPECT_EQ(result[1].amount, std::to_string(reward));
    EXPECT_EQ(result[1].params[10], "Source");
    EXPECT_EQ(result[0].amount, "0");
    EXPECT_EQ(result[2].amount, "0");
    EXPECT_EQ(result[0].params[9], "Win : Tier 1.0");
    auto ha = SentEvents("PVP_Mission_Result_Stats_HA");
    auto la = SentEvents("PVP_Mission_Result_Stats_LA");
    ASSERT_EQ(ha.size(), 1u);
    ASSERT_EQ(la.size(), 1u);
    EXPECT_EQ(ha[0].params[1].rfind("veh_high1.", 0), 0u);
    EXPECT_EQ(la[0].params[1].rfind("veh_low1.", 0), 0u);
    EXPECT_EQ(ha[0].params[9], "Win");
    // A match against another player is not a campaign mission and must leave no progress record.
    EXPECT_EQ(gm->m_playerProfile->MissionProgressList().size(), progress);
}

TEST_F(GlobalManagerTest, TheResultPanelShowsTheMatchAndAPvpWinAddsTheIntelWonToTheGemsStolen) {
    auto* gm = StartUntil("TutorialScene1_NEW");
    ASSERT_TRUE(gm && gm->m_playerProfile && gm->m_playerProfile->PlayerData());
    gm->m_currentOpponentProfile = std::make_shared<PlayerProfile>(*gm->m_playerProfile);
    gm->m_currentOpponentProfile->SetPlayerName("Rival");
    gm->m_playerProfile->m_pvpVictoryPoints = 12;
    auto fallback = engine::DataAsset::CreateInstance<engine::Texture2D>();
    // Intel limit 200 at the first economy level, share 0.4 at carrier tier 1, bounded by 0.2 and 0.8 of it.
    const int won = gm->PlayerWinIntelReward(gm->m_currentOpponentProfile.get());
    ASSERT_GE(won, 40);
    ASSERT_LE(won, 160);
    struct Case {
        bool pvp, win;
        const char* shown;  // the one result container made visible
        int gemsAdded;
    };
    for (const Case& c : {Case{true, true, "PvpVictory", won}, Case{true, false, "PvpDefeat", 0},
                          Case{false, true, "PveVictory", 0}, Case{false, false, "PveDefeat", 0}}) {
        SCOPED_TRACE(std::string(c.shown));
        gm->SetIsPVP(c.pvp);
        gm->m_isPVEMissionWon = c.win;
        auto data = gm->m_playerProfile->PlayerData();
        // Set back to 5 per case, so the intel added by the win in the first case does not show up
        // in the later ones.
        data->SetGemsStolen(5);
        auto* panel = engine::GameObject::Create("Result");
        // The panel stays inactive while its fields are filled in, so the controller comes to life
        // only at SetActive(true), when its references are in place.
        panel->SetActive(false);
        auto* result = panel->AddComponent<ResultScreenUIController>();
        // Makes a named object below the panel, so it can be found by name later and goes away
        // with the panel.
        auto child = [&](const char* name) {
            auto* go = engine::GameObject::Create(name);
            go->transform()->SetParent(panel->transform());
            return go;
        };
        result->m_pvpContainer = child("Pvp");
        result->m_pvpCommonContainer = child("PvpCommon");
        result->m_pvpVictoryContainer = child("PvpVictory");
        result->m_pvpDefeatContainer = child("PvpDefeat");
        result->m_pveContainer = child("Pve");
        result->m_pveCommonContainer = child("PveCommon");
        result->m_pveVictoryContainer = child("PveVictory");
        result->m_pveDefeatContainer = child("PveDefeat");
        result->m_pvpVictoryOpponentName = child("Name")->AddComponent<engine::Text>();
        result->m_pvpMissionRewardCurr = child("Intel")->AddComponent<engine::Text>();
        result->m_pvpVictoryPoints = child("VP")->AddComponent<engine::Text>();
        result->m_pvpOpponentProfilePic = child("Picture")->AddComponent<engine::RawImage>();
        // The picture shown when the opponent has none, which is the case for this copied profile.
        result->m_defaultFBProfilePic = fallback.get();
        panel->SetActive(true);

        // Within the view shown, exactly one of its victory and defeat containers is visible.
        const std::string view = c.pvp ? "Pvp" : "Pve";
        // The names are built from the view, such as "Pvp" + "Victory", and the one equal to
        // c.shown must be active while the other is not. The other view's pair is left unchecked,
        // since its parent container is hidden.
        for (const std::string& name : {view + "Victory", view + "Defeat"})
            EXPECT_EQ(panel->transform()->Find(name)->gameObject()->activeSelf(), name == c.shown) << name;
        EXPECT_EQ(result->m_pvpContainer->activeSelf(), c.pvp);
        EXPECT_EQ(result->m_pveContainer->activeSelf(), !c.pvp);
        // Only the win against another player adds to the count, giving 5 + won; the other three
        // cases must leave it at 5.
        EXPECT_EQ(data->GemsStolen(), 5 + c.gemsAdded);
        if (c.pvp) {
            EXPECT_EQ(result->m_pvpVictoryOpponentName->text(), "Rival");
            EXPECT_EQ(result->m_pvpVictoryPoints->text(), "12");
            EXPECT_EQ(result->m_pvpOpponentProfilePic->texture.get(), fallback.get())
                << "no picture of its own";
        }
        if (c.pvp && c.win) {
            EXPECT_EQ(result->m_pvpMissionRewardCurr->text(), std::to_string(won));
        }
        engine::Object::DestroyImmediate(panel);
    }
}

TEST_F(GlobalManagerTest, TheIntelRewardSharesAreReadFromGameVariables) {
    // Set before the rules object is built, which reads them as it is constructed.
    PluginsManager::SetGameVariables({{"PVP_IntelReward_X", "0.3_0.5"}, {"PVP_IntelReward_Y", "1_x"}});
    PVPMatchMakingAlgorithm rules;
    // The text is split at the underscore and a 0 is put in front, so "0.3_0.5" gives three
    // entries.
    EXPECT_EQ(rules.parmX, (std::vector<float>{0.0f, 0.3f, 0.5f}));
    // A list with an unreadable part keeps the built-in list.
    EXPECT_EQ(rules.parmY.size(), 7u);
    // Both the built-in list and a half-read "1_x" begin with 1, so it is the size of 7 that
    // proves the built-in list was kept.
    EXPECT_FLOAT_EQ(rules.parmY[0], 1.0f);
}

TEST_F(GlobalManagerTest, TheDownloadedLocalisationTableWinsOverTheBuiltInOne) {
    const std::string folder = "Resources/ZivorivEvedaData/game_variable_api_files/";
    // Both tables hold the same key with different texts, so the translation shows which one was
    // used.
    WriteContent(folder + "cdn_files/LocalizationData/LocalizationCSV.csv",
                 "Key,English\r\nkey_probe,Built-in\r\n");
    auto* gm = engine::GameObject::Create("gm")->AddComponent<GlobalManager>();
    // Moves the resource root from the shipped content to the test's own folder, where the tables
    // were written.
    engine::Resources::SetRoot(content() + "/Resources");
    gm->RefreshOnlineLocalizationData();
    EXPECT_EQ(LocalizationManager::GetTranslation("key_probe"), "Built-in");
    auto* label = engine::GameObject::Create("label")->AddComponent<engine::Text>();
    // The label is bound to the key and not to a fixed text, which is what lets a later refresh
    // change it.
    label->gameObject()->AddComponent<engine::Localize>()->SetTerm("key_probe");
    EXPECT_EQ(label->text(), "Built-in");
    // Written only after the first refresh, so the built-in text is seen first and then replaced
    // by the same call.
    WriteContent(folder + "cdn_files_android/LocalizationData/LocalizationCSV.csv",
                 "Key,English\r\nkey_probe,Downloaded\r\n");
    gm->RefreshOnlineLocalizationData();
    EXPECT_EQ(LocalizationManager::GetTranslation("key_probe"), "Downloaded");
    EXPECT_EQ(label->text(), "Downloaded");  // texts on screen are localised again after the merge
}

TEST_F(GlobalManagerTest, FocusAllowsBothLandscapesAndNeitherPortrait) {
    auto* gm = engine::GameObject::Create("gm")->AddComponent<GlobalManager>();
    // Losing focus must set the same orientations as gaining it.
    for (bool focused : {true, false}) {
        // All four settings start as the opposite of what is expected, so a setting that the call
        // does not write fails the test.
        engine::Screen::SetAutorotateToPortrait(true);
        engine::Screen::SetAutorotateToPortraitUpsideDown(true);
        engine::Screen::SetAutorotateToLandscapeLeft(false);
        engine::Screen::SetAutorotateToLandscapeRight(false);
        gm->OnApplicationFocus(focused);
        EXPECT_TRUE(engine::Screen::autorotateToLandscapeLeft());
        EXPECT_TRUE(engine::Screen::autorotateToLandscapeRight());
        EXPECT_FALSE(engine::Screen::autorotateToPortrait());
        EXPECT_FALSE(engine::Screen::autorotateToPortraitUpsideDown());
    }
}

TEST_F(GlobalManagerTest, ATextOverSeveralLinesOfAWindowsTableKeepsNoCarriageReturn) {
    WriteContent(
        "Resources/ZivorivEvedaData/game_variable_api_files/cdn_files/LocalizationData/LocalizationCSV.csv",
        "Key,English\r\nkey_two_lines,\"First line\r\nSecond line\"\r\nkey_after,After\r\n");
    auto* gm = engine::GameObject::Create("gm")->AddComponent<GlobalManager>();
    engine::Resources::SetRoot(content() + "/Resources");
    gm->RefreshOnlineLocalizationData();
    // The line break inside the quoted field is part of the text: its carriage return and line
    // feed become a single line feed, so no stray character reaches the screen.
    EXPECT_EQ(LocalizationManager::GetTranslation("key_two_lines"), "First line\nSecond line");
    // The row after the two-line text must still be read as its own entry, which fails if the
    // quoted break is taken for the end of a row.
    EXPECT_EQ(LocalizationManager::GetTranslation("key_after"), "After");
}

}  // namespace
