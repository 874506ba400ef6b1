#pragma once
#include "engine/core/EventEntries.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

/// A control whose pointer down and pointer up each run content-set calls, so content can forward a press
/// and its release to another object (as messages by name) instead of handling the pointer on the control.
class PointerCalls : public UIBehaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    EventEntries onPointerDown;
    EventEntries onPointerUp;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
};

}  // namespace engine
