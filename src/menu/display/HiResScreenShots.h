#pragma once
#include <string>

#include "engine/Engine.h"

/// A developer tool: a burst of fixed-size captures of this object's camera, written as PNG files.
class HiResScreenShots : public engine::Behaviour {
public:
    int resWidth = 960;
    int resHeight = 640;
    bool takeHiResShot = false;
    bool bAuto = false;
    int maxCount = 5;
    float updateRate = 30.0f;
    float dt = 0.0f;
    static inline std::string dirPath;

    /// The capture folder "<data>/../screenshots", made on first use.
    static std::string ScreenShotPath();
    /// "<folder>/screen_WxH_yyyy-MM-dd_HH-mm-ss-ms.png" for a local time and its millisecond.
    static std::string ScreenShotName(int width, int height, const std::tm& local, int millisecond);
    void TakeHiResShot() { takeHiResShot = true; }
    void TakeAutoHiResShot();
    engine::Routine Capture();
    void Update() override;
};
