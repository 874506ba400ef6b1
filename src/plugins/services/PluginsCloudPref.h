#pragma once
#include <map>
#include <memory>
#include <string>

namespace KVPlugins {

/// Text preferences meant to follow the player between devices, kept in "KVCloudPref.bin" and handed to a
/// cloud store before every save. A concrete store sets itself up as the one in use; this game has none,
/// so reads give empty text and writes are dropped.
class PluginsCloudPref {
public:
    static constexpr const char* FILE_NAME = "KVCloudPref.bin";

    virtual ~PluginsCloudPref() = default;

    static std::shared_ptr<PluginsCloudPref> instance;

    static std::string GetStringFromCloud(const std::string& key);
    static void SetStringInCloud(const std::string& key, const std::string& value);
    static void DeleteKeysContains(const std::string& text);
    static void DeleteAll();

protected:
    /// Hands the values to the cloud store.
    virtual void SyncDataWithCloudPref(const std::map<std::string, std::string>& values) = 0;
    void Save();

    std::map<std::string, std::string> values;
    std::string path;
};

}  // namespace KVPlugins
