#include "plugins/push/PushNotificationData.h"

#include <nlohmann/json.hpp>

#include "plugins/foundation/Debug.h"

namespace KVPlugins {

namespace {
using Json = nlohmann::ordered_json;

void PutText(Json& j, const char* key, const std::optional<std::string>& v) {
    if (v) j[key] = *v;
}
std::optional<std::string> Text(const Json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) throw std::runtime_error(std::string("member '") + key + "' is not text");
    return it->get<std::string>();
}
bool Flag(const Json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return false;
    if (!it->is_boolean()) throw std::runtime_error(std::string("member '") + key + "' is not a boolean");
    return it->get<bool>();
}
}  // namespace

std::string PushNotificationData::ToJsonString() const {
    Json j = Json::object();
    j["pnid"] = pnid;
    PutText(j, "url", url);
    PutText(j, "pushData", pushData);
    PutText(j, "title", title);
    PutText(j, "message", message);
    PutText(j, "imageUrl", imageUrl);
    PutText(j, "msgToShare", msgToShare);
    PutText(j, "linkToShare", linkToShare);
    PutText(j, "channelName", channelName);
    j["isLocalNotification"] = isLocalNotification;
    j["isOpenedFromPush"] = isOpenedFromPush;
    PutText(j, "DataForDeveloper", DataForDeveloper());
    j["IsLocalNotification"] = IsLocalNotification();
    return j.dump();
}

std::optional<std::vector<PushNotificationData>> PushNotificationData::ParseJson(
    const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    try {
        const Json doc = Json::parse(*text);
        if (!doc.is_array()) throw std::runtime_error("not an array");
        std::vector<PushNotificationData> out;
        for (const auto& e : doc) {
            if (!e.is_object()) throw std::runtime_error("an element is not an object");
            PushNotificationData d;
            if (auto it = e.find("pnid"); it != e.end() && !it->is_null()) {
                if (!it->is_number_integer()) throw std::runtime_error("member 'pnid' is not a number");
                d.pnid = it->get<int>();
            }
            d.url = Text(e, "url");
            d.pushData = Text(e, "pushData");
            d.title = Text(e, "title");
            d.message = Text(e, "message");
            d.imageUrl = Text(e, "imageUrl");
            d.msgToShare = Text(e, "msgToShare");
            d.linkToShare = Text(e, "linkToShare");
            d.channelName = Text(e, "channelName");
            d.isLocalNotification = Flag(e, "isLocalNotification");
            d.isOpenedFromPush = Flag(e, "isOpenedFromPush");
            out.push_back(std::move(d));
        }
        return out;
    } catch (const std::exception& e) {
        KVUtils::Diagnostics::Debug::LogException(std::string("PushNotificationData.ParseJson: ") + e.what());
        return std::nullopt;
    }
}

}  // namespace KVPlugins
