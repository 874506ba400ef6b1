/*
 * Registers interval and, on disabling, drops the canvas and selectedName but keeps lastName.
 */
#include "menu/devtools/tvosCompatibilityHack.h"

ENGINE_COMPONENT(tvosCompatibilityHack) {
    type.Field("interval", &tvosCompatibilityHack::interval);
}

void tvosCompatibilityHack::OnDisable() {
    m_canvas = nullptr;
    selectedName.clear();
}
