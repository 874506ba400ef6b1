#pragma once
#include <vector>

#include "audio/VOEventProbability.h"
#include "engine/Engine.h"

/// A scene's voice-event probabilities, handed to the audio service when the scene starts.
class VOEventProbabilityRegister : public engine::Behaviour {
public:
    bool mClearPrevious = false;
    std::vector<VOEventProbability> eventProbability;

    void Start() override;
};
