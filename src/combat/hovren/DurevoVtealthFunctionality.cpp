#include "combat/hovren/DurevoVtealthFunctionality.h"

ENGINE_COMPONENT(DurevoVtealthFunctionality) {
    type.Field("m_canTakeDamage", &DurevoVtealthFunctionality::m_canTakeDamage);
}
