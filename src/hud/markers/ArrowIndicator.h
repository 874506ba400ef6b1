#pragma once
#include <string>
#include <vector>

#include "combat/special/JammerJeepFunctionality.h"
#include "engine/Engine.h"

/// A HUD hint arrow shown on the canvas the first time a jammer jams, hidden for good once the player
/// fires any special strike.
class ArrowIndicator : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_IndicatorRef;
    engine::Ref<engine::GameObject> m_Indicator;
    engine::Ref<engine::GameObject> m_Canvas;
    /// Anchored position, with depth.
    engine::Vector3 m_Position;
    /// Euler angles in degrees.
    engine::Vector3 m_Rotation;

    void Awake() override;
    void OnDestroy() override;
    void HUDisEnabled(bool visibility, const std::vector<JammerJeepFunctionality::ItemsToJam>& items);
    void UsedConsumable(const std::string& consumable);
    void MissionStart() {}
};
