#pragma once
#include <tuple>
#include <utility>

#include "pvp_screens/ShipUIAnimationChain.h"
#include "pvp_screens/ShipUIElement.h"

/// The carrier's animation of the base screen (scene data): every carrier entry shows on the one ship
/// element, so a later entry's count is compared with the one before it.
class CarrierShipUIAnimation : public ShipUIAnimationChain {
public:
    ShipUIElement shipAnimation;

    const Chain& carrierUIdata() const { return m_chain; }

    static auto ContentFields() {
        using A = CarrierShipUIAnimation;
        return std::tuple_cat(TurretInfoDB::ContentFields(),
                              std::make_tuple(std::pair{"shipAnimation", &A::shipAnimation},
                                              std::pair{"turretAnimations", &A::turretAnimations}));
    }

protected:
    ShipUIElement* ShipElement(std::size_t) override { return &shipAnimation; }
    TypeInfoScript::UnitType ShipType() const override { return TypeInfoScript::UnitType::CarrierShip; }
};
