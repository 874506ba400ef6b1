#pragma once
#include "engine/Engine.h"
#include "engine/math/Vector3.h"

/// Grows its object's scale at a steady rate once started, up to `ScaleTo`.
class ScaleAnimation : public engine::Behaviour {
public:
    float ScalePercentage = 0.0f;
    /// Growth per second, as a share of the starting scale.
    float ScaleSpeed = 0.0f;
    bool isPlaying = false;
    engine::Vector3 ScaleTo;
    engine::Vector3 CurrentScale;
    /// Per-axis factor of the target scale.
    engine::Vector3 WhatToScale = engine::Vector3::one();

    void Start() override;
    void Update() override;
    void StartAnimation() { isPlaying = true; }
};
