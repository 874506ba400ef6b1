#include "online/KV_GameData.h"

#include "online/KV_AsyncMultiplayer.h"

namespace KV_Async {

void KV_GameData::SetAttribute(const std::string& name, const std::string& value) {
    if (name.empty()) return;
    if (value.empty())
        attribs.Remove(name);
    else
        attribs.Set(name, value);
}

std::optional<std::string> KV_GameData::GetAttribute(const std::string& name) const {
    if (name.empty()) return std::nullopt;
    if (const auto* v = attribs.Find(name)) return *v;
    return std::nullopt;
}

void KV_GameData::DeleteAttribute(const std::string& name) {
    attribs.Remove(name);
}

void KV_GameData::UpdateAttributes() {
    if (attribs.empty()) return;
    if (auto* layer = KV_AsyncMultiplayer::Instance()) layer->UpdateGameData(userName);
}

nlohmann::ordered_json KV_GameData::ToJsonObject() const {
    nlohmann::ordered_json a = nlohmann::ordered_json::object();
    for (const auto& [k, v] : attribs) a[k] = v;
    nlohmann::ordered_json j;
    j["type"] = type;
    j["userName"] = userName;
    j["attribs"] = a;
    return j;
}

std::shared_ptr<std::map<std::string, nlohmann::json>> KV_GameData::ToDictionary() const {
    auto j = nlohmann::json::parse(ToJson(), nullptr, false);
    if (!j.is_object()) return nullptr;
    return std::make_shared<std::map<std::string, nlohmann::json>>(
        j.get<std::map<std::string, nlohmann::json>>());
}

std::shared_ptr<KV_GameData> KV_GameData::Create(const nlohmann::json& j) {
    if (!j.is_object()) return nullptr;
    auto g = std::make_shared<KV_GameData>();
    if (auto it = j.find("userName"); it != j.end() && it->is_string()) g->userName = it->get<std::string>();
    if (auto it = j.find("attribs"); it != j.end() && it->is_object())
        for (auto a = it->begin(); a != it->end(); ++a)
            if (a->is_string()) g->SetAttribute(a.key(), a->get<std::string>());
    return g;
}

std::shared_ptr<KV_GameData> KV_GameData::Create(const std::string& json) {
    if (json.empty() || json.find(TypeName) == std::string::npos) return nullptr;
    // Member order matters on the wire; the ordered reader keeps the attributes' order.
    auto j = nlohmann::ordered_json::parse(json, nullptr, false);
    if (!j.is_object()) return nullptr;
    auto g = std::make_shared<KV_GameData>();
    if (auto it = j.find("userName"); it != j.end() && it->is_string()) g->userName = it->get<std::string>();
    if (auto it = j.find("attribs"); it != j.end() && it->is_object())
        for (auto a = it->begin(); a != it->end(); ++a)
            if (a->is_string()) g->SetAttribute(a.key(), a->get<std::string>());
    return g;
}

}  // namespace KV_Async
