#pragma once
#include "engine/Engine.h"

/// A shader clock that runs from 0 to 1 in physics steps and wraps ("_ShaderTime").
class CShaderTime : public engine::Behaviour {
public:
    float fTime = 0.0f;
    void FixedUpdate() override;
};
