#pragma once
#include "engine/Engine.h"

/// Hides its object's renderer from the start.
class HideRendererScript : public engine::Behaviour {
public:
    void Start() override;
};
