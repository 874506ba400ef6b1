#pragma once
#include <string>

#include "core/events/MessageManagerScript.h"
#include "core/foundations/LocalizationManager.h"

/// Posts an alert: its key's localised text on the hub's prioritised HUD message (an empty text is dropped).
inline void PostAlert(const std::string& msgKey, float priority) {
    MessageManagerScript::SetHUDMessage(LocalizationManager::GetTranslation(msgKey), priority);
}
