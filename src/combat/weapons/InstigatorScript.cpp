/*
 * Resolves a chain of causes into one unit and one weapon. If a bomb records weapon W and unit U,
 * calling SetInstigator with the bomb yields W and U.
 */
#include "combat/weapons/InstigatorScript.h"

#include "combat/weapons/WeaponScript.h"

void InstigatorScript::SetInstigator(engine::GameObject* source) {
    // Bounded so that a chain that loops back on itself cannot hang the frame.
    for (int guard = 0; source && guard < 64; ++guard) {
        auto* inst = source->GetComponent<InstigatorScript>();
        if (inst && inst->m_WeaponRef) m_WeaponRef = inst->m_WeaponRef.get();
        // Checked second, so an object that is itself a weapon overrides the weapon it records.
        if (source->GetComponent<WeaponScript>()) m_WeaponRef = source;
        if (!inst) {
            m_InstigatorRef = source;
            return;
        }
        // If the chain ends in null or reaches 64 links, m_InstigatorRef keeps its former value.
        source = inst->m_InstigatorRef.get();
    }
}

ENGINE_COMPONENT(InstigatorScript) {
    type.Field("m_InstigatorRef", &InstigatorScript::m_InstigatorRef)
        .Field("m_WeaponRef", &InstigatorScript::m_WeaponRef)
        .Field("m_InstigatorRefTransform", &InstigatorScript::m_InstigatorRefTransform)
        .Method("SetInstigator", &InstigatorScript::SetInstigator);
}
