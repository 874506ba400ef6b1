/*
 * Packs float colours into bytes and blends byte colours channel by channel, limiting each value
 * to the byte range before narrowing it.
 */
#include "engine/math/Color32.h"

#include <cstdio>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

uint8_t ToByte(float channel) {
    // Exact halves go to the even number: 0.5 * 255 = 127.5 becomes 128.
    return static_cast<uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
}

uint8_t LerpByte(uint8_t a, uint8_t b, float t) {
    // The cast drops the fraction, so halfway from 0 to 255 gives 127.
    return static_cast<uint8_t>(Mathf::Clamp(static_cast<int>(a + (b - a) * t), 0, 255));
}

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(const Color32& a, const Color32& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Color32 Color32::LerpUnclamped(const Color32& a, const Color32& b, float t) {
    return {LerpByte(a.r, b.r, t), LerpByte(a.g, b.g, t), LerpByte(a.b, b.b, t), LerpByte(a.a, b.a, t)};
}

std::string Color32::ToString() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "RGBA(%d, %d, %d, %d)", r, g, b, a);
    return buffer;
}

}  // namespace engine
