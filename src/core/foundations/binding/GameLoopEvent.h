#pragma once
#include <cstdint>

/// When a binding record is filled.
enum class GameLoopEvent : std::int32_t { Creation = 0, Enable = 1, FirstFrame = 2 };
