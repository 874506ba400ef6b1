#include <filesystem>
#include <fstream>

#include "PluginsTest.h"
#include "plugins/services/CryptoUtil.h"
#include "plugins/services/KVStringExtension.h"

using namespace KVPlugins;
using Padding = CryptoUtil::PaddingMode;

namespace {

class CryptoUtilTest : public pluginstest::PluginsTest {};

const std::string kKey = "Qp7!wLx2Rv9@Hn4#Tb6$Kc8%Md3^Fg5&";
const std::string kIV = "Ty8-Gw3Lq7Zn2Hvb";

TEST_F(CryptoUtilTest, TheBuiltInKeyIsAShippedSetting) {
    EXPECT_EQ(CryptoUtil::BuiltInKey(), kKey);
    EXPECT_EQ(CryptoUtil::BuiltInIV(), kIV);
}

TEST_F(CryptoUtilTest, RoundTripOfATrimmedText) {
    auto padded = CryptoUtil::EncryptData(std::string("  {\"v\":\"caf\xC3\xA9\"}\n"));
    auto trimmed = CryptoUtil::EncryptData(std::string("{\"v\":\"caf\xC3\xA9\"}"));
    ASSERT_TRUE(padded);
    EXPECT_EQ(padded, trimmed);
    EXPECT_EQ(CryptoUtil::DecryptData(std::string(" ") + *padded + "\n"), "{\"v\":\"caf\xC3\xA9\"}");
    // The one-argument form is AES-256-CBC with PKCS#7 under the built-in key and vector.
    EXPECT_EQ(CryptoUtil::DecryptData(padded, kKey, kIV, Padding::PKCS7), "{\"v\":\"caf\xC3\xA9\"}");
    auto bytes = CryptoUtil::FromBase64(*padded);
    auto plain = CryptoUtil::DecryptBytes(Utilities::Bytes(bytes->begin(), bytes->end()));
    ASSERT_TRUE(plain);
    EXPECT_EQ(std::string(plain->begin(), plain->end()), "{\"v\":\"caf\xC3\xA9\"}");
}

TEST_F(CryptoUtilTest, EmptyAndNullInputs) {
    EXPECT_EQ(CryptoUtil::EncryptData(std::optional<std::string>()), "");
    EXPECT_EQ(CryptoUtil::EncryptData(std::string()), "");
    EXPECT_FALSE(CryptoUtil::DecryptData(std::optional<std::string>()));
    EXPECT_FALSE(CryptoUtil::DecryptData(std::string()));
    EXPECT_FALSE(CryptoUtil::DecryptBytes(std::nullopt));
}

TEST_F(CryptoUtilTest, FailuresLogOneLineAndGiveNothing) {
    auto cipher = CryptoUtil::EncryptData(std::string("secret"), kKey, kIV, Padding::PKCS7);
    std::string otherKey = kKey;
    otherKey[0] = 'X';
    EXPECT_FALSE(CryptoUtil::DecryptData(cipher, otherKey, kIV, Padding::PKCS7));
    EXPECT_EQ(CountLogged("Error in Decryption "), 1);
    EXPECT_FALSE(CryptoUtil::EncryptData(std::string("secret"), kKey.substr(0, 31), kIV, Padding::PKCS7));
    EXPECT_EQ(CountLogged("Error in Encryption "), 1);
    EXPECT_FALSE(CryptoUtil::DecryptData(std::string("not base64!"), kKey, kIV, Padding::PKCS7));
    EXPECT_EQ(CountLogged("Error in Decryption "), 2);
    EXPECT_FALSE(Logged(kKey));  // the key never reaches the log
}

TEST_F(CryptoUtilTest, PaddingModes) {
    const std::string text("ab\0cd", 5);
    for (auto mode : {Padding::PKCS7, Padding::ANSIX923, Padding::ISO10126})
        EXPECT_EQ(CryptoUtil::DecryptData(CryptoUtil::EncryptData(text, kKey.substr(0, 16), kIV, mode),
                                          kKey.substr(0, 16), kIV, mode),
                  text)
            << int(mode);
    // Zeros padding loses NUL characters wherever they stand.
    EXPECT_EQ(CryptoUtil::DecryptData(CryptoUtil::EncryptData(text, kKey, kIV, Padding::Zeros), kKey, kIV,
                                      Padding::Zeros),
              "abcd");
    EXPECT_FALSE(CryptoUtil::EncryptData(text, kKey, kIV, Padding::None));
    EXPECT_EQ(CryptoUtil::DecryptData(CryptoUtil::EncryptData(std::string(16, 'q'), kKey, kIV, Padding::None),
                                      kKey, kIV, Padding::None),
              std::string(16, 'q'));
}

TEST_F(CryptoUtilTest, DecryptingAFile) {
    const std::string path = dataDir() + "/enc.txt";
    EXPECT_FALSE(CryptoUtil::DecryptDataFromFile("", "F->>"));
    EXPECT_TRUE(Logged("F->>filePath is empty"));
    EXPECT_FALSE(CryptoUtil::DecryptDataFromFile(path, "F->>"));
    EXPECT_TRUE(Logged("F->>unable to read file from path: " + path));

    // A file whose content decrypts to empty text gives empty text, with the line.
    std::ofstream(path) << *CryptoUtil::EncryptData(std::string(""), kKey, kIV, Padding::PKCS7);
    EXPECT_EQ(CryptoUtil::DecryptDataFromFile(path, "F->>"), "");
    EXPECT_TRUE(Logged("F->>unable to decrypt data from filePath: " + path));
    std::ofstream(path, std::ios::trunc) << *CryptoUtil::EncryptData(std::string("{\"a\":1}"));
    EXPECT_EQ(CryptoUtil::DecryptDataFromFile(path, "F->>"), "{\"a\":1}");
}

TEST_F(CryptoUtilTest, CompressedText) {
    auto packed = KVStringExtension::CompressToString(std::string("hello hello hello"));
    ASSERT_TRUE(packed);
    auto raw = CryptoUtil::FromBase64(*packed);
    ASSERT_TRUE(raw);
    EXPECT_EQ(static_cast<unsigned char>((*raw)[0]), 0x78);  // a zlib stream
    EXPECT_EQ(KVStringExtension::DecompressToString(packed), "hello hello hello");
    EXPECT_FALSE(KVStringExtension::CompressToString(std::string()));
    EXPECT_FALSE(KVStringExtension::DecompressToString(std::string("%%%")));
    EXPECT_TRUE(Logged("Exception:"));
    EXPECT_TRUE(KVStringExtension::IsNullOrEmpty(std::nullopt));
    EXPECT_TRUE(KVStringExtension::IsNotNullOrEmpty(std::string("x")));
}

}  // namespace
