#include "pvp/PVPMatchMakingAlgorithm.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "core/state/GlobalManager.h"
#include "plugins/PluginsManager.h"

namespace {

void ReadVariable(const char* name, int& value) {
    auto text = PluginsManager::GetVariableValue(name);
    if (!text || text->empty()) return;
    int parsed = 0;
    auto [p, ec] = std::from_chars(text->data(), text->data() + text->size(), parsed);
    if (ec == std::errc() && p == text->data() + text->size()) value = parsed;
}

bool ParseFloat(const std::string& text, float& out) {
    float parsed = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (ec != std::errc() || p != text.data() + text.size() || text.empty()) return false;
    out = parsed;
    return true;
}

void ReadVariable(const char* name, float& value) {
    auto text = PluginsManager::GetVariableValue(name);
    if (text && !text->empty()) ParseFloat(*text, value);
}

/// A list of n parts joined by "_" becomes n + 1 numbers, element 0 being 0, so that element k belongs to
/// tier index k. A list with an unreadable part is refused whole.
void ReadList(const char* name, std::vector<float>& value) {
    auto text = PluginsManager::GetVariableValue(name);
    if (!text || text->empty()) return;
    std::vector<float> list{0.0f};
    std::size_t start = 0;
    while (start <= text->size()) {
        const auto end = std::min(text->find('_', start), text->size());
        float part = 0;
        if (!ParseFloat(text->substr(start, end - start), part)) return;
        list.push_back(part);
        start = end + 1;
    }
    value = std::move(list);
}

int RoundHalfEven(float v) {
    return static_cast<int>(std::nearbyint(v));
}

}  // namespace

PVPMatchMakingAlgorithm::PVPMatchMakingAlgorithm() {
    ReadList("PVP_IntelReward_X", parmX);
    ReadList("PVP_IntelReward_Y", parmY);
    ReadVariable("PVP_IntelReward_Min_A", parmA);
    ReadVariable("PVP_IntelReward_Max_B", parmB);
    ReadVariable("PVP_OppLostIntelDeduction_Z", parmZ);
    ReadVariable("PVP_WIN_VP_DEBIT", winVPDebit);
    ReadVariable("PVP_LOST_VP_CREDIT", lostVPCredit);
    ReadVariable("PVP_PARM_I", parm_I);
}

int PVPMatchMakingAlgorithm::GetIntelLimit(const PlayerProfile* profile) const {
    auto* gm = GlobalManager::Get();
    if (!profile || !profile->m_economyUpgrade || !gm || !gm->m_dataWarehouse) return 0;
    auto entry = gm->m_dataWarehouse->m_pvpProgressionManager.GetEconomyDataFor(
        profile->m_economyUpgrade->m_upgradeKey);
    return entry ? entry->m_intellLimit : 0;
}

int PVPMatchMakingAlgorithm::PlayerIntelReward(const PlayerProfile* opponent) const {
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_playerProfile) return 0;
    const auto& player = *gm->m_playerProfile;
    const int t = player.m_carrierUpgrade ? player.m_carrierUpgrade->m_tierIndex : 0;
    const float limit = static_cast<float>(GetIntelLimit(&player));
    const int opponentRating = gm->GetUserPVPBaseThreatRating(opponent);
    int playerRating = 0;
    if (gm->m_dataWarehouse)
        for (const auto& loadout : {player.EquippedHAVehicle(), player.EquippedLAVehicle()})
            if (loadout)
                playerRating += gm->GetThreatRatingForLoadout(
                    gm->m_dataWarehouse->m_vehicleDataManager.GetVehicleForKey(loadout->VehicleKey).get(),
                    false);
    auto at = [t](const std::vector<float>& list) {
        return t >= 0 && t < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(t)] : 0.0f;
    };
    const float raw = at(parmX) * limit + at(parmY) * static_cast<float>(opponentRating - playerRating);
    const int low = RoundHalfEven(parmA * limit);
    const int high = RoundHalfEven(parmB * limit);
    const int reward = RoundHalfEven(raw);
    return reward < low ? low : reward > high ? high : reward;
}

int PVPMatchMakingAlgorithm::OpponentLostIntelDeduction(const PlayerProfile* opponent) const {
    if (!opponent) return 0;
    const int loss = RoundHalfEven(parmZ * opponent->m_uncollectedIntel);
    return std::clamp(loss, 0, std::max(0, GetIntelLimit(opponent)));
}
