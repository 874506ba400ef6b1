/*
 * Receives a potential drag, a separate callback from the one for a drag's start.
 */
#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
