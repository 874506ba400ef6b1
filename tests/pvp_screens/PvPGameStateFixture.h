#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "core/persistence/PlayerProfile.h"
#include "core/persistence/TimerManager.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/platform/PlayerPrefs.h"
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
    int Intel() const { return profile->Wallet()->m_intelCurrency; }

    GlobalManager* gm = nullptr;
    std::shared_ptr<PlayerProfile> profile;
    std::shared_ptr<TimerManager> timers;
};

}  // namespace pvptest
