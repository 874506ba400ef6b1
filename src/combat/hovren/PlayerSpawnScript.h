#pragma once
#include "engine/Engine.h"

/// The Hovren's spawn point: faces the other way round when created.
class PlayerSpawnScript : public engine::Behaviour {
public:
    void Awake() override;
};
