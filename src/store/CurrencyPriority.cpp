/*
 * Exposes the currency order to content, which can replace the default.
 */
#include "store/CurrencyPriority.h"

ENGINE_COMPONENT(CurrencyPriority) {
    type.Field("LstCurrencyPriority", &CurrencyPriority::LstCurrencyPriority);
}
