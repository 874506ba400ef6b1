/*
 * Forwards warnings and errors to the engine log, prefixed with the scene object's name so that
 * the source can be told apart.
 */
#include "menu/devtools/DebugUtils.h"

ENGINE_COMPONENT(DebugUtils) {
    type.Field("debugEnabled", &DebugUtils::debugEnabled);
    type.Field("drawGizmos", &DebugUtils::drawGizmos);
    type.Field("drawGizmosAlways", &DebugUtils::drawGizmosAlways);
    type.Field("baseGizmoColor", &DebugUtils::baseGizmoColor);
    type.Method("LogWarning", &DebugUtils::LogWarning);
    type.Method("LogError", &DebugUtils::LogError);
}

// Empty whatever debugEnabled says, so plain messages passed here do not reach the log.
void DebugUtils::Log(const std::string&) {}

void DebugUtils::LogWarning(const std::string& message) {
    if (debugEnabled) engine::Debug::LogWarning(gameObject()->name() + ": " + message);
}

void DebugUtils::LogError(const std::string& message) {
    if (debugEnabled) engine::Debug::LogError(gameObject()->name() + ": " + message);
}

void DebugUtils::DrawGizmos(bool) {}
