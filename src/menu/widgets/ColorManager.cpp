/*
 * Supplies interface colours and wraps label text in rich-text colour tags. Colour lookups ask the
 * registered instance first and fall back to built-in constants, so callers get a usable colour
 * even when no palette is registered. Tagging runs from a colour through ColorToHex to the text
 * overload of SetColor and needs no instance.
 */
#include "menu/widgets/ColorManager.h"

#include <cstdio>

ENGINE_COMPONENT(ColorManager) {
    type.Field("Blue_Color", &ColorManager::Blue_Color)
        .Field("Orange_Color", &ColorManager::Orange_Color)
        .Field("White_Color", &ColorManager::White_Color)
        .Field("Gold_Color", &ColorManager::Gold_Color)
        .Field("Yellow_Color", &ColorManager::Yellow_Color)
        .Field("Green_Color", &ColorManager::Green_Color)
        .Field("Red_Color", &ColorManager::Red_Color)
        .Field("Grey_Color", &ColorManager::Grey_Color)
        .Field("Brown_Color", &ColorManager::Brown_Color)
        .Field("Dark_brown_color", &ColorManager::Dark_brown_color)
        .Field("Dark_Green", &ColorManager::Dark_Green)
        .Field("Silver_Color", &ColorManager::Silver_Color)
        .Field("MsgingBgColor_1", &ColorManager::MsgingBgColor_1)
        .Field("MsgingBgColor_2", &ColorManager::MsgingBgColor_2)
        .Field("TextBlue_Color", &ColorManager::TextBlue_Color)
        .Field("TextWarning_Color", &ColorManager::TextWarning_Color)
        .Field("MissionFailedColor", &ColorManager::MissionFailedColor)
        .Field("MissionCompletedColor", &ColorManager::MissionCompletedColor)
        .Field("IngameHudDarkRedColor", &ColorManager::IngameHudDarkRedColor)
        .Field("m_consumableRed", &ColorManager::m_consumableRed)
        .Field("m_consumableActiveRed", &ColorManager::m_consumableActiveRed)
        .Field("m_consumableYellow", &ColorManager::m_consumableYellow)
        .Field("m_consumableActiveYellow", &ColorManager::m_consumableActiveYellow)
        .Field("m_IapSlotOffer_color", &ColorManager::m_IapSlotOffer_color)
        .Field("m_IapSlotPromoOffer_color", &ColorManager::m_IapSlotPromoOffer_color);
}

void ColorManager::Awake() {
    SingletonManager<ColorManager>::Awake();
    // The base Awake has to run first, because this test relies on the registration. An instance
    // that is not the registered one is not marked to persist.
    if (Get() == this) DontDestroyOnLoad(gameObject());
}

engine::Color ColorManager::OrangeColor() {
    const auto* palette = Get();
    return palette ? palette->Orange_Color : Defaults::Orange;
}

engine::Color ColorManager::GreenColor() {
    const auto* palette = Get();
    return palette ? palette->Green_Color : Defaults::Green;
}

const ColorManager& ColorManager::Palette() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid in the fallback case. A reference to the scene's instance is good only while that
    // component lives.
    static const ColorManager builtIn;
    const auto* palette = Get();
    return palette ? *palette : builtIn;
}

engine::Color ColorManager::WhiteColor() {
    const auto* palette = Get();
    return palette ? palette->White_Color : Defaults::White;
}

std::string ColorManager::SetColor(const engine::Color& colorVal, const std::string& TextToColor) {
    // ColorToHex returns a string, so this call picks the text overload below instead of calling
    // itself.
    return SetColor(ColorToHex(colorVal), TextToColor);
}

std::string ColorManager::SetColor(const std::string& colorVal, const std::string& TextToColor) {
    return "<color=" + colorVal + ">" + TextToColor + "</color>";
}

std::string ColorManager::ColorToHex(const engine::Color& color) {
    // Truncated toward zero, then held to one byte so that an out-of-range channel cannot widen the tag.
    const auto channel = [](float v) {
        const double scaled = static_cast<double>(v) * 255.0;
        // Written as a negated comparison because every comparison with NaN is false; a plain
        // "scaled <= 0" would let NaN through to the integer cast.
        if (!(scaled > 0.0)) return 0;  // negative, or not a number
        // The limit is applied before the cast, since converting a double too large for int is
        // undefined.
        if (scaled >= 255.0) return 255;
        return static_cast<int>(scaled);
    };
    // Nine characters, "#" plus four two-digit pairs, and the terminating null fill this exactly.
    // The default brown (0.55, 0.35, 0.17, 1) scales to 140.25, 89.25, 43.35 and 255, giving
    // "#8C592BFF".
    char out[10];
    std::snprintf(out, sizeof out, "#%02X%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b),
                  channel(color.a));
    return out;
}

bool ColorManager::IsDamageBoost(TypeInfoScript::ConsumableType type) {
    using C = TypeInfoScript::ConsumableType;
    return type == C::LA_ROCKETDAMAGE || type == C::LA_MGDAMAGE || type == C::HA_MISSILEDAMAGE ||
           type == C::HA_RAPIDCANNON;
}

engine::Color ColorManager::GetColorForConusmableType(TypeInfoScript::ConsumableType type) {
    const auto* palette = Get();
    if (IsDamageBoost(type)) return palette ? palette->Brown_Color : Defaults::Brown;
    // This is the consumable yellow, by default (1, 0.84, 0), not the purer Yellow_Color (1, 1,
    // 0).
    return palette ? palette->m_consumableYellow : Defaults::Yellow;
}

engine::Color ColorManager::GetColorForActiveConusmableType(TypeInfoScript::ConsumableType type) {
    const auto* palette = Get();
    if (IsDamageBoost(type)) return palette ? palette->Dark_brown_color : Defaults::DarkBrown;
    return palette ? palette->m_consumableActiveYellow : Defaults::ActiveYellow;
}
