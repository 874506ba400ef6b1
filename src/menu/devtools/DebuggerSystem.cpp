/*
 * Changes the player's state for testing and writes balance data to text files. The key jump and
 * both exports ask Allowed first. An export then runs SetBase, which puts the requested base into
 * the profile and saves it, and Append adds one line to a file. The profile is therefore the
 * working area of the exports: it keeps the last base that was set.
 */
#include "menu/devtools/DebuggerSystem.h"

#include <fstream>

#include "arsenal/VehicleData.h"
#include "core/persistence/MissionProgressData.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "online/account/AsyncController.h"

ENGINE_COMPONENT(DebuggerSystem) {
    using D = DebuggerSystem;
    type.Field("isEnabled", &D::isEnabled);
    type.Field("sceneName", &D::sceneName);
    type.Field("executeOnKey", &D::executeOnKey);
    type.Field("HAORLA", &D::HAORLA);
    type.Field("m_ButtonSize", &D::m_ButtonSize);
    type.Field("m_ButtonPos", &D::m_ButtonPos);
    type.Method("CompleteAllMissions", &D::CompleteAllMissions);
    type.Method("BaseUpgradeCombinations", &D::BaseUpgradeCombinations);
}

bool DebuggerSystem::Allowed(const char* what) {
    if (engine::Application::isDebugBuild()) return true;
    engine::Debug::LogWarning(std::string("DebuggerSystem: ") + what + " is for debug builds only");
    return false;
}

void DebuggerSystem::Update() {
    // Allowed is asked last because it logs a warning when it refuses; asked before the key test,
    // it would log on every frame of a release build.
    if (!isEnabled || !engine::Input::GetKeyUp(executeOnKey) || !Allowed("the test flight")) return;
    auto* gm = GlobalManager::Get();
    if (!gm) return;
    if (gm->m_currentEquippedVehicle) gm->m_currentEquippedVehicle->m_baseHealth = kTestHealth;
    engine::SceneManager::LoadScene(sceneName);
    gm->SetLastUsedVehicleType(HAORLA);
}

void DebuggerSystem::CompleteAllMissions() {
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_playerProfile || !gm->m_dataWarehouse) return;
    auto& progress = gm->m_playerProfile->MissionProgressList();
    // Bound by reference, so the clear drops the earlier records and the pushes below go into the
    // same list.
    progress.clear();
    for (int tier : {1, 2}) {
        auto record = std::make_shared<MissionProgressData>();
        record->SetTierIndex(tier);
        record->SetClusterIndex(1);
        if (auto* missions = gm->m_dataWarehouse->m_missionDataManager.GetMissionsForTier(tier))
            for (const auto& m : *missions)
                if (m && m->MissionCategory() != eMissionCategory::Grind &&
                    m->MissionCategory() != eMissionCategory::Try_Before_Buy)
                    record->m_completedMissions.push_back(m->Key());
        // Added even when the tier has no missions, so the list ends with two records, tier 1
        // before tier 2.
        progress.push_back(record);
    }
}

bool DebuggerSystem::SetBase(int tier, int carrier, int shield, int destroyer, int economy) {
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_playerProfile || !gm->m_dataWarehouse) return false;
    const auto& rows = gm->m_dataWarehouse->m_pvpProgressionManager;
    // Builds a catalogue key from part, tier and level: tier 2 with carrier level 3 gives
    // "CarrierUp_2_3".
    auto key = [&](const char* part, int level) {
        return std::string(part) + std::to_string(tier) + "_" + std::to_string(level);
    };
    const auto c = key("CarrierUp_", carrier), s = key("ShieldUp_", shield),
               d = key("DestroyerUp_", destroyer), e = key("EconomyUp_", economy);
    // All four rows are looked up before the first setter runs, so one missing row leaves the
    // profile as it was instead of half changed.
    if (!rows.GetCarrierDataFor(c) || !rows.GetShieldDataFor(s) || !rows.GetDestroyerDataFor(d) ||
        !rows.GetEconomyDataFor(e)) {
        engine::Debug::LogError("DebuggerSystem: the catalogue has no rows " + c + ", " + s + ", " + d +
                                ", " + e);
        return false;
    }
    auto& profile = *gm->m_playerProfile;
    profile.SetCarrierData(tier, carrier, c);
    profile.SetShieldData(tier, shield, s);
    profile.SetDestroyerData(tier, destroyer, d);
    profile.SetEconomyData(tier, economy, e);
    profile.SavePvpData();
    return true;
}

void DebuggerSystem::Append(const std::string& file, const std::string& line) {
    // Append mode creates a missing file and keeps the lines of earlier runs, so repeated exports
    // add up.
    std::ofstream out(file, std::ios::app);
    out << line << '\n';
    // A failed open is reported here too, since writing to a stream that did not open leaves it in
    // a failed state.
    if (!out) engine::Debug::LogError("DebuggerSystem: cannot write " + file);
}

void DebuggerSystem::ExportBotsData(int tier, int carrier, int shield, int destroyer, int economy) {
    if (!Allowed("the base export") || !SetBase(tier, carrier, shield, destroyer, economy)) return;
    // The manager and profile need no check of their own: SetBase returned true, which it does
    // only when both exist.
    playerGamedataJson = AsyncController::CompressedDataObject(*GlobalManager::Get()->m_playerProfile);
    Append("PlayerData.txt", "{ \"PLAYERGAMEDATA\" : \"" + playerGamedataJson + "\"}");
}

void DebuggerSystem::ExportBotsData1(int tier, int carrier, int shield, int destroyer, int economy) {
    if (!Allowed("the base export") || !SetBase(tier, carrier, shield, destroyer, economy)) return;
    auto* gm = GlobalManager::Get();
    // The line holds the rating alone, without tier or levels, so its combination can be told only
    // from its position in the file.
    Append("BaseUpgradeCombinationDataTRS.txt",
           std::to_string(gm->GetUserPVPBaseThreatRating(gm->m_playerProfile.get())));
}

void DebuggerSystem::BaseUpgradeCombinations() {
    for (int tier = 1; tier <= 4; ++tier)
        for (int c = 0; c <= 4; ++c)
            for (int s = 0; s <= 4; ++s)
                for (int d = 0; d <= 4; ++d)
                    for (int e = 0; e <= 4; ++e) ExportBotsData1(tier, c, s, d, e);
}

engine::Vector2 DebuggerSystem::NextButtonPos(int row, int column) {
    // The row moves x and the column moves y, with a gap of 5: at a size of 200 by 50, row 1 and
    // column 2 give (205, 110).
    m_ButtonPos = engine::Vector2((m_ButtonSize.x + 5) * static_cast<float>(row),
                                  (m_ButtonSize.y + 5) * static_cast<float>(column));
    return m_ButtonPos;
}
