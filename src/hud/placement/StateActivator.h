#pragma once
#include "core/foundations/binding/IDelayedActivator.h"
#include "engine/Engine.h"

/// Switches one object on or off after a delay of game time, then removes its own object.
class StateActivator : public engine::Behaviour, public IDelayedActivator {
public:
    engine::Ref<engine::GameObject> gameObj;

    void SetStateIn(engine::GameObject* target, float seconds, bool state) override;

private:
    engine::Routine SetState(float seconds, bool state);
};
