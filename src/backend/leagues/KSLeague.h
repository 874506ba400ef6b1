#pragma once
#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Kestrune {

/// One configuration entry of a league: its kind and its content as the server sent it.
struct KSLeagueConfig {
    std::string config_type;
    std::vector<nlohmann::json> config_data;
};

/// A time-limited competition run by the backend; a value record.
struct KSLeague {
    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;
    /// The zero date-time (0001-01-01 00:00:00), of a fresh record and of an unreadable date text.
    static DateTime ZeroDate();

    std::string league_id;
    std::string name;
    std::string description;
    DateTime start_time = ZeroDate();
    std::int64_t start_time_timestamp = 0;
    DateTime end_time = ZeroDate();
    std::int64_t end_time_timestamp = 0;
    std::int64_t remaining_time = -1;  ///< seconds left as the server counted them; -1 when not said
    std::vector<KSLeagueConfig> configs;

    /// Fills the record from a league object; ReplyMemberError for a missing or mistyped member.
    void Update(const nlohmann::json& league);
    /// A date and time in any of the usual forms; the zero date-time when none reads.
    static DateTime ParseLenient(const std::string& text);
};

}  // namespace Kestrune
