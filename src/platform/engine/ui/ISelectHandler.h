/*
 * Receives selection as a base event, which carries no pointer-specific type.
 */
#pragma once
#include "engine/ui/BaseEventData.h"

namespace engine {

class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& eventData) = 0;
};

}  // namespace engine
