#pragma once
#include "engine/Engine.h"

/// A one-time enlargement (a beat) of an element while its icon is shown; started by setting StartAnimation.
class AnimEffect : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> objectiveLockedIcon;
    float BeatSpeed = 1.0f;
    float ItemScale = 1.2f;
    float initialScale = 0.0f;
    bool StartAnimation = false;

    void Start() override;
    void Update() override;
};
