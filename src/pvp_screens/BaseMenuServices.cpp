#include "pvp_screens/BaseMenuServices.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "core/persistence/PlayerProfile.h"
#include "core/persistence/Timeobject.h"
#include "core/state/GlobalManager.h"
#include "engine/Debug.h"
#include "online/AsyncController.h"
#include "pvp_screens/PlayerBaseUIController.h"
#include "pvp_screens/UserCurrentTierData.h"

namespace {

std::vector<std::string> SplitFields(const std::string& text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const auto end = text.find(',', start);
        fields.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return fields;
        start = end + 1;
    }
}

bool ToInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

int BaseMenuServices::GetSkipTimerCost(float seconds) const {
    const bool shortWait = seconds <= 3600.0f;
    const double x = shortWait ? 0.005 : 0.002;
    const double y = shortWait ? 1.0 : 13.0;
    return std::max(1, static_cast<int>(std::floor(x * seconds + y)));
}

void BaseMenuServices::ShowOkPopup(const std::string& title, const std::string& /*body*/,
                                   std::function<void()> /*okAction*/, const std::string& /*okLabel*/,
                                   const std::string& /*subtitle*/) {
    engine::Debug::LogError("BaseMenuServices: no popup controller to open \"OkPopup\" (" + title + ")");
}

void BaseMenuServices::DeactivatePopup() {}

void BaseMenuServices::PVPUpgradeComplete() {
    const auto& timers = AsyncController::Instance().m_timeManager;
    const auto current = timers ? timers->Current() : nullptr;
    if (!current) {
        engine::Debug::LogError("PVPUpgradeComplete: no ended countdown");
        return;
    }
    PVPUpgradeComplete(current->m_key);
}

void BaseMenuServices::PVPUpgradeComplete(const std::string& timerKey) {
    const auto bar = timerKey.find('|');
    const auto fields = SplitFields(bar == std::string::npos ? timerKey : timerKey.substr(bar + 1));
    int tier = 0, part = 0, level = 0;
    if (fields.size() < 4 || !ToInt(fields[0], tier) || !ToInt(fields[1], part) || !ToInt(fields[2], level)) {
        engine::Debug::LogError("PVPUpgradeComplete: not a base timer key: " + timerKey);
        return;
    }
    const auto type = static_cast<BASECURRENTUPGRADE>(part);
    auto* screen = PlayerBaseUIController::Instance();
    if (screen && screen->currentTierData) {
        screen->currentTierData->UpgradeNextUpgradeLevel(type);
        return;
    }
    auto* gm = GlobalManager::Get();
    auto profile = gm ? gm->m_playerProfile : nullptr;
    if (!profile) {
        engine::Debug::LogError("PVPUpgradeComplete: no profile for " + timerKey);
        return;
    }
    if (profile->m_carrierUpgrade) profile->m_carrierUpgrade->m_tierIndex = tier;
    PvPUpgradeData* record = nullptr;
    switch (type) {
        case BASECURRENTUPGRADE::CARRIER:
            record = profile->m_carrierUpgrade.get();
            break;
        case BASECURRENTUPGRADE::SHIELD:
            record = profile->m_shieldUpgradeData.get();
            break;
        case BASECURRENTUPGRADE::DESTROYER:
            record = profile->m_destroyerUpgrade.get();
            break;
        case BASECURRENTUPGRADE::ECONOMY:
            record = profile->m_economyUpgrade.get();
            break;
        case BASECURRENTUPGRADE::LEVELUP:
            for (auto* r : {profile->m_carrierUpgrade.get(), profile->m_shieldUpgradeData.get(),
                            profile->m_destroyerUpgrade.get()}) {
                if (!r) continue;
                r->m_upgradeLevel = 0;
                r->m_upgradeKey.clear();
            }
            if (profile->m_economyUpgrade) profile->m_economyUpgrade->m_upgradeLevel = 0;
            profile->m_pendingUpgradeLevelkey.clear();
            break;
        default:
            engine::Debug::LogError("PVPUpgradeComplete: no base part " + fields[1] + " in " + timerKey);
            return;
    }
    if (record) {
        record->m_upgradeKey = fields[3];
        record->m_upgradeLevel = level;
        record->m_pendingUpgradekey.clear();
    }
    profile->SavePvpData();
}
