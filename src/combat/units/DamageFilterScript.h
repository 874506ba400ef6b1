#pragma once
#include <string>
#include <vector>

#include "combat/units/DamageCauseScript.h"

/// Makes a unit immune to some damage types, to causes that spare its group, and to units with given tags.
class DamageFilterScript : public engine::Behaviour {
public:
    TypeInfoScript::UnitGroup m_unitGroup = TypeInfoScript::UnitGroup::NONE;
    std::vector<DamageCauseScript::DamageType> m_DamageFilterList;
    std::vector<std::string> m_DamageCauserTagFilterList;

    /// True when the spared groups hold this unit's group.
    bool FilterDamage(const std::vector<TypeInfoScript::UnitGroup>& groups) const;
    /// True when the type is filtered, or the causer's instigating unit carries a filtered tag.
    bool ShouldFilterDamage(DamageCauseScript::DamageType type, engine::GameObject* causer) const;
};
