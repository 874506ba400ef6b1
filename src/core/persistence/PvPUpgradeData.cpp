/*
 * Copies the four values of an upgrade record to and from DataSaveUtility, under names made by
 * appending a fixed suffix to the caller's key.
 */
#include "core/persistence/PvPUpgradeData.h"

#include "core/persistence/DataSaveUtility.h"

void PvPUpgradeData::SaveData(const std::string& key) const {
    auto& save = DataSaveUtility::Instance();
    save.SetInt(key + TierIndex, m_tierIndex);
    save.SetInt(key + UpgradeLevel, m_upgradeLevel);
    save.SetString(key + UpgradeKey, m_upgradeKey);
    save.SetString(key + PendingUpgradeKey, m_pendingUpgradekey);
}

void PvPUpgradeData::LoadData(const std::string& key) {
    auto& save = DataSaveUtility::Instance();
    // A missing tier loads as 1, although a newly constructed object starts at 0.
    m_tierIndex = save.GetInt(key + TierIndex, 1);
    m_upgradeLevel = save.GetInt(key + UpgradeLevel, 0);
    m_upgradeKey = save.GetString(key + UpgradeKey, "");
    m_pendingUpgradekey = save.GetString(key + PendingUpgradeKey, "");
}
