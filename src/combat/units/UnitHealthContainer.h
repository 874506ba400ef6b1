/*
 * Holds a unit's name, health and damage as plain values, without checking them, and lists the
 * fields so that generic code can walk them by name.
 */
#pragma once
#include <string>
#include <tuple>
#include <utility>

/// One row of a mission's unit health and damage table.
class UnitHealthContainer {
public:
    std::string m_unitName;
    float m_healthValues = 0.0f;
    float m_damageValues = 0.0f;

    const std::string& UnitName() const { return m_unitName; }
    void SetUnitName(std::string name) { m_unitName = std::move(name); }
    float HealthValue() const { return m_healthValues; }
    void SetHealthValue(float value) { m_healthValues = value; }
    float DamageValue() const { return m_damageValues; }
    void SetDamageValue(float value) { m_damageValues = value; }

    // Pairs each field's name with its member pointer. Code that goes by this list sees only what
    // is in it, so a new field must be added here too.
    static auto ContentFields() {
        return std::make_tuple(std::pair{"m_unitName", &UnitHealthContainer::m_unitName},
                               std::pair{"m_healthValues", &UnitHealthContainer::m_healthValues},
                               std::pair{"m_damageValues", &UnitHealthContainer::m_damageValues});
    }
};
