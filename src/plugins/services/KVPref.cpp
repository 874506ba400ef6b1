#include "plugins/services/KVPref.h"

#include "plugins/foundation/Debug.h"
#include "plugins/foundation/KVJsonHelper.h"

namespace KVPlugins {

using KVUtils::Diagnostics::Debug;

bool KVPref::isPrefLogsEnabled = false;

KVPref::KVPref(std::string filePath) : prefPath(std::move(filePath)) {
    Debug::Log("Creating new KVPref Object for path: " + prefPath);
    LoadSavedPrefData();
}

void KVPref::Log(const std::string& message) {
    if (isPrefLogsEnabled) Debug::Log(message);
}

void KVPref::LoadSavedPrefData() {
    auto loaded = KVJsonHelper::DeserializeFromFile<nlohmann::json>(prefPath);
    if (!loaded || !loaded->is_object()) {
        Debug::Log("No Data found for Pref Path: " + prefPath);
        prefDict = nlohmann::json::object();
        return;
    }
    prefDict = std::move(*loaded);
}

void KVPref::SetString(const std::string& key, const std::optional<std::string>& value) {
    PutValue(key, value);
}

void KVPref::PutValue(const std::string& key, const std::optional<std::string>& value) {
    Log("Putting value, Key: " + key + ", Value: " + value.value_or(""));
    if (key.empty()) {
        Log("Key or Value is null");
        return;
    }
    prefDict[key] = value ? nlohmann::json(*value) : nlohmann::json(nullptr);
    Save();
}

bool KVPref::HasKey(const std::string& key) const {
    return prefDict.contains(key);
}

void KVPref::DeleteKey(const std::string& key) {
    DeleteKeyWithoutSave(key);
    Save();
}

void KVPref::DeleteKeyWithoutSave(const std::string& key) {
    prefDict.erase(key);
    Log("Delete Key from KVPlayerPref: " + key);
}

void KVPref::Save() {
    if (!KVJsonHelper::SerializeToFile(prefDict, prefPath)) {
        Log("Error in Saving KVPlayerPref data");
        Debug::LogException("could not write " + prefPath);
    }
}

}  // namespace KVPlugins
