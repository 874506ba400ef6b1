/*
 * Receives a pointer release, which an implementer can handle without handling presses.
 */
#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
