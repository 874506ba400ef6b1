/*
 * Reads screen pixels into a new texture and passes it to a callback. The overload without a
 * rectangle fills in the whole screen, and both lead to the same coroutine.
 */
#include "menu/display/ScreenShot.h"

#include "engine/platform/Screen.h"

ENGINE_COMPONENT(ScreenShot) {}

void ScreenShot::TakeScreenshot(ScreenshotCallback callback) {
    TakeScreenshot(engine::Rect(0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                                static_cast<float>(engine::Screen::height())),
                   std::move(callback));
}

void ScreenShot::TakeScreenshot(engine::Rect screen, ScreenshotCallback callback) {
    StartCoroutine(TakeScreenshotRoutine(screen, std::move(callback)));
}

engine::Routine ScreenShot::TakeScreenshotRoutine(engine::Rect screen, ScreenshotCallback callback) {
    // Reading earlier in the frame could catch a picture that is not fully drawn.
    co_await engine::WaitForEndOfFrame{};
    auto picture = std::make_shared<engine::Texture2D>(
        static_cast<int>(screen.width), static_cast<int>(screen.height), engine::TextureFormat::RGB24, false);
    picture->ReadPixels(screen, 0, 0);
    picture->Apply();
    // An empty callback is allowed; the picture is then released when the coroutine's pointer
    // goes.
    if (callback) callback(std::move(picture));
}
