#pragma once
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "arsenal/WeaponAttributes.h"
#include "engine/math/Vector3.h"

/// The layout of one weapon picture: its resource path (also the text a weapon's picture name is looked
/// for in), the object's name, placement and scale, and its property markers in marker order.
struct WeaponProperties {
    std::string m_WeaponIdentifier;
    std::string m_WeaponName;
    engine::Vector3 m_WeaponPosition;
    engine::Vector3 m_WeaponScale{1, 1, 1};
    std::vector<WeaponAttributes> m_WeaponAttributes;

    static auto ContentFields() {
        using W = WeaponProperties;
        return std::make_tuple(std::pair{"m_WeaponIdentifier", &W::m_WeaponIdentifier},
                               std::pair{"m_WeaponName", &W::m_WeaponName},
                               std::pair{"m_WeaponPosition", &W::m_WeaponPosition},
                               std::pair{"m_WeaponScale", &W::m_WeaponScale},
                               std::pair{"m_WeaponAttributes", &W::m_WeaponAttributes});
    }
};
