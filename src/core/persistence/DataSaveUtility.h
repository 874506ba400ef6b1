#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "core/foundations/OrderedMap.h"
#include "core/persistence/JsonRecord.h"

/// The one facade through which the game keeps its local state in the preferences store. Every write
/// goes to the store at once and is mirrored in memory; reads always consult the store.
class DataSaveUtility {
public:
    /// Forwards one to one to the platform preferences store.
    class CustomPrefs {
    public:
        static int GetInt(const std::string& key);
        static int GetInt(const std::string& key, int defaultValue);
        static float GetFloat(const std::string& key);
        static float GetFloat(const std::string& key, float defaultValue);
        static std::string GetString(const std::string& key);
        static std::string GetString(const std::string& key, const std::string& defaultValue);
        static void SetInt(const std::string& key, int value);
        static void SetFloat(const std::string& key, float value);
        static void SetString(const std::string& key, const std::string& value);
        static bool HasKey(const std::string& key);
        static void DeleteKey(const std::string& key);
        static void DeleteAll();
        static void Save();
    };

    static constexpr const char* kLastSavedGameVersionKey = "Key_LAST_SAVED_GAME_VERSION";

    /// The single instance, created on first use (a world reset starts a fresh one).
    static DataSaveUtility& Instance();
    /// Drops the instance with its in-memory mirror; the next use starts from the store alone.
    static void ResetInstance() { m_instance.reset(); }

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    /// Stored as the integer 1 or 0.
    void SetBool(const std::string& key, bool value);
    void SaveCurrentGameVersion(const std::string& version);

    int GetInt(const std::string& key);
    int GetInt(const std::string& key, int defaultValue);
    float GetFloat(const std::string& key);
    float GetFloat(const std::string& key, float defaultValue);
    std::string GetString(const std::string& key);
    std::string GetString(const std::string& key, const std::string& defaultValue);
    /// True only for a stored 1.
    bool GetBool(const std::string& key);
    bool GetBool(const std::string& key, bool defaultValue);
    std::string GetSavedGameVersion();

    bool HasKey(const std::string& key);
    /// Records that the stored value of `key` could not be used (wrong type, out of range) and that the
    /// load took `defaultText` (the default as the store would write it) instead, with one log line naming
    /// the key. Until the game writes another value, a write of that default leaves the stored one alone.
    void KeepUnreadable(const std::string& key, const std::string& defaultText, const std::string& why);
    /// Deletes the key from the store; the in-memory copy stays.
    void DeletePrefKey(const std::string& key);
    void DeleteAllPrefs(bool deleteBackupFiles = false);
    /// Writes the store's pending changes to disk now.
    void SaveAllPrefs();

    int GetIntDataFromMap(const std::string& key, int defaultValue) const;
    float GetFloatDataFromMap(const std::string& key, float defaultValue) const;
    std::string GetStringDataFromMap(const std::string& key, const std::string& defaultValue) const;
    bool GetBoolDataFromMap(const std::string& key, bool defaultValue) const;

    /// Writes every mirrored value back to the store: integers, floats, texts, then booleans.
    void WriteAllData();
    void WriteAllDataToPrefs() { WriteAllData(); }

    /// The record as compact JSON, members in declaration order.
    template <class T>
    static std::string ToJson(const T& value) {
        std::string out;
        JsonRecord::WriteText(value, out);
        return out;
    }
    /// A new record read from JSON; absent for an empty text, and absent (with the reason in `error`)
    /// for text that does not parse into the record.
    template <class T>
    static std::shared_ptr<T> Create(const std::string& json, std::string* error = nullptr) {
        if (json.empty()) return nullptr;
        try {
            auto parsed = nlohmann::json::parse(json);
            if (parsed.is_null()) return nullptr;
            auto record = std::make_shared<T>();
            JsonRecord::Read(parsed, *record);
            return record;
        } catch (const std::exception& e) {
            if (error) *error = e.what();
            return nullptr;
        }
    }

private:
    DataSaveUtility() = default;

    OrderedMap<std::string, int> m_integerDataMap;
    OrderedMap<std::string, float> m_floatDataMap;
    OrderedMap<std::string, std::string> m_stringDataMap;
    OrderedMap<std::string, bool> m_boolDataMap;
    /// Keys whose stored value was unusable, with the default the load used in its place.
    std::unordered_map<std::string, std::string> m_unreadable;
    /// Whether a write of `valueText` to `key` must be skipped to keep an unusable stored value.
    bool Keeps(const std::string& key, const std::string& valueText);
    template <class T>
    T Unusable(const std::string& key, T defaultValue, const char* kind);
    static std::unique_ptr<DataSaveUtility> m_instance;
};
