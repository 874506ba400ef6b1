/*
 * Turns text into AES-256-CBC cipher bytes written as decimal numbers joined by colons, and back
 * again. Encrypt and Decrypt take the stored key and IV through the static byte functions, and
 * both of those end in Run, whose flag picks the direction. A failure in Run or in parsing travels
 * up as an empty optional. The member functions do nothing until m_valid says that the key and the
 * IV have the right sizes.
 */
#include "core/persistence/RijndaelObject.h"

#include <openssl/evp.h>

#include <charconv>
#include <memory>
#include <random>

#include "plugins/foundation/Debug.h"

namespace {

using Ctx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

RijndaelObject::Bytes RandomDigitIV() {
    std::random_device rd;
    RijndaelObject::Bytes iv(16);
    // Each IV byte is the character code of a digit, '0' to '9', not a full-range byte.
    for (auto& b : iv) b = static_cast<std::uint8_t>('0' + rd() % 10);
    return iv;
}

std::optional<RijndaelObject::Bytes> Run(bool encrypt, const std::uint8_t* in, std::size_t n,
                                         const RijndaelObject::Bytes& key, const RijndaelObject::Bytes& iv) {
    // OpenSSL reads 32 key bytes and 16 IV bytes through bare pointers, so a shorter buffer would
    // be read past its end.
    if (key.size() != 32 || iv.size() != 16) return std::nullopt;
    Ctx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx ||
        EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes when encrypting: 20 bytes become 32, and 16 also become 32. One
    // spare block is therefore enough, and the resize below trims what was not used.
    RijndaelObject::Bytes out(n + 16);
    int len = 0, tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &len, in, static_cast<int>(n)) != 1) return std::nullopt;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + len, &tail) != 1) return std::nullopt;  // bad padding
    out.resize(static_cast<std::size_t>(len + tail));
    return out;
}

}  // namespace

RijndaelObject::RijndaelObject(const std::string& keyText, const std::string& ivText) {
    if (keyText.size() < 32 || ivText.size() < 16) {
        KVUtils::Diagnostics::Debug::Log("RijndaelObject: the key needs 32 characters and the IV 16");
        return;
    }
    for (int i = 0; i < 32; ++i) key.push_back(static_cast<std::uint8_t>(keyText[i]));
    for (int i = 0; i < 16; ++i) iv.push_back(static_cast<std::uint8_t>(ivText[i]));
    m_valid = true;
}

void RijndaelObject::SetKey(const Bytes& value) {
    key = value;
    // Both sizes are checked again in each setter, so an object built from short texts becomes
    // usable once a 32-byte key and a 16-byte IV are set, in either order.
    m_valid = key.size() == 32 && iv.size() == 16;
}

void RijndaelObject::SetIV(const Bytes& value) {
    iv = value;
    m_valid = key.size() == 32 && iv.size() == 16;
}

std::optional<RijndaelObject::Bytes> RijndaelObject::EncryptStringToBytes(const std::string& plainText,
                                                                          const Bytes& key, Bytes iv) {
    if (plainText.empty() || key.empty()) return std::nullopt;
    if (iv.empty()) iv = RandomDigitIV();
    return Run(true, reinterpret_cast<const std::uint8_t*>(plainText.data()), plainText.size(), key, iv);
}

std::optional<std::string> RijndaelObject::DecryptStringFromBytes(const Bytes& cipherText, const Bytes& key,
                                                                  Bytes iv) {
    if (cipherText.empty() || key.empty()) return std::nullopt;
    if (iv.empty()) iv = RandomDigitIV();
    auto plain = Run(false, cipherText.data(), cipherText.size(), key, iv);
    if (!plain) return std::nullopt;
    std::string text(plain->begin(), plain->end());
    // A leading UTF-8 byte order mark is dropped, so the caller gets only the text behind it.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    return text;
}

std::optional<std::string> RijndaelObject::Encrypt(const std::string& text) const {
    if (!m_valid) return std::nullopt;
    auto bytes = EncryptStringToBytes(text, key, iv);
    if (!bytes) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < bytes->size(); ++i) {
        // The separator goes before every byte but the first, so the bytes 7, 200, 13 give
        // "7:200:13" with no trailing colon.
        if (i) out += ':';
        out += std::to_string((*bytes)[i]);
    }
    return out;
}

std::optional<std::string> RijndaelObject::Decrypt(const std::string& text) const {
    if (!m_valid) return std::nullopt;
    Bytes bytes;
    std::size_t start = 0;
    for (;;) {
        const auto at = text.find(':', start);
        const std::string part = text.substr(start, at == std::string::npos ? std::string::npos : at - start);
        unsigned v = 0;
        auto r = std::from_chars(part.data(), part.data() + part.size(), v);
        // The whole part must be digits, so "1:300", "1::2", a trailing colon and the empty text
        // are all refused.
        if (part.empty() || r.ec != std::errc() || r.ptr != part.data() + part.size() || v > 255)
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(v));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return DecryptStringFromBytes(bytes, key, iv);
}
