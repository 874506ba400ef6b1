#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// AES-256-CBC (PKCS7) of texts into ":"-separated byte numbers and back.
class RijndaelObject {
public:
    using Bytes = std::vector<std::uint8_t>;

    /// Takes the low 8 bits of the first 32 characters of the key and the first 16 of the IV. Shorter
    /// texts leave the object unusable (logged): every operation then gives nothing.
    RijndaelObject(const std::string& keyText, const std::string& ivText);

    void SetKey(const Bytes& value);
    void SetIV(const Bytes& value);
    bool valid() const { return m_valid; }

    /// Absent for the empty text or an unusable key.
    std::optional<std::string> Encrypt(const std::string& text) const;
    /// Absent when a part is not a number 0 to 255 or the cipher text, key or IV is wrong.
    std::optional<std::string> Decrypt(const std::string& text) const;

    /// An empty IV is replaced, for this call, by 16 random decimal digits (the result is then not
    /// decryptable with an empty IV).
    static std::optional<Bytes> EncryptStringToBytes(const std::string& plainText, const Bytes& key,
                                                     Bytes iv);
    static std::optional<std::string> DecryptStringFromBytes(const Bytes& cipherText, const Bytes& key,
                                                             Bytes iv);
    void Dispose() {}

private:
    Bytes key;
    Bytes iv;
    bool m_valid = false;
};
