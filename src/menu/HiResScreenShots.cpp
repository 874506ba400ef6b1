/*
 * Renders the camera on the same object into an off-screen texture and saves it as a PNG. A single
 * shot starts Capture directly, while automatic mode lets Update start it at updateRate shots per
 * second until maxCount is used up. Capture builds the file path from ScreenShotPath and
 * ScreenShotName, and failures are logged rather than thrown to the caller.
 */
#include "menu/HiResScreenShots.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/platform/Application.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Texture2D.h"

ENGINE_COMPONENT(HiResScreenShots) {
    type.Field("resWidth", &HiResScreenShots::resWidth);
    type.Field("resHeight", &HiResScreenShots::resHeight);
    type.Field("updateRate", &HiResScreenShots::updateRate);
    type.Field("maxCount", &HiResScreenShots::maxCount);
    type.Method("TakeHiResShot", &HiResScreenShots::TakeHiResShot);
    type.Method("TakeAutoHiResShot", &HiResScreenShots::TakeAutoHiResShot);
}

std::string HiResScreenShots::ScreenShotPath() {
    namespace fs = std::filesystem;
    const fs::path data = fs::path(engine::Application::persistentDataPath()).lexically_normal();
    // A trailing slash leaves the path without a file name, so one more level is removed:
    // "/a/data" and "/a/data/" both give "/a/screenshots".
    const fs::path folder =
        (data.has_filename() ? data.parent_path() : data.parent_path().parent_path()) / "screenshots";
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The path is returned even after a failure; the later write then fails and logs its own
    // error.
    if (ec)
        engine::Debug::LogError("HiResScreenShots: cannot create " + folder.string() + ": " + ec.message());
    return folder.string();
}

std::string HiResScreenShots::ScreenShotName(int width, int height, engine::WallClock::TimePoint localTime) {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(localTime.time_since_epoch()).count() % 1000;
    const std::time_t t = system_clock::to_time_t(time_point_cast<seconds>(localTime));
    std::tm tm{};
    gmtime_r(&t, &tm);  // the local time is already shifted by its offset
    char buf[96];
    // The leading slash joins the name to the folder. Milliseconds keep shots within one second
    // apart and are not zero-padded, so 7 ms ends in "-7.png".
    std::snprintf(buf, sizeof buf, "/screen_%dx%d_%04d-%02d-%02d_%02d-%02d-%02d-%lld.png", width, height,
                  tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                  static_cast<long long>(ms < 0 ? ms + 1000 : ms));
    return buf;
}

void HiResScreenShots::TakeHiResShot() {
    StartCoroutine(Capture());
}

// Restarts the interval but does not refill maxCount, which Update counts down in the field
// itself.
void HiResScreenShots::TakeAutoHiResShot() {
    m_auto = true;
    m_sinceLast = 0.0f;
}

void HiResScreenShots::Update() {
    // Also keeps a zero rate out of the division below.
    if (!m_auto || maxCount <= 0 || updateRate <= 0.0f) return;
    // Unscaled time keeps shots coming while the game's time scale is zero. At a rate of 2 a shot
    // is due after 0.5 seconds, and at most one is taken per frame.
    m_sinceLast += engine::Time::unscaledDeltaTime();
    if (m_sinceLast < 1.0f / updateRate) return;
    m_sinceLast = 0.0f;
    --maxCount;
    StartCoroutine(Capture());
}

engine::Routine HiResScreenShots::Capture() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera || resWidth <= 0 || resHeight <= 0) {
        engine::Debug::LogError("HiResScreenShots: no camera or no size to capture");
        co_return;
    }
    auto* target = engine::RenderTexture::GetTemporary(resWidth, resHeight, 24);
    camera->SetTargetTexture(target);
    engine::Texture2D shot(resWidth, resHeight, engine::TextureFormat::RGB24);
    camera->Render();
    // ReadPixels is given no source and reads the active target, so rendering and activation must
    // both come first.
    engine::RenderTexture::SetActive(target);
    shot.ReadPixels(engine::Rect(0, 0, static_cast<float>(resWidth), static_cast<float>(resHeight)), 0, 0);
    // Both bindings are cleared before the release, so neither keeps pointing at a texture that
    // has been given back.
    camera->SetTargetTexture(nullptr);
    engine::RenderTexture::SetActive(nullptr);
    engine::RenderTexture::ReleaseTemporary(target);
    const auto png = shot.EncodeToPNG();
    const std::string file = ScreenShotPath() + ScreenShotName(resWidth, resHeight, engine::WallClock::Now());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // One test covers both cases, since a stream that failed to open also stays failed through the
    // write.
    if (!out) engine::Debug::LogError("HiResScreenShots: could not write " + file);
    co_await engine::NextFrame();
}
