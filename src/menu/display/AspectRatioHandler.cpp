/*
 * Works out a shared wide-screen flag when its object wakes and keeps that object across scenes.
 */
#include "menu/display/AspectRatioHandler.h"

#include "engine/platform/Screen.h"

ENGINE_COMPONENT(AspectRatioHandler) {}

void AspectRatioHandler::Awake() {
    DontDestroyOnLoad(gameObject());
    UpdateAspectRatio();
}

void AspectRatioHandler::UpdateAspectRatio() {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // 2400 x 1080 gives 2.22 and true, 1920 x 1080 gives 1.78 and false. A zero height gives false
    // without dividing.
    m_bIs18To9 = h > 0.0f && w / h >= 2.0f;
}
