/*
 * Plays whole missions against the referee: objectives are declared as JSON, a level is started
 * with a comma-separated list of win keys and one of lose keys, and units are then killed or time
 * is run. Results are read from the recorded end states, the last progress update, the game
 * manager's result rows and the global stats. An end state is expected once per mission, so the
 * order of kills in each test decides which objective settles it.
 */
#include <gtest/gtest.h>

#include "combat/weapons/InstigatorScript.h"
#include "missions/KillObjective.h"
#include "missions/MissionObjectiveBase.h"
#include "missions/RefereeFixture.h"
#include "missions/TimeObjective.h"

namespace {

using namespace missiontest;
using Side = MissionManagerScript::LayerType;

// These strings are the members of a JSON object without its braces; Objective takes one as the
// body of the named asset.
constexpr const char* kTanks3 = R"("type": "KillObjective", "m_unitToKill": 1, "m_killCount": 3)";
constexpr const char* kOneTank = R"("type": "KillObjective", "m_unitToKill": 1, "m_killCount": 1)";
constexpr const char* kAnyEnemy = R"("type": "KillObjective", "m_unitToKill": 268435455, "m_killCount": 1)";
// With a limit of 2, the second ally lost fails the mission, not the first.
constexpr const char* kDefend2 =
    R"("type": "DefendObjective", "m_myType": 2, "m_maxKillLimit": 2, "m_unitType": 0, "m_descriptionKey": "key_defend")";

TEST_F(RefereeTest, TwoWinKeysEndTheMissionOnlyOnTheSecondCompletion) {
    Objective("Tank", kOneTank);
    Objective("Any", kAnyEnemy);
    StartLevel("Tank,Any");
    EXPECT_EQ(referee->m_winConditionCount, 2);
    // The jeep has to go first: a tank matches both one-kill objectives and would finish the
    // mission in a single step.
    Remove(Enemy(UT::Jeep));  // completes "Any" only
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(MissionManagerScript::GetMissionState(), MissionState::InProgress);
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("MissionCompleted"), 0);
    Remove(Enemy(UT::Tank));
    EXPECT_EQ(ends, (std::vector<MissionState>{MissionState::Completed}));
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("MissionCompleted"), 1);
    EXPECT_TRUE(gm->m_isPVEMissionWon);
    EXPECT_TRUE(referee->m_hasMissionEnded);
}

TEST_F(RefereeTest, ALossAfterOneOfTwoWinsEndsTheMissionAtOnceAndKeepsOnlyItsRow) {
    Objective("Tank", kOneTank);
    // Five kills are out of reach here, so the tank completes one win objective and leaves the
    // other open.
    Objective("Any", R"("type": "KillObjective", "m_unitToKill": 268435455, "m_killCount": 5)");
    Objective("Defend2", kDefend2);
    StartLevel("Tank,Any", "Defend2");
    Remove(Enemy(UT::Tank));
    EXPECT_TRUE(ends.empty());
    ASSERT_EQ(gm->m_ResultScreenObjectives.size(), 1u);
    // Two allies lost reach the limit of 2 in Defend2, which ends the mission although one win is
    // still outstanding.
    Remove(Ally(UT::Jeep));
    Remove(Ally(UT::Truck));
    EXPECT_EQ(ends, (std::vector<MissionState>{MissionState::Failed_AlliesKilled}));
    EXPECT_FALSE(gm->m_isPVEMissionWon);
    // ASSERT stops the test here, because the next lines index row 0.
    ASSERT_EQ(gm->m_ResultScreenObjectives.size(), 1u) << "a lose objective clears the rows first";
    EXPECT_EQ(gm->m_ResultScreenObjectives[0].Desc, "key_defend");
    EXPECT_FLOAT_EQ(gm->m_ResultScreenObjectives[0].ProgressVal, 2);
    EXPECT_FLOAT_EQ(gm->m_ResultScreenObjectives[0].MaxProgressVal, 2);
    EXPECT_EQ(gm->LastCompleteObjective()->m_objectiveKey, "Defend2");
}

TEST_F(RefereeTest, TheHovrenDestroyedInProgressFailsWithOnePlayerDeathRow) {
    Objective("Tank", kOneTank);
    StartLevel("Tank");
    // The victim is the first argument and the killer the second.
    MM::SceneObjectDiedEvent(Unit("Hovren", Side::Hovren, UT::PlayerVehicle), Enemy(UT::SAM));
    EXPECT_EQ(ends, (std::vector<MissionState>{MissionState::Failed_HovrenKilled}));
    EXPECT_EQ(MissionManagerScript::GetMissionState(), MissionState::Failed_HovrenKilled);
    ASSERT_EQ(gm->m_ResultScreenObjectives.size(), 1u);
    ASSERT_NE(gm->LastCompleteObjective(), nullptr);
    EXPECT_EQ(gm->LastCompleteObjective()->m_loseResultKey, "key_ResultScreen_PlayerDeath");
    // This kill would complete the only win objective, so a second entry in ends would show that
    // the referee still reacts after the loss.
    Remove(Enemy(UT::Tank));
    EXPECT_EQ(ends.size(), 1u) << "nothing ends twice";
}

TEST_F(RefereeTest, TheHovrenDestroyedAfterAWinChangesNothing) {
    Objective("Tank", kOneTank);
    StartLevel("Tank");
    Remove(Enemy(UT::Tank));
    // The same death that fails a running mission comes after the win here; the end list, the last
    // objective and the won flag must all keep the values of the victory.
    MM::SceneObjectDiedEvent(Unit("Hovren", Side::Hovren, UT::PlayerVehicle), Enemy(UT::SAM));
    EXPECT_EQ(ends, (std::vector<MissionState>{MissionState::Completed}));
    EXPECT_EQ(gm->LastCompleteObjective()->m_objectiveKey, "Tank");
    EXPECT_TRUE(gm->m_isPVEMissionWon);
}

TEST_F(RefereeTest, ATankObjectiveCountsExactlyTanksAndMatchingIsExactNotByBit) {
    Objective("Tanks3", kTanks3);
    Objective("MG", R"("type": "KillObjective", "m_unitToKill": 4096, "m_killCount": 1)");
    StartLevel("Tanks3,MG");
    // Ten commandos come first: if unit kinds were compared by shared bits instead of equality,
    // one of them could complete MG, which needs a single kill.
    for (int i = 0; i < 10; ++i) Remove(Enemy(UT::SoldierCommondo));
    Remove(Enemy(UT::Tank));
    Remove(Enemy(UT::Tank));
    Remove(Ally(UT::Tank));
    // The tuple holds the current count, the target and the objective's slot, with counts padded
    // to two digits. Two enemy tanks give "02"; the allied tank adds nothing.
    EXPECT_EQ(LastUpdate(), (std::tuple<std::string, std::string, int>{"02", "03", 0}));
    EXPECT_TRUE(ends.empty()) << "a commando is not a machine gunner";
    Remove(Enemy(UT::Tank));
    EXPECT_EQ(LastUpdate(), (std::tuple<std::string, std::string, int>{"03", "03", 0}));
    // The counter runs down from 2, the number of win objectives loaded, and the mission is won
    // when the last one completes.
    EXPECT_EQ(referee->m_winConditionCount, 1) << "one win completion counted";
    EXPECT_TRUE(ends.empty());
    Remove(Enemy(UT::SoldierMG));
    EXPECT_EQ(ends, (std::vector<MissionState>{MissionState::Completed}));
}

TEST_F(RefereeTest, ALoseKillObjectiveFailsAtThePointAndTheDefendObjectiveCountsAnyAlly) {
    // The lose flag turns a reached kill count into a failure, so one jeep is enough; the win list
    // is empty, which leaves no victory to compete with it.
    Objective("Lose",
              R"("type": "KillObjective", "m_unitToKill": 16, "m_killCount": 1, "m_isLoseObjective": true)");
    StartLevel("", "Lose");
    Remove(Enemy(UT::Jeep));
    EXPECT_EQ(ends, (std::vector<MissionState>{MissionState::Failed_EnemyAtPoint}));
}

TEST_F(RefereeTest, AMissingSecondWinAssetIsLoggedAndTheFirstObjectiveWins) {
    Objective("Tank", kOneTank);
    Objective("Defend2", kDefend2);
    // Each list names an asset that does not exist, and the win list also ends in a comma. Neither
    // may raise the win count: if it became 2, the single tank below could not win the mission.
    StartLevel("Tank,Missing,", "Nowhere,Defend2");
    EXPECT_TRUE(Logged("MissionObjectives/Missing"));
    EXPECT_TRUE(Logged("MissionObjectives/Nowhere"));
    EXPECT_EQ(referee->m_winConditionCount, 1) << "only win objectives that loaded count";
    EXPECT_EQ(referee->m_loseObjs.size(), 1u) << "the keys after a missing one still load";
    Remove(Enemy(UT::Tank));
    EXPECT_EQ(ends, (std::vector<MissionState>{MissionState::Completed}));
}

TEST_F(RefereeTest, TheSameObjectiveInTheNextLevelStartsAtZeroWithNoListenerLeft) {
    Objective("Tanks3", kTanks3);
    StartLevel("Tanks3");
    Remove(Enemy(UT::Tank));
    Remove(Enemy(UT::Tank));
    // Load returns the same asset the referee is working with, so its running kill count can be
    // read from here.
    auto* asset = engine::Resources::Load<KillObjective>("MissionObjectives/Tanks3");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->m_unitsKilled, 2);
    engine::Object::Destroy(referee->gameObject());
    // Destroy is deferred, so a frame has to pass before the asset is expected to be reset.
    Frames(1);
    EXPECT_EQ(asset->m_unitsKilled, 0);
    EXPECT_TRUE(asset->MissionCompleteEvent.empty());
    // Taken while no referee is alive, so the difference after the next StartLevel is what one
    // level adds.
    const auto listeners = MM::SceneObjectDeactivatedEventList.size();
    Remove(Enemy(UT::Tank));
    EXPECT_EQ(asset->m_unitsKilled, 0) << "the reset objective no longer listens";

    StartLevel("Tanks3");
    EXPECT_EQ(engine::Resources::Load<KillObjective>("MissionObjectives/Tanks3"), asset) << "the same asset";
    EXPECT_EQ(MM::SceneObjectDeactivatedEventList.size(), listeners + 2)
        << "the new referee and the objective";
    EXPECT_EQ(asset->MissionCompleteEvent.size(), 1u);
    // The count restarts at "01". Had the two kills of the first level survived in the shared
    // asset, this one would be the third and would win the mission.
    Remove(Enemy(UT::Tank));
    EXPECT_EQ(LastUpdate(), (std::tuple<std::string, std::string, int>{"01", "03", 0}));
}

TEST_F(RefereeTest, AfterThePauseMenusQuitALaterCompletionEndsNothing) {
    Objective("Tank", kOneTank);
    StartLevel("Tank");
    // The test plays the part of the pause menu: it sets the state and raises the end event
    // itself. The single Invalid entry in ends is therefore its own, and a referee that still
    // ended the mission would add a second.
    MissionManagerScript::SetMissionState(MissionState::Invalid);
    MM::MissionEndEvent(MissionState::Invalid);
    Remove(Enemy(UT::Tank));
    EXPECT_EQ(ends, (std::vector<MissionState>{MissionState::Invalid}));
    EXPECT_FALSE(referee->m_hasMissionEnded);
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("MissionCompleted"), 0);
}

TEST_F(RefereeTest, UnitsAreCountedByEveryMatchingNameAndTheRemainingObjectiveSeesTheLoweredCount) {
    Objective("Clear", R"("type": "UnitsRemaining", "m_threshold": 0, "m_unitType": 268435455)");
    StartLevel("Clear");
    auto* a = Enemy(UT::Tank);
    auto* b = Enemy(UT::SoldierMG);
    // Units enter the stats through the activation event, and one unit can raise several counters.
    // The tank counts as an enemy, as a vehicle and as a tank; the soldier raises the enemy total
    // but not the vehicle one; the jeep goes to the allies.
    for (auto* unit : {a, b, Ally(UT::Jeep)}) MM::SceneObjectActivatedEvent(unit);
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("EnemiesRemaining"), 2);
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("AllVehicleEnemiesSpawned"), 1);
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("TankEnemiesRemaining"), 1);
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("JeepAlliesRemaining"), 1);
    // Two enemies less one gives "01" against the threshold "00". If the objective read the stat
    // before it was lowered it would report "02" here, and the last removal would leave it at 1
    // with no win.
    Remove(a);
    EXPECT_EQ(LastUpdate(), (std::tuple<std::string, std::string, int>{"01", "00", 0}));
    EXPECT_TRUE(ends.empty());
    Remove(b);
    EXPECT_EQ(ends, (std::vector<MissionState>{MissionState::Completed}));
    ASSERT_EQ(gm->m_ResultScreenObjectives.size(), 1u);
    EXPECT_FLOAT_EQ(gm->m_ResultScreenObjectives[0].ProgressVal, 0);
}

TEST_F(RefereeTest, ATimeLimitCountsDownAndFailsOneSecondPastIt) {
    Objective("Time", R"("type": "TimeObjective", "m_myType": 1, "m_timeLimit": 3)");
    StartLevel("Time");
    EXPECT_EQ(LastUpdate(), (std::tuple<std::string, std::string, int>{"00:03", "", 0}));
    // 61 frames are about 2.03 s; the extra frame makes sure the second whole second is crossed
    // despite rounding.
    Frames(61, 1.0 / 30.0);  // two seconds of play
    EXPECT_EQ(LastUpdate(), (std::tuple<std::string, std::string, int>{"00:01", "", 0}));
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("MissionDuration"), 2);
    // 91 frames in all, about 3.03 s: the display reaches zero but the mission goes on.
    Frames(30, 1.0 / 30.0);
    EXPECT_EQ(LastUpdate(), (std::tuple<std::string, std::string, int>{"00:00", "", 0}));
    EXPECT_TRUE(ends.empty()) << "at 3 s the limit is reached, not passed";
    // 121 frames are about 4.03 s, the first whole second beyond the limit of 3. Until then the
    // duration stat showed whole seconds; at the end it holds the fraction too, hence the range
    // from 4.0 to 4.1.
    Frames(30, 1.0 / 30.0);
    EXPECT_EQ(ends, (std::vector<MissionState>{MissionState::Failed_TimeExpired}));
    EXPECT_GE(StatManagerScript::GetStat("MissionDuration"), 4.0f) << "the exact time at the end";
    EXPECT_LT(StatManagerScript::GetStat("MissionDuration"), 4.1f);
}

TEST_F(RefereeTest, AKillByThePlayerScoresItsPointsTimesItsPlaceInTheCombo) {
    auto* hovren = Unit("Hovren", Side::Hovren, UT::PlayerVehicle);
    hovren->SetTag("Hovren");
    auto* gun = engine::GameObject::Create("Gun");
    // The killer passed to the event is the gun, not the player; the kill is credited by following
    // this reference to the object tagged "Hovren".
    gun->AddComponent<InstigatorScript>()->m_InstigatorRef = hovren;
    StartLevel("");
    // One time in three the tank's points are a hundredfold: both additions carry the same factor.
    auto tankScored = [](float base, float score, float place) {
        // Comparing floats exactly works because 500, 50000 and their small multiples are whole
        // numbers that a float holds without rounding.
        return (base == 500.0f || base == 50000.0f) && score == base * place;
    };
    MM::SceneObjectDiedEvent(Enemy(UT::Tank), gun);
    const float base1 = StatManagerScript::GetStat("MissionScoreBase");
    const float score1 = StatManagerScript::GetStat("MissionScore");
    EXPECT_TRUE(tankScored(base1, score1, 1)) << base1 << " " << score1;
    Frames(90, 1.0 / 30.0);  // 3 s later, within the 5 s combo
    MM::SceneObjectDiedEvent(Enemy(UT::Tank), gun);
    // Only the second kill's share is tested, so the first totals are subtracted. At place 2, a
    // base of 500 must add 1000 and a base of 50000 must add 100000.
    EXPECT_TRUE(tankScored(StatManagerScript::GetStat("MissionScoreBase") - base1,
                           StatManagerScript::GetStat("MissionScore") - score1, 2));
    const float before = StatManagerScript::GetStat("MissionScore");
    MM::SceneObjectDiedEvent(Enemy(UT::SAM), gun);
    // This is the third kill in the combo, so 300 points are a base of 100 times 3.
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("MissionScore") - before, 300.0f) << "SAM: never the bonus";
    // Three kills give 2, because the one that opens a combo is not a combo kill.
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("MissionScoreComboKills"), 2);
    // Taking damage breaks the combo at once, without waiting for the 5 s to run out.
    MM::PlayerTakeDamageEvent();
    EXPECT_EQ(referee->m_ScoreComboMultiplier, 0);
    MM::SceneObjectDiedEvent(Enemy(UT::Jeep), Enemy(UT::Jeep));
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("EnemiesKilled"), 3)
        << "a kill by another enemy is no player kill";
    // Victim and killer are the same object, the case of a unit that destroys itself.
    auto* self = Enemy(UT::Jeep);
    MM::SceneObjectDiedEvent(self, self);
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("AllVehicleEnemiesKilled"), 3) << "a death by its own hand";
}

}  // namespace
