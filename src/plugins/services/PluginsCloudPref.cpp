/*
 * Keeps a map of text preferences behind static methods that all work on the one shared instance.
 * A changed value travels from the static method into the map, then through Save to the cloud
 * store and to a local file. Without an instance, reads give empty text and changes to the map are
 * skipped, so a concrete store has to be put into the shared pointer first.
 */
#include "plugins/services/PluginsCloudPref.h"

#include "plugins/foundation/Debug.h"
#include "plugins/foundation/KVRuntarManager.h"
#include "plugins/foundation/Util.h"

namespace KVPlugins {

using KVUtils::Diagnostics::Debug;

std::shared_ptr<PluginsCloudPref> PluginsCloudPref::instance;

// A missing key ends in the same empty text as a missing instance, so the result can't tell a
// caller which it was, nor whether the stored value itself is empty.
std::string PluginsCloudPref::GetStringFromCloud(const std::string& key) {
    if (instance)
        if (auto it = instance->values.find(key); it != instance->values.end()) return it->second;
    Debug::Log("GetStringFromCloud()->>Cloud Data Pref is not initialized");
    return {};
}

void PluginsCloudPref::SetStringInCloud(const std::string& key, const std::string& value) {
    if (!instance) {
        Debug::Log("GetStringFromCloud()->>Cloud Data Pref is not initialized");
        return;
    }
    // Adds the key or overwrites its old value; the save that follows writes the whole map, not
    // just this entry.
    instance->values[key] = value;
    instance->Save();
}

void PluginsCloudPref::DeleteKeysContains(const std::string& text) {
    if (!instance) return;
    // Plain, case-sensitive substring match anywhere in the key: "ab" removes "cab" and "abc" but
    // keeps "Abc". An empty text is found in every key and so clears the map.
    std::erase_if(instance->values, [&](const auto& kv) { return kv.first.find(text) != std::string::npos; });
    instance->Save();
}

void PluginsCloudPref::DeleteAll() {
    // The file is deleted even when no store is set up.
    Utilities::Util::DeleteFile(KVRuntarManager::GetKVPluginsDataFolderPath() + "/" + FILE_NAME);
    // The values in memory must go too, or the next Save would write the old ones out again.
    if (instance) instance->values.clear();
    Debug::Log("Delete All Values from Cloud Pref data");
}

void PluginsCloudPref::Save() {
    try {
        // The cloud store comes first: if it throws a standard exception, the file write below is
        // skipped and the file keeps its earlier content, while the change stays in memory.
        SyncDataWithCloudPref(values);
        KVStorageValue::Dict dict;
        for (auto& [k, v] : values) dict.emplace_back(k, KVStorageValue(v));
        // A failed write that is reported as false only shows up in the log; callers of Save get
        // no result.
        bool ok = Utilities::Util::WriteObjectToStorage(KVStorageValue(std::move(dict)), path);
        Debug::Log(std::string("Saved KVPlayerPref data: ") + (ok ? "True" : "False"));
    } catch (const std::exception& e) {
        Debug::Log("Error in Saving KVPlayerPref data");
        Debug::LogException(e);
    }
}

}  // namespace KVPlugins
