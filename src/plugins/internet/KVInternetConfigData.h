#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace KVPlugins::Internet {

/// The time-source configuration: server list, HTTP time-out, the statuses that count as offline and the
/// monitor's intervals; built in or read from "kv_internet_check_config.json". Never changed in place
/// once shared: each walk works on its own copy.
class KVInternetConfigData {
public:
    static constexpr const char* fileName = "kv_internet_check_config.json";
    static constexpr int MAX_RETRY_TO_BLACK_LIST = 1000;

    std::int32_t maxUpdateIntervalInMillis = 20000;
    std::int32_t timeoutInMillis = 5000;
    std::int32_t updateIntervalInMillisIfNotReachable = 3000;
    std::optional<std::vector<std::string>> timeServersList;
    std::optional<std::set<std::int32_t>> invalidHttpCodes;
    int lastServerIndex = 0;

    static std::shared_ptr<KVInternetConfigData> GetDefaultData();
    /// The file's form: members it lacks are 0 / absent. Nothing for text that is not such an object.
    static std::shared_ptr<KVInternetConfigData> FromJson(const std::string& text);

    std::string GetFirstServer();
    std::string GetNextServer();
    void ResetServerIndex() { lastServerIndex = 0; }
    bool IsHttpCodeValid(std::int32_t code) const;

    /// The built-in server list (a setting): HTTP Date sources and NTP hosts, in the order they are asked.
    static void SetDefaultServerList(std::vector<std::string> servers);
    static std::vector<std::string> GetDefaultServerList();
    static void ResetForTests();

private:
    void NextIndex();
};

}  // namespace KVPlugins::Internet
