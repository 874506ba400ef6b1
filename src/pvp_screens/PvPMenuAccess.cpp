/*
 * Reaches the energy system through the global manager, giving null when there is no manager.
 */
#include "pvp_screens/PvPMenuAccess.h"

#include "core/state/GlobalManager.h"

namespace pvpmenu {

VavaverOrizurUdaravOvuvuri* Energy() {
    auto* gm = GlobalManager::Get();
    return gm ? gm->EnergySystem() : nullptr;
}

}  // namespace pvpmenu
