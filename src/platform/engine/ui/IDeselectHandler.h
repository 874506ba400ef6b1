/*
 * Receives a deselect event; InputField overrides such a callback to end editing.
 */
#pragma once
#include "engine/ui/BaseEventData.h"

namespace engine {

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

}  // namespace engine
