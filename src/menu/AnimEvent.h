#pragma once
#include <tuple>
#include <utility>

#include "engine/Engine.h"

/// One timed group of bound calls of a chain animation.
class AnimEvent {
public:
    engine::EventEntries EventToFire;
    float m_timeFrame = 0.0f;
    bool m_isEventFired = false;

    /// Runs every bound call once, when `time` has reached the group's time frame.
    void CheckAndFireEvent(float time);
    void Reset() { m_isEventFired = false; }

    static auto ContentFields() {
        return std::make_tuple(std::pair{"EventToFire", &AnimEvent::EventToFire},
                               std::pair{"m_timeFrame", &AnimEvent::m_timeFrame});
    }
};
