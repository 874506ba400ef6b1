#pragma once
#include "engine/Engine.h"

/// The enemy jammer. For now only the HUD items it can jam.
class JammerJeepFunctionality : public engine::MonoBehaviour {
public:
    enum class ItemsToJam : int {
        FIREBUTTONJAMMER = 0,
        UNITINDENTJAMMER = 1,
        WEAPONSELECTORJAMMER = 2,
        CROSSHAIRJAMMER = 3,
    };
};
