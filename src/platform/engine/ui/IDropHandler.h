/*
 * Receives a drop as a mutable pointer event, separate from drag end.
 */
#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

}  // namespace engine
