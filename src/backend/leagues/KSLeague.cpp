/*
 * Turns a league object from a server reply into a KSLeague record. Update reads the members in a
 * fixed order and throws ReplyMemberError at the first one it cannot use, so members read before
 * that point are already assigned when it throws. Date texts go through ParseLenient, which never
 * reports an unreadable text by throwing but answers with the zero date.
 */
#include "backend/leagues/KSLeague.h"

#include <cstdio>

#include "backend/ReplyMembers.h"
#include "backend/users/KSHistoryRecord.h"

namespace Kestrune {

namespace {
/// A required text member; JSON null reads as no text.
std::string TextOrNull(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !(it->is_string() || it->is_null())) throw ReplyMemberError(key);
    return it->is_null() ? std::string() : it->get<std::string>();
}
}  // namespace

KSLeague::DateTime KSLeague::ZeroDate() {
    return KSHistoryRecord::MinValue();
}

KSLeague::DateTime KSLeague::ParseLenient(const std::string& text) {
    using namespace std::chrono;
    // The exact parser has first say; the looser pattern below only sees texts it turned down.
    if (auto exact = KSHistoryRecord::ParseDate(text)) return *exact;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char sep = ' ';
    const int read = std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d", &y, &mo, &d, &sep, &h, &mi, &s);
    // A bare date fills 3 fields and a date with a full time fills 7, the separator being any one
    // character: "2024-03-05" and "2024-03-05T10:20:30" both read. "2024-03-05 10:20" stops at 6
    // and gives the zero date.
    if (read != 3 && read != 7) return ZeroDate();
    const year_month_day date{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    // sscanf checks digits, not the calendar; ok() turns down a date such as 2023-02-30.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return ZeroDate();
    return DateTime(sys_days(date) + hours(h) + minutes(mi) + seconds(s));
}

void KSLeague::Update(const nlohmann::json& league) {
    // A record may be filled twice: without this reset the new entries would be appended to the
    // old ones, and an old remaining time would survive a reply that has none.
    configs.clear();
    remaining_time = -1;
    if (!league.is_object()) throw ReplyMemberError("league");
    league_id = TextOrNull(league, "league_id");
    name = TextOrNull(league, "name");
    description = TextOrNull(league, "description");
    start_time_timestamp = ReplyMembers::Integer(league, "start_time_timestamp");
    auto present = [&](const char* key) { return ReplyMembers::Has(league, key); };
    if (present("start_time")) start_time = ParseLenient(ReplyMembers::Text(league, "start_time"));
    if (present("end_time_timestamp"))
        end_time_timestamp = ReplyMembers::Integer(league, "end_time_timestamp");
    if (present("end_time")) end_time = ParseLenient(ReplyMembers::Text(league, "end_time"));
    if (present("time_remaining"))
        remaining_time =
            ReplyMembers::Integer(ReplyMembers::Object(league, "time_remaining"), "total_seconds");
    if (present("config")) {
        for (const auto& entry : ReplyMembers::Array(league, "config")) {
            KSLeagueConfig config;
            config.config_type = ReplyMembers::Text(entry, "config_type");
            // The member must exist, but JSON null is accepted and leaves the entry's list empty;
            // a value that is neither array nor null throws.
            if (!entry.is_object() || !entry.contains("config_data")) throw ReplyMemberError("config_data");
            const auto& data = entry.at("config_data");
            if (data.is_array())
                config.config_data.assign(data.begin(), data.end());
            else if (!data.is_null())
                throw ReplyMemberError("config_data");
            configs.push_back(std::move(config));
        }
    }
}

}  // namespace Kestrune
