/*
 * Receives scrolling as a pointer event rather than as a plain base event.
 */
#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace engine
