/*
 * Renders the object's camera into an off-screen target and saves the pixels as a PNG file.
 * TakeAutoHiResShot arms a burst; Update then starts a Capture each time its timer passes a step,
 * until maxCount is used up. Capture gets its file name from ScreenShotName, which asks
 * ScreenShotPath for the folder.
 */
#include "menu/display/HiResScreenShots.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/platform/Application.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Texture2D.h"

ENGINE_COMPONENT(HiResScreenShots) {
    using H = HiResScreenShots;
    type.Field("resWidth", &H::resWidth);
    type.Field("resHeight", &H::resHeight);
    type.Field("maxCount", &H::maxCount);
    type.Field("updateRate", &H::updateRate);
    type.Method("TakeAutoHiResShot", &H::TakeAutoHiResShot);
    type.Method("TakeHiResShot", &H::TakeHiResShot);
    // Update starts this coroutine by name, so this string and the one used there must match.
    type.Method("Capture", &H::Capture);
}

std::string HiResScreenShots::ScreenShotPath() {
    // dirPath is static, so the folder is made once for all instances. A failure is logged and the
    // path is returned all the same.
    if (dirPath.empty()) {
        dirPath = engine::Application::persistentDataPath() + "/../screenshots";
        std::error_code ec;
        std::filesystem::create_directories(dirPath, ec);
        if (ec) engine::Debug::LogError("screenshot folder " + dirPath + ": " + ec.message());
    }
    return dirPath;
}

std::string HiResScreenShots::ScreenShotName(int width, int height, const std::tm& local, int millisecond) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    // The millisecond is not padded: 7 is written as "7", not "007".
    return ScreenShotPath() + "/screen_" + std::to_string(width) + "x" + std::to_string(height) + "_" +
           stamp + "-" + std::to_string(millisecond) + ".png";
}

void HiResScreenShots::TakeAutoHiResShot() {
    takeHiResShot = true;
    bAuto = true;
}

void HiResScreenShots::Update() {
    // maxCount holds what is left of the burst, so it has to be raised again before another one
    // can run.
    if (!bAuto || maxCount <= 0) return;
    dt += engine::Time::deltaTime();
    const float step = 1.0f / updateRate;
    if (dt > step) {
        --maxCount;
        StartCoroutine("Capture");
        // Taking off one step and not zeroing keeps the remainder: at 30 per second a dt of 0.040
        // leaves about 0.007 for the next shot. At most one capture starts per frame.
        dt -= step;
    }
}

engine::Routine HiResScreenShots::Capture() {
    auto* camera = GetComponent<engine::Camera>();
    engine::RenderTexture target(resWidth, resHeight, 24);
    engine::Texture2D picture(resWidth, resHeight, engine::TextureFormat::RGB24, false);
    if (camera) {
        camera->SetTargetTexture(&target);
        camera->Render();
        // The target is made active before ReadPixels, so that the read takes the camera's
        // picture.
        engine::RenderTexture::SetActive(&target);
    }
    picture.ReadPixels(engine::Rect(0.0f, 0.0f, static_cast<float>(resWidth), static_cast<float>(resHeight)),
                       0, 0);
    // target is a local object, so the camera and the active slot must both let go of it before
    // this coroutine ends.
    if (camera) camera->SetTargetTexture(nullptr);
    engine::RenderTexture::SetActive(nullptr);
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const int ms = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    const auto bytes = picture.EncodeToPNG();
    const std::string path = ScreenShotName(resWidth, resHeight, local, ms);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The stream's state covers a file that could not be opened as well as a failed write.
    if (!out) engine::Debug::LogError("screenshot not written: " + path);
    // All the work is done before this single suspension, which also makes the function a
    // coroutine.
    co_await engine::NextFrame{};
}
