/*
 * Encrypts and decrypts text and bytes with AES-CBC through OpenSSL. Text going in is padded, run
 * through the cipher and written as Base64; text coming back takes these steps in reverse, and the
 * byte form skips Base64. The inner helpers throw, and the two wrappers around RunCipher catch, so
 * key, vector, block and padding errors end as a log line and an empty result. The forms without a
 * key take one from a settings record, filled on first use and guarded by a mutex.
 */
#include "plugins/services/CryptoUtil.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/foundations/TextHelpers.h"
#include "engine/platform/Application.h"
#include "plugins/foundation/Debug.h"

namespace KVPlugins {

using KVUtils::Diagnostics::Debug;

namespace {

constexpr size_t kBlock = 16;

// One record for the whole process. The lock guards the other fields, so LoadSettings must be
// called with it held.
struct Settings {
    std::mutex lock;
    bool loaded = false;
    std::string key, iv;
};

Settings& S() {
    static Settings s;
    return s;
}

void LoadSettings(Settings& s) {
    if (s.loaded) return;
    // Set before the file is read, so a missing file is tried and logged once and not on each use.
    s.loaded = true;
    const std::string file = engine::Application::streamingAssetsPath() +
                             "/Resources/ZivorivEvedaData/kv_plugins_config_info/kv_cipher_settings.json";
    std::ifstream in(file, std::ios::binary);
    // With exceptions turned off, the parser returns a discarded value for bad or empty input.
    // That is not an object, so a missing file and a malformed one both end in the log line below.
    auto j = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}), nullptr, false);
    if (j.is_object()) {
        s.key = j.value("key", std::string());
        s.iv = j.value("iv", std::string());
    } else {
        Debug::Log("CryptoUtil->>Cipher settings not found: " + file);
    }
    // Read after the file, so the environment wins. The two are independent: setting one leaves
    // the other as the file gave it.
    if (const char* k = std::getenv("HOVREN_KV_CIPHER_KEY")) s.key = k;
    if (const char* v = std::getenv("HOVREN_KV_CIPHER_IV")) s.iv = v;
}

// The length is that of the key text in bytes, with no hashing or stretching: 16 select AES-128,
// 24 AES-192 and 32 AES-256. Null makes RunCipher refuse other lengths.
const EVP_CIPHER* CipherFor(size_t keyLength) {
    switch (keyLength) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            return nullptr;
    }
}

// Runs the cipher with OpenSSL's padding off; padding is applied and checked here for every mode.
std::string RunCipher(const std::string& in, const std::string& key, const std::string& iv, bool encrypt) {
    const EVP_CIPHER* cipher = CipherFor(key.size());
    if (!cipher) throw std::runtime_error("Specified key is not a valid size for this algorithm.");
    // OpenSSL gets a bare pointer and reads a full block from it, so a shorter vector would be
    // read past its end.
    if (iv.size() != kBlock)
        throw std::runtime_error(
            "Specified initialization vector (IV) does not match the block size for this algorithm.");
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    if (!ctx ||
        EVP_CipherInit_ex(ctx.get(), cipher, nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                          reinterpret_cast<const unsigned char*>(iv.data()), encrypt ? 1 : 0) != 1)
        throw std::runtime_error("The cipher could not be set up.");
    // With padding off, the final call fails when the input is not a multiple of 16 bytes; that is
    // what rejects cut-off cipher text.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    std::string out(in.size() + kBlock, '\0');
    int n1 = 0, n2 = 0;
    if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &n1,
                         reinterpret_cast<const unsigned char*>(in.data()),
                         static_cast<int>(in.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + n1, &n2) != 1)
        throw std::runtime_error("The input data is not a complete block.");
    out.resize(static_cast<size_t>(n1 + n2));
    return out;
}

// Brings the data to whole blocks. For 13 bytes n is 3: PKCS7 adds 03 03 03, ANSIX923 adds 00 00
// 03, ISO10126 two random bytes and 03, Zeros 00 00 00. For 16 bytes n is 16, and the modes with a
// length byte add a whole block, so that Unpad finds a length at the end there too.
std::string Pad(std::string data, CryptoUtil::PaddingMode mode) {
    using P = CryptoUtil::PaddingMode;
    if (mode == P::None) {
        if (data.size() % kBlock) throw std::runtime_error("The input data is not a complete block.");
        return data;
    }
    size_t n = kBlock - data.size() % kBlock;
    if (mode == P::Zeros) {
        if (n == kBlock) return data;  // zeros padding adds nothing to a whole block
        return data.append(n, '\0');
    }
    if (mode == P::PKCS7) return data.append(n, static_cast<char>(n));
    std::string fill(n - 1, '\0');
    if (mode == P::ISO10126)
        RAND_bytes(reinterpret_cast<unsigned char*>(fill.data()), static_cast<int>(fill.size()));
    return data + fill + static_cast<char>(n);
}

// Takes decrypted data and reads the padding length from its last byte. CBC has no check of its
// own, so a wrong key usually shows up here, as padding that makes no sense.
std::string Unpad(std::string data, CryptoUtil::PaddingMode mode) {
    using P = CryptoUtil::PaddingMode;
    // Zeros padding carries no length and looks the same as data ending in zero bytes, so it is
    // left on. ReadCipherStream removes it for text; DecryptBytes returns it with the data.
    if (mode == P::None || mode == P::Zeros) return data;
    if (data.empty()) throw std::runtime_error("Padding is invalid and cannot be removed.");
    size_t n = static_cast<unsigned char>(data.back());
    if (n == 0 || n > kBlock || n > data.size())
        throw std::runtime_error("Padding is invalid and cannot be removed.");
    // Stops before the last byte, which was tested as the length: with n = 3 two bytes are
    // compared. ISO10126 filler is random, so nothing is compared for that mode.
    for (size_t i = data.size() - n; i + 1 < data.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(data[i]);
        if ((mode == P::PKCS7 && c != n) || (mode == P::ANSIX923 && c != 0))
            throw std::runtime_error("Padding is invalid and cannot be removed.");
    }
    data.resize(data.size() - n);
    return data;
}

}  // namespace

std::string CryptoUtil::BuiltInKey() {
    auto& s = S();
    std::lock_guard guard(s.lock);
    LoadSettings(s);
    return s.key;
}

std::string CryptoUtil::BuiltInIV() {
    auto& s = S();
    std::lock_guard guard(s.lock);
    LoadSettings(s);
    return s.iv;
}

void CryptoUtil::SetBuiltInKeyAndIV(const std::string& key, const std::string& iv) {
    auto& s = S();
    std::lock_guard guard(s.lock);
    // Marks the record as loaded, so that a later LoadSettings does not replace these values from
    // the file or the environment.
    s.loaded = true;
    s.key = key;
    s.iv = iv;
}

std::string CryptoUtil::ToBase64(const std::string& bytes) {
    // Each started group of 3 bytes gives 4 characters: 5 bytes give 4 * ((5 + 2) / 3) = 8.
    // EVP_EncodeBlock also writes a closing zero, which lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::optional<std::string> CryptoUtil::FromBase64(const std::string& text) {
    if (text.size() % 4) return std::nullopt;
    size_t pad = 0;
    // EVP_DecodeBlock skips blanks at the ends, so the alphabet is checked here first. '=' may
    // stand in the last two places with nothing else after it: "QQ==" passes, "QQ=A" is refused.
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool ok = std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/';
        if (c == '=' && i >= text.size() - 2) {
            ++pad;
            continue;
        }
        if (!ok || pad) return std::nullopt;
    }
    std::string out(text.size() / 4 * 3, '\0');
    int n =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts the padding as zero bytes. "QQ==" gives n = 3 and pad = 2, which
    // leaves the single byte 'A'.
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

std::optional<std::string> CryptoUtil::WriteEncryptedData(const std::string& plain, const std::string& key,
                                                          const std::string& iv, PaddingMode paddingMode) {
    try {
        return ToBase64(RunCipher(Pad(plain, paddingMode), key, iv, true));
    } catch (const std::exception& e) {
        Debug::Log(std::string("Error in Encryption ") + e.what());
        return std::nullopt;
    }
}

std::optional<std::string> CryptoUtil::ReadCipherBytes(const std::string& cipher, const std::string& key,
                                                       const std::string& iv, PaddingMode paddingMode,
                                                       std::string* error) {
    try {
        return Unpad(RunCipher(cipher, key, iv, false), paddingMode);
    } catch (const std::exception& e) {
        *error = e.what();
        return std::nullopt;
    }
}

std::optional<std::string> CryptoUtil::ReadCipherStream(const std::string& cipherBase64,
                                                        const std::string& key, const std::string& iv,
                                                        PaddingMode paddingMode) {
    // Preset for the case where FromBase64 fails; once the cipher runs, ReadCipherBytes overwrites
    // it with its own reason.
    std::string error =
        "The input is not a valid Base-64 string as it contains a non-base 64 character, more than "
        "two padding characters, or an illegal character among the padding characters.";
    auto cipher = FromBase64(cipherBase64);
    auto plain = cipher ? ReadCipherBytes(*cipher, key, iv, paddingMode, &error) : std::nullopt;
    if (!plain) {
        Debug::Log("Error in Decryption " + error);
        return std::nullopt;
    }
    if (plain->rfind("\xEF\xBB\xBF", 0) == 0) plain->erase(0, 3);
    if (paddingMode == PaddingMode::Zeros) std::erase(*plain, '\0');
    return plain;
}

std::optional<std::string> CryptoUtil::EncryptData(const std::optional<std::string>& normalText,
                                                   const std::string& key, const std::string& iv,
                                                   PaddingMode paddingMode) {
    return WriteEncryptedData(normalText.value_or(""), key, iv, paddingMode);
}

std::optional<std::string> CryptoUtil::EncryptData(const std::optional<std::string>& data) {
    // Empty input is answered before the key is fetched. Text of blanks alone passes this test, is
    // trimmed to nothing and, under a usable key, becomes one padded block, 24 Base64 characters.
    if (!data || data->empty()) return std::string();
    return EncryptData(TextHelpers::Trim(*data, TextHelpers::kWhiteSpace), BuiltInKey(), BuiltInIV(),
                       PaddingMode::PKCS7);
}

std::optional<std::string> CryptoUtil::DecryptData(const std::optional<std::string>& encryptedData,
                                                   const std::string& key, const std::string& iv,
                                                   PaddingMode paddingMode) {
    if (!encryptedData) return std::nullopt;
    return ReadCipherStream(*encryptedData, key, iv, paddingMode);
}

std::optional<std::string> CryptoUtil::DecryptData(const std::optional<std::string>& encryptedData) {
    if (!encryptedData || encryptedData->empty()) return std::nullopt;
    // FromBase64 refuses white space, so without the trim a blank around the text would make
    // decryption fail. The form that takes a key does not trim.
    return DecryptData(TextHelpers::Trim(*encryptedData, TextHelpers::kWhiteSpace), BuiltInKey(), BuiltInIV(),
                       PaddingMode::PKCS7);
}

std::optional<Utilities::Bytes> CryptoUtil::DecryptBytes(
    const std::optional<Utilities::Bytes>& encryptedBytes, const std::string& key, const std::string& iv,
    PaddingMode paddingMode) {
    if (!encryptedBytes) return std::nullopt;
    std::string error;
    auto plain = ReadCipherBytes(std::string(encryptedBytes->begin(), encryptedBytes->end()), key, iv,
                                 paddingMode, &error);
    if (!plain) {
        Debug::Log("Error in Decryption " + error);
        return std::nullopt;
    }
    return Utilities::Bytes(plain->begin(), plain->end());
}

std::optional<Utilities::Bytes> CryptoUtil::DecryptBytes(
    const std::optional<Utilities::Bytes>& encryptedBytes) {
    if (!encryptedBytes) return std::nullopt;
    return DecryptBytes(encryptedBytes, BuiltInKey(), BuiltInIV(), PaddingMode::PKCS7);
}

std::optional<std::string> CryptoUtil::DecryptDataFromFile(const std::string& filePath,
                                                           const std::string& logPrefix) {
    if (filePath.empty()) {
        Debug::Log(logPrefix + "filePath is empty");
        return std::nullopt;
    }
    auto text = Utilities::Util::ReadFile(filePath, "KV_Util->>ReadFile_String->>");
    if (!text || text->empty()) {
        Debug::Log(logPrefix + "unable to read file from path: " + filePath);
        return std::nullopt;
    }
    auto plain = DecryptData(text);
    if (!plain || plain->empty())
        Debug::Log(logPrefix + "unable to decrypt data from filePath: " + filePath + ", data=" + *text);
    return plain;
}

}  // namespace KVPlugins
