#include <gtest/gtest.h>

#include "audio/AudioManagerScript.h"
#include "audio/AudioServiceFixture.h"
#include "audio/FTUEVOClips.h"
#include "audio/MusicTriggerLevelBased.h"
#include "combat/units/HealthScript.h"
#include "combat/weapons/ProjectileScript.h"
#include "core/events/MessageManagerScript.h"
#include "missions/MissionVOManager.h"
#include "missions/VOEventProbabilityRegister.h"

using engine::AudioClip;
using engine::AudioSource;
using VOEvent = MissionVOManager::VOEvent;

/// The service with a scene sound player that holds the radio static, and a voice-over manager.
class VoiceOverTest : public AudioServiceTest {
protected:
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
    MissionVOManager* Manager(VOEvent event, float delay) {
        auto* go = engine::GameObject::Create("MissionVO");
        go->SetActive(false);
        auto* manager = go->AddComponent<MissionVOManager>();
        MissionVOManager::VOEntry entry;
        entry.m_Event = event;
        entry.m_Delay = delay;
        entry.m_Clips = {&tankLine};
        manager->m_VOEntries.push_back(entry);
        go->SetActive(true);
        return manager;
    }
    AudioSource* Voice() { return service->VOAudioSource.get(); }

    AudioClip walkie{"walkie_talkie_static", 10}, first{"first", 3}, second{"second", 2}, third{"third", 2},
        tankLine{"tank_inbound", 2};
    AudioSource* staticSource = nullptr;
    AudioManagerScript* player = nullptr;
};

TEST_F(VoiceOverTest, TwoRequestsDuringOneClipPlayOnlyTheSecondAfterTheRemainderAndASecondWithTheStatic) {
    service->PlayVO(&first, false);
    EXPECT_EQ(Voice()->clip(), &first);
    EXPECT_EQ(staticSource->clip(), &walkie);
    EXPECT_TRUE(staticSource->isPlaying());
    Seconds(1.0);
    service->PlayVO(&second, false);
    service->PlayVO(&third, false);  // replaces the queued one
    Seconds(2.1);
    EXPECT_FALSE(staticSource->isPlaying()) << "the static stops after the clip's length";
    EXPECT_FALSE(Voice()->isPlaying());
    Seconds(0.8);  // 2 s left + 1 s pause, from t = 1
    EXPECT_EQ(Voice()->clip(), &first) << "nothing before the remainder and the pause";
    Seconds(0.2);
    EXPECT_EQ(Voice()->clip(), &third);
    EXPECT_TRUE(Voice()->isPlaying());
    EXPECT_TRUE(staticSource->isPlaying()) << "static under the queued clip too";
    EXPECT_EQ(service->VOEnqueuedAudioClip.get(), nullptr);
    Seconds(2.5);
    EXPECT_FALSE(Voice()->isPlaying()) << "the second scheduled check finds the queue empty";
    EXPECT_FALSE(staticSource->isPlaying());
}

TEST_F(VoiceOverTest, ClearingTheQueueBeforeItsTimePlaysNothingAndUnknownNamesAreSilent) {
    service->AddVOClip(&first, "first");
    service->PlayVO("first", false);
    service->PlayVO(&second, false);
    service->ClearEnqueuedVo();
    Seconds(4.5);
    EXPECT_EQ(Voice()->clip(), &first);
    service->PlayVO("missing", false);
    EXPECT_FALSE(Voice()->isPlaying());
    service->StopnClearVO();
    EXPECT_EQ(Voice()->clip(), nullptr);
}

TEST_F(VoiceOverTest, ProbabilitiesOutsideZeroToHundredAreRefusedWithTheLogLine) {
    EXPECT_EQ(service->GetVOEventProbability(VOEvent::HovrenHit), 100) << "never registered";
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
    service->ClearVOEventProbability();
    EXPECT_EQ(service->GetVOEventProbability(VOEvent::HovrenHit), 100);
}

TEST(EnemyInboundTest, TheFirstMatchingNameWinsAndAnUnknownEnemyIsNone) {
    struct Case {
        const char* name;
        VOEvent event;
    };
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
    auto* tank = engine::GameObject::Create("Vehicle_T72_Prefab")->AddComponent<MusicTriggerLevelBased>();
    tank->StartCoroutine(service->NotifyEnemyInboundVOEventRoutine(tank->gameObject()->name()));
    Seconds(2.5);
    engine::Object::Destroy(tank->gameObject());  // the second half runs on the service
    Seconds(1.4);
    EXPECT_FALSE(Voice()->isPlaying());
    Seconds(0.2);
    EXPECT_EQ(Voice()->clip(), &tankLine);
    EXPECT_TRUE(Voice()->isPlaying());
    EXPECT_EQ(service->GetLastPlayedIndexforVOEvent(VOEvent::EnemyInbound_Tank), 0);
}

TEST_F(VoiceOverTest, WithoutAManagerTheRoutinesLogTheDesignerErrorAndAZeroProbabilityNeverPlays) {
    service->StartCoroutine(service->NotifyVOEventRoutine(VOEvent::HovrenHit));
    EXPECT_TRUE(Logged("Scene does not contain Mission VO Manager , Contact - Game Designer"));
    service->StartCoroutine(service->NotifyEnemyInboundVOEventRoutine("Truck"));
    EXPECT_TRUE(Logged("New Enemy can not be identified"));
    auto* manager = Manager(VOEvent::HovrenHit, 0.0f);
    service->InitializeVOEventProbability({{VOEvent::HovrenHit, 0}});
    for (int i = 0; i < 20; ++i) service->StartCoroutine(service->NotifyVOEventRoutine(VOEvent::HovrenHit));
    EXPECT_FALSE(Voice()->isPlaying());
    engine::Object::DestroyImmediate(manager->gameObject());
    EXPECT_EQ(service->VOManager.get(), nullptr);
}

TEST_F(VoiceOverTest, TutorialVoiceByStateCutsOffAndClears) {
    WriteContent("Resources/Clips/ftue_hello.json", R"({"type": "AudioClip", "length": 2})");
    WriteContent("Resources/AudioSO/FTUE_VO/FTUEVoClips.json",
                 R"({"type": "FTUEVOClips", "m_allFtueVoClips": [
        {"m_ftueState": 100, "m_voClip": {"asset": "Clips/ftue_hello"}}, {"m_ftueState": 508}]})");
    service->LoadFtueVO();
    ASSERT_EQ(service->FtueVOAudioDict.size(), 1u);
    auto* tutorialVoice = service->FTUEVoAudioSource.get();
    service->PlayFTUEVo(TutorialManager::S5_REWARDS_5);
    EXPECT_FALSE(tutorialVoice->isPlaying());
    service->PlayFTUEVo(TutorialManager::PVP_LEVEL_1);
    EXPECT_EQ(tutorialVoice->clip()->name(), "ftue_hello");
    EXPECT_TRUE(tutorialVoice->isPlaying());
    EXPECT_FALSE(staticSource->isPlaying()) << "no radio static under the tutorial voice";
    service->SkipFtueVo(TutorialManager::PVP_LEVEL_1);
    EXPECT_FALSE(tutorialVoice->isPlaying());
    service->ClearFtueVo();
    EXPECT_EQ(tutorialVoice->clip(), nullptr);
    EXPECT_TRUE(service->FtueVOAudioDict.empty());
}

TEST_F(VoiceOverTest, AnEnemyMissileAndAnArrivingEnemyReportTheirVoiceEvents) {
    auto* manager = Manager(VOEvent::IncommingMissile, 0.0f);
    MissionVOManager::VOEntry tank;
    tank.m_Event = VOEvent::EnemyInbound_Tank;
    tank.m_Clips = {&first};
    manager->m_VOEntries.push_back(tank);

    auto* shot = engine::GameObject::Create("Proj_SAM_Prefab(Clone)")->AddComponent<ProjectileScript>();
    shot->OnFired(nullptr);
    EXPECT_EQ(Voice()->clip(), &tankLine);
    service->StopnClearVO();

    auto* unit = engine::GameObject::Create("Vehicle_T72_Prefab");
    unit->SetLayer(engine::LayerMask::NameToLayer("TeamEnemy"));
    auto* health = unit->AddComponent<HealthScript>();
    HealthScript::skip = false;  // units placed at level start stay quiet
    health->OnSetActive(true);
    EXPECT_EQ(Voice()->clip(), nullptr);
    HealthScript::skip = true;
    health->OnSetActive(true);
    EXPECT_EQ(Voice()->clip(), &first);
    HealthScript::skip = false;
}

TEST_F(VoiceOverTest, ASceneRegisterReplacesOrAddsToTheProbabilitiesWhenItStarts) {
    service->InitializeVOEventProbability({{VOEvent::AAShot, 30}});
    WriteContent("scenes/Mission.json", R"({"objects": [{"name": "Probabilities", "components": [
        {"type": "VOEventProbabilityRegister", "mClearPrevious": false,
         "eventProbability": [{"voEvent": 12, "probability": 60}, {"voEvent": 13, "probability": 150}]}]}]})");
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Mission", engine::LoadSceneMode::Single));
    Frames(1);
    EXPECT_EQ(service->GetVOEventProbability(VOEvent::HovrenHit), 60);
    EXPECT_EQ(service->GetVOEventProbability(VOEvent::AAShot), 30) << "kept across scenes";
    EXPECT_TRUE(Logged("IncommingMissile has wrong probability 150"));
    auto* clearing = engine::GameObject::Create("Clearing")->AddComponent<VOEventProbabilityRegister>();
    clearing->mClearPrevious = true;
    Frames(1);
    EXPECT_EQ(service->GetVOEventProbability(VOEvent::AAShot), 100);
}

TEST_F(VoiceOverTest, TheManagerReportsTheMissionStartAndTheEndByItsStateAfterTheEndSnapshot) {
    auto* manager = Manager(VOEvent::MissionStart, 0.0f);
    for (auto [event, clip] :
         {std::pair{VOEvent::MissionComplete, &first}, std::pair{VOEvent::MissionEndFail, &second}}) {
        MissionVOManager::VOEntry entry;
        entry.m_Event = event;
        entry.m_Clips = {clip};
        manager->m_VOEntries.push_back(entry);
    }
    MessageManagerScript::MissionStartEvent();
    EXPECT_EQ(Voice()->clip(), &tankLine);
    service->StopnClearVO();
    MessageManagerScript::MissionEndEvent(MissionManagerScript::MissionState::Failed_TimeExpired);
    EXPECT_EQ(Voice()->clip(), &second);
    EXPECT_EQ(master.currentSnapshot(), &endSnap);
    service->StopnClearVO();
    MessageManagerScript::MissionEndEvent(MissionManagerScript::MissionState::Completed_Survival);
    EXPECT_EQ(Voice()->clip(), &first);
}
