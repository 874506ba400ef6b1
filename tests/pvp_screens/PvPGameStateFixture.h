#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "core/persistence/PlayerProfile.h"
#include "core/persistence/TimerManager.h"
#include "core/state/GlobalManager.h"
#include "core/state/RawDataHandler.h"
#include "core/state/WarehouseData.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "online/account/AsyncController.h"
#include "pvp/PVPMatchMakingAlgorithm.h"
#include "support/EngineTest.h"

namespace pvptest {

/// The game state the PvP screens read: a frozen clock, the shipped catalogue, a profile whose economy
/// key "EconomyUp_2_1" (tier 2, a vault of 3000) holds 100 intel, the matchmaking tables and the
/// persistent timers.
class PvPGameStateTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        using namespace std::chrono;
        engine::PlayerPrefs::DeleteAll();
        engine::WallClock::Freeze(sys_days{2026y / 12 / 26} + hours(10));
        engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    }
    void TearDown() override {
        engine::World::Reset();
        engine::WallClock::UseSystem();
        engine::PlayerPrefs::DeleteAll();
        EngineTest::TearDown();
    }
    /// The game state on `holder`, with the profile and the timers above.
    void MakeGameState(engine::GameObject* holder) {
        gm = holder->AddComponent<GlobalManager>();
        gm->m_dataWarehouse = engine::Resources::Load<WarehouseData>(GlobalManager::kWarehousePath);
        gm->m_playerProfile = profile = std::make_shared<PlayerProfile>();
        profile->m_economyUpgrade->m_upgradeKey = "EconomyUp_2_1";
        profile->Wallet()->m_intelCurrency = 100;
        gm->m_PVPmatchmakingalgorithm = std::make_shared<PVPMatchMakingAlgorithm>();
        timers = std::make_shared<TimerManager>(engine::WallClock::Now());
        timers->Init();
        AsyncController::Instance().m_timeManager = timers;
    }
    /// The game state above as the shipped menu scene finds it after a start-up: on a holder kept across
    /// scene loads, with the raw data handler beside it and, with `onlineTexts`, the online texts applied.
    void MakeMenuGameState(bool onlineTexts = true) {
        engine::SceneManager::SetScenesFolder(std::string(HOVREN_ASSETS_DIR) + "/scenes");
        auto* holder = engine::GameObject::Create("GlobalManager");
        engine::Object::DontDestroyOnLoad(holder);
        MakeGameState(holder);
        if (onlineTexts) gm->RefreshOnlineLocalizationData();
        auto* raw = engine::GameObject::Create("RawDataHandler")->AddComponent<RawDataHandler>();
        engine::Object::DontDestroyOnLoad(raw->gameObject());
    }
    int Intel() const { return profile->Wallet()->m_intelCurrency; }

    GlobalManager* gm = nullptr;
    std::shared_ptr<PlayerProfile> profile;
    std::shared_ptr<TimerManager> timers;
};

}  // namespace pvptest
