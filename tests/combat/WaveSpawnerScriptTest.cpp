/*
 * Runs wave spawning in a simulated scene and checks how many units appear, when, and what follows
 * once they are gone. The first tests build a spawner in code through the fixture, later ones
 * build spawners from a wave set or a PvP asset written as JSON. A test places named spawn points,
 * switches a spawner on, advances frames and then inspects the spawner's lists or the named events
 * recorded by the fixture. The spawners under test sit on objects built inactive, so their fields
 * are filled before they wake.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/CombatFixture.h"
#include "combat/spawning/WaveManager.h"
#include "combat/spawning/WaveSpawnerScript.h"
#include "combat/units/HealthScript.h"
#include "combat/weapons/PoolManagerScript.h"
#include "core/events/MessageManagerScript.h"
#include "engine/physics/SphereCollider.h"
#include "missions/MissionHealthData.h"
#include "missions/MissionManagerScript.h"
#include "pvp/PVPWaveSpawnerScript.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Holds what the tests share: the tank template that spawners copy, and the log of named events.
// An event is stored as name, colon, message, so a test can check its content and also that it
// came just once.
class WaveSpawnerScriptTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        // Written before the Load below, which reads it. The health of 100 is the starting value
        // that the health table test must see replaced.
        WriteContent("Resources/Prefabs/GameObjects/Tank.json",
                     R"({"object": {"name": "Tank", "tag": "Vehicle",
                         "components": [{"type": "HealthScript", "m_HealthMax": 100},
                                        {"type": "TypeInfoScript", "m_unitName": "Tank"}]}})");
        combattest::CreateObjectPool();
        tank = engine::Resources::Load<GameObject>("Prefabs/GameObjects/Tank");
        // If this fails, SetUp returns before subscribing. GoogleTest then skips the test body but
        // still runs TearDown, so Unsubscribe can run with nothing subscribed.
        ASSERT_NE(tank, nullptr);
        // The list is static while the lambda holds this fixture, so the entry must be removed
        // before the fixture is destroyed. The owner and the number 1 identify it for that.
        MessageManagerScript::NamedEventList.Subscribe(
            this, 1, [this](const std::string& n, const std::string& m) { named.push_back(n + ":" + m); });
    }
    void TearDown() override {
        // Done ahead of the base teardown, so that events raised during it no longer write into
        // this fixture.
        MessageManagerScript::NamedEventList.Unsubscribe(this, 1);
        testsupport::EngineTest::TearDown();
    }
    GameObject* Point(const std::string& name, const Vector3& at) {
        auto* p = GameObject::Create(name);
        p->transform()->SetPosition(at);
        return p;
    }
    /// A spawner on the enemy layer with one entry of `groups` groups of `perGroup` tanks each.
    WaveSpawnerScript* MakeSpawner(int groups, int perGroup, float startTime, bool looping = false) {
        auto* holder = GameObject::Create("Spawner");
        // Layer 16 is TeamEnemy: the wave set test below loads that name and reads back 16. Units
        // and the exhausted message take their side from it.
        holder->SetLayer(16);
        // Adding the component to an active object would wake the spawner with an empty wave list,
        // so the holder stays off until the entry is in place.
        holder->SetActive(false);
        auto* s = holder->AddComponent<WaveSpawnerScript>();
        WaveSpawnerScript::WaveSpawnInfo entry;
        entry.m_WaveStartTime = startTime;
        entry.m_Looping = looping;
        for (int g = 0; g < groups; ++g) {
            WaveSpawnerScript::GroupSpawnInfo group;
            // Group 0 looks for Point0, group 1 for Point1, and so on. A test that expects units
            // must create points with these names before it calls this.
            group.m_SpawnPointFindByName = "Point" + std::to_string(g);
            // The length of the template list sets the number of units for the group: 2 groups of
            // 3 give 6 tanks.
            for (int i = 0; i < perGroup; ++i) group.m_SpawnTemplateList.emplace_back(tank);
            entry.m_GroupSpawnList.push_back(group);
        }
        s->m_WaveSpawnList.push_back(entry);
        holder->SetActive(true);
        return s;
    }
    // Counts references that are set, not list lengths, so empty slots add nothing. It reads the
    // first entry, the one MakeSpawner adds, and needs that entry to exist.
    int Spawned(WaveSpawnerScript* s) {
        int n = 0;
        for (auto& g : s->m_WaveSpawnList[0].m_GroupSpawnList)
            for (auto& u : g.m_SpawnedList) n += u ? 1 : 0;
        return n;
    }
    GameObject* tank = nullptr;
    std::vector<std::string> named;
};

TEST_F(WaveSpawnerScriptTest, TwoGroupsOfThreeSpawnOneUnitPerGroupPerFrameAfterTheStartTime) {
    Point("Point0", Vector3(0, 0, 0));
    Point("Point1", Vector3(100, 0, 0));
    auto* s = MakeSpawner(2, 3, 5.0f);
    // The first frame uses up the 0.25 s initial wait and starts the entry's clock: 5 s come at frame 20.
    Frames(19, 0.25);
    // 19 frames of 0.25 s make 4.75 s, still short of the start time of 5 s.
    EXPECT_EQ(Spawned(s), 0);
    Frames(1, 0.25);
    EXPECT_EQ(Spawned(s), 2);
    // Two groups add one unit each per frame, so the count runs 2, 4, 6 and both lists of three
    // are then used up.
    Frames(1, 0.25);
    EXPECT_EQ(Spawned(s), 4);
    Frames(1, 0.25);
    EXPECT_EQ(Spawned(s), 6);
    // Taken from the second group, so that the layer is checked on a unit other than the very
    // first one.
    auto* unit = s->m_WaveSpawnList[0].m_GroupSpawnList[1].m_SpawnedList[0].get();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->layer(), 16) << "units take the spawner's layer";
    EXPECT_TRUE(unit->activeSelf());
}

TEST_F(WaveSpawnerScriptTest, ASoldierOnOneSpawnPointHoldsTheWholeEntryBackAboutASecond) {
    Point("Point0", Vector3(0, 0, 0));
    Point("Point1", Vector3(100, 0, 0));
    auto* soldier = GameObject::Create("Soldier");
    soldier->SetTag("Soldier");
    soldier->AddComponent<engine::SphereCollider>();
    // This is 3 m from Point1 and 103 m from Point0, so just one of the two points is blocked.
    soldier->transform()->SetPosition(Vector3(103, 0, 0));
    auto* s = MakeSpawner(2, 3, 1.0f);
    // Four frames reach the start time of 1 s. Group 0 spawns before group 1 is found blocked,
    // which is why one unit exists although the entry is held back.
    Frames(4, 0.25);
    // Group 0 spawned, group 1 was blocked: the timer dropped by a second.
    EXPECT_EQ(Spawned(s), 1);
    EXPECT_FLOAT_EQ(s->m_WaveSpawnList[0].m_WaveTimer, 0.0f);
    // The timer climbs from 0 to 0.75 s, below the start time, so neither group may try again yet.
    Frames(3, 0.25);
    EXPECT_EQ(Spawned(s), 1) << "the group that spawned pauses with the blocked one";
    engine::Object::DestroyImmediate(soldier);
    // The fourth frame brings the timer back to 1 s. With the point free, both groups spawn one
    // unit: 1 + 2 = 3.
    Frames(1, 0.25);
    EXPECT_EQ(Spawned(s), 3);
}

TEST_F(WaveSpawnerScriptTest, AnExhaustedSpawnerAnnouncesOnceWhenItsUnitsAreGone) {
    Point("Point0", Vector3(0, 0, 0));
    auto* s = MakeSpawner(1, 1, 0.0f);
    s->m_SignalWhenExhausted = true;
    // 0.6 s is well past the initial wait of 0.25 s, and with a start time of 0 the single unit is
    // out by then.
    Frames(6, 0.1);
    ASSERT_EQ(Spawned(s), 1);
    EXPECT_TRUE(named.empty()) << "a spawned unit still lives";
    auto* unit = s->m_WaveSpawnList[0].m_GroupSpawnList[0].m_SpawnedList[0].get();
    // The unit is not destroyed; its death is played by this event and by switching it off. One
    // frame is then enough, while the follower test, which just switches the unit off, allows two.
    MessageManagerScript::SceneObjectDiedEvent(unit, nullptr);
    unit->SetActive(false);
    Frames(1, 0.1);
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0], "OnSpawnsExhausted:TeamEnemy");
    // The reset is sent by name, as a scene object would receive it. The recorded events are not
    // cleared, so a second announcement would raise the count to 2.
    s->gameObject()->SendMessage("OnReset");
    Frames(20, 0.1);
    EXPECT_EQ(named.size(), 1u) << "never again, even after a reset";
}

TEST_F(WaveSpawnerScriptTest, FollowersAreSwitchedOffAndOnAgainWhenThePredecessorIsExhausted) {
    Point("Point0", Vector3(0, 0, 0));
    // Its single entry has no groups, so this spawner has nothing to spawn and serves as an object
    // to be switched off and on.
    auto* follower = MakeSpawner(0, 0, 0.0f);
    follower->gameObject()->SetName("Follower");
    follower->m_SignalWhenExhausted = true;
    auto* first = MakeSpawner(1, 1, 0.0f);
    first->m_NextWaveSpawnerList.emplace_back(follower);
    first->m_SignalWhenExhausted = true;
    // MakeSpawner switched this spawner on while its follower list was still empty. Cycling it
    // lets its start-up run again with the follower in the list.
    first->gameObject()->SetActive(false);
    first->gameObject()->SetActive(true);
    // 0.3 s passes the initial wait of 0.25 s, so the unit is out and the follower must still be
    // off.
    Frames(3, 0.1);
    EXPECT_FALSE(follower->gameObject()->activeSelf());
    auto* unit = first->m_WaveSpawnList[0].m_GroupSpawnList[0].m_SpawnedList[0].get();
    ASSERT_NE(unit, nullptr);
    unit->SetActive(false);
    Frames(2, 0.1);  // the entry ends, then the spawner finds itself exhausted
    EXPECT_TRUE(follower->gameObject()->activeSelf());
    // A follower switched on again still hears the mission end.
    MessageManagerScript::MissionEndEvent(MissionManagerScript::MissionState{});
    // This reads the component's own switch, not the object's activeSelf, which was already
    // checked above.
    EXPECT_FALSE(follower->enabled()) << "a re-enabled follower stops at mission end";
    EXPECT_FALSE(first->enabled());
}

TEST_F(WaveSpawnerScriptTest, HealthTableTakesTheEnemyListForEnemyUnits) {
    Point("Point0", Vector3(0, 0, 0));
    // The table is held in a local for the whole test, while the spawner below is given a
    // reference to it.
    auto owned = engine::DataAsset::CreateInstance<MissionHealthData>();
    auto* table = owned.get();
    // The expected 500 shows that the first row does not win and that the row with 0 does not
    // overwrite a real value. 42 would mean the ally list was used, and 100 that the template was
    // left unchanged.
    table->m_enemyHealthData = {{"Tank", 300, 0}, {"Tank", 500, 0}, {"Tank", 0, 0}};
    table->m_allyHealthData = {{"Tank", 42, 0}};
    auto* s = MakeSpawner(1, 1, 0.0f);
    // Set after the spawner woke but before any frame has run. The first unit comes after the
    // initial wait, so the table is in place in time.
    s->m_localHealthData = engine::Ref<MissionHealthData>(table);
    Frames(6, 0.1);
    auto* unit = s->m_WaveSpawnList[0].m_GroupSpawnList[0].m_SpawnedList[0].get();
    ASSERT_NE(unit, nullptr);
    EXPECT_FLOAT_EQ(unit->GetComponent<HealthScript>()->m_HealthMax, 500.0f);
}

TEST_F(WaveSpawnerScriptTest, MissingWaveSetRemovesTheManagerOnTheThirdFrame) {
    auto* holder = GameObject::Create("Waves");
    holder->SetActive(false);
    holder->AddComponent<WaveManager>()->waveName = "Nowhere";
    holder->SetActive(true);
    // The reference turns false once the object is destroyed, so it can be tested afterwards where
    // a plain pointer would dangle.
    engine::Ref<GameObject> ref(holder);
    // Created in the first frame, checked again in the second and gone after the third check.
    Frames(1);
    EXPECT_TRUE(ref);
    Frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(WaveSpawnerScriptTest, WaveSetBuildsSpawnersWithTheirFollowers) {
    Point("Point0", Vector3(0, 0, 0));
    WriteContent("Resources/GameData/Test_Waves.json", R"({"type": "WaveDataHandler", "m_Waves": [
        {"m_WaveName": "First", "m_Layer": "TeamEnemy", "m_NextWaveSpawnerFindByNameList": ["Second", "Nobody"],
         "m_WaveSpawnList": [{"m_GroupSpawnList": [{"m_SpawnPointFindByName": "Point0",
                                                    "m_SpawnTemplateList": ["Tank"]}]}]},
        {"m_WaveName": "Second", "m_Layer": "TeamEnemy", "m_SignalWhenExhausted": true}]})");
    auto* holder = GameObject::Create("Waves");
    holder->SetActive(false);
    auto* manager = holder->AddComponent<WaveManager>();
    // The name is given without folder or extension; the content was written under GameData.
    manager->waveName = "Test_Waves";
    holder->SetActive(true);
    Frames(3);
    ASSERT_EQ(manager->m_WaveList.size(), 2u);
    ASSERT_TRUE(manager->m_WaveList[0]);
    EXPECT_EQ(manager->m_WaveList[0]->gameObject()->layer(), 16);
    // First names Second, which stands later in the set, so the link must also work forwards.
    // Nobody matches no spawner and leaves an empty slot instead of being dropped, so the size
    // stays 2.
    ASSERT_EQ(manager->m_WaveList[0]->m_NextWaveSpawnerList.size(), 2u);
    EXPECT_EQ(manager->m_WaveList[0]->m_NextWaveSpawnerList[0].get(), manager->m_WaveList[1].get());
    EXPECT_FALSE(manager->m_WaveList[0]->m_NextWaveSpawnerList[1]);
    EXPECT_EQ(manager->m_WaveList[0]->m_WaveSpawnList[0].m_GroupSpawnList[0].m_SpawnPointRef->name(),
              "Point0");
}

TEST_F(WaveSpawnerScriptTest, WaveSetWithAMissingTemplateLogsAndStopsBuilding) {
    WriteContent("Resources/GameData/Bad_Waves.json", R"({"type": "WaveDataHandler", "m_Waves": [
        {"m_WaveName": "First", "m_Layer": "TeamEnemy",
         "m_WaveSpawnList": [{"m_GroupSpawnList": [{"m_SpawnTemplateList": ["Ghost"]}]}]},
        {"m_WaveName": "Second", "m_Layer": "TeamEnemy"}]})");
    auto* holder = GameObject::Create("Waves");
    holder->SetActive(false);
    auto* manager = holder->AddComponent<WaveManager>();
    manager->waveName = "Bad_Waves";
    holder->SetActive(true);
    Frames(3);
    // The message gives both the path that was tried and the wave that asked for it.
    EXPECT_TRUE(Logged("Prefabs/GameObjects/Ghost in your First"));
    // Second has no faulty template itself, so its absence shows that the failure in First ended
    // the building of the whole set.
    EXPECT_EQ(GameObject::Find("Second"), nullptr);
}

// Adds a way to run the PvP set-up by hand, with an asset path chosen by the test. It inherits the
// Tank template, which lies in the folder for game objects and not in the one for soldiers.
class PvPWaveSpawnerSetUpTest : public WaveSpawnerScriptTest {
protected:
    /// A spawner that leaves its set-up to the PvP asset, already running that set-up from `path`.
    WaveSpawnerScript* LoadingSpawner(const std::string& path) {
        auto* holder = GameObject::Create("PvPSpawner");
        holder->SetActive(false);
        auto* s = holder->AddComponent<WaveSpawnerScript>();
        // Set while the holder is inactive, so that the spawner already knows it is a PvP wave
        // when it wakes.
        s->m_IsPVPWave = true;
        holder->SetActive(true);
        s->StartCoroutine(s->LoadServerWaveData(path));
        return s;
    }
};

TEST_F(PvPWaveSpawnerSetUpTest, CopiesTheAssetWithSoldierTemplatesAndFindsTheFollowers) {
    WriteContent("Resources/Prefabs/Soldiers/Scout.json",
                 R"({"object": {"name": "Scout", "tag": "Soldier", "components": []}})");
    WriteContent("Resources/PvP/Deck_Waves.json", R"({"type": "PVPWaveSpawnerScript", "m_Active": false,
        "m_SignalWhenExhausted": true, "m_MinimumSpawnProximity": 4,
        "m_NextWaveSpawnerFindByNameList": ["Follower", "Nobody"],
        "m_WaveSpawnList": [{"m_WaveStartTime": 2, "m_Looping": true, "m_LoopTime": 7, "m_WaitToLoop": false,
                             "m_WaveTimer": 0.5,
                             "m_GroupSpawnList": [{"m_SpawnPointFindByName": "Deck",
                                                   "m_SpawnTemplateList": ["Scout", "Scout"]}]}]})");
    // Followers are looked up by name during the set-up, so this one has to exist before the
    // coroutine starts.
    auto* follower = GameObject::Create("Follower")->AddComponent<WaveSpawnerScript>();
    auto* s = LoadingSpawner("PvP/Deck_Waves");
    Frames(2);
    ASSERT_TRUE(s->ServerInfo);
    EXPECT_FALSE(s->m_Active);
    EXPECT_TRUE(s->m_SignalWhenExhausted);
    EXPECT_FLOAT_EQ(s->m_MinimumSpawnProximity, 4.0f);
    ASSERT_EQ(s->m_WaveSpawnList.size(), 1u);
    const auto& entry = s->m_WaveSpawnList[0];
    EXPECT_FLOAT_EQ(entry.m_WaveStartTime, 2.0f);
    EXPECT_TRUE(entry.m_Looping);
    EXPECT_FLOAT_EQ(entry.m_LoopTime, 7.0f);
    EXPECT_FALSE(entry.m_WaitToLoop);
    EXPECT_FLOAT_EQ(entry.m_WaveTimer, 0.5f);
    ASSERT_EQ(entry.m_GroupSpawnList.size(), 1u);
    const auto& group = entry.m_GroupSpawnList[0];
    // No object called Deck exists in this test, so just the name can be checked, not a resolved
    // point.
    EXPECT_EQ(group.m_SpawnPointFindByName, "Deck");
    ASSERT_EQ(group.m_SpawnTemplateList.size(), 2u);
    EXPECT_EQ(group.m_SpawnTemplateList[0]->name(), "Scout");
    // One flag slot is made for each template, here two for the two Scouts.
    EXPECT_EQ(group.m_HasSpawnedList.size(), 2u);
    ASSERT_EQ(s->m_NextWaveSpawnerList.size(), 2u);
    EXPECT_EQ(s->m_NextWaveSpawnerList[0].get(), follower);
    EXPECT_FALSE(s->m_NextWaveSpawnerList[1]);
}

TEST_F(PvPWaveSpawnerSetUpTest, AMissingAssetRemovesTheSpawnerAndAMissingSoldierHaltsSilently) {
    engine::Ref<GameObject> gone(LoadingSpawner("PvP/Nowhere")->gameObject());
    Frames(3);
    EXPECT_FALSE(gone);

    WriteContent("Resources/PvP/Bad_Waves.json", R"({"type": "PVPWaveSpawnerScript", "m_Active": false,
        "m_NextWaveSpawnerFindByNameList": ["Follower"],
        "m_WaveSpawnList": [{"m_GroupSpawnList": [{"m_SpawnTemplateList": ["Tank"]}]}]})");
    // The follower exists, so an empty follower list below cannot be blamed on a failed lookup.
    GameObject::Create("Follower")->AddComponent<WaveSpawnerScript>();
    auto* s = LoadingSpawner("PvP/Bad_Waves");
    Frames(3);
    // Templates are resolved before the settings and followers are copied. Tank is no soldier
    // prefab, so the set-up ends there and m_Active keeps its own true although the asset says
    // false.
    EXPECT_TRUE(s->m_Active) << "the set-up halted before the settings";
    EXPECT_TRUE(s->m_NextWaveSpawnerList.empty());
    EXPECT_FALSE(Logged("not availabe")) << "unlike the wave set, this set-up halts without a message";
}

}  // namespace
