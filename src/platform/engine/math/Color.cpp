/*
 * Converts colours between linear and gamma space and between RGB and HSV, and blends and prints
 * them. The space conversions keep alpha, while the HSV pair drops it on the way in and returns 1
 * on the way out.
 */
#include "engine/math/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/math/Mathf.h"

namespace engine {

float Color::maxColorComponent() const {
    return std::max({r, g, b});
}

Color Color::linear() const {
    return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b), a};
}

Color Color::gamma() const {
    return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b), a};
}

std::string Color::ToString() const {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "RGBA(%.3f, %.3f, %.3f, %.3f)", r, g, b, a);
    return buffer;
}

Color Color::Lerp(const Color& a, const Color& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

void Color::RGBToHSV(const Color& rgb, float& H, float& S, float& V) {
    float max = std::max({rgb.r, rgb.g, rgb.b});
    float min = std::min({rgb.r, rgb.g, rgb.b});
    float delta = max - min;
    V = max;
    S = max > 0.0f ? delta / max : 0.0f;
    // Greys have no hue, so 0 is reported, and delta is a divisor below.
    if (delta <= 0.0f) {
        H = 0.0f;
        return;
    }
    float sector;
    // The largest channel sets the base position on a wheel of six sectors, and the other two
    // shift it. (0, 0.5, 1) gives (0 - 0.5) / 1 + 4 = 3.5, a hue of about 0.583.
    if (max == rgb.r) {
        sector = (rgb.g - rgb.b) / delta;
        if (sector < 0.0f) sector += 6.0f;
    } else if (max == rgb.g) {
        sector = (rgb.b - rgb.r) / delta + 2.0f;
    } else {
        sector = (rgb.r - rgb.g) / delta + 4.0f;
    }
    H = sector / 6.0f;
    // A tiny negative sector can round to exactly 6 after the wrap above, and hue 1 is the same as
    // 0.
    if (H >= 1.0f) H -= 1.0f;
}

Color Color::HSVToRGB(float H, float S, float V, bool hdr) {
    Color out(V, V, V, 1.0f);
    if (S > 0.0f) {
        float h = Mathf::Repeat(H, 1.0f) * 6.0f;
        // Repeat can return its upper bound, which makes h 6; the limit keeps that in the last
        // sector.
        int sector = std::min(static_cast<int>(std::floor(h)), 5);
        float f = h - static_cast<float>(sector);
        float p = V * (1.0f - S), q = V * (1.0f - S * f), t = V * (1.0f - S * (1.0f - f));
        switch (sector) {
            case 0:
                out = {V, t, p};
                break;
            case 1:
                out = {q, V, p};
                break;
            case 2:
                out = {p, V, t};
                break;
            case 3:
                out = {p, q, V};
                break;
            case 4:
                out = {t, p, V};
                break;
            default:
                out = {V, p, q};
                break;
        }
    }
    if (!hdr) {
        out.r = Mathf::Clamp01(out.r);
        out.g = Mathf::Clamp01(out.g);
        out.b = Mathf::Clamp01(out.b);
    }
    return out;
}

}  // namespace engine
