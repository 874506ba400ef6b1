/*
 * Registers the rating field with the engine under its member name.
 */
#include "menu/StarRatingData.h"

ENGINE_COMPONENT(StarRatingData) {
    type.Field("m_Rating", &StarRatingData::m_Rating);
}
