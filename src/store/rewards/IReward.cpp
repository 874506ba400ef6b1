/*
 * Runs the reset clock for the rule types and gives them null-tolerant access to the player's
 * tier, selected mission and consumables.
 */
#include "store/rewards/IReward.h"

#include <algorithm>
#include <cctype>

#include "core/foundations/TextHelpers.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "missions/MissionData.h"
#include "plugins/foundation/Debug.h"

// The comparison is strict: with 24 reset hours the rule resets once the clock is above 86400
// seconds, not at it. With 0 hours the first positive step resets it.
void IReward::CheckForReset(double deltaSeconds) {
    SetElapseDuration(ElapseDuration() + deltaSeconds);
    if (ElapseDuration() > static_cast<double>(ResetHours()) * 3600.0) Reset();
}

int IReward::CurrentTier() {
    auto* gm = GlobalManager::Get();
    return gm && gm->m_playerProfile ? gm->m_playerProfile->CurrentTierIndex() : 0;
}

std::string IReward::SelectedMission() {
    auto* gm = GlobalManager::Get();
    return gm && gm->m_CurrentSelectedMission ? gm->m_CurrentSelectedMission->m_key : std::string();
}

bool IReward::EqualsAnyCase(const std::string& a, const std::string& b) {
    return TextHelpers::EqualsIgnoreCase(a, b);
}

void IReward::AddConsumable(const std::string& key, int count) {
    auto* gm = GlobalManager::Get();
    auto consumable = gm && gm->m_dataWarehouse
                          ? gm->m_dataWarehouse->m_consumableDataManager.GetConsumableForKey(key)
                          : nullptr;
    // A found consumable implies that gm is set, so the short circuit keeps gm from being
    // dereferenced when it is null.
    if (!consumable || !gm->m_playerProfile) {
        KVUtils::Diagnostics::Debug::Log("IReward: no consumable " + key + "; nothing delivered");
        return;
    }
    gm->m_playerProfile->AddConsumables(consumable->m_myType, count);
}
