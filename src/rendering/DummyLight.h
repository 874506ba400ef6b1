#pragma once
#include "engine/Engine.h"
#include "engine/math/Color32.h"

/// A light that exists only for the shaders: its direction and colour as globals.
class DummyLight : public engine::Behaviour {
public:
    engine::Color32 LightColor{255, 255, 255, 255};
    float Brightness = 1.0f;
    void Start() override;
};
