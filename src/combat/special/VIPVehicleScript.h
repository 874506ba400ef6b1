#pragma once
#include "engine/Engine.h"

class HealthScript;

/// Credits the VIP mission's statistics when this vehicle is stopped or escapes.
class VIPVehicleScript : public engine::Behaviour {
public:
    engine::Ref<HealthScript> m_Health;

    void Awake() override;
    void OnDestroy() override;
    void OnDied(engine::GameObject* killer, bool suicide);
};
