#pragma once
#include <vector>

#include "engine/math/Rect.h"
#include "engine/platform/SleepTimeout.h"

namespace engine {

enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    Landscape = LandscapeLeft,
    LandscapeRight = 4,
    AutoRotation = 5,
};

/// The headless screen: a size and device facts the game reads, settable by tests and the executable;
/// requests the game makes (resolution, orientation, sleep) are recorded. Thread-safe.
class Screen {
public:
    struct ResolutionRequest {
        int width = 0;
        int height = 0;
        bool fullscreen = false;
        bool operator==(const ResolutionRequest&) const = default;
    };

    static int width();   ///< default 1920
    static int height();  ///< default 1080
    static float dpi();   ///< default 326
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    /// Applies the size and the full-screen flag, and records the request.
    static void SetResolution(int width, int height, bool fullscreen);
    static std::vector<ResolutionRequest> resolutionRequests();

    static bool fullScreen();  ///< default true
    static void SetFullScreen(bool fullscreen);
    static ScreenOrientation orientation();  ///< default LandscapeLeft
    static void SetOrientation(ScreenOrientation orientation);
    /// Seconds before the display dims, or a SleepTimeout value; default SleepTimeout::SystemSetting.
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);

    /// The area free of notches and rounded corners; the whole screen unless one was set.
    static Rect safeArea();
    static void SetSafeArea(const Rect& area);

    /// Which orientations AutoRotation may turn to; all allowed by default.
    static bool autorotateToPortrait();
    static bool autorotateToPortraitUpsideDown();
    static bool autorotateToLandscapeLeft();
    static bool autorotateToLandscapeRight();
    static void SetAutorotateToPortrait(bool allowed);
    static void SetAutorotateToPortraitUpsideDown(bool allowed);
    static void SetAutorotateToLandscapeLeft(bool allowed);
    static void SetAutorotateToLandscapeRight(bool allowed);

    /// Back to every default; forgets recorded requests.
    static void ResetForTests();
};

}  // namespace engine
