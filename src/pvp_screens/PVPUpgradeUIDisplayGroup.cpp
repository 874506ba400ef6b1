#include "pvp_screens/PVPUpgradeUIDisplayGroup.h"

#include "pvp_screens/PlayerPVPUpgradeData.h"

void PVPUpgradeUIDisplayGroup::Update(PlayerPVPUpgradeData* part) {
    if (!part || part != selectedUpgradeData) return;
    UpdateSlider(part->pendingUpgradetimestring, part->Totaltime());
}
