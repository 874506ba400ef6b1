#pragma once
#include "engine/Engine.h"

/// Raises its enable events when enabled (at once, or by name after its delay) and its disable events
/// when disabled.
class EventBehaviour : public engine::Behaviour {
public:
    engine::EventEntries EnableEvents;
    engine::EventEntries DisableEvents;
    float startDelay = 0.0f;

    void OnEnable() override;
    void OnDisable() override;
    void EnableEvent();
};
