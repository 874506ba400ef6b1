#pragma once
#include "core/foundations/TypeInfoScript.h"
#include "core/persistence/UDictionary.h"

/// Damage per unit group, set in content.
class DamageContainer : public UDictionary<TypeInfoScript::UnitGroup, float> {};
