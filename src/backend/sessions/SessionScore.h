#pragma once
#include <cstdint>

#include "backend/sessions/KSUserRef.h"

namespace Kestrune {

/// A member's score over a whole session.
struct SessionScore {
    KSUserRef user;
    std::int32_t xp = 0;
    std::int32_t rp = 0;
    std::int32_t hp = 0;
    float score = 0;
};

}  // namespace Kestrune
