/*
 * Keeps the headless screen's facts in one ScreenState behind a mutex. Functions that touch a
 * single field go through Read and Write with a member pointer, while those needing several fields
 * at once take the lock themselves. Width and height are also mirrored into two atomics that
 * width() and height() read without locking, so code that changes the size must call PublishSize
 * before it releases the lock.
 */
#include "engine/platform/Screen.h"

#include <atomic>
#include <mutex>
#include <optional>

#include "engine/core/ProcessRun.h"
#include "engine/platform/LockedState.h"

namespace engine {
namespace {

// These seed both ScreenState and the atomics, so a size read before the first write already
// agrees with the locked state.
constexpr int kDefaultWidth = 1920;
constexpr int kDefaultHeight = 1080;

// The initialisers double as the reset values, since ResetForTests assigns a fresh ScreenState.
struct ScreenState {
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    float dpi = 326.0f;
    bool fullScreen = true;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    int sleepTimeout = SleepTimeout::SystemSetting;
    // Empty until SetSafeArea; safeArea() then derives the area from the current size.
    std::optional<Rect> safeArea;
    std::vector<Screen::ResolutionRequest> requests;
    bool portrait = true, portraitUpsideDown = true, landscapeLeft = true, landscapeRight = true;
};

using ScreenLocked = detail::LockedState<ScreenState>;
using detail::Read;
using detail::Write;

/// The size as last written under the lock, read without it: layout and cameras ask for it many times a
/// frame.
constinit std::atomic<int> g_width{kDefaultWidth};
// Each atomic stands alone; code that needs a matching pair reads both under the lock, as
// safeArea() does.
constinit std::atomic<int> g_height{kDefaultHeight};

// Call with the mutex held, so that two writers cannot publish in a different order from their
// writes to the state.
void PublishSize(const ScreenState& s) {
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
    return Read(&ScreenState::dpi);
}

// Changes the size without recording a request, unlike SetResolution.
void Screen::SetSize(int width, int height) {
    std::lock_guard lock(ScreenLocked::Mutex());
    ScreenLocked::Get().width = width;
    ScreenLocked::Get().height = height;
    PublishSize(ScreenLocked::Get());
}

void Screen::SetDpi(float dpi) {
    Write(&ScreenState::dpi, dpi);
}

// Values are stored unchecked, and repeating the same resolution adds another entry to the
// requests.
void Screen::SetResolution(int width, int height, bool fullscreen) {
    std::lock_guard lock(ScreenLocked::Mutex());
    ScreenState& s = ScreenLocked::Get();
    s.width = width;
    s.height = height;
    s.fullScreen = fullscreen;
    s.requests.push_back({width, height, fullscreen});
    PublishSize(s);
}

std::vector<Screen::ResolutionRequest> Screen::resolutionRequests() {
    return Read(&ScreenState::requests);
}

bool Screen::fullScreen() {
    return Read(&ScreenState::fullScreen);
}
void Screen::SetFullScreen(bool fullscreen) {
    Write(&ScreenState::fullScreen, fullscreen);
}
ScreenOrientation Screen::orientation() {
    return Read(&ScreenState::orientation);
}
void Screen::SetOrientation(ScreenOrientation orientation) {
    Write(&ScreenState::orientation, orientation);
}
int Screen::sleepTimeout() {
    return Read(&ScreenState::sleepTimeout);
}
void Screen::SetSleepTimeout(int timeout) {
    Write(&ScreenState::sleepTimeout, timeout);
}

// With no area set and a 1920 by 1080 screen this gives (0, 0, 1920, 1080), and it follows later
// size changes. An area that was set stays as given when the size changes.
Rect Screen::safeArea() {
    std::lock_guard lock(ScreenLocked::Mutex());
    const ScreenState& s = ScreenLocked::Get();
    if (s.safeArea) return *s.safeArea;
    return Rect(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height));
}

void Screen::SetSafeArea(const Rect& area) {
    Write(&ScreenState::safeArea, std::optional<Rect>(area));
}

bool Screen::autorotateToPortrait() {
    return Read(&ScreenState::portrait);
}
bool Screen::autorotateToPortraitUpsideDown() {
    return Read(&ScreenState::portraitUpsideDown);
}
bool Screen::autorotateToLandscapeLeft() {
    return Read(&ScreenState::landscapeLeft);
}
bool Screen::autorotateToLandscapeRight() {
    return Read(&ScreenState::landscapeRight);
}
void Screen::SetAutorotateToPortrait(bool allowed) {
    Write(&ScreenState::portrait, allowed);
}
void Screen::SetAutorotateToPortraitUpsideDown(bool allowed) {
    Write(&ScreenState::portraitUpsideDown, allowed);
}
void Screen::SetAutorotateToLandscapeLeft(bool allowed) {
    Write(&ScreenState::landscapeLeft, allowed);
}
void Screen::SetAutorotateToLandscapeRight(bool allowed) {
    Write(&ScreenState::landscapeRight, allowed);
}

// The size must be published again here, or width() and height() would keep returning the old one.
void Screen::ResetForTests() {
    std::lock_guard lock(ScreenLocked::Mutex());
    ScreenLocked::Get() = ScreenState{};
    PublishSize(ScreenLocked::Get());
}

namespace {
// The display is the device's: a new world keeps it, a new run of the process starts from the defaults.
const ProcessRunHook kScreenNewRun([] { Screen::ResetForTests(); });
}  // namespace

}  // namespace engine
