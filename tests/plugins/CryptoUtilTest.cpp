/*
 * Checks the cipher helpers from two sides: round trips, and fixed cipher texts from a
 * command-line tool, which catch a mistake made the same way in both directions. Cipher text
 * travels as Base64, and FromBase64 unpacks it where a test needs the raw form for DecryptBytes.
 * The forms without a key must agree with the full forms given the built-in key and vector. A
 * failed operation gives an empty optional and a log line. The last tests cover deciphering a file
 * and the compressed string helpers.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "PluginsTest.h"
#include "plugins/services/CryptoUtil.h"
#include "plugins/services/KVStringExtension.h"

using namespace KVPlugins;
using Padding = CryptoUtil::PaddingMode;
namespace fs = std::filesystem;

namespace {

class CryptoUtilTest : public pluginstest::PluginsTest {};

// The 32 characters make a 256-bit key, and the 16 of the vector fill one AES block. Both are
// repeated here on purpose: a change to the setting alone fails the first test, and files
// enciphered under the old values would no longer decipher.
const std::string kKey = "Qp7!wLx2Rv9@Hn4#Tb6$Kc8%Md3^Fg5&";
const std::string kIV = "Ty8-Gw3Lq7Zn2Hvb";

TEST_F(CryptoUtilTest, TheBuiltInKeyIsAShippedSetting) {
    EXPECT_EQ(CryptoUtil::BuiltInKey(), kKey);
    EXPECT_EQ(CryptoUtil::BuiltInIV(), kIV);
}

TEST_F(CryptoUtilTest, RoundTripOfATrimmedText) {
    // Outer blanks and the newline are dropped before enciphering. Key and vector are fixed, so
    // equal trimmed texts give equal cipher texts. The two escaped bytes are one UTF-8 letter,
    // which must come back unchanged.
    auto padded = CryptoUtil::EncryptData(std::string("  {\"v\":\"caf\xC3\xA9\"}\n"));
    auto trimmed = CryptoUtil::EncryptData(std::string("{\"v\":\"caf\xC3\xA9\"}"));
    ASSERT_TRUE(padded);
    EXPECT_EQ(padded, trimmed);
    // Blanks around the Base64 text are tolerated as well.
    EXPECT_EQ(CryptoUtil::DecryptData(std::string(" ") + *padded + "\n"), "{\"v\":\"caf\xC3\xA9\"}");
    // The one-argument form is AES-256-CBC with PKCS#7 under the built-in key and vector.
    EXPECT_EQ(CryptoUtil::DecryptData(padded, kKey, kIV, Padding::PKCS7), "{\"v\":\"caf\xC3\xA9\"}");
    auto bytes = CryptoUtil::FromBase64(*padded);
    auto plain = CryptoUtil::DecryptBytes(Utilities::Bytes(bytes->begin(), bytes->end()));
    ASSERT_TRUE(plain);
    EXPECT_EQ(std::string(plain->begin(), plain->end()), "{\"v\":\"caf\xC3\xA9\"}");
}

// Cipher texts made outside this code: `openssl enc -aes-<bits>-cbc -K <key hex> -iv <iv hex> -base64 -A`.
TEST_F(CryptoUtilTest, KnownAnswersOfTheCommandLineCipher) {
    const std::string json = R"({"status":"ok","gameVariables":{"Legal_Consent_Age":"16"}})";
    struct Case {
        std::string key, plain, cipher;
    };
    // The JSON text is 58 bytes, so PKCS#7 adds 6 to reach 64, which is 88 Base64 characters. The
    // 32-byte text gains a whole block of 16 and becomes 48 bytes, or 64 characters.
    const Case cases[] = {
        {kKey, json,
         "ef3JQ90DzHlChGdvN6YKc2DFLZEam8PuSfvxZ+H6Ti6vbm8T7Jk2lehsc6nVfMwX8zCTIDmMh8ECM++4tWXwdQ=="},
        // Whole blocks: the padding is one more block.
        {kKey, "0123456789abcdef0123456789ABCDEF",
         "HtXVHQYHkkEF0Dlekwn3gExwJiX4+pegaRtn+6eqdBW8B9TimE/qdalPA9XsL1b0"},
        {kKey.substr(0, 16), json,
         "j4aHIuzW94ssq76t2NLPvxqkz6qaCw1oK4ZRr0TPom4FOmimyva3EcizmEnmg5jJr+tZnIuJwSLIiuUPdNKdTQ=="},
    };
    for (const Case& c : cases) {
        // The label gives the key size in bits: 32 characters show as 256 and the 16-character key
        // as 128. The key length alone selects the AES variant, as no other argument differs.
        SCOPED_TRACE(c.plain + " / " + std::to_string(c.key.size() * 8));
        EXPECT_EQ(CryptoUtil::EncryptData(c.plain, c.key, kIV, Padding::PKCS7), c.cipher);
        EXPECT_EQ(CryptoUtil::DecryptData(c.cipher, c.key, kIV, Padding::PKCS7), c.plain);
        auto raw = CryptoUtil::FromBase64(c.cipher);
        ASSERT_TRUE(raw);
        auto plain =
            CryptoUtil::DecryptBytes(Utilities::Bytes(raw->begin(), raw->end()), c.key, kIV, Padding::PKCS7);
        ASSERT_TRUE(plain);
        EXPECT_EQ(std::string(plain->begin(), plain->end()), c.plain);
    }
    // The one-argument forms use the built-in key.
    EXPECT_EQ(CryptoUtil::EncryptData(json), cases[0].cipher);
    EXPECT_EQ(CryptoUtil::DecryptData(cases[0].cipher), json);
}

// The shipped game-variable defaults are made by scripts/encipher-resource from the source document.
TEST_F(CryptoUtilTest, ShippedEncipheredResourcesDecipherToTheirSource) {
    const fs::path assets = HOVREN_ASSETS_DIR;
    std::ifstream sourceIn(assets / "../data/game_variables/game_variable.json");
    // With exceptions turned off, a missing or malformed source gives a discarded value, which the
    // object check below stops.
    const auto source = nlohmann::json::parse(sourceIn, nullptr, false);
    ASSERT_TRUE(source.is_object());
    for (const char* platform : {"android", "amazon", "ios"}) {
        SCOPED_TRACE(platform);
        std::ifstream in(assets / "Resources/ZivorivEvedaData/game_variable_api_files" /
                         (std::string("game_variable_") + platform + ".txt"));
        // Reads the file byte for byte up to the default end iterator. A file that is absent gives
        // an empty string and stops at the next check.
        const std::string cipher((std::istreambuf_iterator<char>(in)), {});
        ASSERT_FALSE(cipher.empty());
        auto plain = CryptoUtil::DecryptData(cipher);
        ASSERT_TRUE(plain);
        // Both sides are compared as parsed JSON, so spacing and key order do not matter. All
        // three platform files must carry the same content as the one source.
        EXPECT_EQ(nlohmann::json::parse(*plain, nullptr, false), source);
    }
}

TEST_F(CryptoUtilTest, EmptyAndNullInputs) {
    // The two directions differ: enciphering null or empty text gives an empty string, while
    // deciphering either gives no value.
    EXPECT_EQ(CryptoUtil::EncryptData(std::optional<std::string>()), "");
    EXPECT_EQ(CryptoUtil::EncryptData(std::string()), "");
    EXPECT_FALSE(CryptoUtil::DecryptData(std::optional<std::string>()));
    EXPECT_FALSE(CryptoUtil::DecryptData(std::string()));
    EXPECT_FALSE(CryptoUtil::DecryptBytes(std::nullopt));
}

TEST_F(CryptoUtilTest, FailuresLogOneLineAndGiveNothing) {
    auto cipher = CryptoUtil::EncryptData(std::string("secret"), kKey, kIV, Padding::PKCS7);
    std::string otherKey = kKey;
    // One changed character is enough. Key, vector and text are all fixed, so the outcome is the
    // same on each run.
    otherKey[0] = 'X';
    EXPECT_FALSE(CryptoUtil::DecryptData(cipher, otherKey, kIV, Padding::PKCS7));
    EXPECT_EQ(CountLogged("Error in Decryption "), 1);
    // 31 bytes fit no AES key size, so enciphering must fail instead of padding or cutting the
    // key.
    EXPECT_FALSE(CryptoUtil::EncryptData(std::string("secret"), kKey.substr(0, 31), kIV, Padding::PKCS7));
    EXPECT_EQ(CountLogged("Error in Encryption "), 1);
    EXPECT_FALSE(CryptoUtil::DecryptData(std::string("not base64!"), kKey, kIV, Padding::PKCS7));
    // The count runs over the whole test, so this second failure takes it from 1 to 2.
    EXPECT_EQ(CountLogged("Error in Decryption "), 2);
    EXPECT_FALSE(Logged(kKey));  // the key never reaches the log
}

TEST_F(CryptoUtilTest, PaddingModes) {
    // The explicit length keeps the NUL inside the string; without it the text would end after
    // "ab".
    const std::string text("ab\0cd", 5);
    // Only the round trip is compared, because ISO 10126 fills the padding with random bytes and
    // its cipher text is not repeatable.
    for (auto mode : {Padding::PKCS7, Padding::ANSIX923, Padding::ISO10126})
        EXPECT_EQ(CryptoUtil::DecryptData(CryptoUtil::EncryptData(text, kKey.substr(0, 16), kIV, mode),
                                          kKey.substr(0, 16), kIV, mode),
                  text)
            << int(mode);
    // Zeros padding loses NUL characters wherever they stand.
    EXPECT_EQ(CryptoUtil::DecryptData(CryptoUtil::EncryptData(text, kKey, kIV, Padding::Zeros), kKey, kIV,
                                      Padding::Zeros),
              "abcd");
    // Without padding the text must fill whole blocks: 5 bytes are refused, and the 16 below pass.
    EXPECT_FALSE(CryptoUtil::EncryptData(text, kKey, kIV, Padding::None));
    EXPECT_EQ(CryptoUtil::DecryptData(CryptoUtil::EncryptData(std::string(16, 'q'), kKey, kIV, Padding::None),
                                      kKey, kIV, Padding::None),
              std::string(16, 'q'));
}

TEST_F(CryptoUtilTest, DecryptingAFile) {
    const std::string path = dataDir() + "/enc.txt";
    // An empty path and an unreadable file are told apart by their log lines, each headed by the
    // prefix the caller passes in.
    EXPECT_FALSE(CryptoUtil::DecryptDataFromFile("", "F->>"));
    EXPECT_TRUE(Logged("F->>filePath is empty"));
    EXPECT_FALSE(CryptoUtil::DecryptDataFromFile(path, "F->>"));
    EXPECT_TRUE(Logged("F->>unable to read file from path: " + path));

    // A file whose content decrypts to empty text gives empty text, with the line.
    std::ofstream(path) << *CryptoUtil::EncryptData(std::string(""), kKey, kIV, Padding::PKCS7);
    EXPECT_EQ(CryptoUtil::DecryptDataFromFile(path, "F->>"), "");
    EXPECT_TRUE(Logged("F->>unable to decrypt data from filePath: " + path));
    // The temporary stream closes at the end of the statement, so the content is on disk before
    // the next line reads it.
    std::ofstream(path, std::ios::trunc) << *CryptoUtil::EncryptData(std::string("{\"a\":1}"));
    EXPECT_EQ(CryptoUtil::DecryptDataFromFile(path, "F->>"), "{\"a\":1}");
}

TEST_F(CryptoUtilTest, CompressedText) {
    auto packed = KVStringExtension::CompressToString(std::string("hello hello hello"));
    ASSERT_TRUE(packed);
    // The packed text is Base64 around the compressed bytes, so one layer comes off before the
    // first byte can be checked.
    auto raw = CryptoUtil::FromBase64(*packed);
    ASSERT_TRUE(raw);
    EXPECT_EQ(static_cast<unsigned char>((*raw)[0]), 0x78);  // a zlib stream
    EXPECT_EQ(KVStringExtension::DecompressToString(packed), "hello hello hello");
    EXPECT_FALSE(KVStringExtension::CompressToString(std::string()));
    // Text that is not Base64 gives no value and a logged exception; nothing is thrown to the
    // caller.
    EXPECT_FALSE(KVStringExtension::DecompressToString(std::string("%%%")));
    EXPECT_TRUE(Logged("Exception:"));
    EXPECT_TRUE(KVStringExtension::IsNullOrEmpty(std::nullopt));
    EXPECT_TRUE(KVStringExtension::IsNotNullOrEmpty(std::string("x")));
}

}  // namespace
