#pragma once
#include "core/foundations/TypeInfoScript.h"

/// One unit group's damage value.
struct DamageValues {
    TypeInfoScript::UnitGroup m_key = TypeInfoScript::UnitGroup::NONE;
    float m_value = 0.0f;

    DamageValues() = default;
    DamageValues(TypeInfoScript::UnitGroup key, float value) : m_key(key), m_value(value) {}
};
