#pragma once
#include "engine/Engine.h"

/// The AI ground mover of vehicles. For now only the choice that path nodes can override.
class AITankPhysicsMoveScript : public engine::MonoBehaviour {
public:
    enum class AIMovementOnTargetAcquired : int { Ignore = 0, ForceStop = 1, ForceMove = 2 };
};
