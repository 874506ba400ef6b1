/*
 * Supplies palette colours through static calls that also work when no instance exists. The
 * fallback values repeat the field defaults in the header, so change both together.
 */
#include "menu/ColorManager.h"

#include "engine/math/ColorUtility.h"

void ColorManager::Awake() {
    SingletonManager<ColorManager>::Awake();
    // Only the registered instance is kept across scenes; another copy is not marked to persist.
    if (Get() == this) DontDestroyOnLoad(gameObject());
}

engine::Color ColorManager::OrangeColor() {
    const auto* palette = Get();
    return palette ? palette->Orange_Color : engine::Color(1.0f, 0.5f, 0.0f, 1.0f);
}

engine::Color ColorManager::GreenColor() {
    const auto* palette = Get();
    return palette ? palette->Green_Color : engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
}

std::string ColorManager::SetColor(const engine::Color& color, const std::string& text) {
    return "<color=#" + engine::ColorUtility::ToHtmlStringRGBA(color) + ">" + text + "</color>";
}

ENGINE_COMPONENT(ColorManager) {
    type.Field("Orange_Color", &ColorManager::Orange_Color).Field("Green_Color", &ColorManager::Green_Color);
}
