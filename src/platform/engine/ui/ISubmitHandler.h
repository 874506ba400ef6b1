/*
 * Receives a submit event; InputField implements it to toggle editing.
 */
#pragma once
#include "engine/ui/BaseEventData.h"

namespace engine {

class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};

}  // namespace engine
