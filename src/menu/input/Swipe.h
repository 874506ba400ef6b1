#pragma once

/// The direction of a classified swipe.
enum class Swipe : int { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };
