/*
 * Tests how a voice line gets from a game event to the voice source. An event reaches the level's
 * MissionVOManager, directly or through the service's routines; the manager checks probability and
 * repeat time and picks a clip, and the service plays it with radio static, or queues it while
 * another line is running. Tutorial lines take a separate path with their own source and no
 * static. Because a busy voice source queues the next line, many tests call StopnClearVO between
 * two events, and a null clip afterwards means that nothing was played.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "audio/AudioManagerScript.h"
#include "audio/AudioServiceFixture.h"
#include "audio/FTUEVOClips.h"
#include "audio/MusicTriggerLevelBased.h"
#include "audio/VOAudioClips.h"
#include "combat/special/CarrierShip.h"
#include "combat/special/DestroyerShip.h"
#include "combat/special/ShieldShip.h"
#include "combat/units/HealthScript.h"
#include "combat/units/StatChangeType.h"
#include "combat/weapons/ProjectileScript.h"
#include "core/events/MessageManagerScript.h"
#include "engine/math/Random.h"
#include "missions/MissionVOManager.h"
#include "missions/TutorialManager.h"
#include "missions/VOEventProbabilityRegister.h"
#include "missions/VOTrigger.h"

using engine::AudioClip;
using engine::AudioSource;
using VOEvent = MissionVOManager::VOEvent;

/// The service with a scene sound player that holds the radio static, and a voice-over manager.
class VoiceOverTest : public AudioServiceTest {
protected:
    // The object stays inactive until the static clip is in the player's list, so the player wakes
    // with it. The source doesn't play on awake, so any static heard was started by a voice line.
    void SetUp() override {
        AudioServiceTest::SetUp();
        auto* go = engine::GameObject::Create("SoundPlayer");
        go->SetActive(false);
        staticSource = go->AddComponent<AudioSource>();
        staticSource->SetPlayOnAwake(false);
        player = go->AddComponent<AudioManagerScript>();
        player->AudioClips.emplace_back(&walkie);
        go->SetActive(true);
    }
    /// A clip set owned by the test.
    VOAudioClips* Clips(std::vector<AudioClip*> clips) {
        // The returned plain pointer stays valid when the vector grows, because the vector moves
        // the owning pointers and not the sets themselves.
        auto& set = sets.emplace_back(engine::DataAsset::CreateInstance<VOAudioClips>());
        for (auto* c : clips) set->audioclips.emplace_back(c);
        return set.get();
    }
    // With the default delay and repeat time of zero an entry speaks in the same call and may
    // speak again at once, so tests about other rules needn't wait.
    static MissionVOManager::VOInfo Info(VOEvent event, VOAudioClips* clips, float delay = 0.0f,
                                         float repeat = 0.0f) {
        MissionVOManager::VOInfo info;
        info.m_Event = event;
        info.VOclips = clips;
        info.m_delay = delay;
        info.m_MinTimeToRepeat = repeat;
        return info;
    }
    /// A level's manager with these entries, past its first frame.
    MissionVOManager* Manager(std::vector<MissionVOManager::VOInfo> level,
                              std::vector<MissionVOManager::VOInfo> general = {}) {
        auto* go = engine::GameObject::Create("MissionVO");
        // Inactive until the lists are filled, because the manager has to find its entries when it
        // wakes. After activation one frame passes, so tests get a manager that has already
        // started.
        go->SetActive(false);
        auto* manager = go->AddComponent<MissionVOManager>();
        manager->m_MissionVOList = std::move(level);
        // Without general entries no shared asset is made, and the manager runs with m_GeneralVO
        // unset.
        if (!general.empty()) {
            auto& shared = generals.emplace_back(engine::DataAsset::CreateInstance<GeneralVOInfoClips>());
            shared->m_GeneralVOList = std::move(general);
            manager->m_GeneralVO = shared.get();
        }
        go->SetActive(true);
        Frames(1);
        return manager;
    }
    // Short form for a single event that has one clip, the tank line.
    MissionVOManager* Manager(VOEvent event, float delay) {
        return Manager({Info(event, Clips({&tankLine}), delay)});
    }
    AudioSource* Voice() { return service->VOAudioSource.get(); }

    // The static lasts 10 s, longer than any voice line here, so when it falls silent with a line
    // the service has stopped it. The clips are declared before the sets that refer to them, so
    // the sets are destroyed first.
    AudioClip walkie{"walkie_talkie_static", 10}, first{"first", 3}, second{"second", 2}, third{"third", 2},
        tankLine{"tank_inbound", 2};
    AudioSource* staticSource = nullptr;
    AudioManagerScript* player = nullptr;
    std::vector<std::unique_ptr<VOAudioClips>> sets;
    std::vector<std::unique_ptr<GeneralVOInfoClips>> generals;
};

TEST_F(VoiceOverTest, TwoRequestsDuringOneClipPlayOnlyTheSecondAfterTheRemainderAndASecondWithTheStatic) {
    service->PlayVO(&first, false);
    EXPECT_EQ(Voice()->clip(), &first);
    EXPECT_EQ(staticSource->clip(), &walkie);
    EXPECT_TRUE(staticSource->isPlaying());
    // One second into a clip of 3 s, 2 s remain. With the pause of 1 s the queued line is due at t
    // = 4, whichever request is queued by then.
    Seconds(1.0);
    service->PlayVO(&second, false);
    service->PlayVO(&third, false);  // replaces the queued one
    // Now t = 3.1, just past the end of the first clip, so both voice and static are silent and
    // the pause is running.
    Seconds(2.1);
    EXPECT_FALSE(staticSource->isPlaying()) << "the static stops after the clip's length";
    EXPECT_FALSE(Voice()->isPlaying());
    Seconds(0.8);  // 2 s left + 1 s pause, from t = 1
    EXPECT_EQ(Voice()->clip(), &first) << "nothing before the remainder and the pause";
    // From t = 3.9 to t = 4.1, across the due time. The queue holds one clip, so the third has
    // replaced the second, and playing it empties the queue.
    Seconds(0.2);
    EXPECT_EQ(Voice()->clip(), &third);
    EXPECT_TRUE(Voice()->isPlaying());
    EXPECT_TRUE(staticSource->isPlaying()) << "static under the queued clip too";
    EXPECT_EQ(service->VOEnqueuedAudioClip.get(), nullptr);
    // Each of the two requests scheduled a check. By t = 6.6 the third clip, 2 s long, is over as
    // well, and the later check must not start anything.
    Seconds(2.5);
    EXPECT_FALSE(Voice()->isPlaying()) << "the second scheduled check finds the queue empty";
    EXPECT_FALSE(staticSource->isPlaying());
}

TEST_F(VoiceOverTest, ClearingTheQueueBeforeItsTimePlaysNothingAndUnknownNamesAreSilent) {
    // Registers the clip under a name, which is what the string form of PlayVO looks up; a name
    // that isn't registered plays nothing.
    service->AddVOClip(&first, "first");
    service->PlayVO("first", false);
    service->PlayVO(&second, false);
    service->ClearEnqueuedVo();
    // The queued line would have been due at 4 s, so 4.5 s proves that clearing the queue cancels
    // it. The source still holds the first clip, though it has finished.
    Seconds(4.5);
    EXPECT_EQ(Voice()->clip(), &first);
    service->PlayVO("missing", false);
    EXPECT_FALSE(Voice()->isPlaying());
    service->StopnClearVO();
    EXPECT_EQ(Voice()->clip(), nullptr);
}

TEST_F(VoiceOverTest, ProbabilitiesOutsideZeroToHundredAreRefusedWithTheLogLine) {
    EXPECT_EQ(service->GetVOEventProbability(VOEvent::HovrenHit), 100) << "never registered";
    // Entries are taken in order and a bad one is skipped without losing the rest: 101 leaves the
    // 40 just stored, and -1 leaves the event unregistered, which reads as 100. The limits 0 and
    // 100 themselves are accepted.
    service->InitializeVOEventProbability({{VOEvent::HovrenHit, 40},
                                           {VOEvent::HovrenHit, 101},
                                           {VOEvent::AAShot, -1},
                                           {VOEvent::ScudShot, 0},
                                           {VOEvent::Enemy_Death, 100}});
    EXPECT_EQ(service->GetVOEventProbability(VOEvent::HovrenHit), 40) << "keeps its previous value";
    EXPECT_EQ(service->GetVOEventProbability(VOEvent::AAShot), 100);
    EXPECT_EQ(service->GetVOEventProbability(VOEvent::ScudShot), 0);
    EXPECT_EQ(service->GetVOEventProbability(VOEvent::Enemy_Death), 100);
    EXPECT_TRUE(Logged("HovrenHit has wrong probability 101"));
    EXPECT_TRUE(Logged("AAShot has wrong probability -1"));
    // After clearing, an event is back to unregistered, which reads as 100 and not as 0.
    service->ClearVOEventProbability();
    EXPECT_EQ(service->GetVOEventProbability(VOEvent::HovrenHit), 100);
}

// Needs no fixture, since the mapping is a static function from an object's name to an event.
TEST(EnemyInboundTest, TheFirstMatchingNameWinsAndAnUnknownEnemyIsNone) {
    struct Case {
        const char* name;
        VOEvent event;
    };
    // The order of the name checks matters. The first name contains both VIP and T72 and must
    // count as a VIP, so the VIP check has to come before the one for tanks. The parts are found
    // inside longer names, with endings such as "(Clone)" or a number.
    const Case cases[] = {
        {"Enemy_VIP_Vehicle_T72_Prefab(Clone)", VOEvent::EnemyInbound_VIP},
        {"Vehicle_T90_Prefab", VOEvent::EnemyInbound_Tank},
        {"Vehicle_Scud_Prefab_2", VOEvent::EnemyInbound_Scud},
        {"Vehicle_Tunguska_NoDamage_Prefab_01", VOEvent::EnemyInbound_Tunguska},
        {"Heli_MI17_Prefab", VOEvent::EnemyInbound_Helicopter},
        {"Soldier_RPG_Prefab", VOEvent::EnemyInbound_AA},
        {"vip_vehicle_t72_prefab", VOEvent::None},  // case-sensitive
    };
    for (const auto& c : cases) EXPECT_EQ(AudioController::EnemyInboundEventFor(c.name), c.event) << c.name;
}

TEST_F(VoiceOverTest, AnArrivingTanksCallOutIsAskedTwiceTheDelayAfterItAppeared) {
    Manager(VOEvent::EnemyInbound_Tank, 2.0f);
    ASSERT_NE(service->VOManager.get(), nullptr) << "the manager links itself";
    // MusicTriggerLevelBased serves here as a component on the tank that can carry the coroutine,
    // so that destroying the tank also ends whatever part of the wait still runs there.
    auto* tank = engine::GameObject::Create("Vehicle_T72_Prefab")->AddComponent<MusicTriggerLevelBased>();
    tank->StartCoroutine(service->NotifyEnemyInboundVOEventRoutine(tank->gameObject()->name()));
    // The delay of 2 s is waited out twice. At 2.5 s the first wait, on the tank, is over and the
    // second, on the service, is running, so destroying the tank no longer stops the call-out.
    Seconds(2.5);
    engine::Object::Destroy(tank->gameObject());  // the second half runs on the service
    // Brings the time to 3.9 s, just short of the 4 s at which the line is due; the next 0.2 s
    // step passes it.
    Seconds(1.4);
    EXPECT_FALSE(Voice()->isPlaying());
    Seconds(0.2);
    EXPECT_EQ(Voice()->clip(), &tankLine);
    EXPECT_TRUE(Voice()->isPlaying());
    // The set has one clip, so the last index played is 0.
    EXPECT_EQ(service->GetLastPlayedIndexforVOEvent(VOEvent::EnemyInbound_Tank), 0);
}

TEST_F(VoiceOverTest, WithoutAManagerTheRoutinesLogTheDesignerErrorAndAZeroProbabilityNeverPlays) {
    // The message is looked for without a frame in between, so the routine has to find the manager
    // missing in its first step.
    service->StartCoroutine(service->NotifyVOEventRoutine(VOEvent::HovrenHit));
    EXPECT_TRUE(Logged("Scene does not contain Mission VO Manager , Contact - Game Designer"));
    // A name that matches no known enemy is logged and asks for no voice line.
    service->StartCoroutine(service->NotifyEnemyInboundVOEventRoutine("Truck"));
    EXPECT_TRUE(Logged("New Enemy can not be identified"));
    auto* manager = Manager(VOEvent::HovrenHit, 0.0f);
    service->InitializeVOEventProbability({{VOEvent::HovrenHit, 0}});
    // Repeated 20 times because a single silent try could be luck if the draw let a probability of
    // 0 through now and then.
    for (int i = 0; i < 20; ++i) service->StartCoroutine(service->NotifyVOEventRoutine(VOEvent::HovrenHit));
    EXPECT_FALSE(Voice()->isPlaying());
    // Destroyed at once and not at the end of the frame, so the service's link to its manager has
    // to read null straight away.
    engine::Object::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(service->VOManager.get(), nullptr);
}

TEST_F(VoiceOverTest, TutorialVoiceByStateCutsOffAndClears) {
    WriteContent("Resources/Clips/ftue_hello.json", R"({"type": "AudioClip", "length": 2})");
    // The second entry has no clip. It is left out on loading, so the dictionary holds one line
    // and not two.
    WriteContent("Resources/AudioSO/FTUE_VO/FTUEVoClips.json",
                 R"({"type": "FTUEVOClips", "m_allFtueVoClips": [
        {"m_ftueState": 100, "m_voClip": {"asset": "Clips/ftue_hello"}}, {"m_ftueState": 508}]})");
    service->LoadFtueVO();
    ASSERT_EQ(service->FtueVOAudioDict.size(), 1u);
    auto* tutorialVoice = service->FTUEVoAudioSource.get();
    // A state without a loaded clip stays silent and raises no error.
    service->PlayFTUEVo(TutorialManager::S5_REWARDS_5);
    EXPECT_FALSE(tutorialVoice->isPlaying());
    service->PlayFTUEVo(TutorialManager::PVP_LEVEL_1);
    EXPECT_EQ(tutorialVoice->clip()->name(), "ftue_hello");
    EXPECT_TRUE(tutorialVoice->isPlaying());
    EXPECT_FALSE(staticSource->isPlaying()) << "no radio static under the tutorial voice";
    // Skipping cuts the line off in the middle, while clearing also empties the dictionary and
    // takes the clip off the source.
    service->SkipFtueVo(TutorialManager::PVP_LEVEL_1);
    EXPECT_FALSE(tutorialVoice->isPlaying());
    service->ClearFtueVo();
    EXPECT_EQ(tutorialVoice->clip(), nullptr);
    EXPECT_TRUE(service->FtueVOAudioDict.empty());
}

TEST_F(VoiceOverTest, AnEnemyMissileAndAnArrivingEnemyReportTheirVoiceEvents) {
    Manager({Info(VOEvent::IncommingMissile, Clips({&tankLine})),
             Info(VOEvent::EnemyInbound_Tank, Clips({&first}))});

    auto* shot = engine::GameObject::Create("Proj_SAM_Prefab(Clone)")->AddComponent<ProjectileScript>();
    shot->OnFired(nullptr);
    EXPECT_EQ(Voice()->clip(), &tankLine);
    // The missile's line is still playing. Without this the tank's line would be queued instead of
    // played, and the check for a null clip below would read the missile's clip.
    service->StopnClearVO();

    auto* unit = engine::GameObject::Create("Vehicle_T72_Prefab");
    // The unit is put on the enemy team's layer before its health component is added, as the
    // inbound call is about enemies.
    unit->SetLayer(engine::LayerMask::NameToLayer("TeamEnemy"));
    auto* health = unit->AddComponent<HealthScript>();
    HealthScript::skip = false;  // units placed at level start stay quiet
    health->OnSetActive(true);
    EXPECT_EQ(Voice()->clip(), nullptr);
    // Whatever the name suggests, true is the value that lets the arrival be reported and false
    // the one that holds it back. The flag is static, so the test ends by setting it to false for
    // the tests after it.
    HealthScript::skip = true;
    health->OnSetActive(true);
    EXPECT_EQ(Voice()->clip(), &first);
    HealthScript::skip = false;
}

TEST_F(VoiceOverTest, ASceneRegisterReplacesOrAddsToTheProbabilitiesWhenItStarts) {
    service->InitializeVOEventProbability({{VOEvent::AAShot, 30}});
    // The scene data stores events as numbers, and the checks below read 12 back as HovrenHit and
    // 13 as IncommingMissile. Renumbering the enum would silently change what such scenes mean.
    // The value 150 is refused with a log line, as it is when the service is called directly.
    WriteContent("scenes/Mission.json", R"({"objects": [{"name": "Probabilities", "components": [
        {"type": "VOEventProbabilityRegister", "mClearPrevious": false,
         "eventProbability": [{"voEvent": 12, "probability": 60}, {"voEvent": 13, "probability": 150}]}]}]})");
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Mission", engine::LoadSceneMode::Single));
    // The register acts when it starts, so its values are in the service only after a frame.
    Frames(1);
    EXPECT_EQ(service->GetVOEventProbability(VOEvent::HovrenHit), 60);
    EXPECT_EQ(service->GetVOEventProbability(VOEvent::AAShot), 30) << "kept across scenes";
    EXPECT_TRUE(Logged("IncommingMissile has wrong probability 150"));
    // A second register with mClearPrevious set and no entries wipes what was there: AAShot goes
    // from 30 back to the unregistered 100.
    auto* clearing = engine::GameObject::Create("Clearing")->AddComponent<VOEventProbabilityRegister>();
    clearing->mClearPrevious = true;
    Frames(1);
    EXPECT_EQ(service->GetVOEventProbability(VOEvent::AAShot), 100);
}

TEST_F(VoiceOverTest, TheManagerReportsTheMissionStartAndTheEndByItsStateAfterTheEndSnapshot) {
    Manager({Info(VOEvent::MissionStart, Clips({&tankLine})), Info(VOEvent::MissionComplete, Clips({&first})),
             Info(VOEvent::MissionEndFail, Clips({&second}))});
    MessageManagerScript::MissionStartEvent();
    EXPECT_EQ(Voice()->clip(), &tankLine);
    service->StopnClearVO();
    // The mission state chooses the event: a failed state gives MissionEndFail, a completed one
    // MissionComplete. The snapshot check shows that the same event has switched the mixer too.
    MessageManagerScript::MissionEndEvent(MissionManagerScript::MissionState::Failed_TimeExpired);
    EXPECT_EQ(Voice()->clip(), &second);
    EXPECT_EQ(master.currentSnapshot(), &endSnap);
    service->StopnClearVO();
    MessageManagerScript::MissionEndEvent(MissionManagerScript::MissionState::Completed_Survival);
    EXPECT_EQ(Voice()->clip(), &first);
}

TEST_F(VoiceOverTest, ProbabilityGatesAnEventAndNoneRegisteredAlwaysPlays) {
    Manager({Info(VOEvent::HovrenHit, Clips({&first})), Info(VOEvent::AAShot, Clips({&second}))});
    service->InitializeVOEventProbability({{VOEvent::HovrenHit, 0}});
    // Several seeds, so that the result can't hang on one lucky draw: 0 must fail and 100 must
    // pass whatever number comes up.
    for (int seed : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        service->StopnClearVO();
        service->VOManager->OnEvent(VOEvent::HovrenHit, false);
        EXPECT_EQ(Voice()->clip(), nullptr) << "0 never passes the draw";
        service->VOManager->OnEvent(VOEvent::AAShot, false);
        EXPECT_EQ(Voice()->clip(), &second) << "no registration counts as 100";
    }
}

TEST_F(VoiceOverTest, TwoClipsAlternateAndOneClipRepeats) {
    Manager(
        {Info(VOEvent::Enemy_Death, Clips({&first, &second})), Info(VOEvent::HovrenHit, Clips({&third}))});
    for (int seed : {7, 8}) {
        engine::Random::InitState(seed);
        std::vector<AudioClip*> played;
        for (int i = 0; i < 6; ++i) {
            // Clears the source before each event so that the clip read afterwards is the one this
            // event picked; otherwise it would be queued behind the last.
            service->StopnClearVO();
            service->VOManager->OnEvent(VOEvent::Enemy_Death, false);
            played.push_back(Voice()->clip());
        }
        // Starts at 1 to compare each pick with the one before it. The first pick may be either
        // clip, so no fixed order is expected.
        for (std::size_t i = 1; i < played.size(); ++i)
            EXPECT_NE(played[i], played[i - 1]) << "seed " << seed;
    }
    for (int i = 0; i < 3; ++i) {
        service->StopnClearVO();
        service->VOManager->OnEvent(VOEvent::HovrenHit, false);
        EXPECT_EQ(Voice()->clip(), &third);
    }
}

TEST_F(VoiceOverTest, AnEventWaitsItsRepeatTimeCountedFromTheLevelsStart) {
    Manager({Info(VOEvent::HovrenHit, Clips({&first}), 0.0f, 5.0f)});
    service->VOManager->OnEvent(VOEvent::HovrenHit, false);
    EXPECT_EQ(Voice()->clip(), nullptr) << "every event counts as played at the start";
    // The repeat time is 5 s, counted from the level's start until the event has spoken, so 5.1 s
    // is enough.
    Seconds(5.1);
    service->VOManager->OnEvent(VOEvent::HovrenHit, false);
    EXPECT_EQ(Voice()->clip(), &first);
    service->StopnClearVO();
    // 4 s after the last play is too early, but 5.1 s is enough. The refused try in between must
    // not restart the wait, or the last one would come just 1.1 s after it and stay silent.
    Seconds(4.0);
    service->VOManager->OnEvent(VOEvent::HovrenHit, false);
    EXPECT_EQ(Voice()->clip(), nullptr);
    Seconds(1.1);
    service->VOManager->OnEvent(VOEvent::HovrenHit, false);
    EXPECT_EQ(Voice()->clip(), &first);
}

TEST_F(VoiceOverTest, TheLevelsEntryReplacesTheGeneralOneAndAllyLossesSpeakOnlyAfterTheStart) {
    // HovrenHit is in both lists and the level's clip must win. AllyKilledByEnemy is in the
    // general list alone, so it shows that the other general entries still count.
    Manager({Info(VOEvent::HovrenHit, Clips({&second}))},
            {Info(VOEvent::HovrenHit, Clips({&first})), Info(VOEvent::AllyKilledByEnemy, Clips({&third}))});
    service->VOManager->OnEvent(VOEvent::HovrenHit, false);
    EXPECT_EQ(Voice()->clip(), &second);
    service->StopnClearVO();
    MessageManagerScript::StatChangedEvent("AlliesKilledByEnemy", 1.0f, StatChangeType{});
    EXPECT_EQ(Voice()->clip(), nullptr) << "before the mission start";
    // Set directly, so no mission start event is raised and no other listener reacts to one.
    service->VOManager->m_MissionStarted = true;
    MessageManagerScript::StatChangedEvent("AlliesKilledByEnemy", 0.0f, StatChangeType{});
    EXPECT_EQ(Voice()->clip(), nullptr) << "no increase";
    MessageManagerScript::StatChangedEvent("AlliesKilledByEnemy", 1.0f, StatChangeType{});
    EXPECT_EQ(Voice()->clip(), &third);
}

TEST_F(VoiceOverTest, ATriggerOnKilledSpeaksForItsOwnDeathOnly) {
    auto* manager = Manager({});
    MissionVOManager::SpecialVOInfo special;
    // The trigger and the manager's special entry are linked by this text alone, so
    // m_SpecialEventName and the trigger's m_voEventPrefix have to be the same.
    special.m_SpecialEventName = "BridgeDown";
    special.voclip = &first;
    manager->m_SpecialVO.push_back(special);
    auto* bridge = engine::GameObject::Create("Bridge");
    auto* trigger = bridge->AddComponent<VOTrigger>();
    trigger->m_voCondition = VOTrigger::eTriggerBox::OnKilled;
    trigger->m_voEventPrefix = "BridgeDown";
    // Deaths are announced to all listeners, so the trigger has to compare the dead object with
    // its own. The truck's death must pass without a sound even after a frame.
    MessageManagerScript::SceneObjectDiedEventList.Raise(engine::GameObject::Create("Truck"), nullptr);
    Frames(1);
    EXPECT_EQ(Voice()->clip(), nullptr);
    MessageManagerScript::SceneObjectDiedEventList.Raise(bridge, nullptr);
    Frames(1);
    EXPECT_EQ(Voice()->clip(), &first);
}

TEST_F(VoiceOverTest, EachShipOfTheNavalBaseAnnouncesItsOwnDestruction) {
    Manager({Info(VOEvent::Destroyership_destroyed, Clips({&first})),
             Info(VOEvent::ShieldShip_destroyed, Clips({&second})),
             Info(VOEvent::CarrierShip_destroyed, Clips({&third}))});
    // Builds a ship below a group object of its own, with its health component in place before the
    // ship's script is added.
    auto ship = [](const char* name) {
        auto* group = engine::GameObject::Create(std::string(name) + "Group");
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetParent(group->transform(), false);
        go->AddComponent<HealthScript>();
        return go;
    };
    // Calls the death handler directly, without dealing damage. The three entries have different
    // clips, so a ship that reported another's event would put the wrong clip on the source.
    ship("Destroyer")->AddComponent<DestroyerShip>()->OnDied(nullptr, false);
    EXPECT_EQ(Voice()->clip(), &first);
    service->StopnClearVO();
    ship("ShieldShip")->AddComponent<ShieldShip>()->OnDied(nullptr, false);
    EXPECT_EQ(Voice()->clip(), &second);
    service->StopnClearVO();
    ship("Carrier")->AddComponent<CarrierShip>()->OnDied(nullptr, false);
    EXPECT_EQ(Voice()->clip(), &third);
}
