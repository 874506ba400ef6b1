#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace KVPlugins {

/// A small text store bound to one JSON file; changes are written at once except after
/// DeleteKeyWithoutSave. Main thread only.
class KVPref {
public:
    static bool isPrefLogsEnabled;

    explicit KVPref(std::string filePath);

    void SetString(const std::string& key, const std::optional<std::string>& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteKeyWithoutSave(const std::string& key);
    void Save();

    const std::string& path() const { return prefPath; }
    /// The loaded values (the picture cache reads them directly).
    const nlohmann::json& values() const { return prefDict; }

private:
    void PutValue(const std::string& key, const std::optional<std::string>& value);
    void LoadSavedPrefData();
    static void Log(const std::string& message);

    std::string prefPath;
    nlohmann::json prefDict = nlohmann::json::object();
};

}  // namespace KVPlugins
