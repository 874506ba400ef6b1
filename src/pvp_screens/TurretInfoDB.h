#pragma once
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/foundations/TypeInfoScript.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Sprite.h"

class BasePvPShipUpgradeData;

/// The picture of one kind and level of turret.
class TurrentImageData {
public:
    TypeInfoScript::UnitType turrettype{};
    std::string m_Level;
    engine::Ref<engine::Sprite> m_sprite;

    static auto ContentFields() {
        using T = TurrentImageData;
        return std::make_tuple(std::pair{"turrettype", &T::turrettype}, std::pair{"m_Level", &T::m_Level},
                               std::pair{"m_sprite", &T::m_sprite});
    }
};

/// The turret pictures of a ship animation.
class TurretInfoDB {
public:
    std::vector<TurrentImageData> turretImages;

    /// The first picture of the entry's type and level; none, with a logged error, when there is none.
    engine::Sprite* GetSprite(const BasePvPShipUpgradeData& data) const;

    static auto ContentFields() {
        return std::make_tuple(std::pair{"turretImages", &TurretInfoDB::turretImages});
    }
};
