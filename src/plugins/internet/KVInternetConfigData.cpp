/*
 * Builds the time-source configuration and steps through its server list. A configuration starts
 * from the built-in values or from JSON text, and both are walked alike: GetFirstServer, then
 * GetNextServer until the first entry comes round again. The walk moves lastServerIndex inside the
 * object without a lock, so each walker needs its own copy. The replaceable default list is shared
 * by all configurations, and one mutex guards it.
 */
#include "plugins/internet/KVInternetConfigData.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"

namespace KVPlugins::Internet {

namespace {

std::vector<std::string> BuiltInServers() {
    return {"https://connectivitycheck.gstatic.com/generate_204",
            "time.google.com",
            "https://time.windlecote.example/date.txt",
            "pool.ntp.org",
            "https://www.google.com/generate_204",
            "time.cloudflare.com",
            "https://time2.windlecote.example/date.txt",
            "time.nist.gov",
            "time.windows.com"};
}

std::mutex& ListLock() {
    static std::mutex m;
    return m;
}

// Without a value the built-in list applies; a stored empty list is a real setting and yields no
// servers.
std::optional<std::vector<std::string>>& ListOverride() {
    static std::optional<std::vector<std::string>> list;
    return list;
}

// A number that fits a 32-bit integer (a fraction is truncated); anything else counts as missing.
std::optional<std::int32_t> Fitting(const nlohmann::json& v) {
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    // The bounds follow truncation: 2147483647.9 still becomes 2147483647, while 2147483648 is
    // refused.
    if (!(d > -2147483649.0 && d < 2147483648.0)) return std::nullopt;
    if (v.is_number_float()) return static_cast<std::int32_t>(d);
    if (v.is_number_unsigned()) return static_cast<std::int32_t>(v.get<std::uint64_t>());
    const auto i = v.get<std::int64_t>();
    if (i < INT32_MIN || i > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(i);
}

std::int32_t Number(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() ? 0 : Fitting(*it).value_or(0);
}

}  // namespace

std::vector<std::string> KVInternetConfigData::GetDefaultServerList() {
    std::vector<std::string> list;
    {
        std::lock_guard g(ListLock());
        list = ListOverride().value_or(BuiltInServers());
    }
    // Duplicates go, because a walk ends when it meets its first server again: with A, B, A, C it
    // would not reach C.
    std::vector<std::string> unique;
    for (auto& s : list)
        if (std::find(unique.begin(), unique.end(), s) == unique.end()) unique.push_back(s);
    return unique;
}

void KVInternetConfigData::SetDefaultServerList(std::vector<std::string> servers) {
    std::lock_guard g(ListLock());
    ListOverride() = std::move(servers);
}

void KVInternetConfigData::ResetForTests() {
    std::lock_guard g(ListLock());
    ListOverride().reset();
}

namespace {
// Module state goes with the world, so every new world starts clean.
const engine::WorldHook kResetWithWorld(engine::World::Phase::Reset,
                                        [] { KVInternetConfigData::ResetForTests(); });
}  // namespace

std::shared_ptr<KVInternetConfigData> KVInternetConfigData::GetDefaultData() {
    auto data = std::make_shared<KVInternetConfigData>();
    data->timeServersList = GetDefaultServerList();
    // 404 matters beyond HTTP: a source that fails without a status is reported as 404, so this
    // set makes it count as offline.
    data->invalidHttpCodes = std::set<std::int32_t>{0, 404, 408, 500, 502, 503, 504};
    return data;
}

std::shared_ptr<KVInternetConfigData> KVInternetConfigData::FromJson(const std::string& text) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return nullptr;
    auto data = std::make_shared<KVInternetConfigData>();
    data->maxUpdateIntervalInMillis = Number(j, "maxUpdateIntervalInMillis");
    data->timeoutInMillis = Number(j, "timeoutInMillis");
    data->updateIntervalInMillisIfNotReachable = Number(j, "updateIntervalInMillisIfNotReachable");
    // A missing list stays absent and is filled with the defaults on first use, whereas an empty
    // array stays empty and leaves a walk with nothing to ask.
    if (j.contains("timeServersList") && j["timeServersList"].is_array()) {
        data->timeServersList.emplace();
        for (auto& s : j["timeServersList"])
            if (s.is_string()) data->timeServersList->push_back(s.get<std::string>());
    }
    // Without this array every status counts as valid. Entries must be integers: 404 is kept,
    // 404.0 is skipped.
    if (j.contains("invalidHttpCodes") && j["invalidHttpCodes"].is_array()) {
        data->invalidHttpCodes.emplace();
        for (auto& c : j["invalidHttpCodes"])
            if (auto code = c.is_number_integer() ? Fitting(c) : std::nullopt)
                data->invalidHttpCodes->insert(*code);
    }
    return data;
}

std::string KVInternetConfigData::GetFirstServer() {
    if (!timeServersList) timeServersList = GetDefaultServerList();
    if (timeServersList->empty()) return {};
    return (*timeServersList)[0];
}

void KVInternetConfigData::NextIndex() {
    if (!timeServersList || timeServersList->empty()) {
        lastServerIndex = 0;
        return;
    }
    lastServerIndex = (lastServerIndex + 1) % static_cast<int>(timeServersList->size());
}

// Steps first and reads afterwards, so the call after GetFirstServer gives the second entry. With
// nine servers index 8 wraps to 0; with one, the same server comes back, which ends the walk.
std::string KVInternetConfigData::GetNextServer() {
    if (!timeServersList) timeServersList = GetDefaultServerList();
    NextIndex();
    if (timeServersList->empty()) return {};
    return (*timeServersList)[lastServerIndex];
}

bool KVInternetConfigData::IsHttpCodeValid(std::int32_t code) const {
    return !(invalidHttpCodes && invalidHttpCodes->count(code));
}

}  // namespace KVPlugins::Internet
