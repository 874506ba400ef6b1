#pragma once
#include "core/foundations/TypeInfoScript.h"
#include "core/persistence/ObjectData.h"

/// A catalogue weapon (the members the profile reads).
class WeaponData : public ObjectData {
public:
    int m_threatRating = 0;
    TypeInfoScript::WeaponGroup m_myType = TypeInfoScript::WeaponGroup::None;
};
