/*
 * Declares a plain helper whose owner has to call ShipEntry or ShipExit every frame for as long as
 * the slide should go on.
 */
#pragma once
#include <tuple>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

/// A ship picture sliding between two points, one frame's step per call.
class PlayerBaseShipAnimation {
public:
    engine::Ref<engine::Transform> shipTransform, startPoint, endPoint;
    // Distance per second: at 100, a frame of 0.02 seconds moves the ship 2 units.
    float speed = 100.0f;

    void ShipEntry();
    void ShipExit();

    static auto ContentFields() {
        using P = PlayerBaseShipAnimation;
        return std::make_tuple(std::pair{"shipTransform", &P::shipTransform},
                               std::pair{"startPoint", &P::startPoint}, std::pair{"endPoint", &P::endPoint},
                               std::pair{"speed", &P::speed});
    }

private:
    void StepTowards(const engine::Ref<engine::Transform>& target);
};
