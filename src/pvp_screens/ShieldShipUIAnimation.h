#pragma once
#include <tuple>
#include <utility>
#include <vector>

#include "pvp_screens/ShipUIAnimationChain.h"
#include "pvp_screens/ShipUIElement.h"

/// The shield ships' animation of the base screen (scene data): one ship element per ship entry of the row.
class ShieldShipUIAnimation : public ShipUIAnimationChain {
public:
    std::vector<ShipUIElement> shipAnimations;

    const Chain& shieldshipUIdata() const { return m_chain; }

    static auto ContentFields() {
        using A = ShieldShipUIAnimation;
        return std::tuple_cat(TurretInfoDB::ContentFields(),
                              std::make_tuple(std::pair{"shipAnimations", &A::shipAnimations},
                                              std::pair{"turretAnimations", &A::turretAnimations}));
    }

protected:
    ShipUIElement* ShipElement(std::size_t k) override {
        return k < shipAnimations.size() ? &shipAnimations[k] : nullptr;
    }
    TypeInfoScript::UnitType ShipType() const override { return TypeInfoScript::UnitType::ShieldShip; }
};
