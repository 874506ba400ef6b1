/*
 * Receives the end of a drag, kept apart from the drop callback.
 */
#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
