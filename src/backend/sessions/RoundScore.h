#pragma once
#include <cstdint>
#include <string>

#include "backend/sessions/KSUserRef.h"
#include "backend/sessions/SessionResult.h"
#include "core/foundations/OrderedMap.h"

namespace Kestrune {

/// A member's score in the current round or challenge.
struct RoundScore {
    KSUserRef user;
    bool creator = false;  ///< this member created the round
    std::int32_t xp = 0;
    std::int32_t hp = 0;
    std::int32_t rp = 0;
    float score = 0;
    SessionResult result = SessionResult::TIE;
    std::string start_time;
    std::int32_t start_time_timestamp = 0;
    OrderedMap<std::string, std::string> extra;
};

}  // namespace Kestrune
