#pragma once
#include <optional>
#include <string>
#include <vector>

namespace KVPlugins {

/// One notification as the phone's notification classes take and give it, in JSON.
class PushNotificationData {
public:
    int pnid = 0;
    std::optional<std::string> url;
    std::optional<std::string> pushData;
    std::optional<std::string> title;
    std::optional<std::string> message;
    std::optional<std::string> imageUrl;
    std::optional<std::string> msgToShare;
    std::optional<std::string> linkToShare;
    std::optional<std::string> channelName;
    bool isLocalNotification = false;
    bool isOpenedFromPush = false;

    PushNotificationData() = default;
    PushNotificationData(std::string data, bool isLocal)
        : pushData(std::move(data)), isLocalNotification(isLocal) {}

    const std::optional<std::string>& DataForDeveloper() const { return pushData; }
    bool IsLocalNotification() const { return isLocalNotification; }

    /// Compact JSON: the fields in order (absent texts left out), then "DataForDeveloper" and
    /// "IsLocalNotification".
    std::string ToJsonString() const;
    std::string ToString() const { return ToJsonString(); }
    /// Nothing for empty or unreadable text (logged); otherwise the array's records.
    static std::optional<std::vector<PushNotificationData>> ParseJson(const std::optional<std::string>& text);
};

}  // namespace KVPlugins
