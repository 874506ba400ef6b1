#pragma once
#include <functional>
#include <memory>

#include "core/foundations/SingletonManager.h"
#include "engine/math/Rect.h"
#include "engine/rendering/Texture2D.h"

/// Captures the screen, or a part of it, after the frame has been drawn and hands the picture on.
class ScreenShot : public SingletonManager<ScreenShot> {
public:
    /// Receives the captured picture and owns it.
    using ScreenshotCallback = std::function<void(std::shared_ptr<engine::Texture2D>)>;

    void TakeScreenshot(ScreenshotCallback callback);
    void TakeScreenshot(engine::Rect screen, ScreenshotCallback callback);
    engine::Routine TakeScreenshotRoutine(engine::Rect screen, ScreenshotCallback callback);
};
