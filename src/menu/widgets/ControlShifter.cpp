/*
 * Reparents the control once, at Start, so a later change of the setting does not move it.
 */
#include "menu/widgets/ControlShifter.h"

#include "core/state/GameDataManager.h"
#include "core/state/GlobalManager.h"

ENGINE_COMPONENT(ControlShifter) {
    type.Field("leftParent", &ControlShifter::leftParent);
    type.Field("rightParent", &ControlShifter::rightParent);
    type.Field("child", &ControlShifter::child);
}

void ControlShifter::Start() {
    auto* gm = GlobalManager::Get();
    // Only placement 2 means right; any other value, or absent game data, gives left.
    flag = gm && gm->m_gameData && gm->m_gameData->m_fireBtnPlacement == 2;
    auto* holder = flag ? rightParent.get() : leftParent.get();
    if (child && holder) child->SetParent(holder, false);
}
