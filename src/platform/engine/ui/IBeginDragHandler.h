/*
 * Receives the start of a drag, with the pointer event open to changes.
 */
#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
