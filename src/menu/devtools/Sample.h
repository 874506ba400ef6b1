#pragma once
#include "engine/Engine.h"

/// Deactivates its own object five seconds after its first frame.
class Sample : public engine::Behaviour {
public:
    void Start() override;
};
