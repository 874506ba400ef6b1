/*
 * Wraps a text in one palette colour through ColorManager::SetColor and returns it as a new
 * string.
 */
#pragma once
#include <string>

#include "menu/widgets/ColorManager.h"

/// The palette colours of the player base's rich texts.
namespace basetext {

inline std::string Orange(const std::string& text) {
    return ColorManager::SetColor(ColorManager::OrangeColor(), text);
}
inline std::string Green(const std::string& text) {
    return ColorManager::SetColor(ColorManager::GreenColor(), text);
}
inline std::string White(const std::string& text) {
    return ColorManager::SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f), text);
}
// 128 of 255 gives about 0.502 for each of red, green and blue, at full opacity.
inline std::string Grey(const std::string& text) {
    return ColorManager::SetColor(engine::Color(128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f),
                                  text);
}

}  // namespace basetext
