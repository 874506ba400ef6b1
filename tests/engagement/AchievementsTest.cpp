/*
 * Tests achievements defined by JSON assets: the manager loads them, counts kills and finished
 * missions from global events, and saves progress under keys built from each achievement's own
 * key. The fixture writes the assets into the test's content folder and raises the events
 * directly. Assets and saved values must be in place before the manager is created, since it reads
 * them at that point. A restart destroys the manager, clears the loaded assets and creates a new
 * manager, so what survives comes from the saved data.
 */
#include "core/events/MessageManagerScript.h"
#include "core/foundations/TypeInfoScript.h"
#include "core/persistence/DataSaveUtility.h"
#include "engagement/achievements/AchievementManager.h"
#include "engagement/achievements/AchievementSO.h"
#include "engagement/achievements/KillAchievement.h"
#include "engagement/achievements/MissionAchievements.h"
#include "missions/MissionData.h"
#include "support/EngineTest.h"

using Unit = TypeInfoScript::UnitType;

namespace {

class AchievementsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Makes Load() find the files that the helpers below write under Resources.
        engine::Resources::SetRoot(content() + "/Resources");
    }
    // The enumeration is written as its number, as in saved assets. The test's key goes in as the
    // Android key, and the iOS key gets a prefix so the two cannot be mixed up.
    void Kill(const std::string& name, const std::string& key, Unit unit, bool allies, int threshold) {
        WriteContent("Resources/Achievements/Killed/" + name + ".json",
                     R"({"type":"KillAchievement","m_androidKey":")" + key + R"(","m_iosKey":"ios_)" + key +
                         R"(","m_thresholdCount":)" + std::to_string(threshold) + R"(,"m_unitType":)" +
                         std::to_string(static_cast<int>(unit)) + R"(,"m_isAllies":)" +
                         (allies ? "true" : "false") + "}");
    }
    // `keys` is pasted in as JSON text, so the caller passes a complete array such as ["m_2"].
    void Missions(const std::string& name, const std::string& key, eMissionCategory category, bool distinct,
                  int threshold, const std::string& keys = "[]") {
        WriteContent("Resources/Achievements/Completed/" + name + ".json",
                     R"({"type":"MissionAchievements","m_androidKey":")" + key + R"(","m_thresholdCount":)" +
                         std::to_string(threshold) + R"(,"m_missionCategory":)" +
                         std::to_string(static_cast<int>(category)) + R"(,"m_isDistinct":)" +
                         (distinct ? "true" : "false") + R"(,"m_missionKey":)" + keys + "}");
    }
    /// A unit of the type on the enemy's layer or the allies'.
    engine::GameObject* UnitOf(Unit type, bool enemy) {
        auto* go = engine::GameObject::Create("Unit");
        go->AddComponent<TypeInfoScript>()->m_UnitType = type;
        // The side is read from the layer and not from the unit type: 16 is the enemy, 15 the
        // allies.
        go->SetLayer(enemy ? 16 : 15);
        return go;
    }
    // The caller owns the mission and must keep it alive while the event runs, because the event
    // takes a raw pointer.
    static std::unique_ptr<MissionData> Mission(const std::string& key, eMissionCategory category) {
        auto m = std::make_unique<MissionData>();
        m->m_key = key;
        m->m_missionCategory = category;
        return m;
    }
    /// A new run: the assets are read again and the manager made afresh.
    std::unique_ptr<AchievementManager> Restart(std::unique_ptr<AchievementManager> old) {
        // The old manager goes before the assets are cleared and before the new one exists, so two
        // managers never live at once and no event is counted twice.
        old.reset();
        // Progress is held on the loaded assets. Without this the counters could come from memory,
        // and the test would prove nothing about saving.
        engine::Resources::Clear();
        return std::make_unique<AchievementManager>();
    }
    // The fallback of -1 tells a value that was never saved from a saved 0.
    static int Saved(const std::string& key) { return DataSaveUtility::Instance().GetInt(key, -1); }
};

// The result is cut, not rounded: 3 of 8 is 37.5 and gives 37. Counters above the threshold stop
// at 100 and negative ones at 0. A threshold of zero must not divide: a counter of 1 reads as 100
// and a counter of 0 as 0.
TEST_F(AchievementsTest, ProgressIsTruncatedAndClampedPercent) {
    struct Case {
        int counter, threshold, percent;
    };
    // One short of the threshold reads below 100 (7 of 8 is 87.5), exactly the threshold 100.
    for (const auto& c : {Case{3, 8, 37}, Case{7, 8, 87}, Case{8, 8, 100}, Case{12, 8, 100}, Case{0, 8, 0},
                          Case{1, 3, 33}, Case{-2, 8, 0}, Case{1, 0, 100}, Case{0, 0, 0}})
        EXPECT_EQ(AchievementData::Percent(c.counter, c.threshold), c.percent)
            << c.counter << "/" << c.threshold;
}

TEST_F(AchievementsTest, KillsCountTheTypeAndSideUntilTheThreshold) {
    Kill("Tanks", "ach_tanks", Unit::Tank, false, 2);
    Kill("AnyEnemy", "ach_any", Unit::Any, false, 100);
    Kill("Allies", "ach_allies", Unit::Any, true, 100);
    AchievementManager manager;
    ASSERT_EQ(manager.m_allKillAchs.size(), 3u);
    // Finds an achievement by key, so the test does not depend on the order in which the assets
    // were loaded.
    auto find = [&](const std::string& key) {
        for (auto& a : manager.m_allKillAchs)
            if (a->m_key == key) return a.get();
        // The cast gives both returns of the lambda the same type; a bare nullptr would not
        // compile.
        return static_cast<KillAchievement*>(nullptr);
    };
    auto *tanks = find("ach_tanks"), *any = find("ach_any"), *allies = find("ach_allies");
    ASSERT_TRUE(tanks && any && allies);
    // An enemy APC, an enemy tank and an allied tank are lost. "Any" counts both enemies, the
    // allied achievement counts the third unit, and the tank achievement counts one.
    MessageManagerScript::SceneObjectDeactivatedEvent(UnitOf(Unit::APC, true));
    MessageManagerScript::SceneObjectDeactivatedEvent(UnitOf(Unit::Tank, true));
    MessageManagerScript::SceneObjectDeactivatedEvent(UnitOf(Unit::Tank, false));
    EXPECT_EQ(tanks->m_progressCounter, 1);  // exactly Tank, and only enemies
    EXPECT_EQ(any->m_progressCounter, 2);
    EXPECT_EQ(allies->m_progressCounter, 1);
    // The second enemy tank reaches the threshold of 2 and completes the achievement.
    MessageManagerScript::SceneObjectDeactivatedEvent(UnitOf(Unit::Tank, true));
    EXPECT_TRUE(tanks->m_isComplete);
    MessageManagerScript::SceneObjectDeactivatedEvent(UnitOf(Unit::Tank, true));
    EXPECT_EQ(tanks->m_progressCounter, 2);  // complete: no longer counting

    manager.SaveAllAchData();
    EXPECT_EQ(Saved("ach_tanksProgress"), 2);
    EXPECT_TRUE(DataSaveUtility::Instance().GetBool("ach_tanksIsComplete"));
    // One APC and three tanks on the enemy side: "any" has a threshold of 100 and went on counting
    // after the tank achievement had stopped.
    EXPECT_EQ(Saved("ach_anyProgress"), 4);
}

TEST_F(AchievementsTest, ADistinctMissionAchievementCountsAMissionOnceAcrossARestart) {
    Missions("Distinct", "ach_distinct", eMissionCategory::Any, true, 5);
    Missions("Replays", "ach_replays", eMissionCategory::Any, false, 5);
    Missions("Bosses", "ach_bosses", eMissionCategory::Boss, false, 5);
    // With the category None, the listed mission key decides alone, so m_2 counts and m_1 does
    // not.
    Missions("Listed", "ach_listed", eMissionCategory::None, false, 5, R"(["m_2"])");
    auto manager = std::make_unique<AchievementManager>();
    auto m1 = Mission("m_1", eMissionCategory::Progression), m2 = Mission("m_2", eMissionCategory::Boss);
    // m_1 is finished twice and m_2 once. Replays count 3, distinct missions 2, the boss category
    // 1 and the listed key 1.
    MessageManagerScript::MissionOverEvent(m1.get());
    MessageManagerScript::MissionOverEvent(m1.get());
    MessageManagerScript::MissionOverEvent(m2.get());
    manager->SaveAllAchData();
    EXPECT_EQ(Saved("ach_distinctProgress"), 2);
    // The distinct achievement also saves which missions it has seen, as a count and one numbered
    // key each. Without that list a restart would count m_1 again.
    EXPECT_EQ(Saved("ach_distinctListCount"), 2);
    EXPECT_EQ(DataSaveUtility::Instance().GetString("ach_distinctMissionKey_1", ""), "m_2");
    EXPECT_EQ(Saved("ach_replaysProgress"), 3);
    EXPECT_EQ(Saved("ach_bossesProgress"), 1);
    EXPECT_EQ(Saved("ach_listedProgress"), 1);

    // After the restart m_1 is known from the saved list and m_3 is new: distinct goes from 2 to
    // 3, while replays go from 3 to 5.
    manager = Restart(std::move(manager));
    MessageManagerScript::MissionOverEvent(m1.get());
    // The temporary mission lives until the end of this statement, which is long enough for the
    // event.
    MessageManagerScript::MissionOverEvent(Mission("m_3", eMissionCategory::Grind).get());
    manager->SaveAllAchData();
    EXPECT_EQ(Saved("ach_distinctProgress"), 3);
    EXPECT_EQ(Saved("ach_replaysProgress"), 5);
}

TEST_F(AchievementsTest, AnAchievementSavedCompleteIgnoresLaterEvents) {
    Kill("Tanks", "ach_tanks", Unit::Tank, false, 10);
    // Saved before the manager is created, as a finished earlier run would leave it. The kill
    // below must not raise the 10 to 11.
    DataSaveUtility::Instance().SetInt("ach_tanksProgress", 10);
    DataSaveUtility::Instance().SetBool("ach_tanksIsComplete", true);
    AchievementManager manager;
    ASSERT_EQ(manager.m_allKillAchs.size(), 1u);
    MessageManagerScript::SceneObjectDeactivatedEvent(UnitOf(Unit::Tank, true));
    EXPECT_EQ(manager.m_allKillAchs[0]->m_progressCounter, 10);
}

TEST_F(AchievementsTest, AnAchievementAssetHoldsTheAchievementItNames) {
    Kill("Buster", "ach_buster", Unit::Tank, false, 5);
    WriteContent("Resources/Achievements/Holder.json",
                 R"({"type":"AchievementSO","m_achievement":{"asset":"Achievements/Killed/Buster"}})");
    WriteContent("Resources/Achievements/Empty.json", R"({"type":"AchievementSO"})");
    auto* holder = engine::Resources::Load<AchievementSO>("Achievements/Holder");
    ASSERT_TRUE(holder);
    // The cast succeeds when the reference leads to the full derived object, whose kill fields are
    // then checked too.
    auto* held = dynamic_cast<KillAchievement*>(holder->m_achievement.get());
    ASSERT_TRUE(held) << "the kill achievement itself, not a copy of its base";
    EXPECT_EQ(held->m_androidKey, "ach_buster");
    EXPECT_EQ(held->m_thresholdCount, 5);
    // The same address means that the holder and a direct load share one object, so progress
    // counted through one is seen through the other.
    EXPECT_EQ(held, engine::Resources::Load<KillAchievement>("Achievements/Killed/Buster"));
    auto* empty = engine::Resources::Load<AchievementSO>("Achievements/Empty");
    ASSERT_TRUE(empty);
    // A holder without a reference still loads and holds null.
    EXPECT_FALSE(empty->m_achievement.get());
}

TEST_F(AchievementsTest, NoAssetsTrackNothing) {
    AchievementManager manager;
    EXPECT_TRUE(manager.m_allKillAchs.empty());
    EXPECT_TRUE(manager.m_allMissionAchs.empty());
    // Both events are raised with nothing to count them, which has to pass without effect.
    MessageManagerScript::SceneObjectDeactivatedEvent(UnitOf(Unit::Tank, true));
    const auto mission = Mission("m_1", eMissionCategory::Progression);
    MessageManagerScript::MissionOverEvent(mission.get());
    // The keys checked below have no achievement key in front, so they would show up if a nameless
    // achievement had been saved.
    manager.SaveAllAchData();
    // Nothing is stored, not even a record without a name.
    for (const std::string key : {AchievementData::ProgressStatus, AchievementData::CompleteStatus,
                                  MissionAchievements::ListCountKey, "MissionKey_0"})
        EXPECT_FALSE(DataSaveUtility::Instance().HasKey(key)) << key;
}

}  // namespace
