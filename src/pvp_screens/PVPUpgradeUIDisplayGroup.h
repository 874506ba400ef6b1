#pragma once
#include "pvp_screens/UpgradeFillBar.h"

class PlayerPVPUpgradeData;

/// The base screen's details panel of the selected part (scene data).
class PVPUpgradeUIDisplayGroup : public UpgradeFillBar {
public:
    /// The part shown; none in the level-up and maxed views.
    PlayerPVPUpgradeData* selectedUpgradeData = nullptr;

    void SetSeletedPvPUpgradeData(PlayerPVPUpgradeData* part) { selectedUpgradeData = part; }
    /// Shows the part when it is the selection; nothing otherwise.
    virtual void Update(PlayerPVPUpgradeData* part);

    static auto ContentFields() { return UpgradeFillBar::ContentFields(); }
};
