/*
 * Starts the economy button's entry animation and keeps the row held before a level step.
 */
#include "pvp_screens/PlayerEconomyUpgradeData.h"

#include "pvp_screens/PVPUpgradeUIButton.h"

void PlayerEconomyUpgradeData::EntryAnimation() {
    engine::Debug::Log("override" + key);
    if (objUIbutton) objUIbutton->EntryAnimation(this);
}

void PlayerEconomyUpgradeData::SetNextUpgrade() {
    const EconomyProgressionData* before = currentUpgradedata;
    const int level = playerUpgradelevel;
    PlayerTypedUpgradeData::SetNextUpgrade();
    // A step that changes neither level nor row leaves the earlier row in place.
    if (playerUpgradelevel != level || currentUpgradedata != before) previousUpgradedata = before;
}
