#pragma once
#include "engine/Engine.h"

/// Starts the enemy's air strike when a level begins.
class EnemyAirStrikeScript : public engine::Behaviour {
public:
    void Start() override;
};
