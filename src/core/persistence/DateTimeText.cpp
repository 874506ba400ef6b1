/*
 * Converts between time points and date texts with calendar arithmetic alone, applying no time
 * zone. Parse tries the ISO form, then the slash form, and hands the numbers to Make for range
 * checks.
 */
#include "core/persistence/DateTimeText.h"

#include <cctype>
#include <cstdio>

#include "core/foundations/TextHelpers.h"

namespace {

using namespace std::chrono;

std::optional<DateTimeText::TimePoint> Make(int y, int mo, int d, int h, int mi, int s) {
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // Rejects impossible dates such as 02/30, and a second of 60, before the time point is
    // computed.
    if (!ymd.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    return sys_days{ymd} + hours{h} + minutes{mi} + seconds{s};
}

}  // namespace

std::string DateTimeText::Format(TimePoint t) {
    // Rounds toward the earlier second, so times before 1970 also leave a non-negative time of day
    // below.
    const auto secs = floor<seconds>(t);
    const auto day = floor<days>(secs);
    const year_month_day ymd{day};
    const hh_mm_ss<seconds> tod{secs - day};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()),
                  static_cast<int>(tod.hours().count()), static_cast<int>(tod.minutes().count()),
                  static_cast<int>(tod.seconds().count()));
    return buf;
}

std::optional<DateTimeText::TimePoint> DateTimeText::Parse(const std::string& raw) {
    const std::string text = TextHelpers::Trim(raw, TextHelpers::kWhiteSpace);
    // The %n in the scans sets used to the characters consumed, so a match with trailing text is
    // not taken as ISO.
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
    // ISO, with a blank or "T" between date and time.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%*1[ T]%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) == 6 &&
        used == static_cast<int>(text.size()))
        return Make(y, mo, d, h, mi, s);
    used = 0;
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &mo, &d, &y, &h, &mi, &s, &used) != 6)
        return std::nullopt;
    const std::string rest = TextHelpers::ToUpper(
        TextHelpers::Trim(text.substr(static_cast<std::size_t>(used)), TextHelpers::kWhiteSpace));
    if (rest.empty()) return Make(y, mo, d, h, mi, s);
    if ((rest != "AM" && rest != "PM") || h < 1 || h > 12) return std::nullopt;
    // Noon and midnight are the special cases: 12 AM gives 0, 12 PM gives 12 and 3 PM gives 15.
    h = (h % 12) + (rest == "PM" ? 12 : 0);
    return Make(y, mo, d, h, mi, s);
}
