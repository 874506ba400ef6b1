/*
 * Overwrites the alpha of each graphic found on the widget with 1 or 0.5, leaving its other colour
 * channels alone.
 */
#include "menu/animation/UIToggleActive.h"

#include "engine/ui/Graphic.h"

ENGINE_COMPONENT(UIToggleActive) {
    type.Method("ToggleActive", &UIToggleActive::ToggleActive);
}

void UIToggleActive::ToggleActive(bool active) {
    for (auto* graphic : GetComponentsInChildren<engine::Graphic>(true))
        graphic->color.a = active ? 1.0f : 0.5f;
}
