#include "backend/users/KSHistoryRecord.h"

#include <cstdio>

#include "backend/ReplyMembers.h"
#include "backend/users/KSUser.h"

namespace Kestrune {

namespace {

std::map<std::string, nlohmann::json> CustomOf(const nlohmann::json& record, const char* key) {
    if (!record.contains(key)) throw ReplyMemberError(key);
    const auto& extra = record.at(key);
    std::map<std::string, nlohmann::json> out;
    if (extra.is_object() && extra.contains("custom") && extra.at("custom").is_object())
        for (auto it = extra.at("custom").begin(); it != extra.at("custom").end(); ++it)
            out[it.key()] = it.value();
    return out;
}

}  // namespace

KSHistoryRecord::DateTime KSHistoryRecord::MinValue() {
    using namespace std::chrono;
    return DateTime(sys_days(year(1) / January / 1));
}

std::optional<KSHistoryRecord::DateTime> KSHistoryRecord::ParseDate(const std::string& text) {
    using namespace std::chrono;
    int y, mo, d, h, mi, s, oh, om;
    char sign, colon;
    int used = 0;
    if (text.size() != 26 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d %c%2d%c%2d%n", &y, &mo, &d, &h, &mi, &s, &sign,
                    &oh, &colon, &om, &used) != 10 ||
        used != 26 || (sign != '+' && sign != '-') || colon != ':')
        return std::nullopt;
    const year_month_day date{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    if (!date.ok() || h > 23 || mi > 59 || s > 59 || oh > 14 || om > 59) return std::nullopt;
    const auto offset = minutes((sign == '-' ? -1 : 1) * (oh * 60 + om));
    return DateTime(sys_days(date) + hours(h) + minutes(mi) + seconds(s) - offset);
}

KSHistoryRecord KSHistoryRecord::Read(const std::shared_ptr<KSUser>& owner, const nlohmann::json& record) {
    using namespace std::chrono;
    KSHistoryRecord r;
    r.owner = owner;
    r.result = ReplyMembers::Text(record, "result");
    r.sess_id = ReplyMembers::Text(record, "sess_id");
    r.oppn = KSUser::Make();
    for (auto it = ReplyMembers::Object(record, "oppn").begin(); it != record.at("oppn").end(); ++it)
        r.oppn->_attribs.Set(it.key(), it.value().is_string() ? it.value().get<std::string>()
                                       : it.value().is_null() ? ""
                                                              : it.value().dump());
    r.my_custom_data = CustomOf(record, "extra");
    r.oppn_custom_data = CustomOf(record, "oppn_extra");
    if (auto creator = record.find("creator"); creator != record.end() && creator->is_boolean())
        r.creator = creator->get<bool>() ? owner : r.oppn;
    if (auto league = ReplyMembers::OptInteger(record, "league_id")) r.league_id = std::to_string(*league);
    auto readTime = [&](const char* key, DateTime& at, std::uint64_t& stamp) {
        auto text = ReplyMembers::OptText(record, key);
        if (!text) return;
        auto parsed = ParseDate(*text);
        if (!parsed) throw ReplyMemberError(key);
        at = *parsed;
        const auto secs = duration_cast<seconds>(at.time_since_epoch()).count();
        stamp = secs > 0 ? static_cast<std::uint64_t>(secs) : 0;
    };
    readTime("start_time", r.start_time, r.start_time_timestamp);
    readTime("end_time", r.end_time, r.end_time_timestamp);
    if (auto v = ReplyMembers::OptFloating(record, "score")) r.my_score = *v;
    if (auto v = ReplyMembers::OptFloating(record, "oppn_score")) r.oppn_score = *v;
    return r;
}

}  // namespace Kestrune
