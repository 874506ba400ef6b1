#pragma once
#include "engine/Engine.h"

/// Sets the Hovren's maximum health to 100 when created.
class PlayerHovrenUpgradeScript : public engine::Behaviour {
public:
    void Awake() override;
};
