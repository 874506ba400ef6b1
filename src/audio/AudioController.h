#pragma once
#include <map>
#include <string>
#include <vector>

#include "audio/MusicType.h"
#include "audio/VOEventProbability.h"
#include "core/shared/TutorialState.h"
#include "core/shared/VOEvent.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/audio/AudioSource.h"

class LevelMusicClips;
class PVPLevelMusicClips;
class MenuAudioClips;
class MissionVOManager;
class VOAudioClips;
class FTUEVOClips;

/// The persistent audio service: mixer snapshots and routing, the intro and action music sources, the
/// interface-sound pool, the player weapon's source, and the voice channel with its one-clip queue. The first
/// instance created is the service and is kept across scenes; later copies destroy their own object.
class AudioController : public engine::Behaviour {
public:
    using VOEvent = ::VOEvent;
    using TutorialState = tutorial::TutorialState;
    using Clip = engine::AudioClip;
    using Source = engine::AudioSource;

    static inline engine::Ref<AudioController> m_Instance;
    static AudioController* Instance() { return m_Instance.get(); }

    MusicType LoadedMusicType = MusicType::None;
    engine::Ref<engine::AudioMixer> MasterMixer;
    engine::Ref<engine::AudioMixerSnapshot> mainSnapShot, pauseSnapShot, ftueSnapShot, missionEndSnapShot;
    float snapShotTransitionTime = 0.5f;
    engine::Ref<engine::AudioMixer> sfxMixer;
    engine::Ref<engine::AudioMixerGroup> sfxMixerGroup;
    engine::Ref<engine::AudioMixer> VOMixer;
    engine::Ref<engine::AudioMixerGroup> VOMixerGroup;
    engine::Ref<engine::AudioMixerGroup> LAMixerGroup, HAMixerGroup;
    engine::Ref<engine::AudioMixerGroup> LevelMusicMixerGroup, UIMixerGroup;
    engine::Ref<engine::GameObject> MusicAudioSourceObj;
    /// Entry 0 plays the intro once, entry 1 loops the action music.
    std::vector<engine::Ref<Source>> MusicAudioSource;
    engine::Ref<Source> VOAudioSource;
    engine::Ref<Source> WeaponAudioSource;
    engine::Ref<Source> FTUEVoAudioSource;
    float VOAudioEnqueuedelay = 1.0f;
    engine::Ref<engine::GameObject> UIAudioSourceObj;
    std::vector<engine::Ref<Source>> UIAudioSource;
    engine::Ref<Clip> VOEnqueuedAudioClip;
    std::map<std::string, engine::Ref<Clip>> UIAudioDict;
    std::map<std::string, engine::Ref<Clip>> LevelMusicAudioDict;
    std::map<std::string, engine::Ref<Clip>> VOAudioDict;
    std::map<TutorialState, engine::Ref<Clip>> FtueVOAudioDict;
    std::map<VOEvent, int> VOEventProbabilityDict;
    std::map<VOEvent, int> VOEventPlayDataDict;
    engine::Ref<MissionVOManager> VOManager;

    /// The game's music and sound-effects settings (on when there are no settings yet).
    static bool MusicSettingOn();
    static bool SfxSettingOn();

    void Awake() override;
    void Start() override;

    // ---- mixer ----
    void PauseAudio();
    void ResumeAudio();
    void SwitchToMissionEnd();
    /// At once, no transition.
    void SwitchToFTUESnapShot();
    void ResetSFXMode();
    void SetSFXLAMode();
    void SetSFXHAMode();
    void ResetVOMode();
    void SetVOLAMode();
    void SetVOHAMode();

    // ---- music ----
    /// Plays the level-music table's clip of that name as the intro with no action music; needs the music
    /// setting. Always returns false (`bLooping` is not used).
    bool PlayMusic(const std::string& clipName, bool bLooping);
    /// The two-source rule: intro once on entry 0, the action loop on entry 1 after the intro's length.
    void PlayMusic(Clip* introClip, Clip* actionClip);
    /// Plays the clip on the music source after the last playing one (wrapping to the first).
    void PlayMusic(Clip* clip, bool bLooping);
    engine::Routine PlayLevelMusic();
    engine::Routine PlayPVPLevelMusic();
    engine::Routine PlayPVPLevelMusicHA(bool bSkipIntro);
    engine::Routine PlayPVPLevelMusicLA(bool bSkipIntro);
    /// Moves the volume from start to end over `OverTime` seconds of game time.
    engine::Routine Fade(engine::Ref<Source> source, float StartVolume, float EndVolume, float OverTime);
    void StopMusic();
    void StopnClearMusic();
    void ResumeMusicSource();
    void MuteOnOffAllAudioSources(bool _onOff);
    Source* GetMusicPlayingSource() const;

    void InitializeLevelMusic(const LevelMusicClips* set);
    void InitializeLevelMusic(const PVPLevelMusicClips* set);
    void ClearLevelMusic(bool ClearPlaying);
    void AddLevelMusic(Clip* clip, const std::string& name);
    void Unload(bool bStopPlaying);
    void LoadMenuMusic();
    void LoadPVELAMusic();
    void LoadPVEHAMusic();
    void LoadPVPMusic();
    void LoadFTUEMusic();

    // ---- interface sounds ----
    void PlayUISound(const std::string& clipName, bool bLooping);
    /// Plays an interface clip once through the running service; nothing while none runs.
    static void PlayInterfaceSound(const std::string& clipName);
    /// Does not check the sound setting; dropped when every interface source plays.
    void PlayUISound(Clip* clip, bool bLooping);
    /// -1 when every interface source plays.
    int GetFreeUIAudioSourceIndex() const;
    /// An empty name stops every interface source.
    void StopUISound(const std::string& uiSoundName);
    void StopnClearUISound();
    void InitializeMenuAudio(const MenuAudioClips* MenuAudio, bool bClear);
    void ClearMenuAudio(bool ClearPlaying);
    void AddUIAudioClip(Clip* clip, const std::string& name);
    void LoadUISounds();

    // ---- weapon sound ----
    void PlayWeaponAudio(Clip* clip, bool bLooping);
    /// The start clip once, then the loop clip; a stop meanwhile cancels the loop.
    engine::Routine PlayWeaponAudio(engine::Ref<Clip> startFiringClip, engine::Ref<Clip> FireLoopClip);
    void StopWeaponAudio();
    void StopnClearWeaponAudio();

    // ---- every source of the loaded scenes ----
    void StopAllSFX();
    void StopAllMusic();
    void ResumeAllMusic();

    // ---- voice ----
    void PlayVO(Clip* clip, bool bLooping);
    void PlayVO(const std::string& clipName, bool bLooping);
    void CheckEnqueuedVo();
    void StopWalkie();
    void ClearEnqueuedVo();
    void StopVO();
    void StopnClearVO();
    void InitializeVOAudio(const VOAudioClips* VOAudio, bool bClear);
    void ClearVOAudio(bool ClearPlaying);
    void AddVOClip(Clip* clip, const std::string& name);

    void LoadFtueVO();
    void InitializeFtueVoAudio(const FTUEVOClips* _ftueVO, bool bClear);
    void PlayFTUEVo(TutorialState _ftueState);
    void PlayFTUEVoCLip(Clip* _clip);
    void SkipFtueVo(TutorialState _ftueState);
    void ClearFtueVo();

    void InitializeVOEventProbability(const std::vector<VOEventProbability>& probabilities);
    void ClearVOEventProbability();
    /// 100 for an event without a stored probability.
    int GetVOEventProbability(VOEvent voEvent) const;
    int GetLastPlayedIndexforVOEvent(VOEvent voEvent) const;
    void SetLastPlayedIndexforVOEvent(VOEvent voEvent, int index);

    void SetMissionVoManager(MissionVOManager* manager);
    void ResetMissionVoManager() { VOManager.reset(); }

    /// Waits the voice-over manager's delay for the event (when above 0), then asks it to play the event.
    /// The caller runs it on its own host.
    engine::Routine NotifyVOEventRoutine(VOEvent voEvent);
    engine::Routine NotifySpedicalVOEventRoutine(std::string SPVOEvent);
    /// Picks the enemy-inbound event from the arriving unit's object name, waits the event's delay, and
    /// hands the event to the general routine on this service.
    engine::Routine NotifyEnemyInboundVOEventRoutine(std::string objectName);
    /// The enemy-inbound event for an object name (`None`, logged, for an unknown enemy).
    static VOEvent EnemyInboundEventFor(const std::string& objectName);

private:
    Source* MusicSource(std::size_t index) const;
    void Route(engine::AudioMixer* mixer, engine::AudioMixerGroup* group);
    void Snapshot(engine::AudioMixerSnapshot* snapshot, float seconds);
    void StartVoiceClip(Clip* clip, bool bLooping);
    template <class Set>
    void LoadMusicSet(const char* path, MusicType mark);

    /// Bumped by every weapon stop: a start-then-loop routine that sees it changed plays no loop.
    int m_weaponStops = 0;
};
