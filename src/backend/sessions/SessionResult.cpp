/*
 * Converts a result to its lower-case wire word and back; both functions must list the same words,
 * or a written result would not read back.
 */
#include "backend/sessions/SessionResult.h"

#include <algorithm>
#include <cctype>

#include "core/foundations/TextHelpers.h"

namespace Kestrune {

std::string SessionResultName(SessionResult result) {
    switch (result) {
        case SessionResult::WIN:
            return "win";
        case SessionResult::LOSS:
            return "loss";
        case SessionResult::TIE:
            return "tie";
    }
    // Reached only by a value outside the enum, such as 3 cast to SessionResult.
    return "tie";
}

std::optional<SessionResult> SessionResultFromName(const std::string& name) {
    const std::string lower = TextHelpers::ToLower(name);
    if (lower == "win") return SessionResult::WIN;
    if (lower == "loss") return SessionResult::LOSS;
    if (lower == "tie") return SessionResult::TIE;
    return std::nullopt;
}

}  // namespace Kestrune
