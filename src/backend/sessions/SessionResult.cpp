#include "backend/sessions/SessionResult.h"

#include <algorithm>
#include <cctype>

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
    return "tie";
}

std::optional<SessionResult> SessionResultFromName(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower == "win") return SessionResult::WIN;
    if (lower == "loss") return SessionResult::LOSS;
    if (lower == "tie") return SessionResult::TIE;
    return std::nullopt;
}

}  // namespace Kestrune
