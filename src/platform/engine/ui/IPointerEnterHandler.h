/*
 * Receives the pointer's entry, so a component can implement it without handling exit.
 */
#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace engine
