#include "combat/units/DamageCauseScript.h"

#include <algorithm>

#include "combat/units/DamageFilterScript.h"

void DamageCauseScript::ApplyDamage(float& value, engine::GameObject* victim, float bonusMultiplier) {
    if (auto* filter = victim ? victim->GetComponent<DamageFilterScript>() : nullptr) {
        if (!m_AvoidDamageRuntarGroup.empty() && filter->FilterDamage(m_AvoidDamageRuntarGroup)) return;
        if (filter->ShouldFilterDamage(m_DamageType, gameObject())) return;
    }
    // A bonus below 1 never lowers the damage.
    value -= m_DamageAmount * std::max(m_DamageMultiplier, m_DamageMultiplier * bonusMultiplier);
}

float DamageCauseScript::GetBonusDamage(const std::string& victimClass) const {
    if (bonusDamageAgainst == BonusDamageType::DT_None) return 0.0f;
    return BonusDamageTypeName(bonusDamageAgainst) == victimClass ? m_BonusDamageMultiplier : 0.0f;
}

void DamageCauseScript::ModifyDamage(float percent) {
    if (percent >= 0.0f && percent <= 100.0f) m_DamageAmount *= 1.0f + percent / 100.0f;
}

std::string DamageCauseScript::BonusDamageTypeName(BonusDamageType type) {
    switch (type) {
        case BonusDamageType::DT_None:
            return "DT_None";
        case BonusDamageType::DT_Light:
            return "DT_Light";
        case BonusDamageType::DT_Medium:
            return "DT_Medium";
        case BonusDamageType::DT_Heavy:
            return "DT_Heavy";
    }
    return std::to_string(static_cast<int>(type));
}

ENGINE_COMPONENT(DamageCauseScript) {
    type.Field("m_AvoidDamageRuntarGroup", &DamageCauseScript::m_AvoidDamageRuntarGroup)
        .Field("m_DamageType", &DamageCauseScript::m_DamageType)
        .Field("bonusDamageAgainst", &DamageCauseScript::bonusDamageAgainst)
        .Field("m_BonusDamageMultiplier", &DamageCauseScript::m_BonusDamageMultiplier)
        .Field("m_DamageAmount", &DamageCauseScript::m_DamageAmount)
        .Field("m_DamageMultiplier", &DamageCauseScript::m_DamageMultiplier)
        .Method("SetMultiplier", &DamageCauseScript::SetMultiplier)
        .Method("ModifyDamage", &DamageCauseScript::ModifyDamage);
}
