#include "combat/weapons/InstigatorScript.h"

ENGINE_COMPONENT(InstigatorScript) {
    type.Field("m_InstigatorRef", &InstigatorScript::m_InstigatorRef)
        .Field("m_WeaponRef", &InstigatorScript::m_WeaponRef)
        .Field("m_InstigatorRefTransform", &InstigatorScript::m_InstigatorRefTransform);
}
