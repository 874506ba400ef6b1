#pragma once
#include "engine/ui/Text.h"
#include "hud/controls/F_Label.h"

/// The framework's text label on the engine's text element.
class F_LabelTK2D : public engine::Text, public F_Label {
public:
    std::string text() const override { return engine::Text::text(); }
    void SetText(const std::string& value) override { engine::Text::SetText(value); }
};
