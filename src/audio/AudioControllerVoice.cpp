// The voice side of the audio service: the one-clip queue with its radio static, the tutorial voice, the
// voice-event probabilities and the routines that report voice events to the mission voice-over manager.
#include "audio/AudioController.h"
#include "audio/AudioManagerScript.h"
#include "audio/FTUEVOClips.h"
#include "audio/VOAudioClips.h"
#include "core/foundations/UtilityClass.h"
#include "missions/MissionVOManager.h"
#include "plugins/foundation/Debug.h"

namespace {

// Must equal a clip name in the sound player's AudioClips: ClipNamed compares it exactly, and an
// unmatched name finds no clip to play or stop.
constexpr const char* kWalkieTalkie = "walkie_talkie_static";
constexpr const char* kNoManager = "Scene does not contain Mission VO Manager , Contact - Game Designer";

}  // namespace

// Starts the voice and the radio static together, then schedules StopWalkie after the clip's
// length, so a 3 s clip has its static stopped after 3 s. The static does not loop, and its blend
// of -1 leaves the spatial setting of the chosen source alone. Invoke finds its target by name, so
// renaming StopWalkie means changing the string too.
void AudioController::StartVoiceClip(Clip* clip, bool bLooping) {
    VOAudioSource->SetClip(clip);
    VOAudioSource->SetLoop(bLooping);
    VOAudioSource->Play();
    AudioManagerScript::PlayAudioClipByName(kWalkieTalkie, false, 0.5f, -1.0f);
    Invoke("StopWalkie", clip ? clip->length() : 0.0f);
}

// Plays at once when the source is idle, otherwise queues. The queue holds one clip, so a newer
// request replaces the waiting one, and it keeps no loop flag: CheckEnqueuedVo starts the clip
// without looping.
void AudioController::PlayVO(Clip* clip, bool bLooping) {
    if (!VOAudioSource || !clip) return;
    if (VOAudioSource->isPlaying()) {
        VOEnqueuedAudioClip = clip;
        const Clip* current = VOAudioSource->clip();
        // Time left in the current clip. With a 6 s clip at 2 s and an enqueue delay of 0.5 s, the
        // check runs 4.5 s from now.
        const float remaining = (current ? current->length() : 0.0f) - VOAudioSource->time();
        Invoke("CheckEnqueuedVo", remaining + VOAudioEnqueuedelay);
        return;
    }
    StartVoiceClip(clip, bLooping);
}

// An unknown name is ignored. Looking it up with find keeps a miss from adding an empty entry, as
// operator[] would.
void AudioController::PlayVO(const std::string& clipName, bool bLooping) {
    auto it = VOAudioDict.find(clipName);
    if (it != VOAudioDict.end() && it->second) PlayVO(it->second.get(), bLooping);
}

void AudioController::CheckEnqueuedVo() {
    if (!VOEnqueuedAudioClip || !VOAudioSource) return;
    Clip* clip = VOEnqueuedAudioClip.get();
    // Emptying the queue before starting means that when several requests each scheduled a check,
    // the first one plays the clip and the later ones return early.
    VOEnqueuedAudioClip.reset();
    StartVoiceClip(clip, false);
}

void AudioController::StopWalkie() {
    AudioManagerScript::StopAudioClipByName(kWalkieTalkie);
}

void AudioController::ClearEnqueuedVo() {
    VOEnqueuedAudioClip.reset();
}

// Leaves the queue alone, so a check that is already scheduled can still start the waiting clip.
// StopnClearVO drops that clip as well.
void AudioController::StopVO() {
    if (VOAudioSource) VOAudioSource->Stop();
}

void AudioController::StopnClearVO() {
    if (VOAudioSource) {
        VOAudioSource->Stop();
        VOAudioSource->SetClip(nullptr);
    }
    ClearEnqueuedVo();
}

// Clearing comes before the null test, so a null set with bClear leaves the dictionary empty.
// Without bClear the clips are merged, and a clip with a name already present replaces the earlier
// one.
void AudioController::InitializeVOAudio(const VOAudioClips* VOAudio, bool bClear) {
    if (bClear) VOAudioDict.clear();
    if (!VOAudio) return;
    for (const auto& clip : VOAudio->audioclips)
        if (clip) VOAudioDict[clip->name()] = clip;
}

// Without ClearPlaying neither the source nor the queue is touched; only lookups by name stop
// finding clips.
void AudioController::ClearVOAudio(bool ClearPlaying) {
    VOAudioDict.clear();
    if (ClearPlaying) StopnClearVO();
}

// Files the clip under the given name, which may differ from the clip's own, and replaces an
// earlier entry of that name.
void AudioController::AddVOClip(Clip* clip, const std::string& name) {
    if (clip && !name.empty()) VOAudioDict[name] = clip;
}

// ---- tutorial voice ----

void AudioController::LoadFtueVO() {
    // Passing true empties the table first, so if the load yields null, no tutorial lines remain.
    InitializeFtueVoAudio(GeneralUtils::UtilityClass::Load<FTUEVOClips>("AudioSO/FTUE_VO/FTUEVoClips"), true);
}

void AudioController::InitializeFtueVoAudio(const FTUEVOClips* _ftueVO, bool bClear) {
    if (bClear) FtueVOAudioDict.clear();
    if (!_ftueVO) return;
    for (const auto& entry : _ftueVO->m_allFtueVoClips)
        if (entry.m_voClip) FtueVOAudioDict[entry.m_ftueState] = entry.m_voClip;
}

void AudioController::PlayFTUEVo(TutorialState _ftueState) {
    auto it = FtueVOAudioDict.find(_ftueState);
    if (it != FtueVOAudioDict.end() && it->second) PlayFTUEVoCLip(it->second.get());
}

// The tutorial voice has its own source, with no queue and no static: a new line takes over from
// the current one at once.
void AudioController::PlayFTUEVoCLip(Clip* _clip) {
    if (!FTUEVoAudioSource) return;
    FTUEVoAudioSource->SetClip(_clip);
    FTUEVoAudioSource->Play();
}

// The test is whether the state has a clip in the table; the source is not asked which clip it
// holds.
void AudioController::SkipFtueVo(TutorialState _ftueState) {
    if (FTUEVoAudioSource && FtueVOAudioDict.count(_ftueState)) FTUEVoAudioSource->Stop();
}

void AudioController::ClearFtueVo() {
    FtueVOAudioDict.clear();
    if (FTUEVoAudioSource) FTUEVoAudioSource->SetClip(nullptr);
}

// ---- probabilities and clip rotation ----

void AudioController::InitializeVOEventProbability(const std::vector<VOEventProbability>& probabilities) {
    // Entries are merged into the table without clearing it. 0 and 100 are both accepted; a value
    // such as 101 is logged and skipped, so the event keeps its earlier probability or the default
    // of 100.
    for (const auto& p : probabilities) {
        if (p.probability < 0 || p.probability > 100) {
            KVUtils::Diagnostics::Debug::Log(MissionVOManager::VOEventName(p.voEvent) +
                                             " has wrong probability " + std::to_string(p.probability));
            continue;
        }
        VOEventProbabilityDict[p.voEvent] = p.probability;
    }
}

void AudioController::ClearVOEventProbability() {
    VOEventProbabilityDict.clear();
}

int AudioController::GetVOEventProbability(VOEvent voEvent) const {
    auto it = VOEventProbabilityDict.find(voEvent);
    return it == VOEventProbabilityDict.end() ? 100 : it->second;
}

// -1 means that no index has been recorded for the event; it cannot be confused with index 0.
int AudioController::GetLastPlayedIndexforVOEvent(VOEvent voEvent) const {
    auto it = VOEventPlayDataDict.find(voEvent);
    return it == VOEventPlayDataDict.end() ? -1 : it->second;
}

void AudioController::SetLastPlayedIndexforVOEvent(VOEvent voEvent, int index) {
    VOEventPlayDataDict[voEvent] = index;
}

// ---- event routines ----
// They run on the caller's host; the manager is looked up again after each wait, since the scene may have
// changed meanwhile.

engine::Routine AudioController::NotifyVOEventRoutine(VOEvent voEvent) {
    // The routine may resume after this object is gone, so past a wait members are reached only
    // through this reference, once it has been checked.
    engine::Ref<AudioController> self = this;
    if (!VOManager) {
        engine::Debug::LogError(kNoManager);
        co_return;
    }
    const float delay = VOManager->GetDelayForVOEevent(voEvent);
    if (delay > 0.0f) {
        co_await engine::WaitForSeconds(delay);
        if (self && self->VOManager) self->VOManager->OnEvent(voEvent, false);
    } else {
        VOManager->OnEvent(voEvent, false);
    }
    co_await engine::NextFrame();
}

// The name is taken by value so that the coroutine keeps its own copy across the wait; a reference
// could dangle by then.
engine::Routine AudioController::NotifySpedicalVOEventRoutine(std::string SPVOEvent) {
    engine::Ref<AudioController> self = this;
    if (!VOManager) {
        engine::Debug::LogError(kNoManager);
        co_return;
    }
    const float delay = VOManager->GetDelayForVOEevent(SPVOEvent);
    if (delay > 0.0f) {
        co_await engine::WaitForSeconds(delay);
        if (self && self->VOManager) self->VOManager->OnEvent(SPVOEvent);
    } else {
        VOManager->OnEvent(SPVOEvent);
    }
    co_await engine::NextFrame();
}

// Returns the first row whose text occurs anywhere in the name, case included, so a suffix after
// the prefab name does no harm. Row order matters: "VIP" comes first, so "Vehicle_T72_Prefab_VIP"
// gives EnemyInbound_VIP and not EnemyInbound_Tank. The NoDamage variant needs its own row because
// its name does not contain "Vehicle_Tunguska_Prefab".
AudioController::VOEvent AudioController::EnemyInboundEventFor(const std::string& objectName) {
    struct Match {
        const char* part;
        VOEvent event;
    };
    static constexpr Match kTable[] = {
        {"VIP", VOEvent::EnemyInbound_VIP},
        {"Vehicle_Scud_Prefab", VOEvent::EnemyInbound_Scud},
        {"Vehicle_T72_Prefab", VOEvent::EnemyInbound_Tank},
        {"Vehicle_T90_Prefab", VOEvent::EnemyInbound_Tank},
        {"Vehicle_Tunguska_Prefab", VOEvent::EnemyInbound_Tunguska},
        {"Vehicle_Tunguska_NoDamage_Prefab", VOEvent::EnemyInbound_Tunguska},
        {"Heli_Ka50_Prefab", VOEvent::EnemyInbound_Helicopter},
        {"Heli_MI17_Prefab", VOEvent::EnemyInbound_Helicopter},
        {"Vehicle_aagun_Prefab", VOEvent::EnemyInbound_AA},
        {"Soldier_RPG_Prefab", VOEvent::EnemyInbound_AA},
    };
    for (const auto& m : kTable)
        if (objectName.find(m.part) != std::string::npos) return m.event;
    KVUtils::Diagnostics::Debug::Log(
        "To fix the issue : Contact designer , New Enemy can not be identified, Ask him to give updated "
        "document to "
        "GamePlay Programmer");
    return VOEvent::None;
}

engine::Routine AudioController::NotifyEnemyInboundVOEventRoutine(std::string objectName) {
    engine::Ref<AudioController> self = this;
    const VOEvent voEvent = EnemyInboundEventFor(objectName);
    // Without a manager the delay is 0 and the routine goes on; NotifyVOEventRoutine then logs the
    // error.
    const float delay = VOManager ? VOManager->GetDelayForVOEevent(voEvent) : 0.0f;
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    // The second half runs on the service, so it outlives the enemy that arrived.
    if (self) self->StartCoroutine(self->NotifyVOEventRoutine(voEvent));
    co_await engine::NextFrame();
}
