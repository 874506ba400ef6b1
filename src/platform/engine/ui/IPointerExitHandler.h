/*
 * Receives the pointer's exit, the counterpart of the separate enter callback.
 */
#pragma once
#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace engine
