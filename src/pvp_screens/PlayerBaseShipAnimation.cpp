/*
 * Moves the ship in a straight line towards one of two points, each call covering speed times the
 * frame time and stopping exactly on the target.
 */
#include "pvp_screens/PlayerBaseShipAnimation.h"

#include "engine/core/Time.h"
#include "engine/math/Vector3.h"

void PlayerBaseShipAnimation::ShipEntry() {
    StepTowards(endPoint);
}

void PlayerBaseShipAnimation::ShipExit() {
    StepTowards(startPoint);
}

void PlayerBaseShipAnimation::StepTowards(const engine::Ref<engine::Transform>& target) {
    auto* ship = shipTransform.get();
    // An unassigned ship or target leaves everything in place.
    if (!ship || !target) return;
    ship->SetPosition(engine::Vector3::MoveTowards(ship->position(), target->position(),
                                                   speed * engine::Time::deltaTime()));
}
