#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/localization/CsvReader.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/localization/Localize.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

const char* kTable =
    "Key,Type,Desc,English [en],French [fr]\r\n"
    "key_ok,Text,,OK,D'accord\n"
    "key_msg,Text,greeting,\"Hello, pilot\nWelcome \"\"back\"\"\",\"Bonjour, pilote\"\n"
    "key_only_en,Text,,Only English,\n";

class LocalizationTest : public testsupport::EngineTest {};

TEST_F(LocalizationTest, QuotedCommaAndLineBreakStayInOneEntry) {
    auto src = LocalizationManager::AddSource();
    ASSERT_EQ(src->ImportCSV(kTable), "");
    EXPECT_EQ(src->GetTermsList().size(), 3u);
    EXPECT_EQ(src->GetTranslation("key_msg", "English"), "Hello, pilot\nWelcome \"back\"");
    EXPECT_EQ(src->GetTerm("key_msg")->description, "greeting");
    EXPECT_EQ(src->GetTranslation("key_msg", "fr"), "Bonjour, pilote");
    EXPECT_EQ(src->languages().size(), 2u);
    EXPECT_EQ(src->languages()[1].code, "fr");

    // A broken table is reported and changes nothing.
    EXPECT_NE(src->ImportCSV("Key,English\nkey_ok,\"never closed\n"), "");
    EXPECT_EQ(src->GetTranslation("key_ok", "English"), "OK");
    EXPECT_NE(src->ImportCSV("Name,English\nx,y\n"), "");

    // Merge replaces texts and adds terms; adding new terms only leaves existing ones.
    ASSERT_EQ(src->ImportCSV("Key,English\nkey_ok,Okay\nkey_new,New\n", LanguageSource::UpdateMode::Merge),
              "");
    EXPECT_EQ(src->GetTranslation("key_ok", "English"), "Okay");
    EXPECT_EQ(src->GetTranslation("key_ok", "French"), "D'accord");
    ASSERT_EQ(
        src->ImportCSV("Key,English\nkey_ok,Again\nkey_two,Two\n", LanguageSource::UpdateMode::AddNewTerms),
        "");
    EXPECT_EQ(src->GetTranslation("key_ok", "English"), "Okay");
    EXPECT_EQ(src->GetTranslation("key_two", "English"), "Two");
    EXPECT_EQ(CsvReader::Parse("a;\"b;c\"\n", ';'), (CsvReader::Rows{{"a", "b;c"}}));
}

TEST_F(LocalizationTest, LookupUsesTheCurrentLanguageThenTheFallbackAndRelocalisesLabels) {
    ASSERT_EQ(LocalizationManager::AddSource()->ImportCSV(kTable), "");
    auto* canvas = uitest::MakeCanvas();
    auto* rt = uitest::MakeRect("Title", canvas->transform(), {100, 100}, {200, 50});
    auto* label = rt->gameObject()->AddComponent<Text>();
    auto* loc = rt->gameObject()->AddComponent<Localize>();
    loc->SetTerm("key_ok");
    EXPECT_EQ(label->text(), "OK");

    LocalizationManager::SetCurrentLanguage("fr");
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "French");
    EXPECT_EQ(LocalizationManager::CurrentLanguageCode(), "fr");
    EXPECT_EQ(label->text(), "D'accord");
    EXPECT_EQ(LocalizationManager::TryGetTranslation("key_only_en"), "Only English");
    EXPECT_EQ(LocalizationManager::TryGetTranslation("key_missing"), std::nullopt);
    EXPECT_EQ(LocalizationManager::GetTranslation("key_missing"), "key_missing");
}

TEST_F(LocalizationTest, ComparisonFollowsTheLanguagesCollation) {
    // Swedish sorts ö after z; German sorts it with o.
    EXPECT_GT(LocalizationManager::CompareStrings("öl", "zebra", "sv"), 0);
    EXPECT_LT(LocalizationManager::CompareStrings("öl", "zebra", "de"), 0);
    EXPECT_LT(LocalizationManager::CompareStrings("apple", "Banana", "en"), 0);  // not byte order
    EXPECT_EQ(LocalizationManager::CompareStrings("same", "same"), 0);
}

}  // namespace
