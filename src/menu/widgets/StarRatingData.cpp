/*
 * Registers the table's rows as the asset's one field.
 */
#include "menu/widgets/StarRatingData.h"

ENGINE_COMPONENT(StarRatingData) {
    type.Field("m_Rating", &StarRatingData::m_Rating);
}
