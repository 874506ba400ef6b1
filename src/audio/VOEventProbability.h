#pragma once
#include <tuple>
#include <utility>

#include "missions/MissionVOManager.h"

/// The play probability (0 to 100) of one voice event.
struct VOEventProbability {
    MissionVOManager::VOEvent voEvent = MissionVOManager::VOEvent::None;
    int probability = 100;

    static auto ContentFields() {
        return std::make_tuple(std::pair{"voEvent", &VOEventProbability::voEvent},
                               std::pair{"probability", &VOEventProbability::probability});
    }
};
