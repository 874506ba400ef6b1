#include "combat/units/DamageFilterScript.h"

#include <algorithm>

#include "combat/weapons/InstigatorScript.h"

bool DamageFilterScript::FilterDamage(const std::vector<TypeInfoScript::UnitGroup>& groups) const {
    return std::find(groups.begin(), groups.end(), m_unitGroup) != groups.end();
}

bool DamageFilterScript::ShouldFilterDamage(DamageCauseScript::DamageType type,
                                            engine::GameObject* causer) const {
    if (std::find(m_DamageFilterList.begin(), m_DamageFilterList.end(), type) != m_DamageFilterList.end())
        return true;
    auto* instigator = causer ? causer->GetComponent<InstigatorScript>() : nullptr;
    auto* unit = instigator ? instigator->GetInstigator() : nullptr;
    if (!unit) return false;
    return std::any_of(m_DamageCauserTagFilterList.begin(), m_DamageCauserTagFilterList.end(),
                       [unit](const std::string& tag) { return unit->CompareTag(tag); });
}

ENGINE_COMPONENT(DamageFilterScript) {
    type.Field("m_unitGroup", &DamageFilterScript::m_unitGroup)
        .Field("m_DamageFilterList", &DamageFilterScript::m_DamageFilterList)
        .Field("m_DamageCauserTagFilterList", &DamageFilterScript::m_DamageCauserTagFilterList);
}
