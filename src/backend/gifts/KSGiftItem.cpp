#include "backend/gifts/KSGiftItem.h"

#include "backend/ReplyMembers.h"

namespace Kestrune {

void KSGiftItem::update(const nlohmann::json& item) {
    if (!item.is_object()) throw ReplyMemberError("extra");
    for (auto it = item.begin(); it != item.end(); ++it) {
        if (it.key() == "auto_process" || it.key() == "processed") {
            if (!it->is_boolean()) throw ReplyMemberError(it.key().c_str());
            (it.key() == "processed" ? processed : auto_process) = it->get<bool>();
        } else {
            attribs.Set(it.key(), it.value());
        }
    }
}

nlohmann::ordered_json KSGiftItem::ToDictionary() const {
    nlohmann::ordered_json inner = nlohmann::ordered_json::object();
    for (const auto& [name, value] : attribs) inner[name] = nlohmann::ordered_json::parse(value.dump());
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["processed"] = processed;
    out["auto_process"] = auto_process;
    out["item"] = std::move(inner);
    return out;
}

std::string KSGiftItem::ToJsonArray(const std::vector<std::shared_ptr<KSGiftItem>>& items) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& item : items) list.push_back(item->ToDictionary());
    return list.dump();
}

}  // namespace Kestrune
