/*
 * Binds the carrier's rows and saved record to the shared typed upgrade logic under the carrier
 * key.
 */
#pragma once
#include <memory>
#include <vector>

#include "core/persistence/PvPUpgradeData.h"
#include "pvp/BaseUpgradeLevels.h"
#include "pvp_screens/PlayerTypedUpgradeData.h"
#include "pvp_screens/UpgradeThreatRating.h"

/// The player's carrier in the current tier, saved in the profile's carrier record.
class PlayerCarrierUpgradeData : public PlayerTypedUpgradeData<CarrierProgressionData> {
public:
    // The rows and the callback are moved on to the base class, and the record is a shared
    // pointer.
    PlayerCarrierUpgradeData(std::vector<CarrierProgressionData> rows, std::shared_ptr<PvPUpgradeData> record,
                             CompletionCallback upgradeCompleteCallback)
        : PlayerTypedUpgradeData("Key_carrier", std::move(rows), std::move(record),
                                 std::move(upgradeCompleteCallback)) {}

    // Static, so a rating can be worked out from a level table without a carrier object.
    static int GetCarrierUpgradeThreatRating(const std::vector<CarrierUpgradeLevels>& levels,
                                             int upgradeLevel) {
        return UpgradeThreatRating(levels, upgradeLevel);
    }
};
