/*
 * Binds the offer's mission key, pack key and discount percentage to the string names they are
 * looked up under.
 */
#include "store/offers/OneTimeOfrMetaInfo.h"

#include "core/foundations/binding/BindableType.h"

BINDABLE_TYPE(OneTimeOfrMetaInfo) {
    type.Field("m_missionKey", &OneTimeOfrMetaInfo::m_missionKey)
        .Field("m_packKey", &OneTimeOfrMetaInfo::m_packKey)
        .Field("m_discountPercentage", &OneTimeOfrMetaInfo::m_discountPercentage);
}
