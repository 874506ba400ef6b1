/*
 * Checks when a voice line is played in answer to stat changes. Level builds a voice component
 * with a single line and starts the mission, AllyLost raises the stat change that should trigger
 * it, and the fixture's handler records the clip name of each sound requested. Time advances only
 * through Frames, so the repeat delay can be measured exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/units/StatChangeType.h"
#include "core/events/MessageManagerScript.h"
#include "missions/MissionVOScript.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using MM = MessageManagerScript;
using Event = MissionVOScript::MissionEvent;

/// A level's older voice component with one friendly-fire line that may repeat after 5 s; records the
/// clips handed to the hub's play-sound event.
class MissionVOScriptTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MM::PlaySoundEventList.Subscribe(this, 1, [this](engine::AudioSource* source) {
            played.push_back(source && source->clip() ? source->clip()->name() : "<none>");
        });
    }
    void TearDown() override {
        MM::PlaySoundEventList.Unsubscribe(this, 1);
        EngineTest::TearDown();
    }
    MissionVOScript* Level() {
        auto* go = GameObject::Create("MissionVO");
        // The object stays inactive while the list is filled, so the component first wakes with
        // its line in place.
        go->SetActive(false);
        auto* voice = go->AddComponent<MissionVOScript>();
        MissionVOScript::VOInfo info;
        info.m_AudioClip = &line;
        info.m_MissionEvent = Event::AllyKilledByEnemy;
        info.m_MinTimeToRepeat = 5;
        voice->m_MissionVOList.push_back(info);
        go->SetActive(true);
        Frames(1);
        MM::MissionStartEvent();
        return voice;
    }
    static void AllyLost() { MM::StatChangedEvent("AlliesKilledByEnemy", 1.0f, StatChangeType{}); }

    engine::AudioClip line{"ally_down", 2};
    std::vector<std::string> played;
};

TEST_F(MissionVOScriptTest, ALineWaitsItsRepeatTimeWithinALevelAndEachLevelStartsAfresh) {
    auto* first = Level();
    AllyLost();
    ASSERT_EQ(played.size(), 1u) << "nothing played before in this level";
    EXPECT_EQ(played[0], "ally_down");
    EXPECT_EQ(first->m_currentEvent, Event::None);
    // 240 frames of 0.02 s stay below the 5 s delay; the 15 further frames below bring the total
    // to 5.1 s.
    Frames(240, 0.02);  // 4.8 s
    AllyLost();
    EXPECT_EQ(played.size(), 1u);
    EXPECT_EQ(first->m_currentEvent, Event::AllyKilledByEnemy) << "a refused event stays set";
    Frames(15, 0.02);
    AllyLost();
    EXPECT_EQ(played.size(), 2u);

    engine::Object::DestroyImmediate(first->gameObject());
    // No time has passed since the last line, so a repeat table shared between levels would refuse
    // this one.
    Level();
    AllyLost();
    EXPECT_EQ(played.size(), 3u) << "the next level's table is empty";
    // Neither a change of zero nor a different stat may play the line.
    MM::StatChangedEvent("AlliesKilledByEnemy", 0.0f, StatChangeType{});
    MM::StatChangedEvent("EnemiesKilled", 1.0f, StatChangeType{});
    EXPECT_EQ(played.size(), 3u);
}

}  // namespace
