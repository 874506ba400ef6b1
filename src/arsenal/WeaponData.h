#pragma once
#include <tuple>

#include "core/foundations/TypeInfoScript.h"
#include "core/persistence/ObjectData.h"

/// A catalogue weapon (the members the profile and the game state read).
class WeaponData : public ObjectData {
public:
    int m_threatRating = 0;
    TypeInfoScript::WeaponGroup m_myType = TypeInfoScript::WeaponGroup::None;

    static auto JsonFields() {
        return std::tuple_cat(ObjectData::JsonFields(),
                              std::make_tuple(JsonField("m_threatRating", &WeaponData::m_threatRating),
                                              JsonField("m_myType", &WeaponData::m_myType)));
    }
};
