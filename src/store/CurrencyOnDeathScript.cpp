#include "store/CurrencyOnDeathScript.h"

ENGINE_COMPONENT(CurrencyOnDeathScript) {
    type.Field("m_CurrencyType", &CurrencyOnDeathScript::m_CurrencyType)
        .Field("m_CurrencyAmount", &CurrencyOnDeathScript::m_CurrencyAmount);
}
