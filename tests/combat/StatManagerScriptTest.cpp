/*
 * Covers the statistics table and the message events that feed it. Tests send IncStatEvent or
 * SetStatEvent with a name, StatManagerScript resolves the name to an index and stores the value,
 * and it announces the result through StatChangedEventList, which the fixture records in changes.
 * Names, numbers in text and enum keys lead to the same table but differ in how unknown or
 * out-of-range input is treated. The event lists are static, so subscriptions have to be removed
 * between tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "combat/units/StatManagerScript.h"
#include "core/events/MessageManagerScript.h"
#include "engine/platform/PlayerPrefs.h"
#include "support/EngineTest.h"

namespace {

using MM = MessageManagerScript;
using Change = std::tuple<std::string, float, StatChangeType>;

class StatManagerScriptTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        MM::StatChangedEventList.Subscribe(this, 1, [this](const std::string& s, float v, StatChangeType t) {
            changes.emplace_back(s, v, t);
        });
        auto* holder = engine::GameObject::Create("Stats");
        holder->SetTag("StatManager");
        table = holder->AddComponent<StatManagerScript>();
    }
    void TearDown() override {
        // The recording lambda holds this fixture's pointer, so the lists are cleared before the
        // fixture goes away.
        MM::StatChangedEventList.Clear();
        MM::StatResetEventList.Clear();
        testsupport::EngineTest::TearDown();
        // Checked after the base teardown: the table must have taken its own listeners off these
        // lists by then, since nothing here clears them.
        EXPECT_TRUE(MM::IncStatEventList.empty());
        EXPECT_TRUE(MM::SetStatEventList.empty());
    }
    std::vector<Change> changes;
    StatManagerScript* table = nullptr;
};

TEST_F(StatManagerScriptTest, ALevelLoadRestartsTheSavedMissionTimeUnlessTheNextLevelIsTheFrontEnd) {
    WriteContent("scenes/Level.json", R"({"objects":[{"name":"Root"}]})");
    struct Case {
        const char* next;  // nullptr: not set
        float duration;
    };
    for (const Case& c :
         {Case{nullptr, 42.0f}, Case{"", 42.0f}, Case{"frontend_F", 42.0f}, Case{"T1_BOSS", 0.0f}}) {
        SCOPED_TRACE(c.next ? c.next : "(unset)");
        // Removes the value left by the previous case, so that the first case really runs with the
        // key unset.
        engine::PlayerPrefs::DeleteKey("PrefString_NextLevel");
        if (c.next) engine::PlayerPrefs::SetString("PrefString_NextLevel", c.next);
        engine::PlayerPrefs::SetFloat("MissionDuration", 42.0f);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Level", engine::LoadSceneMode::Single));
        // The default of -1 tells a deleted key apart from one that was reset to 0. Of the four
        // cases, just "T1_BOSS" resets the 42 saved above.
        EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("MissionDuration", -1.0f), c.duration);
    }
}

TEST(StatsKeyTest, NumberingHoldsItsIrregularPlaces) {
    struct Case {
        int number;
        const char* name;
    };
    for (const Case& c :
         {Case{0, "Default"}, Case{56, "MissionCompletedSteelWall"},
          Case{101, "ChallengesCompletedDuckHunt2"}, Case{102, "ChallengesCompletedDuckHunt1"},
          Case{201, "FiredWeaponBomb_Scalpel_MKII"}, Case{202, "FiredBomb_Scalpel_MKII"},
          Case{256, "SoldierCommondoEnemiesSpawned"}, Case{345, "AllVehicleEnemiesKilledByPlayer"},
          Case{354, "AllSoldierEnemiesKilledByPlayer"}, Case{372, "AllAAEnemiesKilledByPlayer"},
          Case{411, "VIPBuildingSpawned"}, Case{498, "HeliEnemiesKilledByPlayer"},
          Case{531, "SoldierCommondoEnemiesKilled"}, Case{578, "AASiteStandardCurrency"},
          Case{579, "Count"}}) {
        // Checks both directions, because stats arrive as text and are stored by number. "Count"
        // at 579 is a valid name here although it lies one past the last real key, 578.
        EXPECT_EQ(StatsKeyName(static_cast<StatsKey>(c.number)), c.name) << c.number;
        EXPECT_EQ(StatsKeyFromName(c.name), c.number);
    }
    EXPECT_EQ(StatsKeyFromName("HitsWithHowitzer"), -1);
}

TEST_F(StatManagerScriptTest, TheTableHoldsOneEntryPerKeyInKeyOrder) {
    // Indices 0 to 578 make 579 entries, so an entry's position equals its key number and "Count"
    // has no slot.
    ASSERT_EQ(table->m_StatList.size(), 579u);
    EXPECT_EQ(table->m_StatList[345].m_Name, "AllVehicleEnemiesKilledByPlayer");
    EXPECT_EQ(table->m_StatList[345].m_StatsKey, StatsKey::AllVehicleEnemiesKilledByPlayer);
    EXPECT_EQ(StatManagerScript::Instance(), table);
}

TEST_F(StatManagerScriptTest, IncrementsAddAndAnnounceEveryTime) {
    MM::IncStatEvent("TankEnemiesKilled", 1);
    MM::IncStatEvent("TankEnemiesKilled", 1);
    // An increment of 0 leaves the value at 2 but is still announced, so listeners see three
    // events.
    MM::IncStatEvent("TankEnemiesKilled", 0);
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("TankEnemiesKilled"), 2.0f);
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat(StatsKey::TankEnemiesKilled), 2.0f);
    EXPECT_EQ(changes, (std::vector<Change>{{"TankEnemiesKilled", 1.0f, StatChangeType::Add},
                                            {"TankEnemiesKilled", 1.0f, StatChangeType::Add},
                                            {"TankEnemiesKilled", 0.0f, StatChangeType::Add}}));
}

TEST_F(StatManagerScriptTest, SetsAnnounceOnlyAChange) {
    MM::SetStatEvent("MissionScore", 100);
    // Setting the value it already has stores nothing new and sends no second announcement, unlike
    // an increment.
    MM::SetStatEvent("MissionScore", 100);
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("MissionScore"), 100.0f);
    EXPECT_EQ(changes, (std::vector<Change>{{"MissionScore", 100.0f, StatChangeType::Set}}));
}

TEST_F(StatManagerScriptTest, NamesThatAreNotKeysPileUpInDefaultUnderTheirOwnName) {
    const std::string built = std::string("AllVehicle") + "EnemiesKilledBy" + "Machinegun";
    MM::IncStatEvent(built, 1);
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat(StatsKey::Default), 1.0f);
    // Writing and reading treat an unknown name differently: the write lands in the Default slot,
    // while the read gives 0 instead of Default's value.
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat(built), 0.0f);
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("HitsWithHowitzer"), 0.0f);
    EXPECT_EQ(changes, (std::vector<Change>{{built, 1.0f, StatChangeType::Add}}));
}

TEST_F(StatManagerScriptTest, NumbersInTextIndexTheTableAndOutOfRangeIsIgnored) {
    // All four resolve to a number outside 0 to 578 and are dropped without an announcement; they
    // do not fall into Default as unknown names do. "Count" resolves to 579, one past the end.
    MM::IncStatEvent("Count", 1);
    MM::IncStatEvent("600", 1);
    MM::IncStatEvent("-1", 1);
    MM::SetStatEvent("579", 3);
    EXPECT_TRUE(changes.empty());
    // Text that is a number in range is used as the index itself, so "5" reaches the same slot as
    // the key numbered 5.
    MM::IncStatEvent("5", 2);
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat(StatsKey::MissionScoreComboKills), 2.0f);
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("5"), 2.0f);
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat(600), 0.0f);
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat(StatsKey::Count), 0.0f);
}

TEST_F(StatManagerScriptTest, ClearingZeroesEveryValueAndAnnouncesEachKeyInOrder) {
    std::vector<std::string> resets;
    // The lambda refers to a local vector, so the subscription must not be triggered after this
    // body ends. TearDown clears the list before it runs the base teardown.
    MM::StatResetEventList.Subscribe(this, 2, [&](const std::string& s) { resets.push_back(s); });
    MM::IncStatEvent("FiredAny", 7);
    MM::SetStatEvent("MissionDuration", 90);
    table->ClearStats();
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("FiredAny"), 0.0f);
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("MissionDuration"), 0.0f);
    // Every key is announced, including those whose value was already 0; two stats were changed,
    // yet 579 resets arrive.
    ASSERT_EQ(resets.size(), 579u);
    EXPECT_EQ(resets.front(), "Default");
    EXPECT_EQ(resets.back(), "AASiteStandardCurrency");
}

TEST_F(StatManagerScriptTest, WithoutATableReadsGiveZero) {
    engine::Object::DestroyImmediate(table->gameObject());
    EXPECT_EQ(StatManagerScript::Instance(), nullptr);
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("FiredAny"), 0.0f);
    MM::IncStatEvent("FiredAny", 1);  // lost: nobody keeps it
    // The change announcement comes from the table and not from the event that asks for the
    // change, so without a table listeners hear nothing.
    EXPECT_TRUE(changes.empty());
}

}  // namespace
