#pragma once
#include <string>

#include "engine/math/Vector4.h"

namespace engine {

/// An RGBA colour in floats, usually in [0,1] (HDR values may exceed 1); equality is approximate.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    explicit constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    /// The engine's warm yellow (255, 235, 4), not pure #FFFF00.
    static constexpr Color yellow() { return {1.0f, 0.921568632f, 0.0156862754f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }

    constexpr Vector4 ToVector4() const { return {r, g, b, a}; }
    /// Perceived brightness.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float maxColorComponent() const;
    /// This colour (taken as sRGB) in linear space, alpha kept.
    Color linear() const;
    /// This colour (taken as linear) in sRGB, alpha kept.
    Color gamma() const;

    /// 0..3 are r, g, b, a; anything else reads/writes a.
    float& operator[](int index) { return index == 0 ? r : (index == 1 ? g : (index == 2 ? b : a)); }
    constexpr float operator[](int index) const {
        return index == 0 ? r : (index == 1 ? g : (index == 2 ? b : a));
    }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    /// Component-wise (tinting).
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float d) const { return {r * d, g * d, b * d, a * d}; }
    constexpr Color operator/(float d) const { return {r / d, g / d, b / d, a / d}; }
    Color& operator+=(const Color& o) { return *this = *this + o; }
    Color& operator-=(const Color& o) { return *this = *this - o; }
    Color& operator*=(const Color& o) { return *this = *this * o; }
    Color& operator*=(float d) { return *this = *this * d; }
    constexpr bool operator==(const Color& o) const { return ToVector4() == o.ToVector4(); }
    constexpr bool operator!=(const Color& o) const { return !(*this == o); }

    /// "RGBA(r.rrr, g.ggg, b.bbb, a.aaa)".
    std::string ToString() const;

    static Color Lerp(const Color& a, const Color& b, float t);
    static constexpr Color LerpUnclamped(const Color& a, const Color& b, float t) { return a + (b - a) * t; }
    /// Hue, saturation and value, each in [0,1].
    static void RGBToHSV(const Color& rgb, float& H, float& S, float& V);
    /// From hue, saturation and value in [0,1]; without hdr the channels are clamped to [0,1].
    static Color HSVToRGB(float H, float S, float V, bool hdr = true);
};

constexpr Color operator*(float d, const Color& c) {
    return c * d;
}

}  // namespace engine
