#include "engine/ui/Selectable.h"

#include "engine/content/FieldCodec.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return m_Interactable && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::Select() {
    auto* es = EventSystem::current();
    if (!es->alreadySelecting()) es->SetSelectedGameObject(gameObject());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_pointerDown) return SelectionState::Pressed;
    if (m_hasSelection) return SelectionState::Selected;
    if (m_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable()) Select();
    m_pointerDown = true;
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left) m_pointerDown = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_pointerInside = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    m_pointerInside = false;
}
void Selectable::OnSelect(BaseEventData&) {
    m_hasSelection = true;
}
void Selectable::OnDeselect(BaseEventData&) {
    m_hasSelection = false;
}

void Selectable::OnEnabledChanged(bool enabled) {
    if (!enabled) m_pointerDown = m_pointerInside = m_hasSelection = false;
}

ENGINE_COMPONENT(Selectable) {
    type.Base<UIBehaviour>()
        .Field("interactable", &Selectable::m_Interactable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Method("Select", &Selectable::Select);
}

}  // namespace engine
