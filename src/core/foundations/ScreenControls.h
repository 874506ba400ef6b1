#pragma once
#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

/// Null-safe writes to the controls a screen holds: a control its template lacks, or one already destroyed,
/// is passed over rather than crashing the screen. A `Ref` passes as the pointer it holds.
namespace controls {

inline void Write(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

inline void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

/// Shows or hides the object a component sits on (a template, so that a bare nullptr means an object).
template <class Part>
requires std::is_base_of_v<engine::Component, Part>
void Show(Part* part, bool on) {
    if (part) part->gameObject()->SetActive(on);
}

template <class Part>
requires std::is_base_of_v<engine::Component, Part>
void Show(const engine::Ref<Part>& part, bool on) {
    Show(part.get(), on);
}

}  // namespace controls
