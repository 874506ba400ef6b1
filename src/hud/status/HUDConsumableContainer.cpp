/*
 * Advances one consumable's reload gauge by frame time while m_showReloading is set;
 * HUDConsumableManager supplies the duration, zeroes the clock and raises the flag.
 */
#include "hud/status/HUDConsumableContainer.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void HUDConsumableContainer::Update() {
    if (!m_showReloading) return;
    m_startTime += engine::Time::deltaTime();
    // m_startTime holds elapsed seconds. Testing it before the division ends a reload time of 0
    // here and keeps the fill below 1: 2 of 8 seconds gives 0.25.
    if (m_ReloadingTime <= m_startTime) {
        m_showReloading = false;
        return;
    }
    if (m_CirProgressbar) m_CirProgressbar->SetFillAmount(m_startTime / m_ReloadingTime);
}

ENGINE_COMPONENT(HUDConsumableContainer) {
    type.Field("m_ActiveCont", &HUDConsumableContainer::m_ActiveCont)
        .Field("m_ActiveSelBtn", &HUDConsumableContainer::m_ActiveSelBtn)
        .Field("m_CirularProgressCont", &HUDConsumableContainer::m_CirularProgressCont)
        .Field("m_CirProgressbar", &HUDConsumableContainer::m_CirProgressbar)
        .Field("m_CountValue", &HUDConsumableContainer::m_CountValue)
        .Field("m_ConsumableIcon", &HUDConsumableContainer::m_ConsumableIcon)
        .Field("m_bgcircle", &HUDConsumableContainer::m_bgcircle)
        .Field("m_CountInfinite", &HUDConsumableContainer::m_CountInfinite)
        .Field("m_bgimg", &HUDConsumableContainer::m_bgimg);
}
