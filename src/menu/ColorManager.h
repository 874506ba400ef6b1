#pragma once
#include <string>

#include "core/foundations/SingletonManager.h"
#include "engine/Engine.h"
#include "engine/math/Color.h"

/// The game's colour palette, kept across scenes, and the rich-text colouring of labels.
class ColorManager : public SingletonManager<ColorManager> {
public:
    engine::Color Orange_Color{1.0f, 0.5f, 0.0f, 1.0f};
    engine::Color Green_Color{0.0f, 1.0f, 0.0f, 1.0f};

    void Awake() override;

    /// The palette's colours: the scene's instance, else the built-in ones.
    static engine::Color OrangeColor();
    static engine::Color GreenColor();
    /// `text` wrapped in a rich-text colour tag ("<color=#RRGGBBAA>text</color>").
    static std::string SetColor(const engine::Color& color, const std::string& text);
};
