/*
 * Defines the freeze flags as single bits from 2 to 64 and the operators that combine and test
 * them without casts at the call site.
 */
#pragma once

namespace engine {

/// Axes of a body that the simulation may not move or turn (world axes); flags combine with |.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    // The mask keeps the result within the six defined bits: ~FreezeRotationX is 126 - 16 = 110.
    return static_cast<RigidbodyConstraints>(~static_cast<int>(a) & 126);
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    // Every bit of flag must be set: FreezeRotationX alone does not satisfy FreezeRotation. None
    // is contained in any set.
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

}  // namespace engine
