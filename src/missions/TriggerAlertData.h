/*
 * Describes a trigger alert as data that ContentFields binds by name.
 */
#pragma once
#include <string>

#include "engine/Engine.h"

/// An alert posted every time the named trigger volume fires.
struct TriggerAlertData {
    std::string m_msgKey;
    float m_priority = 0.0f;
    std::string m_triggerName;

    // Subscribes this object's address, so it must stay in place until Remove is called.
    void Init();
    void Remove();
    void OnTriggered(const std::string& triggerName);

    static auto ContentFields() {
        return std::make_tuple(std::pair{"m_msgKey", &TriggerAlertData::m_msgKey},
                               std::pair{"m_priority", &TriggerAlertData::m_priority},
                               std::pair{"m_triggerName", &TriggerAlertData::m_triggerName});
    }
};
