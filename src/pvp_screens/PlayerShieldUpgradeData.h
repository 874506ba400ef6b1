/*
 * Ties the shared upgrade-part logic to shield rows; the base constructor settles the level, sums
 * the ratings and takes up a pending upgrade. The static rating needs no part object, so a saved
 * level can be rated straight from a catalogue tier.
 */
#pragma once
#include <memory>
#include <vector>

#include "core/persistence/PvPUpgradeData.h"
#include "pvp/BaseUpgradeLevels.h"
#include "pvp_screens/PlayerTypedUpgradeData.h"
#include "pvp_screens/UpgradeThreatRating.h"

/// The player's shield in the current tier, saved in the profile's shield record.
class PlayerShieldUpgradeData : public PlayerTypedUpgradeData<ShieldProgressionData> {
public:
    // The rows are moved in because the part's current and next row pointers point into its own
    // progressionData.
    PlayerShieldUpgradeData(std::vector<ShieldProgressionData> rows, std::shared_ptr<PvPUpgradeData> record,
                            CompletionCallback upgradeCompleteCallback)
        : PlayerTypedUpgradeData("Key_Shield", std::move(rows), std::move(record),
                                 std::move(upgradeCompleteCallback)) {}

    static int GetShieldUpgradeThreatRating(const std::vector<ShieldUpgradeLevels>& levels,
                                            int upgradeLevel) {
        return UpgradeThreatRating(levels, upgradeLevel);
    }
};
