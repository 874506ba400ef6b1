#pragma once

/// Engine hooks of a `FlaggedComponent`, combined by bitwise OR.
enum class LoopEvent : int {
    Creation = 1,
    Enable = 2,
    FirstFrame = 4,
    PhysicsStep = 8,
    Frame = 16,
    LateFrame = 32,
    Disable = 64,
    Destruction = 128,
};

constexpr LoopEvent operator|(LoopEvent a, LoopEvent b) {
    return static_cast<LoopEvent>(static_cast<int>(a) | static_cast<int>(b));
}
