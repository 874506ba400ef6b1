#pragma once

/// Platforms a tutorial section is shown on, combined by bitwise OR.
enum class AvailablePlatforms : int {
    NONE = 0,
    TVOS = 1,
    STEAM = 2,
    IOS = 4,
    ANDROID = 8,
};
