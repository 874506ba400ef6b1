/*
 * Receives a pointer click; InputField implements it to take focus when clicked.
 */
#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace engine
