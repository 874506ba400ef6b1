/*
 * Receives drag events as pointer data that the implementer may modify.
 */
#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
