#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/events/MessageManagerScript.h"
#include "core/foundations/LoadingScreen.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/state/GlobalManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "missions/TutorialManager.h"
#include "plugins/PluginsManager.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace {

/// Runs the game's own start-up content: "bootstrap" with the built-in catalogue and scenes.
class GlobalManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        engine::Resources::SetRoot(engine::Application::streamingAssetsPath() + "/Resources");
        engine::SceneManager::SetScenesFolder(engine::Application::streamingAssetsPath() + "/scenes");
        engine::PlayerPrefs::DeleteAll();
        engine::SceneManager::sceneLoaded.Subscribe(this, &GlobalManagerTest::Loaded);
    }
    void TearDown() override {
        engine::SceneManager::sceneLoaded.Unsubscribe(this, &GlobalManagerTest::Loaded);
        PluginsManager::SetGameVariables({});
        GlobalManager::PricingRefresh = nullptr;
        testsupport::EngineTest::TearDown();
    }
    void Loaded(engine::Scene s, engine::LoadSceneMode) { scenes.push_back(s.name()); }

    /// Starts the game and runs until `target` has loaded (or a bound of frames).
    GlobalManager* StartUntil(const std::string& target, int maxFrames = 600) {
        engine::SceneManager::LoadSceneNow("bootstrap", engine::LoadSceneMode::Single);
        for (int i = 0; i < maxFrames && (scenes.empty() || scenes.back() != target); ++i) Frames(1, 0.1);
        return GlobalManager::Get();
    }

    std::vector<std::string> scenes;
};

TEST_F(GlobalManagerTest, AFreshDataFolderReachesTheTutorialThroughLoadingWithTheFirstGameState) {
    auto* gm = StartUntil("TutorialScene1_NEW");
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(scenes, (std::vector<std::string>{"bootstrap", "loading", "TutorialScene1_NEW"}));
    EXPECT_EQ(engine::PlayerPrefs::GetString("NextLevelToLoad"), "TutorialScene1_NEW");
    auto profile = gm->m_playerProfile;
    ASSERT_TRUE(profile);
    EXPECT_EQ(*profile->Wallet(), CurrencyHolder(1000, 5, 0));
    EXPECT_FLOAT_EQ(profile->m_uncollectedIntel, 200.0f);
    EXPECT_EQ(profile->m_PlayerEnergy, 3);
    EXPECT_EQ(profile->EquippedHAVehicle()->VehicleKey, "veh_high1");
    EXPECT_EQ(profile->EquippedLAVehicle()->VehicleKey, "veh_low1");
    EXPECT_EQ(profile->LastUsedVehicleType(), eVehicleType::HIGHALTITUDE);
    EXPECT_EQ(profile->EquippedWeapons().size(), 4u);
    EXPECT_EQ(profile->m_economyUpgrade->m_upgradeKey, "EconomyUp_1_0");
    EXPECT_TRUE(profile->IsTierUnlockedForPlayer(1));
    EXPECT_EQ(DataSaveUtility::Instance().GetString("IsFirstGame"), "no");
    EXPECT_TRUE(gm->M_PVPmatchmakingalgorithm());
    ASSERT_NE(TutorialManager::Get(), nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetString("CurrentGameVersion"), "0.1.70");
    // The high-altitude aircraft's slots take the cannon, rockets and missiles.
    EXPECT_EQ(gm->m_currentVehicleEquippedWeaponsData.size(), 3u);
}

TEST_F(GlobalManagerTest, AGameVariableOverridesADefaultCurrency) {
    PluginsManager::SetGameVariables({{"Default_GrindCurrency", "2500"}, {"Default_PremiumCurrency", "x"}});
    auto* gm = StartUntil("TutorialScene1_NEW");
    ASSERT_TRUE(gm && gm->m_playerProfile);
    EXPECT_EQ(*gm->m_playerProfile->Wallet(), CurrencyHolder(2500, 5, 0));
    EXPECT_FLOAT_EQ(gm->m_playerProfile->m_uncollectedIntel, 200.0f);
}

TEST_F(GlobalManagerTest, TheSavedVersionsAreComparedOnCreation) {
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
        go->AddComponent<GlobalManager>();
        EXPECT_EQ(engine::PlayerPrefs::GetString("PreviousGameVersion", "<none>"), c.previous);
        EXPECT_EQ(engine::PlayerPrefs::GetString("CurrentGameVersion"), c.current);
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(GlobalManagerTest, TheFirstGameTestReadsTheFlagAndTheSavedXp) {
    struct Case {
        const char* flag;
        int xp;  // -1: no key
        bool firstPath;
    } cases[] = {{"yes", -1, true}, {"yes", 150, false}, {"no", -1, false}, {"", -1, true}};
    for (const auto& c : cases) {
        engine::World::Reset();
        engine::PlayerPrefs::DeleteAll();
        DataSaveUtility::Instance().SetString("IsFirstGame", c.flag);
        if (c.xp >= 0) DataSaveUtility::Instance().SetInt("Player1XP", c.xp);
        auto* go = engine::GameObject::Create("gm");
        auto* gm = go->AddComponent<GlobalManager>();
        engine::Object::DontDestroyOnLoad(go);
        gm->m_dataWarehouse = engine::Resources::Load<WarehouseData>(GlobalManager::kWarehousePath);
        gm->LoadGameDataFromPrefs();
        ASSERT_TRUE(gm->m_playerProfile);
        EXPECT_EQ(gm->m_playerProfile->Wallet()->m_grindCurrency == 1000, c.firstPath)
            << c.flag << " " << c.xp;
    }
}

TEST_F(GlobalManagerTest, ABrokenTutorialCheckpointIsRepaired) {
    struct Case {
        int start, state, newStart, newState;
    } cases[] = {
        {53, 508, 49, 508}, {53, 507, 53, 507}, {13, 113, 0, 100}, {29, 215, 25, 215}, {63, 610, 60, 610}};
    auto* gm = engine::GameObject::Create("gm")->AddComponent<GlobalManager>();
    gm->m_playerProfile = std::make_shared<PlayerProfile>();
    for (const auto& c : cases) {
        auto& ftue = *gm->m_playerProfile->PlayerData()->m_currentFtueState;
        ftue.stateStartindex = c.start;
        ftue.state = static_cast<TutorialManager::TutorialState>(c.state);
        gm->HandleTutorialConsistency();
        EXPECT_EQ(ftue.stateStartindex, c.newStart);
        EXPECT_EQ(static_cast<int>(ftue.state), c.newState);
    }
}

TEST_F(GlobalManagerTest, UnlockingPastTheLastTierSetsOnlyTheFinalFlag) {
    auto* gm = StartUntil("TutorialScene1_NEW");
    ASSERT_TRUE(gm && gm->m_playerProfile);
    gm->m_gameData->SetNewTierUnlocked(false);
    const auto records = gm->m_playerProfile->MissionProgressList().size();
    const int tiers = static_cast<int>(gm->m_dataWarehouse->m_missionDataManager.m_tiers.size());
    gm->UnlockTriersForPlayer({{tiers + 1, 1}});
    EXPECT_TRUE(gm->m_gameData->FinalTierBossCompleted());
    EXPECT_FALSE(gm->m_gameData->NewTierUnlocked());
    EXPECT_EQ(gm->m_playerProfile->MissionProgressList().size(), records);
}

TEST_F(GlobalManagerTest, TheIntelPartOfTheWalletIsCappedByTheVault) {
    auto* gm = StartUntil("TutorialScene1_NEW");
    ASSERT_TRUE(gm && gm->m_playerProfile);
    int refreshes = 0;
    struct Counter {
        int* n;
        void Hit() { ++*n; }
    } counter{&refreshes};
    MessageManagerScript::RefreshPlayerProfileEventList.Subscribe(&counter, &Counter::Hit);
    auto wallet = gm->m_playerProfile->Wallet();
    wallet->m_intelCurrency = 900;  // vault capacity of the first economy level: 1000
    const CurrencyHolder given(100, 0, 250);
    gm->AddCurrency(given);
    EXPECT_EQ(*wallet, CurrencyHolder(1100, 5, 1000));
    EXPECT_EQ(given.m_intelCurrency, 250);
    gm->AddCurrency(CurrencyHolder(0, 0, 50));
    EXPECT_EQ(wallet->m_intelCurrency, 1000);
    gm->AddIntelCurrecny(CurrencyItem{eCurrencyType::INTEL, 500});
    EXPECT_EQ(wallet->m_intelCurrency, 1500);
    EXPECT_EQ(refreshes, 3);
    MessageManagerScript::RefreshPlayerProfileEventList.Unsubscribe(&counter, &Counter::Hit);
    // A profile whose economy key is not in the catalogue adds intel uncapped, with a logged line.
    gm->m_playerProfile->m_economyUpgrade->m_upgradeKey = "EconomyUp_9_9";
    gm->AddCurrency(CurrencyHolder(0, 0, 10));
    EXPECT_EQ(wallet->m_intelCurrency, 1510);
    EXPECT_TRUE(Logged("no economy entry"));
}

TEST_F(GlobalManagerTest, DefaultConsumablesAreGivenOnce) {
    auto* gm = StartUntil("TutorialScene1_NEW");
    ASSERT_TRUE(gm && gm->m_playerProfile);
    gm->GiveDefaultConsumable();
    gm->GiveDefaultConsumable();
    for (auto c :
         {TypeInfoScript::ConsumableType::LA_MISSILESTRIKE, TypeInfoScript::ConsumableType::HA_RAPIDCANNON})
        EXPECT_EQ(gm->m_playerProfile->GetConsumableCount(c), 3);
}

TEST_F(GlobalManagerTest, StartUpGoesOnWhenThePricingNeverAnswers) {
    GlobalManager::PricingRefresh = [](float, std::function<void()>) {};
    auto* gm = StartUntil("TutorialScene1_NEW", 400);
    ASSERT_TRUE(gm && gm->m_playerProfile);
    EXPECT_TRUE(Logged("no pricing answer"));
}

TEST_F(GlobalManagerTest, TheNextPvpMissionRotatesFromTheSecondEntry) {
    auto* gm = engine::GameObject::Create("gm")->AddComponent<GlobalManager>();
    gm->m_PVPScenes = {{"A", 0}, {"B", 1}, {"C", 0}};
    std::string order;
    for (int i = 0; i < 4; ++i) order += gm->GetNextPVPMission().m_SceneName;
    EXPECT_EQ(order, "BCAB");
    EXPECT_FALSE(gm->GetPVPMissionDataByName("D"));
}

TEST_F(GlobalManagerTest, AProcessKilledAfterASaveStartsAgainWithTheSavedProfile) {
    testsupport::TempDir data("gm-data");
    ASSERT_TRUE(engine::PlayerPrefs::Open(data.str()));
    auto* gm = StartUntil("TutorialScene1_NEW");
    ASSERT_TRUE(gm && gm->m_playerProfile);
    gm->AddCurrency(CurrencyHolder(300, 0, 0));
    gm->OnApplicationPause(true);
    // Killed: no quit, the store is simply dropped.
    engine::PlayerPrefs::Close();
    engine::World::Reset();
    scenes.clear();
    ASSERT_TRUE(engine::PlayerPrefs::Open(data.str()));
    gm = StartUntil("TutorialScene1_NEW");
    ASSERT_TRUE(gm && gm->m_playerProfile);
    EXPECT_EQ(gm->m_playerProfile->Wallet()->m_grindCurrency, 1300);
    EXPECT_EQ(gm->m_playerProfile->EquippedHAVehicle()->VehicleKey, "veh_high1");
    engine::PlayerPrefs::Close();
}

TEST_F(GlobalManagerTest, ACompletedTutorialOpensTheMenuDirectly) {
    auto* gm = StartUntil("TutorialScene1_NEW");
    ASSERT_TRUE(gm && gm->m_playerProfile);
    gm->m_playerProfile->PlayerData()->m_tutorialCompleted = true;
    gm->m_playerProfile->PlayerData()->m_currentFtueState->state = TutorialManager::TUTORIAL_COMPLETED;
    gm->SaveAllData();
    engine::World::Reset();
    scenes.clear();
    StartUntil("MainUI");
    EXPECT_EQ(scenes, (std::vector<std::string>{"bootstrap", "MainUI"}));
}

}  // namespace
