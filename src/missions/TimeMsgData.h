#pragma once
#include <string>

#include "engine/Engine.h"

/// An alert posted once, when the mission's play time passes `m_timeElapsed` seconds.
struct TimeMsgData {
    float m_timeElapsed = 0.0f;
    std::string m_msgKey;
    float m_priority = 0.0f;

    void Init();
    void Remove();
    void CheckForTime(const std::string& stat, float value);

    static auto ContentFields() {
        return std::make_tuple(std::pair{"m_timeElapsed", &TimeMsgData::m_timeElapsed},
                               std::pair{"m_msgKey", &TimeMsgData::m_msgKey},
                               std::pair{"m_priority", &TimeMsgData::m_priority});
    }
};
