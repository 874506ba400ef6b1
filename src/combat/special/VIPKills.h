#pragma once
#include "engine/Engine.h"

/// Whether a killer was fired by the player's aircraft.
class VIPKills {
public:
    static bool ByHovren(engine::GameObject* killer);
};
