#pragma once
#include "engine/Engine.h"

/// The HUD's vision button: asks the Hovren to toggle its vision.
class PlayerToggleFLIRButtonScript : public engine::Behaviour {
public:
    void OnPlayerToggleFLIR();
};
