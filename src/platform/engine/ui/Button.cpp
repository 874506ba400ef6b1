/*
 * Funnels left clicks and submits through Press, which raises onClick only while the button is
 * active and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/content/EventEntriesCodec.h"
#include "engine/content/FieldCodec.h"
#include "engine/platform/Input.h"

namespace engine {

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    // Noted before the invoke, so onClick handlers run with the input already recorded.
    Input::NotePlayerInput();
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
}

ENGINE_COMPONENT(Button) {
    type.Base<Selectable>().Field("onClick", &Button::onClick).Method("Press", &Button::Press);
}

}  // namespace engine
