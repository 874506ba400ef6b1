#pragma once
#include <cctype>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "plugins/foundation/Util.h"

/// Optional members: nothing is written as null, and null or a missing member reads as nothing.
template <class T>
struct nlohmann::adl_serializer<std::optional<T>> {
    static void to_json(json& j, const std::optional<T>& v) {
        if (v)
            j = *v;
        else
            j = nullptr;
    }
    static void from_json(const json& j, std::optional<T>& v) {
        if (j.is_null())
            v.reset();
        else
            v = j.get<T>();
    }
};

namespace KVPlugins {

/// JSON text to records and back. Records declare their members once with KV_JSON_RECORD; reading
/// matches member names without regard to letter case, ignores unknown members and keeps defaults for
/// missing ones. Text is written compact.
class KVJsonHelper {
public:
    enum class Settings { defaultSerializerSettings, ignoreNullAndDefaultSettings };

    template <class T>
    static std::optional<std::string> Serialize(const T& obj,
                                                Settings settings = Settings::defaultSerializerSettings) {
        try {
            nlohmann::json j = obj;
            Strip(j, settings);
            return j.dump();
        } catch (const std::exception& e) {
            PrintException(e, "SerializeWithSettings");
            return std::nullopt;
        }
    }
    template <class T>
    static std::optional<std::string> Serialize(const std::optional<T>& obj,
                                                Settings settings = Settings::defaultSerializerSettings) {
        if (!obj) return std::nullopt;
        return Serialize(*obj, settings);
    }
    /// Nulls included.
    template <class T>
    static bool SerializeToFile(const T& obj, const std::string& filePath) {
        try {
            nlohmann::json j = obj;
            Utilities::Util::CreateDirectory(filePath);
            return WriteText(filePath, j.dump());
        } catch (const std::exception& e) {
            PrintException(e, "SerializeToFile");
            return false;
        }
    }
    template <class T>
    static std::optional<T> Deserialize(const std::optional<std::string>& jsonData) {
        if (!jsonData || jsonData->empty()) return std::nullopt;
        return Parse<T>(*jsonData, "Deserialize");
    }
    template <class T>
    static std::optional<T> DeserializeFromFile(const std::string& filePath) {
        std::string text;
        if (!ReadText(filePath, text)) {
            PrintException(std::runtime_error("Could not find file '" + filePath + "'."),
                           "DeserializeFromFile");
            return std::nullopt;
        }
        return Parse<T>(text, "DeserializeFromFile");
    }
    template <class T>
    static std::optional<T> DeserializeObject_Bytes(const std::optional<Utilities::Bytes>& bytes) {
        if (!bytes) return std::nullopt;
        std::string text(bytes->begin(), bytes->end());
        if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
        return Parse<T>(text, "DeserializeObject_Bytes");
    }

    /// Reads one member, matched without regard to letter case; a missing or null member keeps `out`.
    template <class V>
    static void ReadMember(const nlohmann::json& j, const char* name, V& out) {
        if (!j.is_object()) return;
        auto it = j.find(name);
        if (it == j.end()) {
            for (auto m = j.begin(); m != j.end(); ++m)
                if (SameName(m.key(), name)) {
                    it = m;
                    break;
                }
        }
        if (it == j.end() || it->is_null()) return;
        it->get_to(out);
    }

    /// Reports a failure when the debug switch is on or in the editor.
    static void PrintException(const std::exception& e, const std::string& label);

private:
    template <class T>
    static std::optional<T> Parse(const std::string& text, const char* label) {
        try {
            return nlohmann::json::parse(text).get<T>();
        } catch (const std::exception& e) {
            PrintException(e, label);
            return std::nullopt;
        }
    }
    static bool SameName(const std::string& a, const char* b);
    static void Strip(nlohmann::json& j, Settings settings);
    static bool WriteText(const std::string& path, const std::string& text);
    static bool ReadText(const std::string& path, std::string& text);
};

}  // namespace KVPlugins

#define KV_JSON_RECORD_FROM(v1) \
    ::KVPlugins::KVJsonHelper::ReadMember(nlohmann_json_j, #v1, nlohmann_json_t.v1);
/// Declares a record's JSON members once (inside the record's namespace).
#define KV_JSON_RECORD(Type, ...)                                                         \
    inline void to_json(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t) {   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))          \
    }                                                                                     \
    inline void from_json(const nlohmann::json& nlohmann_json_j, Type& nlohmann_json_t) { \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KV_JSON_RECORD_FROM, __VA_ARGS__))       \
    }
