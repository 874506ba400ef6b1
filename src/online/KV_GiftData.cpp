#include "online/KV_GiftData.h"

#include <charconv>

#include "backend/gifts/KSGiftItem.h"
#include "online/KV_Text.h"

namespace KV_Async {

std::shared_ptr<Kestrune::KSGiftItem> KV_GiftData::Create(const KV_GiftData* data) {
    if (!data || data->customData.empty()) return nullptr;
    auto out = std::make_shared<Kestrune::KSGiftItem>();
    // As the item reader does, in the data's order: boolean flags go to the item, the rest are attributes.
    for (const auto& [k, v] : data->customData) {
        if (k == "auto_process" || k == "processed") {
            if (v.is_boolean()) (k == "processed" ? out->processed : out->auto_process) = v.get<bool>();
        } else {
            out->attribs.Set(k, v);
        }
    }
    return out;
}

std::shared_ptr<KV_GiftData> KV_GiftData::Create(const std::string& json) {
    if (json.empty()) return nullptr;
    auto j = nlohmann::ordered_json::parse(json, nullptr, false);
    if (!j.is_object()) return nullptr;
    auto d = std::make_shared<KV_GiftData>();
    if (auto it = j.find("expiryTimeStamp"); it != j.end() && it->is_number())
        d->expiryTimeStamp = KV_Text::ToInt64(it->get<double>());
    if (auto it = j.find("customData"); it != j.end() && it->is_object()) {
        d->customData.Clear();
        for (auto c = it->begin(); c != it->end(); ++c) d->customData.Set(c.key(), nlohmann::json(*c));
    }
    return d;
}

void KV_GiftData::Fill(const Kestrune::KSGiftItem& item) {
    for (const auto& [k, v] : item.attribs) customData.Set(k, v);
    if (const auto* e = customData.Find("expiry")) {
        if (e->is_number_integer()) {
            expiryTimeStamp = e->get<std::int64_t>();
        } else if (e->is_number()) {
            expiryTimeStamp = KV_Text::ToInt64(e->get<double>());
        } else if (e->is_string()) {
            const auto s = e->get<std::string>();
            std::int64_t v = 0;
            auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
            if (ec == std::errc() && p == s.data() + s.size()) expiryTimeStamp = v;
        }
    }
}

nlohmann::ordered_json KV_GiftData::ToJsonObject() const {
    nlohmann::ordered_json c = nlohmann::ordered_json::object();
    for (const auto& [k, v] : customData) c[k] = v;
    nlohmann::ordered_json j;
    j["type"] = type;
    j["expiryTimeStamp"] = expiryTimeStamp;
    j["customData"] = c;
    return j;
}

}  // namespace KV_Async
