#include "rendering/ResolutionManager.h"

#include <cmath>

#include "engine/platform/Screen.h"

void ResolutionManager::SetResolution(float scale) {
    // The first call sees the device's own size; later ones scale from it, not from a scaled size.
    if (s_nativeWidth == 0) {
        s_nativeWidth = engine::Screen::width();
        s_nativeHeight = engine::Screen::height();
    }
    engine::Screen::SetResolution(static_cast<int>(std::lround(s_nativeWidth * scale)),
                                  static_cast<int>(std::lround(s_nativeHeight * scale)), true);
}
