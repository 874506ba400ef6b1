#pragma once
#include <map>
#include <optional>
#include <string>

#include "plugins/kva/KVAEventBase.h"

namespace KVPlugins::KVA {

/// The plug-ins' analytics event with its send operation, and the list of device ids seen on this
/// installation, from which the "Device_Ids" event is sent when the id changes.
class KVAEvent : public KVAEventBase {
public:
    static constexpr const char* DEVICE_ID_KEY = "KV_Plugins_KVA_Device_ID";
    static constexpr const char* DEVICE_IDS_EVENT = "Device_Ids";

    /// Builds the sub-event and hands the record to the native library (not in the editor).
    void Send();

    static bool IsDeviceIdSavedInPref();
    /// True when a saved list exists and none of its ids is the current one.
    static bool IsDeviceIdChanged();
    /// The saved ids by their number, or nothing when absent or undecodable.
    static std::optional<std::map<int, std::string>> GetDeviceIdsFromPref();
    /// Adds the current id under the next number.
    static void SaveDeviceIdsInPref();
    /// The device-id check, half a second from now on the plug-in host; not awaited.
    static void SendDeviceIdChangedKVAEvent();
    /// The check's steps without the wait.
    static void CheckDeviceIdAndSend();
};

}  // namespace KVPlugins::KVA
