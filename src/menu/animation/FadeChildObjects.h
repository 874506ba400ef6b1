#pragma once
#include "engine/Engine.h"
#include "menu/animation/FadeClassEvents.h"

/// Hides or shows every image and label below an object at once, announcing each finished level.
class FadeChildObjects : public engine::Behaviour {
public:
    /// Kept for content; the change is immediate.
    float duration = 0.5f;
    FadeClassEvents OnCompleteFadeOutEvent;
    FadeClassEvents OnCompleteFadeinEvent;

    void FadeOut(engine::GameObject* parent);
    void FadeIn(engine::GameObject* parent);

private:
    void Switch(engine::GameObject* parent, bool visible);
};
