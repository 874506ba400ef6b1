#pragma once
#include <memory>
#include <string>

#include "arsenal/UpgradeState.h"
#include "core/shared/eUprgradableProps.h"

class UpgradeContainer;

/// What the upgrade purchase panel shows: the offered level (none when maxed), its property, the
/// registered timer's key and the level's state.
struct MiniloadOutPurchasePanelInfo {
    std::shared_ptr<UpgradeContainer> m_upgradeData;
    eUprgradableProps m_typeOgUpgrade = eUprgradableProps::None;
    std::string m_registerTimerKey;
    UpgradeState m_upgradeStatus = UpgradeState::None;
};
