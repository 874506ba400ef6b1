#pragma once
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Engine.h"

/// One timed group of bound calls of a chain animation.
class AnimEvent {
public:
    /// The group's calls, run in list order.
    std::vector<engine::EventEntries> EventToFire;
    float m_timeFrame = 0.0f;
    bool m_isEventFired = false;

    /// Runs every call of the group once, when `time` has reached the group's time frame.
    void CheckAndFireEvent(float time);
    void Reset() { m_isEventFired = false; }

    static auto ContentFields() {
        return std::make_tuple(std::pair{"EventToFire", &AnimEvent::EventToFire},
                               std::pair{"m_timeFrame", &AnimEvent::m_timeFrame});
    }
};
