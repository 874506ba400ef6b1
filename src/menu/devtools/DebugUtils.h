#pragma once
#include <string>

#include "engine/Engine.h"

/// Warnings and errors of a scene object, written while `debugEnabled` is set.
class DebugUtils : public engine::Behaviour {
public:
    bool debugEnabled = true;
    bool drawGizmos = true;
    bool drawGizmosAlways = false;
    engine::Color baseGizmoColor = engine::Color::white();

    void Log(const std::string& message);
    void LogWarning(const std::string& message);
    void LogError(const std::string& message);
    /// Editor drawing: nothing at run time.
    void DrawGizmos(bool isSelected);
};
