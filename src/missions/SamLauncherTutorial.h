#pragma once
#include "core/shared/eVehicleType.h"
#include "engine/Engine.h"

class AITargetSelectionScript;

/// On a SAM launcher of a tutorial level: the launcher picks targets only once the player has switched
/// aircraft.
class SamLauncherTutorial : public engine::Behaviour {
public:
    engine::Ref<AITargetSelectionScript> m_AITargetSelectionScript;

    void Awake() override;
    void OnDestroy() override;
    void StartFiring(eVehicleType vehicleType);
};
