/*
 * Binds the destroyer's rows and saved record to the shared typed upgrade logic under the
 * destroyer key.
 */
#pragma once
#include <memory>
#include <vector>

#include "core/persistence/PvPUpgradeData.h"
#include "pvp/BaseUpgradeLevels.h"
#include "pvp_screens/PlayerTypedUpgradeData.h"
#include "pvp_screens/UpgradeThreatRating.h"

/// The player's destroyer in the current tier, saved in the profile's destroyer record.
class PlayerDestroyerUpgradeData : public PlayerTypedUpgradeData<DestroyerProgressionData> {
public:
    // The rows and the callback are moved on to the base class, and the record is a shared
    // pointer.
    PlayerDestroyerUpgradeData(std::vector<DestroyerProgressionData> rows,
                               std::shared_ptr<PvPUpgradeData> record,
                               CompletionCallback upgradeCompleteCallback)
        : PlayerTypedUpgradeData("Key_Destroyer", std::move(rows), std::move(record),
                                 std::move(upgradeCompleteCallback)) {}

    // Static, so a rating can be worked out from a level table without a destroyer object.
    static int GetDestroyerUpgradeThreatRating(const std::vector<DestroyerUpgradeLevels>& levels,
                                               int upgradeLevel) {
        return UpgradeThreatRating(levels, upgradeLevel);
    }
};
