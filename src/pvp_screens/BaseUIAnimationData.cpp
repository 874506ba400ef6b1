/*
 * Finds the base part being shown by asking the four part animations for their state.
 */
#include "pvp_screens/BaseUIAnimationData.h"

BaseUIAnimationInterface* BaseUIAnimationData::GetCurrentEntryUpgradeInterface() {
    // The list points at members, so a returned pointer is valid only while this object lives.
    for (BaseUIAnimationInterface* a : std::initializer_list<BaseUIAnimationInterface*>{
             &carrierUIanimationdata, &shieldshipUIanimationdata, &destoryershipUIanimationdata,
             &economyUIanimationdata})
        if (a->GetState() == BaseUIAnimationState::ENTRY) return a;
    return nullptr;
}
