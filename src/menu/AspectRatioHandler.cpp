/*
 * Stores one shared wide-screen flag when the component wakes: 2160x1080 counts as wide, 1920x1080
 * (1.78) does not, and a zero height gives false.
 */
#include "menu/AspectRatioHandler.h"

#include "engine/platform/Screen.h"

ENGINE_COMPONENT(AspectRatioHandler) {}

bool AspectRatioHandler::IsWide() {
    const int h = engine::Screen::height();
    return h > 0 && static_cast<float>(engine::Screen::width()) / static_cast<float>(h) >= 2.0f;
}

void AspectRatioHandler::Awake() {
    m_bIs18To9 = IsWide();
}
