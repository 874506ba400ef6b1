#pragma once
#include <string>

#include "engine/Engine.h"

/// A trigger volume of the consumable tutorial level: the tutorial's call-to-action shows only while the
/// target vehicle is inside it.
class UseConsumableState : public engine::Behaviour {
public:
    /// Part of the name of the vehicle that must enter the volume.
    std::string VehicleInRange;

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    engine::Routine WaitForCanvasAndRefreshCTA();
    engine::Routine DisableCurrentCTA();

private:
    void ShowCurrentCTA(engine::Collider* other, bool shown);
};
