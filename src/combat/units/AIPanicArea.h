#pragma once
#include <vector>

#include "engine/Engine.h"

class AITankPhysicsMoveScript;

/// A trigger volume around troops: a shot entering it sets their movers running and tells the mission.
class AIPanicArea : public engine::Behaviour {
public:
    std::vector<engine::Ref<AITankPhysicsMoveScript>> aiTroopMoveScripts;
    bool panicActivated = false;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void ActivatePanic();
};
