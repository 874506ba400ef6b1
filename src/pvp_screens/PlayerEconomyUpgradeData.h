#pragma once
#include <memory>
#include <vector>

#include "core/persistence/PvPUpgradeData.h"
#include "pvp/BaseUpgradeLevels.h"
#include "pvp_screens/PlayerTypedUpgradeData.h"
#include "pvp_screens/UpgradeThreatRating.h"

/// The player's economy in the current tier, saved in the profile's economy record. It remembers the row
/// it stood on before its last level step, which the economy panel shows as the change.
class PlayerEconomyUpgradeData : public PlayerTypedUpgradeData<EconomyProgressionData> {
public:
    PlayerEconomyUpgradeData(std::vector<EconomyProgressionData> rows, std::shared_ptr<PvPUpgradeData> record,
                             CompletionCallback upgradeCompleteCallback)
        : PlayerTypedUpgradeData("Key_Economy", std::move(rows), std::move(record),
                                 std::move(upgradeCompleteCallback)) {}

    /// None until the first level step.
    const EconomyProgressionData* previousUpgradedata = nullptr;

    void EntryAnimation() override;
    void SetNextUpgrade() override;

    static int GetEconomyUpgradeThreatRating(const std::vector<EconomyUpgradeLevels>& levels,
                                             int upgradeLevel) {
        return UpgradeThreatRating(levels, upgradeLevel);
    }
};
