/*
 * Drives DebuggerSystem against a hand-made upgrade catalogue and checks the files it exports, its
 * debug-build gate and its button grid. The fixture fills a WarehouseData, hands it to a
 * GlobalManager together with a fresh PlayerProfile, and adds the debugger to the same object. An
 * export looks up catalogue rows, writes their keys into that profile and then writes text files
 * into the working folder, so the tests read both the profile and the files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "arsenal/VehicleData.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/platform/Application.h"
#include "engine/platform/InputDriver.h"
#include "engine/platform/PlayerPrefs.h"
#include "menu/devtools/DebuggerSystem.h"
#include "plugins/PluginsTest.h"
#include "support/TempDir.h"

namespace {

/// The game state with every player-base row of tiers 1 to 4 and levels 0 to 4, in a scratch working folder.
class DebuggerSystemTest : public pluginstest::PluginsTest {
protected:
    void SetUp() override {
        PluginsTest::SetUp();
        engine::PlayerPrefs::DeleteAll();
        m_cwd = std::filesystem::current_path();
        // The exports use bare file names, so the working folder decides where they land. The old
        // path is saved first, so that TearDown can go back to it.
        std::filesystem::current_path(m_work.path());
        gm = engine::GameObject::Create("GM")->AddComponent<GlobalManager>();
        gm->m_dataWarehouse = &warehouse;
        gm->m_playerProfile = std::make_shared<PlayerProfile>();
        auto& tiers = warehouse.m_pvpProgressionManager.m_upgradeData;
        for (int tier = 1; tier <= 4; ++tier) {
            // This reference is good only until the next emplace_back on tiers, which may move the
            // elements; it is therefore taken anew for each tier.
            auto& t = tiers.emplace_back();
            t.m_tierIndex = tier;
            for (int level = 0; level <= 4; ++level) {
                const std::string suffix = std::to_string(tier) + "_" + std::to_string(level);
                t.m_carrierUpgradeData.emplace_back().m_key = "CarrierUp_" + suffix;
                t.m_shieldUpgradeData.emplace_back().m_key = "ShieldUp_" + suffix;
                t.m_destroyerUpgradeData.emplace_back().m_key = "DestroyerUp_" + suffix;
                t.m_economyUpgradeData.emplace_back().m_key = "EconomyUp_" + suffix;
            }
        }
        debugger = gm->gameObject()->AddComponent<DebuggerSystem>();
    }
    // The release test switches the debug flag off, so it is set again here for later tests. The
    // process also leaves the scratch folder before m_work, a member, is destroyed.
    void TearDown() override {
        engine::Application::SetIsDebugBuild(true);
        std::filesystem::current_path(m_cwd);
        PluginsTest::TearDown();
    }
    // A file that can't be opened counts as 0 lines, and a last line without a newline still
    // counts.
    static int Lines(const std::string& file) {
        std::ifstream in(file);
        int n = 0;
        for (std::string line; std::getline(in, line);) ++n;
        return n;
    }

    testsupport::TempDir m_work{"debugger"};
    std::filesystem::path m_cwd;
    WarehouseData warehouse;
    GlobalManager* gm = nullptr;
    DebuggerSystem* debugger = nullptr;
};

TEST_F(DebuggerSystemTest, EveryBaseCombinationIsExportedInOrder) {
    engine::Application::SetIsDebugBuild(true);
    debugger->BaseUpgradeCombinations();
    // One tier is shared by the four parts and each part has its own level: 4 tiers x 5 x 5 x 5 x
    // 5 levels = 2500 lines. The profile is left on the last combination, tier 4 with level 4.
    EXPECT_EQ(Lines("BaseUpgradeCombinationDataTRS.txt"), 2500);
    const auto& p = *gm->m_playerProfile;
    EXPECT_EQ(p.m_carrierUpgrade->m_upgradeKey, "CarrierUp_4_4");
    EXPECT_EQ(p.m_economyUpgrade->m_upgradeKey, "EconomyUp_4_4");
    // The first argument is the tier and the others are levels; the 3 is the destroyer's, hence
    // DestroyerUp_2_3 below.
    debugger->ExportBotsData(2, 1, 0, 3, 4);
    std::ifstream in("PlayerData.txt");
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line.rfind("{ \"PLAYERGAMEDATA\" : \"", 0), 0u) << line;
    EXPECT_EQ(line.substr(line.size() - 2), "\"}");
    EXPECT_EQ(gm->m_playerProfile->m_destroyerUpgrade->m_upgradeKey, "DestroyerUp_2_3");
    // The catalogue ends at tier 4, so the lookup fails and the line count must stay as the export
    // before left it.
    debugger->ExportBotsData(5, 0, 0, 0, 0);
    EXPECT_TRUE(Logged("the catalogue has no rows CarrierUp_5_0"));
    EXPECT_EQ(Lines("PlayerData.txt"), 1) << "a missing row exports nothing";
}

TEST_F(DebuggerSystemTest, AReleaseBuildNeitherChangesThePlayerNorWritesFiles) {
    engine::Application::SetIsDebugBuild(false);
    auto vehicle = std::make_shared<VehicleData>();
    vehicle->m_baseHealth = 900;
    gm->m_currentEquippedVehicle = vehicle;
    debugger->isEnabled = true;
    debugger->executeOnKey = engine::KeyCode::P;
    debugger->sceneName = "CombatTestLevel";
    engine::InputDriver::TapKey(engine::KeyCode::P);
    Frames(3);
    EXPECT_FLOAT_EQ(vehicle->m_baseHealth, 900);
    debugger->ExportBotsData(1, 1, 1, 1, 1);
    debugger->BaseUpgradeCombinations();
    EXPECT_FALSE(std::filesystem::exists("PlayerData.txt"));
    EXPECT_FALSE(std::filesystem::exists("BaseUpgradeCombinationDataTRS.txt"));
    EXPECT_TRUE(gm->m_playerProfile->m_carrierUpgrade->m_upgradeKey.empty());
    EXPECT_TRUE(Logged("is for debug builds only"));

    // The same key now has to work with the same settings, which shows that the build flag alone
    // held it back above.
    engine::Application::SetIsDebugBuild(true);
    engine::InputDriver::TapKey(engine::KeyCode::P);
    Frames(3);
    EXPECT_FLOAT_EQ(vehicle->m_baseHealth, DebuggerSystem::kTestHealth);
}

TEST_F(DebuggerSystemTest, ButtonsAreLaidOutOnAGrid) {
    // The position is both returned and kept in m_ButtonPos.
    EXPECT_EQ(debugger->NextButtonPos(2, 3), engine::Vector2(410, 165));
    EXPECT_EQ(debugger->m_ButtonPos, engine::Vector2(410, 165));
}

}  // namespace
