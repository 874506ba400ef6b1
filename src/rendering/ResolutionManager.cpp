#include "rendering/ResolutionManager.h"

#include "engine/Engine.h"
#include "engine/platform/Screen.h"

void ResolutionManager::Init() {
    if (!bInit) {
        // The native size belongs to the process; a world reset (tests) forgets it with the screen.
        static const engine::WorldHook hook(engine::World::Phase::Reset, [] {
            bInit = false;
            HighResolutionWidth = HighResolutionHeight = LowResolutionWidth = LowResolutionHeight = 0;
        });
        HighResolutionWidth = engine::Screen::width();
        HighResolutionHeight = engine::Screen::height();
        bInit = true;
    }
    LowResolutionWidth = static_cast<int>(HighResolutionWidth * xScaleFactorAndroid);
    LowResolutionHeight = static_cast<int>(HighResolutionHeight * yScaleFactorAndroid);
}

void ResolutionManager::SetLowResolution() {
    Init();
    SetDefaultResolution();
}

void ResolutionManager::SetDefaultResolution() {
    engine::Screen::SetResolution(LowResolutionWidth, LowResolutionHeight, true);
}

void ResolutionManager::SetResolution(float scaleFactor) {
    // Before the first Init there is no native size to scale: record it now.
    if (!bInit) Init();
    engine::Screen::SetResolution(static_cast<int>(HighResolutionWidth * scaleFactor),
                                  static_cast<int>(HighResolutionHeight * scaleFactor), true);
}

void ResolutionManager::SetHighResolution() {
    Init();
    engine::Screen::SetResolution(HighResolutionWidth, HighResolutionHeight, true);
}
