/*
 * Binds a reel tile's images and shows or hides its consumable decoration.
 */
#include "store/crates/GatchaItemContainer.h"

ENGINE_COMPONENT(GatchaItemContainer) {
    type.Field("m_itemImage", &GatchaItemContainer::m_itemImage)
        .Field("m_consumableBG", &GatchaItemContainer::m_consumableBG)
        .Field("m_consumableRing", &GatchaItemContainer::m_consumableRing);
}

// Reads ConsumableType, so it must run after the tile is filled, as BuildTiles does.
void GatchaItemContainer::Init() {
    const bool consumable = ConsumableType != TypeInfoScript::ConsumableType::NONE;
    if (m_consumableBG) m_consumableBG->gameObject()->SetActive(consumable);
    if (m_consumableRing) m_consumableRing->gameObject()->SetActive(consumable);
}
