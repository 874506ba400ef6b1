#include "engine/platform/Screen.h"

#include <atomic>
#include <mutex>
#include <optional>

#include "engine/core/ProcessRun.h"
#include "engine/platform/LockedState.h"

namespace engine {
namespace {

constexpr int kDefaultWidth = 1920;
constexpr int kDefaultHeight = 1080;

struct State {
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    float dpi = 326.0f;
    bool fullScreen = true;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    int sleepTimeout = SleepTimeout::SystemSetting;
    std::optional<Rect> safeArea;
    std::vector<Screen::ResolutionRequest> requests;
    bool portrait = true, portraitUpsideDown = true, landscapeLeft = true, landscapeRight = true;
};

using Locked = detail::LockedState<State>;
using detail::Read;
using detail::Write;

/// The size as last written under the lock, read without it: layout and cameras ask for it many times a
/// frame.
constinit std::atomic<int> g_width{kDefaultWidth};
constinit std::atomic<int> g_height{kDefaultHeight};

void PublishSize(const State& s) {
    g_width = s.width;
    g_height = s.height;
}

}  // namespace

int Screen::width() {
    return g_width;
}
int Screen::height() {
    return g_height;
}
float Screen::dpi() {
    return Read(&State::dpi);
}

void Screen::SetSize(int width, int height) {
    std::lock_guard lock(Locked::Mutex());
    Locked::Get().width = width;
    Locked::Get().height = height;
    PublishSize(Locked::Get());
}

void Screen::SetDpi(float dpi) {
    Write(&State::dpi, dpi);
}

void Screen::SetResolution(int width, int height, bool fullscreen) {
    std::lock_guard lock(Locked::Mutex());
    State& s = Locked::Get();
    s.width = width;
    s.height = height;
    s.fullScreen = fullscreen;
    s.requests.push_back({width, height, fullscreen});
    PublishSize(s);
}

std::vector<Screen::ResolutionRequest> Screen::resolutionRequests() {
    return Read(&State::requests);
}

bool Screen::fullScreen() {
    return Read(&State::fullScreen);
}
void Screen::SetFullScreen(bool fullscreen) {
    Write(&State::fullScreen, fullscreen);
}
ScreenOrientation Screen::orientation() {
    return Read(&State::orientation);
}
void Screen::SetOrientation(ScreenOrientation orientation) {
    Write(&State::orientation, orientation);
}
int Screen::sleepTimeout() {
    return Read(&State::sleepTimeout);
}
void Screen::SetSleepTimeout(int timeout) {
    Write(&State::sleepTimeout, timeout);
}

Rect Screen::safeArea() {
    std::lock_guard lock(Locked::Mutex());
    const State& s = Locked::Get();
    if (s.safeArea) return *s.safeArea;
    return Rect(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height));
}

void Screen::SetSafeArea(const Rect& area) {
    Write(&State::safeArea, std::optional<Rect>(area));
}

bool Screen::autorotateToPortrait() {
    return Read(&State::portrait);
}
bool Screen::autorotateToPortraitUpsideDown() {
    return Read(&State::portraitUpsideDown);
}
bool Screen::autorotateToLandscapeLeft() {
    return Read(&State::landscapeLeft);
}
bool Screen::autorotateToLandscapeRight() {
    return Read(&State::landscapeRight);
}
void Screen::SetAutorotateToPortrait(bool allowed) {
    Write(&State::portrait, allowed);
}
void Screen::SetAutorotateToPortraitUpsideDown(bool allowed) {
    Write(&State::portraitUpsideDown, allowed);
}
void Screen::SetAutorotateToLandscapeLeft(bool allowed) {
    Write(&State::landscapeLeft, allowed);
}
void Screen::SetAutorotateToLandscapeRight(bool allowed) {
    Write(&State::landscapeRight, allowed);
}

void Screen::ResetForTests() {
    std::lock_guard lock(Locked::Mutex());
    Locked::Get() = State{};
    PublishSize(Locked::Get());
}

namespace {
// The display is the device's: a new world keeps it, a new run of the process starts from the defaults.
const ProcessRunHook kScreenNewRun([] { Screen::ResetForTests(); });
}  // namespace

}  // namespace engine
