#pragma once
#include <string>
#include <tuple>
#include <utility>

#include "engine/math/Vector3.h"

/// One property marker on a weapon picture: the property's name and the marker's local position.
struct WeaponAttributes {
    std::string m_AttributeName;
    engine::Vector3 m_AttributePosition;

    static auto ContentFields() {
        return std::make_tuple(std::pair{"m_AttributeName", &WeaponAttributes::m_AttributeName},
                               std::pair{"m_AttributePosition", &WeaponAttributes::m_AttributePosition});
    }
};
