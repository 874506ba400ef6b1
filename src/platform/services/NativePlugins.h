#pragma once
#include <string>
#include <vector>

namespace services {

/// The desktop stand-in for the maker's native plug-in library: it records every entry the game calls,
/// with its text arguments, and prints each analytics event as one line of the engine log. It delivers
/// nothing anywhere: queuing and sending belong to the library on a device.
class NativePlugins {
public:
    struct Call {
        std::string entry;              ///< "_SendEvent", "_InitializeKVA", ...
        std::vector<std::string> args;  ///< texts as passed; a boolean as "true"/"false"
    };

    static void InitializePluginsManagerWithBlockedDevices(const std::string& config,
                                                           const std::string& blockedDevices);
    static void SetDebugFlag(bool on);
    static void SetKSUserId(const std::string& id);
    static void SetCustomHeadersForKVA(const std::string& headersJson);
    static void InitializeKVA(const std::string& gameId, const std::string& checkUrl,
                              const std::string& sendUrl, const std::string& config);
    static void SendEvent(const std::string& name, const std::string& subEvent,
                          const std::string& currencyName, const std::string& currencyValue,
                          const std::string& accountBalance);
    static void OnPause();
    static void OnResume();
    static void OnApplicationQuit();

    static std::vector<Call> Calls();
    /// The recorded calls of one entry, in order.
    static std::vector<Call> Calls(const std::string& entry);
    static void Reset();
};

}  // namespace services
