/*
 * Receives a cancel event through one pure virtual callback implementers must supply.
 */
#pragma once
#include "engine/ui/BaseEventData.h"

namespace engine {

class ICancelHandler {
public:
    virtual ~ICancelHandler() = default;
    virtual void OnCancel(BaseEventData& eventData) = 0;
};

}  // namespace engine
