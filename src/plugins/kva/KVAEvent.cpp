#include "plugins/kva/KVAEvent.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/Engine.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/DeviceInfoManager.h"
#include "plugins/foundation/KVRuntarManager.h"
#include "plugins/services/KVPlayerPref.h"
#include "plugins/services/KVStringExtension.h"
#include "services/NativePlugins.h"

namespace KVPlugins::KVA {

using KVUtils::Diagnostics::Debug;

void KVAEvent::Send() {
    AppendSemiColonsInSubEvent();
    if (Debug::IsEditor()) return;
    services::NativePlugins::SendEvent(name, subEventName, currencyName, currencyValue, accountBalance);
}

std::optional<std::map<int, std::string>> KVAEvent::GetDeviceIdsFromPref() {
    if (!KVPlayerPref::HasKey(DEVICE_ID_KEY)) return std::nullopt;
    auto json = KVStringExtension::DecompressToString(KVPlayerPref::GetString(DEVICE_ID_KEY));
    if (!json) return std::nullopt;
    try {
        std::map<int, std::string> ids;
        const auto doc = nlohmann::json::parse(*json);
        for (auto& [key, value] : doc.items()) ids[std::stoi(key)] = value.get<std::string>();
        return ids;
    } catch (const std::exception& e) {
        Debug::LogException(e);
        return std::nullopt;
    }
}

bool KVAEvent::IsDeviceIdSavedInPref() {
    auto ids = GetDeviceIdsFromPref();
    return ids && !ids->empty();
}

bool KVAEvent::IsDeviceIdChanged() {
    auto ids = GetDeviceIdsFromPref();
    if (!ids || ids->empty()) return false;
    const auto current = DeviceInfoManager::GetDeviceUniqueIdentifier();
    for (auto& [n, id] : *ids)
        if (current && id == *current) return false;
    return true;
}

void KVAEvent::SaveDeviceIdsInPref() {
    auto ids = GetDeviceIdsFromPref().value_or(std::map<int, std::string>{});
    const int next = ids.empty() ? 1 : ids.rbegin()->first + 1;
    ids[next] = DeviceInfoManager::GetDeviceUniqueIdentifier().value_or("");
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [n, id] : ids) doc[std::to_string(n)] = id;
    KVPlayerPref::SetString(DEVICE_ID_KEY, KVStringExtension::CompressToString(doc.dump()));
}

void KVAEvent::CheckDeviceIdAndSend() {
    try {
        const bool changed = IsDeviceIdChanged();
        Debug::LogFormat("DeviceIdChanged->>IsDeviceIdChanged:{0}", {changed});
        if (!IsDeviceIdSavedInPref()) SaveDeviceIdsInPref();
        if (!changed) return;
        SaveDeviceIdsInPref();
        auto ids = GetDeviceIdsFromPref().value_or(std::map<int, std::string>{});
        KVAEvent e;
        e.name = DEVICE_IDS_EVENT;
        // Each id goes to the slot of its number; the record has 25, so a longer history sends nothing.
        for (auto& [n, id] : ids) {
            auto* slot = e.Param(n);
            if (!slot) throw std::out_of_range("Device_Ids has no field param_" + std::to_string(n));
            *slot = id;
        }
        Debug::Log(e.ToJsonString());
        e.Send();
    } catch (const std::exception& ex) {
        Debug::LogException(ex);
    }
}

namespace {
engine::Routine DeviceIdCheckRoutine() {
    co_await engine::WaitForSecondsRealtime(0.5f);
    KVAEvent::CheckDeviceIdAndSend();
}
}  // namespace

void KVAEvent::SendDeviceIdChangedKVAEvent() {
    if (auto* host = KVRuntarManager::runtarManager.get())
        host->StartCoroutine(DeviceIdCheckRoutine());
    else
        CheckDeviceIdAndSend();
}

}  // namespace KVPlugins::KVA
