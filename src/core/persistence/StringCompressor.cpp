/*
 * Packs text by compressing it with zlib and writing the result as Base64, and unpacks it by the
 * reverse path. DeCompress decodes strictly, inflates in fixed chunks under a size limit, and
 * passes the gathered bytes through SanitizeUtf8 last, so its result is valid UTF-8. Text that
 * can't be decoded or inflated gives an empty optional, while bad UTF-8 is repaired instead of
 * refused.
 */
#include "core/persistence/StringCompressor.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <vector>

#include "plugins/foundation/Debug.h"

namespace {

constexpr std::size_t kChunk = 4096;

bool IsBase64Char(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string StringCompressor::ToBase64(const std::string& bytes) {
    // Every started group of three bytes takes four characters: 4 bytes give 4 * ((4 + 2) / 3) =
    // 8. The NUL that EVP_EncodeBlock adds lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::optional<std::string> StringCompressor::FromBase64(const std::string& text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t pad = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '=') {
            // Padding only in the last two places, and only at the end.
            if (i + 2 < text.size()) return std::nullopt;
            // Once a '=' has been seen, the branch below refuses any other character, so "AB=C"
            // fails.
            ++pad;
        } else if (pad > 0 || !IsBase64Char(c)) {
            return std::nullopt;
        }
    }
    std::string out(text.size() / 4 * 3, '\0');
    if (text.empty()) return out;
    const int n =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as decoded zero bytes. "TQ==" returns 3, and taking off the
    // two pads leaves the single byte "M".
    out.resize(static_cast<std::size_t>(n) - pad);
    return out;
}

std::string StringCompressor::Compress(const std::string& text) {
    // compressBound gives the worst-case size, so one call has enough room; compress2 then
    // overwrites size with the length really used.
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::string z(size, '\0');
    compress2(reinterpret_cast<Bytef*>(z.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
              static_cast<uLong>(text.size()), Z_DEFAULT_COMPRESSION);
    z.resize(size);
    return ToBase64(z);
}

std::optional<std::string> StringCompressor::DeCompress(const std::string& packed,
                                                        std::size_t maxInflatedBytes) {
    auto z = FromBase64(packed);
    if (!z) {
        KVUtils::Diagnostics::Debug::Log("StringCompressor::DeCompress: the text is not Base64");
        return std::nullopt;
    }
    // Zeroed allocator fields make zlib use its default memory functions.
    z_stream s{};
    if (inflateInit(&s) != Z_OK) return std::nullopt;
    s.next_in = reinterpret_cast<Bytef*>(z->data());
    s.avail_in = static_cast<uInt>(z->size());
    std::string out;
    unsigned char chunk[kChunk];
    int rc = Z_OK;
    // Chunks are gathered as bytes and decoded once, so a character split across two chunks stays whole.
    while (rc != Z_STREAM_END) {
        s.next_out = chunk;
        s.avail_out = kChunk;
        rc = inflate(&s, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        const std::size_t produced = kChunk - s.avail_out;
        // The limit is tested before appending, so out never grows beyond maxInflatedBytes,
        // however small the packed text was.
        if (out.size() + produced > maxInflatedBytes) {
            inflateEnd(&s);
            KVUtils::Diagnostics::Debug::Log("StringCompressor::DeCompress: the unpacked text is too large");
            return std::nullopt;
        }
        out.append(reinterpret_cast<const char*>(chunk), produced);
        if (rc == Z_OK && produced == 0 && s.avail_in == 0) {
            rc = Z_BUF_ERROR;  // truncated stream
            break;
        }
    }
    inflateEnd(&s);
    // Corrupt data and a stream that ends early both arrive here, because only Z_STREAM_END proves
    // that the stream was complete.
    if (rc != Z_STREAM_END) {
        KVUtils::Diagnostics::Debug::Log("StringCompressor::DeCompress: the text is not a valid zlib stream");
        return std::nullopt;
    }
    return SanitizeUtf8(out);
}

// Copies well-formed sequences unchanged and puts one replacement character in place of each
// broken one. The lead byte sets the length and the range allowed for the second byte; later bytes
// must lie in 80 to BF.
std::string StringCompressor::SanitizeUtf8(const std::string& in) {
    static const char kReplacement[] = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(in.size());
    const auto* p = reinterpret_cast<const unsigned char*>(in.data());
    const std::size_t n = in.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        std::size_t len = 0;
        unsigned lo = 0x80, hi = 0xBF;
        if (c < 0x80)
            len = 1;
        else if (c >= 0xC2 && c <= 0xDF)
            len = 2;
        else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            // These narrower ranges refuse overlong forms (E0, F0), surrogates (ED) and code
            // points above U+10FFFF (F4).
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        }
        // No length was set for a stray continuation byte or for C0, C1 and F5 to FF, which can
        // never start a sequence.
        if (len == 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        std::size_t k = 1;
        for (; k < len && i + k < n; ++k) {
            const unsigned char b = p[i + k];
            const unsigned l = (k == 1) ? lo : 0x80, h = (k == 1) ? hi : 0xBF;
            if (b < l || b > h) break;
        }
        if (k == len) {
            out.append(in, i, len);
            i += len;
        } else {
            // A maximal invalid prefix becomes one replacement character.
            out += kReplacement;
            // k is at least 1, so the loop always advances. For E2 82 41 it is 2: one replacement
            // is written and the 41 is then read as "A".
            i += k;
        }
    }
    return out;
}
