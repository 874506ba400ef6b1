/*
 * Holds DocumentReader::Read to the JSON library's own parser. Texts the reader takes must give
 * the document json::parse gives, type for type, and texts it declines must come back false and
 * then go through ContentLoader::ParseJson, which answers with the library's result or logs its
 * error. SameDocument is the judge in these comparisons. The last test runs the same check over
 * the .json files found under the assets directory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/content/DocumentReader.h"
#include "support/EngineTest.h"

using engine::DocumentReader;
using nlohmann::json;

namespace {

// Equal values of equal types all the way down: the library's own == takes 1 (unsigned) for 1 (signed) and
// 0.0 for -0.0.
bool SameDocument(const json& a, const json& b) {
    // Comes first so that the cases below can read both values as the one kind.
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case json::value_t::object: {
            if (a.size() != b.size()) return false;
            // Objects iterate in key order, not text order, so walking both in step pairs equal
            // keys. The size check above keeps j from running past its end.
            for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
                if (i.key() != j.key() || !SameDocument(*i, *j)) return false;
            return true;
        }
        case json::value_t::array: {
            if (a.size() != b.size()) return false;
            for (std::size_t i = 0; i < a.size(); ++i)
                if (!SameDocument(a[i], b[i])) return false;
            return true;
        }
        case json::value_t::number_float: {
            const double x = a.get<double>(), y = b.get<double>();
            // The sign bit is what tells -0.0 from 0.0, since == holds for the pair.
            return x == y && std::signbit(x) == std::signbit(y);
        }
        default:
            return a == b;
    }
}

class DocumentReaderTest : public testsupport::EngineTest {};

// Nested(2) gives "[[1]]".
std::string Nested(int depth) {
    return std::string(depth, '[') + "1" + std::string(depth, ']');
}

TEST_F(DocumentReaderTest, ReadsWhatTheLibraryReadsWithTheSameTypes) {
    // The long integers sit on both sides of the 64-bit limits: 18446744073709551615 still fits an
    // unsigned value and the next one up becomes a float, as does the one below
    // -9223372036854775808. Repeated keys and the greatest depth taken are here too.
    const std::vector<std::string> texts = {
        R"({"name": "Tower", "position": [1, -2, 3.5], "active": false, "tag": null, "children": []})",
        R"( { } )",
        "[]",
        "\t[ [ ], { }, [[{\"a\": {}}]] ]\r\n",
        "true",
        "0",
        "-0",
        "-0.0",
        "0.1",
        "-2.5e-3",
        "1E2",
        "7e+0",
        "[18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809]",
        "[9223372036854775807, 9223372036854775808, 4.9e-324, 1.7976931348623157e308]",
        R"("quote \" slash \\ \/ controls \b\f\n\r\t end")",
        R"({"a": 1, "b": {"c": [true]}, "a": [2, {"d": "e"}]})",
        R"({"a": {"x": 1}, "a": {"y": 2}})",
        R"({"": "", "z": 1, "y": 2, "Z": 3})",
        Nested(DocumentReader::kMaxDepth),
    };
    for (const auto& text : texts) {
        json read;
        ASSERT_TRUE(DocumentReader::Read(text, read)) << text;
        const json library = json::parse(text);
        EXPECT_TRUE(SameDocument(read, library))
            << text << "\nread:    " << read.dump() << "\nlibrary: " << library.dump();
    }
    json read;
    // With a repeated key the later value replaces the earlier one, even when its type differs.
    ASSERT_TRUE(DocumentReader::Read(R"({"a": 1, "a": "later"})", read));
    EXPECT_EQ(read, json::parse(R"({"a": "later"})"));
    ASSERT_TRUE(DocumentReader::Read("[5, -5, 5.0]", read));
    EXPECT_EQ(read[0].type(), json::value_t::number_unsigned);
    EXPECT_EQ(read[1].type(), json::value_t::number_integer);
    EXPECT_EQ(read[2].type(), json::value_t::number_float);
}

// What the reader does not take, malformed or not, is the library's: a content file reads as the library
// reads it, and a malformed one is logged in the library's words.
TEST_F(DocumentReaderTest, LeavesTheRestToTheLibrary) {
    struct Case {
        std::string text;
        bool valid;  // by the library
    };
    // The last five entries are valid JSON that the reader still declines, among them one level
    // more than kMaxDepth and a number too small for a double. The text with a nul byte passes its
    // length, 12, because a plain C string would end at the nul.
    const std::vector<Case> cases = {
        {"", false},
        {"   ", false},
        {R"({"a": 1,})", false},
        {"[1 2]", false},
        {"[1,]", false},
        {"01", false},
        {"1.", false},
        {".5", false},
        {"+1", false},
        {"-", false},
        {"1e", false},
        {"1e999", false},
        {"[-1e999]", false},
        {R"("open)", false},
        {R"({"a" 1})", false},
        {R"({a: 1})", false},
        {"tru", false},
        {"nulll", false},
        {"{} x", false},
        {"{}{}", false},
        {std::string("\"tab\tinside\""), false},
        {std::string("[\"nul\0byte\"]", 12), false},
        {R"("\x")", false},
        {"/* note */ {}", false},
        {Nested(DocumentReader::kMaxDepth + 1) + "]", false},
        {R"("\u00e9t\u00e9 \ud83d\ude00")", true},
        {"\"\xc3\xa9t\xc3\xa9\"", true},
        {"\xef\xbb\xbf{\"bom\": 1}", true},
        {Nested(DocumentReader::kMaxDepth + 1), true},
        {"1e-400", true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        json read;
        // False here means "not taken", not "malformed": the valid cases must give it as well.
        EXPECT_FALSE(DocumentReader::Read(c.text, read)) << c.text;
        const bool valid = json::accept(c.text);
        ASSERT_EQ(valid, c.valid) << c.text;
        // A path of its own for each case keeps the log check below from matching another case's
        // line.
        const std::string path = "/reader/case" + std::to_string(i) + ".json";
        const auto doc = engine::ContentLoader::ParseJson(path, c.text);
        ASSERT_EQ(doc != nullptr, valid) << c.text;
        if (doc) EXPECT_TRUE(SameDocument(*doc, json::parse(c.text))) << c.text;
        EXPECT_EQ(Logged(path + ": malformed JSON: [json.exception."), !valid) << c.text;
    }
}

// Every document the game ships reads as the library reads it.
TEST_F(DocumentReaderTest, ReadsEveryShippedDocumentAsTheLibraryDoes) {
    namespace fs = std::filesystem;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(HOVREN_ASSETS_DIR)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const auto text = engine::ContentLoader::ReadTextFile(entry.path().string());
        ASSERT_TRUE(text) << entry.path();
        json read;
        // The reader itself must take the text; a shipped document that needed the library would
        // fail here.
        ASSERT_TRUE(DocumentReader::Read(*text, read)) << entry.path();
        EXPECT_TRUE(SameDocument(read, json::parse(*text))) << entry.path();
        ++files;
    }
    // Without a lower limit the test would pass on a directory holding no documents.
    EXPECT_GT(files, 300);
}

}  // namespace
