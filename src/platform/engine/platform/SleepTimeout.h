#pragma once

namespace engine {

/// Special values of Screen::sleepTimeout.
class SleepTimeout {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

}  // namespace engine
