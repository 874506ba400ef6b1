#include "missions/MissionVOManager.h"

#include <array>

#include "audio/AudioController.h"
#include "core/events/MessageManagerScript.h"
#include "engine/math/Random.h"

namespace {

constexpr std::array<const char*, 45> kEventNames = {"None",
                                                     "MissionStart",
                                                     "MissionFail_AlliesKilled",
                                                     "MissionEndFail",
                                                     "MissionEndFail_HovrenDestroyed",
                                                     "MissionComplete",
                                                     "AllySpawned",
                                                     "AllyKilledByEnemy",
                                                     "AllyKilledByPlayer",
                                                     "EnemyVehicleSpawned",
                                                     "EnemyInfantrySpawned",
                                                     "HovrenKilled",
                                                     "HovrenHit",
                                                     "IncommingMissile",
                                                     "AAShot",
                                                     "ScudShot",
                                                     "EnemyInbound_Scud",
                                                     "EnemyInbound_AA",
                                                     "EnemyInbound_Tunguska",
                                                     "EnemyInbound_Tank",
                                                     "EnemyInbound_Helicopter",
                                                     "EnemyInbound_VIP",
                                                     "Enemy_Death",
                                                     "TierIntro_1",
                                                     "TierIntro_2",
                                                     "TierIntro_3",
                                                     "TierIntro_4",
                                                     "TierIntro_5",
                                                     "TierIntro_6",
                                                     "TierIntro_7",
                                                     "TierIntro_8",
                                                     "TierIntro_9",
                                                     "TierOutro_1",
                                                     "TierOutro_2",
                                                     "TierOutro_3",
                                                     "TierOutro_4",
                                                     "TierOutro_5",
                                                     "TierOutro_6",
                                                     "TierOutro_7",
                                                     "TierOutro_8",
                                                     "TierOutro_9",
                                                     "Destroyership_destroyed",
                                                     "ShieldShip_destroyed",
                                                     "CarrierShip_destroyed",
                                                     "Count"};

}  // namespace

std::string MissionVOManager::VOEventName(VOEvent event) {
    const int i = static_cast<int>(event);
    return kEventNames[(i >= 0 && i < static_cast<int>(kEventNames.size())) ? i : kEventNames.size() - 1];
}

void MissionVOManager::Awake() {
    SingletonManager<MissionVOManager>::Awake();
    if (Get() != this) return;
    if (auto* audio = AudioController::Instance()) audio->SetMissionVoManager(this);
    MessageManagerScript::MissionStartEventList.Subscribe(this, 0, [this] { MissionStarted(); });
    MessageManagerScript::MissionEndEventList.Subscribe(
        this, 0, [this](MissionManagerScript::MissionState state) { MissionEnded(state); });
}

void MissionVOManager::MissionStarted() {
    if (auto* audio = AudioController::Instance())
        StartCoroutine(audio->NotifyVOEventRoutine(VOEvent::MissionStart));
}

void MissionVOManager::MissionEnded(MissionManagerScript::MissionState endState) {
    using State = MissionManagerScript::MissionState;
    auto* audio = AudioController::Instance();
    if (!audio) return;
    audio->SwitchToMissionEnd();
    VOEvent event = VOEvent::None;
    switch (endState) {
        case State::Completed:
        case State::Completed_Survival:
            event = VOEvent::MissionComplete;
            break;
        case State::Failed_HovrenKilled:
            event = VOEvent::MissionEndFail_HovrenDestroyed;
            break;
        case State::Failed_AlliesKilled:
            event = VOEvent::MissionFail_AlliesKilled;
            break;
        case State::Failed_AlliesDefeated:
        case State::Failed_EnemyAtPoint:
        case State::Failed_TimeExpired:
            event = VOEvent::MissionEndFail;
            break;
        default:
            return;
    }
    StartCoroutine(audio->NotifyVOEventRoutine(event));
}

void MissionVOManager::OnDestroy() {
    MessageManagerScript::MissionStartEventList.Unsubscribe(this, 0);
    MessageManagerScript::MissionEndEventList.Unsubscribe(this, 0);
    auto* audio = AudioController::Instance();
    if (audio && audio->VOManager.get() == this) audio->ResetMissionVoManager();
}

MissionVOManager::VOEntry* MissionVOManager::Entry(VOEvent event) {
    for (auto& entry : m_VOEntries)
        if (entry.m_Event == event) return &entry;
    return nullptr;
}

const MissionVOManager::VOEntry* MissionVOManager::Entry(VOEvent event) const {
    return const_cast<MissionVOManager*>(this)->Entry(event);
}

float MissionVOManager::GetDelayForVOEevent(VOEvent event) const {
    const auto* entry = Entry(event);
    return entry && entry->m_Delay > 0.0f ? entry->m_Delay : 0.0f;
}

float MissionVOManager::GetDelayForVOEevent(const std::string& specialName) const {
    for (const auto& entry : m_SpecialVOEntries)
        if (entry.m_Name == specialName) return entry.m_Delay > 0.0f ? entry.m_Delay : 0.0f;
    return 0.0f;
}

void MissionVOManager::OnEvent(VOEvent event, bool delayed) {
    auto* audio = AudioController::Instance();
    if (!audio) return;
    if (audio->GetVOEventProbability(event) < engine::Random::Range(1, 100)) return;
    VOEntry* entry = Entry(event);
    if (!entry) {
        if (event != VOEvent::None)
            engine::Debug::LogError("Please add VOInfo to MissionVOManger  for VO Event:" +
                                    VOEventName(event));
        return;
    }
    const float now = engine::Time::time();
    if (entry->m_LastPlayed >= 0.0f && now - entry->m_LastPlayed < entry->m_MinRepeatTime) return;
    entry->m_LastPlayed = now;
    if (entry->m_Clips.empty()) return;
    // One line never plays twice in a row: a repeat of the last index moves on to the next.
    const int count = static_cast<int>(entry->m_Clips.size());
    int index = engine::Random::Range(0, count);
    if (index == audio->GetLastPlayedIndexforVOEvent(event)) index = (index + 1) % count;
    audio->SetLastPlayedIndexforVOEvent(event, index);
    engine::Ref<engine::AudioClip> clip = entry->m_Clips[index];
    if (delayed)
        StartCoroutine(PlayLater(clip));
    else
        audio->PlayVO(clip.get(), false);
}

engine::Routine MissionVOManager::PlayLater(engine::Ref<engine::AudioClip> clip) {
    co_await engine::WaitForSeconds(1.0f);
    if (auto* audio = AudioController::Instance()) audio->PlayVO(clip.get(), false);
}

void MissionVOManager::OnEvent(const std::string& specialName) {
    auto* audio = AudioController::Instance();
    if (!audio || !AudioController::SfxSettingOn()) return;
    for (const auto& entry : m_SpecialVOEntries) {
        if (entry.m_Name != specialName || entry.m_Clips.empty()) continue;
        const int count = static_cast<int>(entry.m_Clips.size());
        const int index = entry.m_PlayRandom ? engine::Random::Range(0, count) : 0;
        audio->PlayVO(entry.m_Clips[index].get(), false);
    }
}

ENGINE_COMPONENT(MissionVOManager) {
    type.Field("m_VOEntries", &MissionVOManager::m_VOEntries)
        .Field("m_SpecialVOEntries", &MissionVOManager::m_SpecialVOEntries);
}
