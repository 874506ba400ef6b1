#pragma once
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/GuiStyle.h"

/// A developer overlay window: the frame rate, or a text the player aircraft sets (its health).
class HUDFPS : public engine::Behaviour {
public:
    engine::Rect startRect{10, 10, 75, 50};
    bool updateColor = true;
    bool allowDrag = true;
    /// Seconds between frame-rate updates.
    float frequency = 0.5f;
    int nbDecimal = 1;
    float accum = 0.0f;
    int frames = 0;
    engine::Color color = engine::Color::white();
    std::string sFPS;
    std::optional<engine::GuiStyle> style;
    /// The measurement does not start; the overlay shows what `SetText` gives it.
    bool showHealth = false;

    void Start() override;
    void Update() override;
    void OnGUI() override;
    void SetText(const std::string* text);
    void SetText(const std::string& text) { SetText(&text); }
    engine::Routine FPS();
};
