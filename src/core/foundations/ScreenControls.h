#pragma once
#include <string>

#include "engine/core/GameObject.h"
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

}  // namespace controls
