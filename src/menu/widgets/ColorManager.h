#pragma once
#include <string>

#include "core/foundations/SingletonManager.h"
#include "core/foundations/TypeInfoScript.h"
#include "engine/Engine.h"
#include "engine/math/Color.h"

/// The single palette of named interface colours, kept across scenes (the values come with the scene),
/// and the rich-text colouring of labels.
class ColorManager : public SingletonManager<ColorManager> {
public:
    /// The built-in values, for a palette field the scene leaves out and for lookups with no palette.
    struct Defaults {
        static constexpr engine::Color Orange{1.0f, 128.0f / 255.0f, 0.0f, 1.0f};
        static constexpr engine::Color Green{0.0f, 1.0f, 0.0f, 1.0f};
        static constexpr engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};
        static constexpr engine::Color Brown{0.55f, 0.35f, 0.17f, 1.0f};
        static constexpr engine::Color DarkBrown{0.36f, 0.22f, 0.1f, 1.0f};
        static constexpr engine::Color Yellow{1.0f, 0.84f, 0.0f, 1.0f};
        static constexpr engine::Color ActiveYellow{1.0f, 0.93f, 0.4f, 1.0f};
    };

    engine::Color Blue_Color{0.0f, 0.6f, 1.0f, 1.0f};
    engine::Color Orange_Color = Defaults::Orange;
    engine::Color White_Color = Defaults::White;
    engine::Color Gold_Color{1.0f, 0.8f, 0.2f, 1.0f};
    engine::Color Yellow_Color{1.0f, 1.0f, 0.0f, 1.0f};
    engine::Color Green_Color = Defaults::Green;
    engine::Color Red_Color{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color Grey_Color{128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f};
    engine::Color Brown_Color = Defaults::Brown;
    engine::Color Dark_brown_color = Defaults::DarkBrown;
    engine::Color Dark_Green{0.0f, 0.5f, 0.0f, 1.0f};
    engine::Color Silver_Color{0.75f, 0.75f, 0.75f, 1.0f};
    engine::Color MsgingBgColor_1{0.1f, 0.1f, 0.1f, 0.8f};
    engine::Color MsgingBgColor_2{0.2f, 0.2f, 0.2f, 0.8f};
    engine::Color TextBlue_Color{0.3f, 0.7f, 1.0f, 1.0f};
    engine::Color TextWarning_Color{1.0f, 0.3f, 0.2f, 1.0f};
    engine::Color MissionFailedColor{0.9f, 0.1f, 0.1f, 1.0f};
    engine::Color MissionCompletedColor{0.1f, 0.9f, 0.1f, 1.0f};
    engine::Color IngameHudDarkRedColor{0.5f, 0.0f, 0.0f, 1.0f};
    engine::Color m_consumableRed{0.8f, 0.2f, 0.2f, 1.0f};
    engine::Color m_consumableActiveRed{1.0f, 0.3f, 0.3f, 1.0f};
    engine::Color m_consumableYellow = Defaults::Yellow;
    engine::Color m_consumableActiveYellow = Defaults::ActiveYellow;
    engine::Color m_IapSlotOffer_color{1.0f, 0.6f, 0.0f, 1.0f};
    engine::Color m_IapSlotPromoOffer_color{0.6f, 0.2f, 1.0f, 1.0f};

    /// Registers the single instance and keeps it across scenes.
    void Awake() override;

    /// The palette's colours: the scene's instance, else the built-in ones.
    static engine::Color OrangeColor();
    static engine::Color GreenColor();
    static engine::Color WhiteColor();
    /// The scene's palette, else one with the built-in values.
    static const ColorManager& Palette();
    /// `TextToColor` wrapped in a rich-text colour tag ("<color=#RRGGBBAA>text</color>").
    static std::string SetColor(const engine::Color& colorVal, const std::string& TextToColor);
    /// The same with the colour given as text, put into the tag unchanged.
    static std::string SetColor(const std::string& colorVal, const std::string& TextToColor);
    /// "#" and red, green, blue and alpha as two upper-case hex digits each (channel x 255, truncated).
    static std::string ColorToHex(const engine::Color& color);
    /// Brown for the four damage boosts, yellow for the strikes and anything else.
    static engine::Color GetColorForConusmableType(TypeInfoScript::ConsumableType type);
    /// The same choice between the darker brown and the active yellow.
    static engine::Color GetColorForActiveConusmableType(TypeInfoScript::ConsumableType type);

private:
    static bool IsDamageBoost(TypeInfoScript::ConsumableType type);
};
