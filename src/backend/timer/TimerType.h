#pragma once

namespace Kestrune {

enum class TimerType { TIMER_UNKNOWN = 0, TIMER_ONE_SHOT = 1, TIMER_PERIODIC = 2 };

}  // namespace Kestrune
