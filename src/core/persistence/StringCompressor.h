#pragma once
#include <cstddef>
#include <optional>
#include <string>

/// Packs a text as Base64 of its zlib-compressed UTF-8 bytes, the transport form of saved profiles.
class StringCompressor {
public:
    /// Upper bound of an unpacked text; packed texts come from other installations.
    static constexpr std::size_t kMaxInflatedBytes = 8u * 1024u * 1024u;

    static std::string Compress(const std::string& text);
    /// The unpacked text, or absent (with a logged line) when the text is not Base64, not a zlib stream,
    /// or inflates beyond `maxInflatedBytes`. Invalid UTF-8 comes back with replacement characters.
    static std::optional<std::string> DeCompress(const std::string& packed,
                                                 std::size_t maxInflatedBytes = kMaxInflatedBytes);

    static std::string ToBase64(const std::string& bytes);
    /// Strict standard-alphabet Base64 with "=" padding; absent for anything else.
    static std::optional<std::string> FromBase64(const std::string& text);
    /// The text with every invalid UTF-8 sequence replaced by U+FFFD.
    static std::string SanitizeUtf8(const std::string& bytes);
};
