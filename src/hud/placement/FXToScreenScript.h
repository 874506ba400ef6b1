#pragma once
#include "engine/Engine.h"

/// Announces a full-screen effect when enabled.
class FXToScreenScript : public engine::Behaviour {
public:
    void OnEnable() override;
};
