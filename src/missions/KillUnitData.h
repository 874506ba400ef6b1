/*
 * Holds the settings and running count of one kill alert, which listens between Init and Remove.
 */
#pragma once
#include <string>

#include "core/foundations/TypeInfoScript.h"
#include "engine/Engine.h"

/// An alert posted once, when `m_unitsToKill` units of the type and side have been removed.
struct KillUnitData {
    /// Any unit type.
    static constexpr int kAnyUnit = 0xFFFFFFF;

    TypeInfoScript::UnitType m_unitType = TypeInfoScript::UnitType::None;
    std::string m_msgKey;
    // Chooses the side that counts: allies if true, enemies if false.
    bool m_isAlly = false;
    int m_unitsToKill = 1;
    float m_priority = 0.0f;
    // Running count, not a setting, and so not listed in ContentFields.
    int m_unitsKilled = 0;

    // Subscribes this very object, so it must stay at its address until Remove has run.
    void Init();
    void Remove();
    void OnGoDisabled(engine::GameObject* unit);

    static auto ContentFields() {
        return std::make_tuple(std::pair{"m_unitType", &KillUnitData::m_unitType},
                               std::pair{"m_msgKey", &KillUnitData::m_msgKey},
                               std::pair{"m_isAlly", &KillUnitData::m_isAlly},
                               std::pair{"m_unitsToKill", &KillUnitData::m_unitsToKill},
                               std::pair{"m_priority", &KillUnitData::m_priority});
    }
};
