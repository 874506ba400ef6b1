#pragma once
#include <chrono>
#include <optional>
#include <string>

/// Local date-times as saved texts. Written in one invariant form, "MM/dd/yyyy HH:mm:ss"; read back from
/// that form, from the older device-culture form "M/d/yyyy h:mm:ss AM" and from ISO "yyyy-MM-dd HH:mm:ss".
/// A local date-time is a system_clock time point holding the local wall time (engine::WallClock::Now).
class DateTimeText {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    /// Whole seconds; fractions are dropped.
    static std::string Format(TimePoint t);
    static std::optional<TimePoint> Parse(const std::string& text);
};
