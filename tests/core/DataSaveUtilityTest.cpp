/*
 * Checks a save layer that keeps copies of values in memory beside the PlayerPrefs store. Plain
 * getters read the store and remember what they found, the FromMap getters answer from the copies,
 * and the write-all calls push the copies back. A read can therefore matter later: a deleted key
 * keeps its copy, and a later write brings it back. The other tests turn records into JSON text
 * and back through their JsonFields lists.
 */
#include "core/persistence/DataSaveUtility.h"
#include "engine/platform/PlayerPrefs.h"
#include "support/EngineTest.h"

using engine::PlayerPrefs;

namespace {

class DataSaveUtilityTest : public testsupport::EngineTest {
protected:
    // The engine fixture is set up first, then the store is emptied so that values from an earlier
    // test cannot pass for results of this one.
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefs::DeleteAll();
    }
    // Asks for the instance on each use instead of keeping a reference, so a test that resets the
    // world does not hold on to an earlier one.
    DataSaveUtility& save() { return DataSaveUtility::Instance(); }
};

struct Inner {
    int m_count = 3;
    static auto JsonFields() { return std::make_tuple(JsonField("Count", &Inner::m_count)); }
};

// B is 4 and not 1, so the JSON check shows that the enum's value is written and not its position.
enum class Kind { A = 0, B = 4 };

// Defaults are easy to recognise, so a member missing from the text can be seen to keep its own.
// One pointer starts filled and one null, to cover both forms.
struct Sample {
    int m_number = 7;
    std::string m_text = "x";
    Kind m_kind = Kind::A;
    std::vector<int> m_list;
    std::shared_ptr<Inner> m_inner = std::make_shared<Inner>();
    std::shared_ptr<Inner> m_absent;
    static auto JsonFields() {
        return std::make_tuple(JsonField("Number", &Sample::m_number), JsonField("Text", &Sample::m_text),
                               JsonField("Kind", &Sample::m_kind), JsonField("List", &Sample::m_list),
                               JsonField("Inner", &Sample::m_inner), JsonField("Absent", &Sample::m_absent));
    }
};

TEST_F(DataSaveUtilityTest, BooleansAreTrueOnlyForAStoredOne) {
    PlayerPrefs::SetInt("b2", 2);
    PlayerPrefs::SetInt("b1", 1);
    PlayerPrefs::SetInt("b0", 0);
    EXPECT_FALSE(save().GetBool("b2"));
    // The default applies only to a missing key. A stored 2 is neither missing nor 1, so the
    // answer is false despite the default of true.
    EXPECT_FALSE(save().GetBool("b2", true));
    EXPECT_TRUE(save().GetBool("b1"));
    EXPECT_FALSE(save().GetBool("b0", true));
    save().SetBool("w", true);
    EXPECT_EQ(PlayerPrefs::GetInt("w"), 1);
}

TEST_F(DataSaveUtilityTest, MissingKeysGiveDefaultsAndLeaveTheMapsAlone) {
    EXPECT_TRUE(save().GetBool("missing", true));
    EXPECT_FALSE(save().GetBoolDataFromMap("missing", false));
    EXPECT_EQ(save().GetInt("n", 5), 5);
    // The fallback 5 returned just above was not remembered. Had it been, this would give 5, and
    // writing back would store a value nobody had set.
    EXPECT_EQ(save().GetIntDataFromMap("n", -1), -1);
    save().SetInt("n", 7);
    EXPECT_EQ(save().GetInt("n", 5), 7);
    EXPECT_EQ(save().GetIntDataFromMap("n", -1), 7);
    EXPECT_EQ(save().GetString("s", "dflt"), "dflt");
    EXPECT_FLOAT_EQ(save().GetFloat("f"), 0.0f);
    EXPECT_EQ(save().GetSavedGameVersion(), "");
    save().SaveCurrentGameVersion("1.2.3");
    EXPECT_EQ(save().GetSavedGameVersion(), "1.2.3");
    // The version is an ordinary string under this exact key; with another key name, a version
    // saved earlier would no longer be found.
    EXPECT_EQ(PlayerPrefs::GetString("Key_LAST_SAVED_GAME_VERSION"), "1.2.3");
}

TEST_F(DataSaveUtilityTest, AKeyOfAnotherTypeIsNotCopiedSoWritingBackKeepsIt) {
    PlayerPrefs::SetString("text", "kept");
    PlayerPrefs::SetInt("number", 4);
    EXPECT_EQ(save().GetInt("text", 9), 9);
    EXPECT_TRUE(save().GetBool("text", true));
    EXPECT_FLOAT_EQ(save().GetFloat("number", 2.5f), 2.5f);  // an int is not a float
    EXPECT_EQ(save().GetString("number", "none"), "none");
    EXPECT_EQ(save().GetIntDataFromMap("text", -1), -1);
    EXPECT_EQ(save().GetStringDataFromMap("number", "none"), "none");
    // Writes back whatever the reads remembered. If GetInt had kept its fallback 9 under "text",
    // this call would replace "kept" with a number.
    save().WriteAllData();
    EXPECT_EQ(PlayerPrefs::GetString("text"), "kept");
    EXPECT_EQ(PlayerPrefs::GetInt("number"), 4);
}

TEST_F(DataSaveUtilityTest, ReadsMirrorStoredValuesAndDeletesKeepTheCopies) {
    PlayerPrefs::SetInt("i", 11);
    PlayerPrefs::SetString("s", "text");
    EXPECT_EQ(save().GetInt("i"), 11);
    EXPECT_EQ(save().GetString("s"), "text");
    save().DeletePrefKey("i");
    EXPECT_FALSE(save().HasKey("i"));
    // The earlier GetInt made the copy, and deleting the key touches only the store.
    EXPECT_EQ(save().GetIntDataFromMap("i", 0), 11);
    save().DeleteAllPrefs(true);
    EXPECT_FALSE(save().HasKey("s"));
    EXPECT_EQ(save().GetStringDataFromMap("s", ""), "text");
    // Writing back restores every mirrored value, booleans as 1 or 0.
    save().SetBool("flag", false);
    save().SetFloat("f", 2.5f);
    PlayerPrefs::DeleteAll();
    save().WriteAllDataToPrefs();
    EXPECT_EQ(PlayerPrefs::GetInt("i"), 11);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "text");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("f"), 2.5f);
    // A stored 0 looks like a missing key to a plain read, so the test asks for the key itself and
    // then reads with 9 as the default.
    EXPECT_TRUE(PlayerPrefs::HasKey("flag"));
    EXPECT_EQ(PlayerPrefs::GetInt("flag", 9), 0);
}

TEST_F(DataSaveUtilityTest, JsonRecordsKeepDefaultsForMissingMembersAndIgnoreUnknownOnes) {
    Sample s;
    s.m_number = 42;
    s.m_kind = Kind::B;
    s.m_list = {1, 2};
    auto j = nlohmann::json::parse(DataSaveUtility::ToJson(s));
    EXPECT_EQ(j["Kind"], 4);
    EXPECT_TRUE(j["Absent"].is_null());
    EXPECT_EQ(j["Inner"]["Count"], 3);

    // Number and Count are replaced, Unknown is skipped although it holds an object, and Text
    // keeps its "x" because the input does not mention it.
    auto back = DataSaveUtility::Create<Sample>(R"({"Number":5,"Unknown":{"a":1},"Inner":{"Count":9}})");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_number, 5);
    EXPECT_EQ(back->m_text, "x");
    EXPECT_EQ(back->m_inner->m_count, 9);
    EXPECT_FALSE(back->m_absent);

    auto full = DataSaveUtility::Create<Sample>(DataSaveUtility::ToJson(s));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->m_kind, Kind::B);
    EXPECT_EQ(full->m_list, (std::vector<int>{1, 2}));
}

TEST_F(DataSaveUtilityTest, CreateOfEmptyOrBrokenTextIsAbsent) {
    EXPECT_FALSE(DataSaveUtility::Create<Sample>(""));
    std::string error;
    EXPECT_FALSE(DataSaveUtility::Create<Sample>("{\"Number\":", &error));
    EXPECT_FALSE(error.empty());
    // Emptied so that the message of the first failure cannot satisfy the check on the second.
    error.clear();
    // Well-formed JSON still fails when a member has the wrong type, and no half-filled record is
    // returned. An array in place of an object, as below, fails too.
    EXPECT_FALSE(DataSaveUtility::Create<Sample>(R"({"Number":"seven"})", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(DataSaveUtility::Create<Sample>("[1,2]"));
}

TEST_F(DataSaveUtilityTest, AWorldResetStartsWithEmptyCopies) {
    save().SetInt("k", 3);
    engine::World::Reset();
    // The copies do not outlive the world: the 3 set before the reset is gone, so the default
    // comes back.
    EXPECT_EQ(save().GetIntDataFromMap("k", -1), -1);
}

}  // namespace
