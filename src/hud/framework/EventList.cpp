/*
 * Turns framework events into text names and back, so that the name of a member parses to that
 * same member.
 */
#include "hud/framework/EventList.h"

#include <charconv>

std::string EventListName(EventList event) {
    const int n = static_cast<int>(event);
    return n == 0 ? "Default" : "Event" + std::to_string(n);
}

std::optional<EventList> EventListFromName(std::string_view name) {
    if (name == "Default") return EventList::Default;
    constexpr std::string_view prefix = "Event";
    if (name.substr(0, prefix.size()) != prefix) return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    // Only the canonical spelling: no sign, no leading zero.
    if (digits.empty() || digits[0] == '0') return std::nullopt;
    int n = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // Trailing characters fail as well as overflow: "Event5x" stops at the x. "Event87" is the
    // last accepted name; "Event88" gives nothing.
    if (ec != std::errc() || end != digits.data() + digits.size() || n < 1 || n >= kEventListCount)
        return std::nullopt;
    return static_cast<EventList>(n);
}
