#pragma once
#include <string>

#include "engine/Engine.h"

/// Developer screenshots of its camera at a chosen resolution, as PNG files in the screenshot folder.
class HiResScreenShots : public engine::Behaviour {
public:
    int resWidth = 2560;
    int resHeight = 1440;
    /// Automatic captures a second, and how many are left.
    float updateRate = 1.0f;
    int maxCount = 0;

    /// The folder "screenshots" beside the data folder, created on first use.
    static std::string ScreenShotPath();
    /// "/screen_{w}x{h}_{yyyy-MM-dd_HH-mm-ss}-{ms}.png"
    static std::string ScreenShotName(int width, int height, engine::WallClock::TimePoint localTime);
    void TakeHiResShot();
    void TakeAutoHiResShot();
    void Update() override;
    engine::Routine Capture();

private:
    bool m_auto = false;
    float m_sinceLast = 0.0f;
};
