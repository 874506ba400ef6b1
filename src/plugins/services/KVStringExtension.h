#pragma once
#include <optional>
#include <string>

#include "plugins/foundation/KVJsonHelper.h"

namespace KVPlugins {

/// Text helpers that go with the cipher: emptiness, JSON parsing, zlib to and from Base64 text.
class KVStringExtension {
public:
    static bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }
    static bool IsNotNullOrEmpty(const std::optional<std::string>& text) { return !IsNullOrEmpty(text); }
    template <class T>
    static std::optional<T> DeserializeToJson(const std::optional<std::string>& text) {
        return KVJsonHelper::Deserialize<T>(text);
    }
    static std::optional<std::string> CompressToString(const std::optional<std::string>& data);
    static std::optional<std::string> DecompressToString(
        const std::optional<std::string>& compressedBase64String);
};

}  // namespace KVPlugins
