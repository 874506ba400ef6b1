#pragma once
#include <optional>
#include <string>

namespace Kestrune {

/// A match result; on the wire its member name in lower case.
enum class SessionResult { WIN = 0, LOSS = 1, TIE = 2 };

/// "win", "loss" or "tie".
std::string SessionResultName(SessionResult result);
/// The member of that name, compared ignoring case; nothing for any other text.
std::optional<SessionResult> SessionResultFromName(const std::string& name);

}  // namespace Kestrune
