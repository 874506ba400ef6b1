/*
 * Registers the tile's m_item reference by name; m_packItem stays outside the registration.
 */
#include "store/offers/OneTimeOfferUIItem.h"

ENGINE_COMPONENT(OneTimeOfferUIItem) {
    type.Field("m_item", &OneTimeOfferUIItem::m_item);
}
