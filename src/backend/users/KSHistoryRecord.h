#pragma once
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Kestrune {

class KSUser;

/// One completed match in a user's history.
struct KSHistoryRecord {
    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;
    /// The minimum date-time (0001-01-01 00:00:00 UTC), the default of the two times.
    static DateTime MinValue();

    std::shared_ptr<KSUser> owner;
    std::shared_ptr<KSUser> creator;  ///< owner or oppn; empty when the record does not say
    std::string result;
    std::string sess_id;
    std::string league_id;
    DateTime start_time = MinValue();
    DateTime end_time = MinValue();
    std::uint64_t start_time_timestamp = 0;
    std::uint64_t end_time_timestamp = 0;
    double my_score = -1;
    double oppn_score = -1;
    std::shared_ptr<KSUser> oppn;
    std::map<std::string, nlohmann::json> my_custom_data;
    std::map<std::string, nlohmann::json> oppn_custom_data;

    /// The record from a history entry; ReplyMemberError when a required member is missing or mistyped.
    static KSHistoryRecord Read(const std::shared_ptr<KSUser>& owner, const nlohmann::json& record);
    /// A "yyyy-MM-dd HH:mm:ss zzz" text (e.g. 2019-03-04 10:20:30 +05:30) as UTC; nothing when malformed.
    static std::optional<DateTime> ParseDate(const std::string& text);
};

}  // namespace Kestrune
