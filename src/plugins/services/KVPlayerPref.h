#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "plugins/foundation/KVStorageValue.h"

namespace KVPlugins {

/// The plug-ins' typed key-value store: one dictionary, loaded from "KVPlayerPref.bin" in the data folder
/// on first use and written back whole after every change. Values keep their kind (text, 32-bit integer,
/// bool, 32-bit float, 64-bit integer, or nothing). Main thread only.
class KVPlayerPref {
public:
    static constexpr const char* FILE_NAME = "KVPlayerPref.bin";

    static void CreateInstance();

    static void SetInt(const std::string& key, std::int32_t value);
    static void SetString(const std::string& key, const std::optional<std::string>& value);
    static void SetBool(const std::string& key, bool value);
    static void SetFloat(const std::string& key, float value);
    static void SetLong(const std::string& key, std::int64_t value);

    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0);
    static std::optional<std::string> GetString(
        const std::string& key, const std::optional<std::string>& defaultValue = std::string());
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);

    /// False while the store is not loaded (it does not load it).
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void Save();

    static const std::string& PrefPath() { return prefPath; }
    /// Forgets the loaded store (tests: the next use reads the file again).
    static void ResetForTests();

private:
    static void Load();
    static void PutValue(const std::string& key, KVStorageValue value);
    static std::optional<KVStorageValue> GetValue(const std::string& key);
    static void LoadSavedPrefData();
    static void RemoveStaleTemporaries();
    static std::string FolderPath();

    static bool _instance;
    static std::string prefPath;
    static std::optional<std::map<std::string, KVStorageValue>> prefDict;
};

}  // namespace KVPlugins
