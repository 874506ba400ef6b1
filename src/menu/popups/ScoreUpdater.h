#pragma once
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Text.h"

/// A number formatter for score labels.
class ScoreUpdater : public engine::Behaviour {
public:
    engine::Ref<engine::Text> scoreText;
    float toAdd = 0.0f;

    /// The amount truncated to a whole number, digits grouped by three with the locale's separator
    /// ("1,234,567"); "0" for nothing.
    static std::string FormatText(double amount);
};
