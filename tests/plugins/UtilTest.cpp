/*
 * Runs the Util helpers, the JSON record helper and the game variable reader against real files
 * and literal inputs, and checks both the returned value and what reaches the log. Failing input
 * mostly shows as an empty optional, false or a default together with a log line, so many tests
 * check the two as a pair. Log lines pile up while a test runs, so tests that repeat a message
 * compare counts taken before and after the call. The game variables and the debug switch are
 * static state, which makes the order of steps matter where a test changes them.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "PluginsTest.h"
#include "plugins/PluginsManager.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/KVJsonHelper.h"
#include "plugins/foundation/Util.h"
#include "support/ZlibZeros.h"

using KVPlugins::KVJsonHelper;
using KVPlugins::KVStorageValue;
using KVPlugins::Utilities::Util;
namespace fs = std::filesystem;

namespace {

struct Record {
    // Keys come out in alphabetical order when serialized, not in the order declared here, because
    // nlohmann json sorts its object keys.
    std::string name;
    // Starting at 7 and not 0 lets a test tell a key that was missing from one that was read as
    // zero.
    int count = 7;
    bool flag = false;
};
KV_JSON_RECORD(Record, name, count, flag)

class UtilTest : public pluginstest::PluginsTest {};

TEST_F(UtilTest, FilesTreatEmptyAsMissingAndWritesReportFailure) {
    const std::string dir = dataDir() + "/u";
    const std::string empty = dir + "/empty.txt";
    // Nothing in this test makes the folder "u" beforehand, so the write has to create it.
    EXPECT_TRUE(Util::WriteFile(empty, "", false, "P->>"));
    EXPECT_TRUE(fs::exists(empty));
    // IsFileExist is stricter than the file system: a file of length zero is on disk but counts as
    // missing, and ReadFile then reports it as not existing.
    EXPECT_FALSE(Util::IsFileExist(empty));
    EXPECT_FALSE(Util::ReadFile(empty, "P->>"));
    EXPECT_TRUE(Logged("KV_Util->>ReadAllBytes->>File Not Exist, File:" + empty));

    // An empty byte buffer is refused and leaves no file, unlike the empty string above, which
    // succeeds and creates one.
    EXPECT_FALSE(Util::WriteFile(dir + "/b.bin", KVPlugins::Utilities::Bytes{}, "P->>"));
    EXPECT_FALSE(fs::exists(dir + "/b.bin"));
    EXPECT_TRUE(Util::WriteFile(dir + "/t.txt", "abc", false, "P->>"));
    // The third argument chooses appending: "abc" followed by "de" reads back as "abcde".
    EXPECT_TRUE(Util::WriteFile(dir + "/t.txt", "de", true, "P->>"));
    EXPECT_EQ(Util::ReadFile(dir + "/t.txt", "P->>"), "abcde");

    const std::string blocked = dir + "/t.txt/inside.txt";  // a file stands where the folder would be
    EXPECT_FALSE(Util::WriteFile(blocked, "x", false, "P->>"));
    // The outcome is part of the message, so a failed write logs the same sentence ending in
    // False.
    EXPECT_TRUE(Logged("KVUtils.WriteFile->>Write file to " + blocked + " Succeed : False"));
}

TEST_F(UtilTest, DeleteDirectoryFormsAndCopy) {
    const fs::path root = dataDir() + "/tree";
    fs::create_directories(root / "a/b");
    std::ofstream(root / "a/b/f.txt") << "x";
    std::ofstream(root / "a/g.log") << "y";
    // The ".log" argument names what to leave out: a/g.log is skipped while b/f.txt is copied
    // along with its subfolder.
    Util::CopyDirectory((root / "a").string(), (root / "copy").string(), true, ".log", {});
    EXPECT_TRUE(fs::exists(root / "copy/b/f.txt"));
    EXPECT_FALSE(fs::exists(root / "copy/g.log"));
    // With one argument the files go, at any depth, but the folders stay; passing true as well
    // removes the tree itself.
    Util::DeleteDirectory((root / "a").string());
    EXPECT_TRUE(fs::is_directory(root / "a/b"));
    EXPECT_FALSE(fs::exists(root / "a/b/f.txt"));
    EXPECT_TRUE(Util::DeleteDirectory((root / "a").string(), true));
    EXPECT_FALSE(fs::exists(root / "a"));
}

TEST_F(UtilTest, ResourcePathsDropTheExtension) {
    EXPECT_EQ(Util::ResourcePathOf("Folder/data.json"), "Folder/data");
    // A leading dot does not start an extension, so the name stays whole.
    EXPECT_EQ(Util::ResourcePathOf(".hidden"), ".hidden");
    // The dot is looked for in the whole path and not just in its last part, so a dotted folder
    // name cuts off everything behind it.
    EXPECT_EQ(Util::ResourcePathOf("my.folder/file"), "my");
    // The blanks in front and the line break behind are there to be trimmed; the text read back
    // starts at the brace.
    WriteContent("Resources/Texts/data.json", "  {\"a\":1}\n");
    EXPECT_EQ(Util::ReadFileFromResourceFolder("Texts/data.json"), "{\"a\":1}");
    EXPECT_FALSE(Util::ReadFileFromResourceFolder("Texts/none.json"));
}

TEST_F(UtilTest, StoredGraphsKeepKinds) {
    // One entry for each kind that must survive storage. The 64-bit value 1 << 40 does not fit 32
    // bits, and 2.5f and 1.5 keep float and double apart, so a reader that merged number kinds
    // would fail the comparison below.
    KVStorageValue::Dict dict{{"s", KVStorageValue("t")},
                              {"i", KVStorageValue(std::int32_t(5))},
                              {"l", KVStorageValue(std::int64_t(1) << 40)},
                              {"f", KVStorageValue(2.5f)},
                              {"b", KVStorageValue(true)},
                              {"n", KVStorageValue()},
                              {"list", KVStorageValue(KVStorageValue::List{KVStorageValue(1.5)})}};
    const std::string path = dataDir() + "/graph/g.bin";
    ASSERT_TRUE(Util::WriteObjectToStorage(KVStorageValue(dict), path));
    auto back = Util::ReadObjectFromStorage(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, KVStorageValue(dict));
    // A smaller graph over a larger file reads back alone.
    ASSERT_TRUE(Util::WriteObjectToStorage(KVStorageValue("x"), path));
    EXPECT_EQ(*Util::ReadObjectFromStorage(path), KVStorageValue("x"));
    // Bytes that are not a stored graph give an empty result and a log line; no exception reaches
    // the caller.
    std::ofstream(path, std::ios::trunc) << "garbage";
    EXPECT_FALSE(Util::ReadObjectFromStorage(path));
    EXPECT_TRUE(Logged("Failed to read object from disk"));
}

TEST_F(UtilTest, DatesAndServerTime) {
    // Text that is no number falls back to the epoch, whose millisecond count is 0.
    EXPECT_EQ(Util::GetMilliSeconds(Util::GetDateFromMillis("not a number")), 0);
    // Fractions of a millisecond are rounded, not cut: 1234.6 becomes 1235.
    EXPECT_EQ(Util::GetMilliSeconds(Util::GetDateFromMillis(1234.6)), 1235);
    EXPECT_EQ(Util::GetMillisFromServerTime("Thu, 01 Jan 1970 00:00:01 GMT"), 1000);
    EXPECT_EQ(Util::GetMillisFromServerTime("Sat, 26 Dec 2026 10:00:00 GMT"), 1798279200000);
    // The ISO form is not accepted here. Failure returns 0, the same value the epoch itself would
    // give, so the log line is what tells them apart.
    EXPECT_EQ(Util::GetMillisFromServerTime("1970-01-01T00:00:01Z"), 0);
    EXPECT_EQ(Util::GetMillisFromServerTime("Fri, 01 Jan 1970 00:00:01 GMT"), 0);  // wrong day name
    EXPECT_TRUE(Logged("Exception:"));
}

TEST_F(UtilTest, GameVariablesReadInTheInvariantFormOrKeepTheBuiltInValue) {
    struct Case {
        const char* stored;  // nullptr: variable missing
        std::optional<int> asInt;
        std::optional<double> asDouble;
        // Counts both reads together: "0.75" reads as a double but not as an int, giving 1, while
        // "1,5" fails both ways, giving 2. An empty or missing variable is not worth a warning and
        // gives 0.
        int warnings;  // of the two reads
    };
    for (const Case& c :
         {Case{" 12 ", 12, 12.0, 0}, Case{"+3", 3, 3.0, 0}, Case{"-7", -7, -7.0, 0},
          Case{"0.75", std::nullopt, 0.75, 1}, Case{"1,5", std::nullopt, std::nullopt, 2},
          Case{"1,000", std::nullopt, std::nullopt, 2}, Case{"abc", std::nullopt, std::nullopt, 2},
          Case{"", std::nullopt, std::nullopt, 0}, Case{nullptr, std::nullopt, std::nullopt, 0}}) {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        const char* warning = "Reader: game variable V is not a valid value";
        // The warning text is the same for each case, so earlier cases have already logged it;
        // only the growth from here belongs to this one.
        const int before = CountLogged(warning);
        std::map<std::string, std::string> vars;
        if (c.stored) vars["V"] = c.stored;
        PluginsManager::SetGameVariables(vars);
        // Comparing optionals checks presence and value at once. A comma is neither a decimal nor
        // a thousands sign, so "1,000" yields nothing rather than 1 or 1000.
        EXPECT_EQ(PluginsManager::ReadVariable<double>("V", "Reader"), c.asDouble);
        EXPECT_EQ(PluginsManager::ReadVariable<int>("V", "Reader"), c.asInt);
        EXPECT_EQ(CountLogged(warning) - before, c.warnings);
    }
    PluginsManager::SetGameVariables({{"B", " false "}});
    // An empty optional does not equal false, so this passes only if the variable was found and
    // read.
    EXPECT_EQ(PluginsManager::ReadVariable<bool>("B", "Reader"), false);
    // The variables are static, so they are emptied here to keep "B" from reaching later tests.
    PluginsManager::SetGameVariables({});
}

TEST_F(UtilTest, ConversionsAndJsonGetters) {
    EXPECT_EQ(Util::ConvertStringToInt(" -12 ", 3), -12);
    // A fraction is not shortened to 1; the text fails as an int and the default 3 comes back.
    EXPECT_EQ(Util::ConvertStringToInt("1.5", 3), 3);
    EXPECT_TRUE(Logged("KV_Util.ConvertStringToInt->>Exception: "));
    EXPECT_EQ(Util::ConvertStringTo<bool>("TRUE", false), true);
    EXPECT_EQ(Util::ConvertStringTo<double>("2.25", 0.0), 2.25);
    // All C white space is trimmed, vertical tab and form feed too; inner blanks still fail.
    EXPECT_EQ(Util::TryConvertStringTo<int>("\v\f 7\t\r\n"), 7);
    EXPECT_EQ(Util::TryConvertStringTo<int>("7 1"), std::nullopt);
    EXPECT_EQ(Util::TryConvertStringTo<bool>("\ftrue\v"), true);
    enum class Color { Red = 0, Green = 1 };
    // The caller supplies the names, since C++ cannot list an enum's members by itself.
    std::vector<std::pair<std::string, Color>> names{{"Red", Color::Red}, {"Green", Color::Green}};
    EXPECT_EQ(Util::ParseEnum("Green", names), Color::Green);
    // Digits are matched against the underlying value, so "1" finds Green without its name.
    EXPECT_EQ(Util::ParseEnum("1", names), Color::Green);
    // Names match by exact case. Red is both the first entry and the zero value, so this does not
    // show which of the two the fallback uses.
    EXPECT_EQ(Util::ParseEnum("green", names), Color::Red);
    EXPECT_TRUE(Logged("Util->>ParseEnum->>Exception:"));

    auto j = nlohmann::json::parse(R"({"e":"","n":2.5,"h":3.5,"b":"False","t":1,"x":"abc"})");
    // An empty string counts as absent for GetStringFromJson, while GetObjectFromJson hands it
    // back as it is.
    EXPECT_EQ(Util::GetStringFromJson(j, "e", "dflt"), "dflt");
    EXPECT_EQ(Util::GetObjectFromJson(j, "e", nullptr), "");
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(Util::GetIntFromJson(j, "n", 0), 2);
    EXPECT_EQ(Util::GetIntFromJson(j, "h", 0), 4);
    EXPECT_EQ(Util::GetIntFromJson(j, "missing", 9), 9);
    // The default covers a missing key, not a present value that cannot be read; that one throws.
    EXPECT_THROW(Util::GetIntFromJson(j, "x", 0), std::exception);
    // A fraction beyond an integer's range is refused, not converted.
    const auto far = nlohmann::json::parse(R"({"big": 1e30, "low": -2147483648.4, "over": 2147483647.6})");
    EXPECT_THROW(Util::GetIntFromJson(far, "big", 0), std::overflow_error);
    // The range is tested after rounding: -2147483648.4 rounds to the lowest int and passes, while
    // 2147483647.6 rounds to 2147483648 and is refused. The lowest int is spelled as a subtraction
    // because 2147483648 is not itself an int literal.
    EXPECT_EQ(Util::GetIntFromJson(far, "low", 0), -2147483647 - 1);
    EXPECT_THROW(Util::GetIntFromJson(far, "over", 0), std::overflow_error);
    EXPECT_FALSE(Util::GetBoolFromJson(j, "b", true));
    EXPECT_TRUE(Util::GetBoolFromJson(j, "t", false));
    EXPECT_TRUE(Util::GetBoolFromJson(j, "x", true));
    EXPECT_FALSE(Util::GetValueFromDictonary(j, "missing"));
}

TEST_F(UtilTest, DigestsAndCompression) {
    EXPECT_EQ(Util::GenerateMD5FromString("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The text is reduced to ASCII before hashing: the two UTF-8 bytes of the last letter become
    // one question mark, so both texts share a digest.
    EXPECT_EQ(Util::GenerateMD5FromString("caf\xC3\xA9"), Util::GenerateMD5FromString("caf?"));
    const KVPlugins::Utilities::Bytes hello = {0x78, 0x9c, 0xcb, 0x48, 0xcd, 0xc9, 0xc9,
                                               0x07, 0x00, 0x06, 0x2c, 0x02, 0x15};
    EXPECT_EQ(Util::DecompressToString(hello), "hello");
    EXPECT_FALSE(Util::DecompressBytes(KVPlugins::Utilities::Bytes{1, 2, 3}));
    EXPECT_FALSE(Util::DecompressBytes(std::nullopt));
}

// An inflate makes at most its bound: a stream of exactly the bound passes, one byte more stops with one
// line, under a bound the caller names and under the one every caller gets.
TEST_F(UtilTest, AnInflateStopsAtItsBoundWithOneLine) {
    for (std::size_t bound : {std::size_t{100000}, Util::kMaxInflatedBytes}) {
        SCOPED_TRACE(bound);
        const bool named = bound != Util::kMaxInflatedBytes;
        for (std::size_t size : {bound, bound + 1}) {
            const auto stream = testsupport::ZlibOfZeros(size);
            const KVPlugins::Utilities::Bytes bytes(stream.begin(), stream.end());
            const std::string line = "inflates past " + std::to_string(bound) + " bytes; it is not used";
            const int lines = CountLogged(line);
            // Starts as the opposite of the expected answer, so the check below passes only if the
            // call writes the flag in both outcomes.
            bool over = size <= bound;
            const auto out =
                named ? Util::DecompressBytes(bytes, bound, &over) : Util::DecompressBytes(bytes);
            EXPECT_EQ(CountLogged(line), lines + (size > bound ? 1 : 0));
            // The call without a bound gets no flag pointer, so the variable still holds its
            // starting value there.
            if (named) {
                EXPECT_EQ(over, size > bound);
            }
            if (size > bound) {
                EXPECT_FALSE(out);
                continue;
            }
            ASSERT_TRUE(out);
            EXPECT_EQ(out->size(), size);
            EXPECT_EQ(std::count(out->begin(), out->end(), 0), static_cast<std::ptrdiff_t>(size));
        }
    }
}

TEST_F(UtilTest, JsonRecordsReadWithoutLetterCase) {
    // Upper-case "NAME" fills name, the unknown key is passed over, and count keeps its initial 7.
    auto r = KVJsonHelper::Deserialize<Record>(R"({"NAME":"x","unknown":1})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->name, "x");
    EXPECT_EQ(r->count, 7);
    EXPECT_EQ(KVJsonHelper::Serialize(*r), R"({"count":7,"flag":false,"name":"x"})");
    // Default means the type's zero here, not the member's initialiser: a count of 0 is left out
    // although a fresh Record holds 7.
    EXPECT_EQ(
        KVJsonHelper::Serialize(Record{"", 0, false}, KVJsonHelper::Settings::ignoreNullAndDefaultSettings),
        "{}");

    size_t before = log().size();
    // Empty text is treated as nothing to read and adds no log line, apart from the broken text
    // tested next.
    EXPECT_FALSE(KVJsonHelper::Deserialize<Record>(""));
    EXPECT_EQ(log().size(), before);
    EXPECT_FALSE(KVJsonHelper::Deserialize<Record>("{broken"));
    EXPECT_EQ(log().size(), before);  // reported only with the debug switch on
    // Turned on last, because the check above needs the switch off to see that broken text stays
    // silent.
    KVUtils::Diagnostics::Debug::SetDebugLogEnabled(true);
    EXPECT_FALSE(KVJsonHelper::Deserialize<Record>("{broken"));
    EXPECT_TRUE(Logged("KVJsonHelper->Deserialize->>InnerException: "));
}

}  // namespace
