#pragma once
#include <string>
#include <vector>

#include "core/foundations/TypeInfoScript.h"
#include "engine/Engine.h"

/// How much damage a damaging object deals, of which kind, with which bonus, and which unit groups it spares.
class DamageCauseScript : public engine::Behaviour {
public:
    enum class DamageType : int {
        DT_None = 0,
        DT_Bullet = 1,
        DT_ExplosiveOrdinance = 2,
        DT_ExplosiveSplash = 3,
        DT_Any = 4
    };
    enum class BonusDamageType : int { DT_None = 0, DT_Light = 1, DT_Medium = 2, DT_Heavy = 3 };

    std::vector<TypeInfoScript::UnitGroup> m_AvoidDamageRuntarGroup;
    DamageType m_DamageType = DamageType::DT_Any;
    BonusDamageType bonusDamageAgainst = BonusDamageType::DT_None;
    float m_BonusDamageMultiplier = 1.0f;
    float m_DamageAmount = 10.0f;
    float m_DamageMultiplier = 1.0f;

    /// Lowers `value` by the multiplied amount unless the victim's damage filter blocks this cause.
    void ApplyDamage(float& value, engine::GameObject* victim, float bonusMultiplier);
    /// The bonus factor against a victim whose weakness has the member name `victimClass`; 0 for none.
    float GetBonusDamage(const std::string& victimClass) const;
    void SetMultiplier(float multiplier) { m_DamageMultiplier = multiplier; }
    float GetMultiplier() const { return m_DamageMultiplier; }
    /// Raises the base amount by a percentage between 0 and 100; other percentages change nothing.
    void ModifyDamage(float percent);

    static std::string BonusDamageTypeName(BonusDamageType type);
};
