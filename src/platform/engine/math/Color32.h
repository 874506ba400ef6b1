#pragma once
#include <cstdint>
#include <string>

#include "engine/math/Color.h"

namespace engine {

/// An RGBA colour in bytes; converts to and from Color (channels clamped to [0,1] and rounded).
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    Color32(const Color& c);  // NOLINT: converts implicitly, as the engine's colour types do
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    static Color32 Lerp(const Color32& a, const Color32& b, float t);
    static Color32 LerpUnclamped(const Color32& a, const Color32& b, float t);

    constexpr bool operator==(const Color32& o) const = default;
    /// "RGBA(r, g, b, a)".
    std::string ToString() const;
};

}  // namespace engine
