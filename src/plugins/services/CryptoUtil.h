#pragma once
#include <optional>
#include <string>

#include "plugins/foundation/Util.h"

namespace KVPlugins {

/// AES in CBC mode over texts (cipher text as standard Base64) and bytes. The one-argument forms use the
/// plug-ins' built-in key and vector, which are settings (see BuiltInKey). Stateless; any thread.
class CryptoUtil {
public:
    enum class PaddingMode { None = 1, PKCS7 = 2, Zeros = 3, ANSIX923 = 4, ISO10126 = 5 };

    static std::optional<std::string> EncryptData(const std::optional<std::string>& normalText,
                                                  const std::string& key, const std::string& iv,
                                                  PaddingMode paddingMode);
    /// Empty text for an empty input; otherwise the trimmed input under the built-in key.
    static std::optional<std::string> EncryptData(const std::optional<std::string>& data);
    static std::optional<std::string> DecryptData(const std::optional<std::string>& encryptedData,
                                                  const std::string& key, const std::string& iv,
                                                  PaddingMode paddingMode);
    static std::optional<std::string> DecryptData(const std::optional<std::string>& encryptedData);
    static std::optional<Utilities::Bytes> DecryptBytes(const std::optional<Utilities::Bytes>& encryptedBytes,
                                                        const std::string& key, const std::string& iv,
                                                        PaddingMode paddingMode);
    static std::optional<Utilities::Bytes> DecryptBytes(
        const std::optional<Utilities::Bytes>& encryptedBytes);
    static std::optional<std::string> DecryptDataFromFile(const std::string& filePath,
                                                          const std::string& logPrefix);

    /// The built-in key and vector: from HOVREN_KV_CIPHER_KEY / HOVREN_KV_CIPHER_IV when set, otherwise
    /// from the shipped setting file "kv_cipher_settings.json" of the plug-in configuration folder.
    static std::string BuiltInKey();
    static std::string BuiltInIV();
    /// Replaces both for this run (tests, the executable).
    static void SetBuiltInKeyAndIV(const std::string& key, const std::string& iv);

    static std::string ToBase64(const std::string& bytes);
    /// Nothing for text that is not standard Base64.
    static std::optional<std::string> FromBase64(const std::string& text);

private:
    static std::optional<std::string> WriteEncryptedData(const std::string& plain, const std::string& key,
                                                         const std::string& iv, PaddingMode paddingMode);
    static std::optional<std::string> ReadCipherStream(const std::string& cipherBase64,
                                                       const std::string& key, const std::string& iv,
                                                       PaddingMode paddingMode);
    static std::optional<std::string> ReadCipherBytes(const std::string& cipher, const std::string& key,
                                                      const std::string& iv, PaddingMode paddingMode,
                                                      std::string* error);
};

}  // namespace KVPlugins
