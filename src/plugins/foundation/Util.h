#pragma once
#include <charconv>
#include <chrono>
#include <cstdint>
#include <istream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/foundations/TextHelpers.h"
#include "engine/rendering/Texture2D.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/KVStorageValue.h"
#include "plugins/foundation/Plateform.h"

namespace KVPlugins::Utilities {

using Bytes = std::vector<std::uint8_t>;
/// A calendar date and time of day without a time zone.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The plug-ins' shared utilities. Failures are logged and give an empty value (nothing, false, the
/// caller's default); the operations that pass a failure on say so.
class Util {
public:
    // ---- files and folders ----
    static std::optional<std::string> ReadFile(const std::string& filePath, const std::string& logPrefix);
    static std::optional<Bytes> ReadFile_Bytes(const std::string& filePath, const std::string& logPrefix);
    static std::optional<Bytes> ReadAllBytes(const std::string& filePath);
    /// Reads to the end in 16384-byte chunks; a read failure throws to the caller.
    static Bytes ReadAllBytesFromStream(std::istream& stream);
    static bool WriteFile(const std::string& filePath, const std::optional<Bytes>& bytes,
                          const std::string& logPrefix);
    static bool WriteFile(const std::string& filePath, const std::string& dataToWrite, bool append,
                          const std::string& logPrefix);
    /// A non-empty path naming an existing file of at least one byte.
    static bool IsFileExist(const std::string& filePath);
    static bool DeleteFile(const std::string& filePath);
    /// Creates the folder holding the file path.
    static void CreateDirectory(const std::string& filePath);
    /// Removes the folder with everything in it.
    static bool DeleteDirectory(const std::string& directoryPath, bool recursive);
    /// Empties every file out of the tree; the folders stay.
    static void DeleteDirectory(const std::string& path);
    static void CopyDirectory(const std::string& sourceDirName, const std::string& destDirName,
                              bool copySubDirs, const std::string& ignoreExtension,
                              const std::vector<std::string>& forldersToIgnore);
    /// Writes the graph to a new file and renames it into place, so the file is always a whole graph.
    static bool WriteObjectToStorage(const KVStorageValue& obj, const std::string& fileName);
    static std::optional<KVStorageValue> ReadObjectFromStorage(const std::string& fileName);

    // ---- content shipped with the app ----
    static std::optional<std::string> ReadFileFromResourceFolder(const std::string& filePath);
    static std::optional<Bytes> ReadFileFromResourceFolder_Bytes(const std::string& filePath);
    static std::optional<Bytes> ReadFileFromStreamingAssets(const std::string& filePath);
    static bool IsFileExistInStreamingAssets(const std::string& filePath);
    /// The resource path of a file path: its extension dropped (a leading "." is kept).
    static std::string ResourcePathOf(const std::string& filePath);

    // ---- parsed JSON ----
    static nlohmann::json GetObjectFromJson(const nlohmann::json& dict, const std::string& key,
                                            const nlohmann::json& defaultValue);
    static std::string GetStringFromJson(const nlohmann::json& dict, const std::string& key,
                                         const std::string& defaultValue);
    /// Throws when the value does not convert.
    static std::int32_t GetIntFromJson(const nlohmann::json& dict, const std::string& key,
                                       std::int32_t defaultValue);
    /// Throws when the value does not convert.
    static float GetFloatFromJson(const nlohmann::json& dict, const std::string& key, float defaultValue);
    static bool GetBoolFromJson(const nlohmann::json& dict, const std::string& key, bool defaultValue);
    static std::optional<std::string> GetValueFromDictonary(const nlohmann::json& dict,
                                                            const std::string& key);
    /// The text form of a parsed value (numbers invariant, bools "True"/"False"); nothing for null.
    static std::optional<std::string> ValueText(const nlohmann::json& value);

    // ---- compression and digests ----
    /// The most an inflate makes: hundreds of times the largest shipped content file or price list, far
    /// below what a small hostile stream could unpack to.
    static constexpr std::size_t kMaxInflatedBytes = std::size_t{16} << 20;
    /// Nothing for data that does not inflate, and, with one line, for data that inflates past `maxBytes`
    /// (`overBound` then set).
    static std::optional<Bytes> DecompressBytes(const std::optional<Bytes>& compressedBytes,
                                                std::size_t maxBytes = kMaxInflatedBytes,
                                                bool* overBound = nullptr);
    static std::optional<std::string> DecompressToString(const std::optional<Bytes>& compressedBytes);
    static std::optional<std::string> GenerateMD5FromString(const std::string& input);

    // ---- dates ----
    static std::int64_t GetMilliSeconds(DateTime dateTime);
    static DateTime GetDateFromMillis(double milliseconds);
    static DateTime GetDateFromMillis(const std::string& milliseconds);
    /// An RFC 1123 date ("Thu, 01 Jan 1970 00:00:01 GMT") in milliseconds; 0 for another form.
    static std::int64_t GetMillisFromServerTime(const std::string& time);

    // ---- conversions ----
    static std::int32_t ConvertStringToInt(const std::optional<std::string>& value,
                                           std::int32_t defaultValue);
    /// Numbers, bools ("True"/"False" in any case) and texts.
    template <class T>
    static T ConvertStringTo(const std::optional<std::string>& value, T defaultValue);
    /// The text read as T in the invariant form (decimal point ".", no group separators), blanks around it
    /// and a leading '+' allowed; absent when it is not one.
    template <class T>
    static std::optional<T> TryConvertStringTo(std::string_view text);
    /// The member whose name is the text exactly, or whose value a decimal number in the text gives.
    template <class T>
    static T ParseEnum(const std::string& value, const std::vector<std::pair<std::string, T>>& names);
    /// Rounds to the nearest integer, halves to even.
    static std::int64_t RoundHalfEven(double v);

    // ---- platform ----
    static bool IsNetworkAvailable();
    static bool IsEditor();
    static Plateform GetRuntimePlatform();

    // ---- textures ----
    /// The pixel format for downloaded pictures: PVRTC RGBA 2 bpp on iOS, ASTC 12x12 elsewhere.
    static engine::TextureFormat GetTextureFormat();
    /// A new picture decoded from PNG or JPEG bytes, compressed when asked; nothing on any failure.
    static std::shared_ptr<engine::Texture2D> GetTexture(const std::optional<Bytes>& bytes, bool highQuality,
                                                         bool shouldCompress);
    static void DestroyTexture(std::shared_ptr<engine::Texture2D>& tex) { tex.reset(); }

    // ---- preference shortcuts ----
    static void putFloatInPref(const std::string& key, float value);
    static void putIntInPref(const std::string& key, std::int32_t value);
    static void putStringInPref(const std::string& key, const std::optional<std::string>& value);

    /// The external-storage file's text when the storage permission is granted; nothing otherwise.
    static std::optional<std::string> ReadFromExternalStorage_Android(const std::string& fileName);

private:
    static bool ParseBool(std::string_view text, bool& out);
};

template <class T>
std::optional<T> Util::TryConvertStringTo(std::string_view s) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(s);
    } else {
        const std::string trimmed = TextHelpers::Trim(s, TextHelpers::kWhiteSpace);
        s = trimmed;
        if constexpr (std::is_same_v<T, bool>) {
            bool b = false;
            if (ParseBool(s, b)) return b;
        } else if constexpr (std::is_arithmetic_v<T>) {
            if (!s.empty() && s.front() == '+') s.remove_prefix(1);
            T v{};
            auto r = std::from_chars(s.data(), s.data() + s.size(), v);
            if (!s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size()) return v;
        }
        return std::nullopt;
    }
}

template <class T>
T Util::ConvertStringTo(const std::optional<std::string>& value, T defaultValue) {
    if (!value || value->empty()) return defaultValue;
    if (auto v = TryConvertStringTo<T>(*value)) return *v;
    KVUtils::Diagnostics::Debug::LogException("String '" + *value + "' was not recognized as a valid value.");
    return defaultValue;
}

template <class T>
T Util::ParseEnum(const std::string& value, const std::vector<std::pair<std::string, T>>& names) {
    for (auto& [name, member] : names)
        if (name == value) return member;
    long long n = 0;
    auto r = std::from_chars(value.data(), value.data() + value.size(), n);
    if (!value.empty() && r.ec == std::errc() && r.ptr == value.data() + value.size())
        return static_cast<T>(n);
    KVUtils::Diagnostics::Debug::LogFormat("Util->>ParseEnum->>Exception:{0}, stringValue:{1}",
                                           {"Requested value '" + value + "' was not found.", value});
    return static_cast<T>(0);
}

}  // namespace KVPlugins::Utilities
