/*
 * Writes a log line with the object's name when its control is selected, deselected or entered by
 * a pointer, and changes no state.
 */
#include "menu/animation/SelectDeselect.h"

#include "plugins/foundation/Debug.h"

// Nothing is registered, as the component has no fields of its own.
ENGINE_COMPONENT(SelectDeselect) {}

void SelectDeselect::OnSelect(engine::BaseEventData&) {
    KVUtils::Diagnostics::Debug::Log("$$$$$$$$$$$ OnSelect" + gameObject()->name());
}

void SelectDeselect::OnDeselect(engine::BaseEventData&) {
    KVUtils::Diagnostics::Debug::Log("$$$$$$$$$$$ OnDeselect" + gameObject()->name());
}

void SelectDeselect::OnPointerEnter(engine::PointerEventData&) {
    KVUtils::Diagnostics::Debug::Log("$$$$$$$$$$$ OnPointerEnter" + gameObject()->name());
}
