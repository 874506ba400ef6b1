#pragma once
#include "engine/core/EventEntries.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/ISubmitHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A pressable control: a click (or submit) runs onClick's content-set entries, then its listeners.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    EventEntries onClick;

    /// Presses the button as a click would: nothing when inactive or not interactable.
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
};

}  // namespace engine
