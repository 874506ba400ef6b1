#pragma once
#include <tuple>
#include <utility>

#include "core/shared/VOEvent.h"

/// The play probability (0 to 100) of one voice event.
struct VOEventProbability {
    VOEvent voEvent = VOEvent::None;
    int probability = 100;

    static auto ContentFields() {
        return std::make_tuple(std::pair{"voEvent", &VOEventProbability::voEvent},
                               std::pair{"probability", &VOEventProbability::probability});
    }
};
