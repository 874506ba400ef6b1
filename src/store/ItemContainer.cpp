/*
 * Switches a store tile between its selected and normal look; the two methods touch the same
 * parts, so each undoes the other.
 */
#include "store/ItemContainer.h"

#include "menu/services/NotificationBadgeHandler.h"
#include "menu/widgets/ColorManager.h"
#include "store/OffertagHandler.h"

ENGINE_COMPONENT(ItemContainer) {
    type.Field("m_notificationHandler", &ItemContainer::m_notificationHandler)
        .Field("m_offertag", &ItemContainer::m_offertag)
        .Field("m_header", &ItemContainer::m_header)
        .Field("m_selectStateOverlay", &ItemContainer::m_selectStateOverlay)
        .Field("m_lockStateOverlay", &ItemContainer::m_lockStateOverlay)
        .Field("m_isdummyButton", &ItemContainer::m_isdummyButton);
}

// The header and the overlay are each optional, and the lock overlay is left as it is. A part
// changed here needs its counterpart in ResetButtonState.
void ItemContainer::SetToSelectState() {
    if (m_header) m_header->color = ColorManager::GreenColor();
    if (m_selectStateOverlay) m_selectStateOverlay->SetActive(true);
}

void ItemContainer::ResetButtonState() {
    if (m_header) m_header->color = ColorManager::OrangeColor();
    if (m_selectStateOverlay) m_selectStateOverlay->SetActive(false);
}
