/*
 * Plays music, interface clips and weapon sounds, and switches mixer snapshots and output groups.
 * Awake gathers the audio sources from two holder objects into lists that the music and interface
 * methods index. Clips sit in tables keyed by name and are looked up there when played by name, so
 * a set has to be loaded before its names give any sound. Level music uses two sources, one for
 * the intro and one for the action loop, and the PvP altitude routines fade them around a change
 * of clips. Routines that go on working after a wait first check that their service or source
 * still exists.
 */
#include "audio/AudioController.h"

#include <cstdio>

#include "audio/AudioManagerScript.h"
#include "audio/FTUEVOClips.h"
#include "audio/LevelMusicClips.h"
#include "audio/MenuAudioClips.h"
#include "audio/VOAudioClips.h"
#include "core/foundations/UtilityClass.h"
#include "core/state/GameDataManager.h"
#include "core/state/GlobalManager.h"
#include "missions/MissionVOManager.h"
#include "missions/TutorialManager.h"
#include "plugins/foundation/Debug.h"
#include "pvp/PVPLevelMusicClips.h"

namespace {

// The set loaders store under these keys and the play routines look them up, so both sides have to
// use the same constant or the lookup gives null and no music starts.
constexpr const char* kIntro = "intro_Music";
constexpr const char* kAction = "action_Music";
constexpr const char* kIntroPvPHA = "intro_MusicPvPHA";
constexpr const char* kActionPvPHA = "action_MusicPvPHA";
constexpr const char* kIntroPvPLA = "intro_MusicPvPLA";
constexpr const char* kActionPvPLA = "action_MusicPvPLA";

// Uses find because the map's index operator would insert an empty entry for each unknown name.
engine::AudioClip* Lookup(const std::map<std::string, engine::Ref<engine::AudioClip>>& table,
                          const std::string& key) {
    auto it = table.find(key);
    return it == table.end() ? nullptr : it->second.get();
}

// A slot left empty in a clip set adds no entry, and a repeated key replaces the earlier clip.
void Store(std::map<std::string, engine::Ref<engine::AudioClip>>& table, engine::AudioClip* clip,
           const std::string& key) {
    if (clip && !key.empty()) table[key] = clip;
}

// Two separate clip objects with equal names count as the same music; a null on either side never
// matches.
bool SameName(const engine::AudioClip* a, const engine::AudioClip* b) {
    return a && b && a->name() == b->name();
}

GameDataManager* Settings() {
    auto* gm = SingletonManager<GlobalManager>::Get();
    return gm ? gm->m_gameData.get() : nullptr;
}

// A null holder gives an empty list, so later loops and index checks simply find no source.
std::vector<engine::Ref<engine::AudioSource>> SourcesOn(engine::GameObject* holder) {
    std::vector<engine::Ref<engine::AudioSource>> out;
    if (holder)
        for (auto* s : holder->GetComponents<engine::AudioSource>()) out.emplace_back(s);
    return out;
}

}  // namespace

bool AudioController::MusicSettingOn() {
    auto* settings = Settings();
    return !settings || settings->MusicEnabled();
}

bool AudioController::SfxSettingOn() {
    auto* settings = Settings();
    return !settings || settings->SfxEnabled();
}

void AudioController::SetMissionVoManager(MissionVOManager* manager) {
    VOManager = manager;
}

void AudioController::Awake() {
    // A second copy has to leave before it collects sources or takes over m_Instance; the first
    // one keeps its tables and playing music.
    if (m_Instance) {
        Destroy(gameObject());
        return;
    }
    DontDestroyOnLoad(gameObject());
    m_Instance = this;
    UIAudioSource = SourcesOn(UIAudioSourceObj.get());
    MusicAudioSource = SourcesOn(MusicAudioSourceObj.get());
    LoadedMusicType = MusicType::None;
    // Starts each event value below Count at -1, which cannot be a valid list index.
    for (int e = static_cast<int>(VOEvent::None); e < static_cast<int>(VOEvent::Count); ++e)
        VOEventPlayDataDict[static_cast<VOEvent>(e)] = -1;
}

void AudioController::Start() {
    ResetSFXMode();
}

// ---- mixer ----

void AudioController::Snapshot(engine::AudioMixerSnapshot* snapshot, float seconds) {
    if (snapshot) snapshot->TransitionTo(seconds);
}

void AudioController::PauseAudio() {
    Snapshot(pauseSnapShot.get(), snapShotTransitionTime);
}
void AudioController::ResumeAudio() {
    Snapshot(mainSnapShot.get(), snapShotTransitionTime);
}
void AudioController::SwitchToMissionEnd() {
    Snapshot(missionEndSnapShot.get(), snapShotTransitionTime);
}
void AudioController::SwitchToFTUESnapShot() {
    Snapshot(ftueSnapShot.get(), 0.0f);
}

// Redirects the whole mixer's output. A null mixer is ignored, while a null group is passed on as
// it is.
void AudioController::Route(engine::AudioMixer* mixer, engine::AudioMixerGroup* group) {
    if (mixer) mixer->SetOutputAudioMixerGroup(group);
}

void AudioController::ResetSFXMode() {
    Route(sfxMixer.get(), sfxMixerGroup.get());
}
void AudioController::SetSFXLAMode() {
    // The effects and voice mixers share the LA and HA groups but are routed separately, so
    // switching one leaves the other where it was.
    Route(sfxMixer.get(), LAMixerGroup.get());
}
void AudioController::SetSFXHAMode() {
    Route(sfxMixer.get(), HAMixerGroup.get());
}
void AudioController::ResetVOMode() {
    Route(VOMixer.get(), VOMixerGroup.get());
}
void AudioController::SetVOLAMode() {
    Route(VOMixer.get(), LAMixerGroup.get());
}
void AudioController::SetVOHAMode() {
    Route(VOMixer.get(), HAMixerGroup.get());
}

// ---- music ----

AudioController::Source* AudioController::MusicSource(std::size_t index) const {
    // The bounds check lets callers ask for entry 0 or 1 even when the holder carried fewer
    // sources.
    return index < MusicAudioSource.size() ? MusicAudioSource[index].get() : nullptr;
}

bool AudioController::PlayMusic(const std::string& clipName, bool /*bLooping*/) {
    if (!MusicSettingOn()) return false;
    // The typed null selects the intro-and-action overload. With no action clip, a loop playing on
    // entry 1 is faded out; an unknown name gives a null intro as well, which stops entry 0.
    PlayMusic(Lookup(LevelMusicAudioDict, clipName), static_cast<Clip*>(nullptr));
    return false;
}

void AudioController::PlayMusic(Clip* introClip, Clip* actionClip) {
    if (Source* intro = MusicSource(0)) {
        if (introClip) {
            // An intro that is already playing is left alone, so asking for it again does not
            // restart it.
            if (!intro->clip() || !intro->isPlaying() || !SameName(intro->clip(), introClip)) {
                intro->SetClip(introClip);
                intro->SetLoop(false);
                intro->Play();
                engine::Debug::Log("intro music '" + introClip->name() + "' started");
            }
        } else if (intro->isPlaying()) {
            // Without an intro the action loop starts with no delay, so an old intro must stop now
            // or the two would overlap.
            intro->Stop();
        }
    }
    Source* action = MusicSource(1);
    if (!action) return;
    if (actionClip) {
        // Returning here keeps a running loop from jumping back to its beginning.
        if (action->clip() && action->isPlaying() && SameName(action->clip(), actionClip)) return;
        action->SetClip(actionClip);
        action->SetLoop(true);
        // An intro of 8 seconds delays the loop by 8 seconds; no intro gives a delay of 0.
        const float delay = introClip ? introClip->length() : 0.0f;
        action->PlayDelayed(delay);
        char line[160];
        std::snprintf(line, sizeof line, "action music '%s' loops from %.1f s", actionClip->name().c_str(),
                      static_cast<double>(delay));
        engine::Debug::Log(line);
    } else if (action->isPlaying()) {
        // The fade runs as a coroutine, so this method returns while the old loop can still be
        // heard.
        StartCoroutine(Fade(action, 1.0f, 0.0f, 0.75f));
    }
}

void AudioController::PlayMusic(Clip* clip, bool bLooping) {
    if (MusicAudioSource.empty()) return;
    // Finds the highest playing entry and takes the next one. With three sources and entry 1
    // playing, the target is 2; with entry 2 playing, 3 is out of range and wraps to 0. When
    // nothing plays, last stays -1 and the target is 0.
    int last = -1;
    for (std::size_t i = 0; i < MusicAudioSource.size(); ++i)
        if (MusicAudioSource[i] && MusicAudioSource[i]->isPlaying()) last = static_cast<int>(i);
    std::size_t target = static_cast<std::size_t>(last + 1);
    if (target >= MusicAudioSource.size()) target = 0;
    for (std::size_t i = 0; i < MusicAudioSource.size(); ++i) {
        Source* s = MusicAudioSource[i].get();
        if (!s) continue;
        if (i == target) {
            // A source left near silence by a fade or a mute would make the new clip inaudible; a
            // volume of 0.1 or more is kept.
            if (s->volume() < 0.1f) s->SetVolume(1.0f);
            s->SetClip(clip);
            s->SetLoop(bLooping);
            s->Play();
        } else if (!bLooping && s->isPlaying()) {
            // Only a one-shot clip silences the other sources; a looping clip starts alongside
            // whatever still plays.
            s->Stop();
        }
    }
}

engine::Routine AudioController::PlayLevelMusic() {
    PlayMusic(Lookup(LevelMusicAudioDict, kIntro), Lookup(LevelMusicAudioDict, kAction));
    // The music has already started at this point; the wait only makes the routine end a frame
    // later.
    co_await engine::NextFrame();
}

engine::Routine AudioController::PlayPVPLevelMusic() {
    PlayMusic(Lookup(LevelMusicAudioDict, kIntroPvPHA), Lookup(LevelMusicAudioDict, kActionPvPHA));
    co_await engine::NextFrame();
}

namespace {

// The altitude switch of a PvP match: fade out what plays, start the other altitude's music, fade it in.
engine::Routine SwitchPVPMusic(AudioController* service, const char* introKey, const char* actionKey,
                               bool bSkipIntro) {
    // Tested again after the fade-out, since the service may be gone by the time the routine
    // resumes.
    engine::Ref<AudioController> self = service;
    auto sourceAt = [&](std::size_t i) -> engine::Ref<engine::AudioSource> {
        return (self && i < self->MusicAudioSource.size()) ? self->MusicAudioSource[i] : nullptr;
    };
    engine::Ref<engine::AudioSource> intro = sourceAt(0), action = sourceAt(1);
    // At most one source is faded before the change: the action loop if it plays, otherwise the
    // intro.
    if (action && action->isPlaying())
        co_await self->Fade(action, 1.0f, 0.0f, 0.5f);
    else if (intro && intro->isPlaying())
        co_await self->Fade(intro, 1.0f, 0.0f, 0.5f);
    if (!self) co_return;
    // The clips are looked up after the fade, so a set loaded during that half second is the one
    // used.
    const auto& table = self->LevelMusicAudioDict;
    auto find = [&](const char* key) -> engine::AudioClip* {
        auto it = table.find(key);
        return it == table.end() ? nullptr : it->second.get();
    };
    engine::AudioClip* introClip = bSkipIntro ? nullptr : find(introKey);
    self->PlayMusic(introClip, find(actionKey));
    // Picks the source that sounds first: the intro if there is one, or the action loop when the
    // intro is skipped or not in the table.
    engine::Ref<engine::AudioSource> faded = introClip ? intro : action;
    if (faded) co_await self->Fade(faded, 0.0f, 1.0f, 0.5f);
}

}  // namespace

engine::Routine AudioController::PlayPVPLevelMusicHA(bool bSkipIntro) {
    return SwitchPVPMusic(this, kIntroPvPHA, kActionPvPHA, bSkipIntro);
}

engine::Routine AudioController::PlayPVPLevelMusicLA(bool bSkipIntro) {
    return SwitchPVPMusic(this, kIntroPvPLA, kActionPvPLA, bSkipIntro);
}

engine::Routine AudioController::Fade(engine::Ref<Source> source, float StartVolume, float EndVolume,
                                      float OverTime) {
    if (!source) co_return;
    source->SetVolume(StartVolume);
    const float start = engine::Time::time();
    for (;;) {
        // The source can be destroyed between frames, so each pass tests it before touching it.
        if (!source) co_return;
        const float elapsed = engine::Time::time() - start;
        // Leaving before the division below lets an OverTime of 0 go straight to the end volume.
        if (elapsed >= OverTime) break;
        // Linear in elapsed time: fading from 1 to 0 over 0.5 seconds, the volume at 0.2 seconds
        // is 1 - 0.4 = 0.6.
        source->SetVolume(StartVolume + (EndVolume - StartVolume) * elapsed / OverTime);
        co_await engine::WaitForEndOfFrame();
    }
    // Sets the exact end value, which the steps inside the loop stop short of.
    source->SetVolume(EndVolume);
}

void AudioController::StopMusic() {
    for (auto& s : MusicAudioSource)
        if (s && s->isPlaying()) s->Stop();
}

void AudioController::StopnClearMusic() {
    StopMusic();
    // Detaches the clips so that no source goes on pointing at music whose set is being dropped.
    for (auto& s : MusicAudioSource)
        if (s) s->SetClip(nullptr);
}

void AudioController::ResumeMusicSource() {
    // Undoes a fade that left the action loop at 0; the other music sources keep their volume.
    if (Source* action = MusicSource(1)) action->SetVolume(1.0f);
}

// True mutes. The sources play on in silence, and false sets them to full volume whatever their
// level was before.
void AudioController::MuteOnOffAllAudioSources(bool _onOff) {
    for (auto& s : MusicAudioSource)
        if (s) s->SetVolume(_onOff ? 0.0f : 1.0f);
}

// Searches from entry 0, so a playing intro is returned ahead of the action loop.
AudioController::Source* AudioController::GetMusicPlayingSource() const {
    for (auto& s : MusicAudioSource)
        if (s && s->isPlaying()) return s.get();
    return nullptr;
}

void AudioController::InitializeLevelMusic(const LevelMusicClips* set) {
    // Emptied before the null check, so a set that failed to load leaves an empty table, not the
    // previous set's clips.
    LevelMusicAudioDict.clear();
    if (!set) return;
    Store(LevelMusicAudioDict, set->IntroMusic.get(), kIntro);
    Store(LevelMusicAudioDict, set->ActionMusic.get(), kAction);
    Store(LevelMusicAudioDict, set->WinEndVO.get(), "winendvo_Music");
    Store(LevelMusicAudioDict, set->LostEndVO.get(), "lostendvo_Music");
    Store(LevelMusicAudioDict, set->WinMusic.get(), "win_Music");
    Store(LevelMusicAudioDict, set->LostMusic.get(), "lost_Music");
}

void AudioController::InitializeLevelMusic(const PVPLevelMusicClips* set) {
    // A PvP set stores no intro_Music or action_Music entry, so its music is started by the PvP
    // routines and not by PlayLevelMusic.
    LevelMusicAudioDict.clear();
    if (!set) return;
    Store(LevelMusicAudioDict, set->IntroMusicHA.get(), kIntroPvPHA);
    Store(LevelMusicAudioDict, set->ActionMusicHA.get(), kActionPvPHA);
    Store(LevelMusicAudioDict, set->IntroMusicLA.get(), kIntroPvPLA);
    Store(LevelMusicAudioDict, set->ActionMusicLA.get(), kActionPvPLA);
    Store(LevelMusicAudioDict, set->WinEndVO.get(), "winendvo_Music");
    Store(LevelMusicAudioDict, set->LostEndVO.get(), "lostendvo_Music");
    Store(LevelMusicAudioDict, set->WinMusic.get(), "win_Music");
    Store(LevelMusicAudioDict, set->LostMusic.get(), "lost_Music");
}

void AudioController::ClearLevelMusic(bool ClearPlaying) {
    LevelMusicAudioDict.clear();
    // Without ClearPlaying only the table is emptied; clips already on the sources go on playing.
    if (ClearPlaying) StopnClearMusic();
}

void AudioController::AddLevelMusic(Clip* clip, const std::string& name) {
    Store(LevelMusicAudioDict, clip, name);
}

void AudioController::Unload(bool bStopPlaying) {
    if (bStopPlaying) StopMusic();
    LevelMusicAudioDict.clear();
}

// Set decides both the asset type to load and, through it, which InitializeLevelMusic overload
// fills the table.
template <class Set>
void AudioController::LoadMusicSet(const char* path, MusicType mark) {
    // The mark is compared, not the path, so each path needs a mark of its own.
    if (LoadedMusicType == mark) return;
    InitializeLevelMusic(GeneralUtils::UtilityClass::Load<Set>(path));
    LoadedMusicType = mark;
    engine::Debug::Log(std::string("music set ") + path + " loaded");
}

void AudioController::LoadMenuMusic() {
    LoadMusicSet<LevelMusicClips>("AudioSO/Music/LevelMusicMenu", MusicType::MenuMusic);
}
void AudioController::LoadPVELAMusic() {
    LoadMusicSet<LevelMusicClips>("AudioSO/Music/LevelMusicPVELA", MusicType::PVELALevelMusic);
}
void AudioController::LoadPVEHAMusic() {
    LoadMusicSet<LevelMusicClips>("AudioSO/Music/LevelMusicPVEHA", MusicType::PVEHALevelMusic);
}
void AudioController::LoadPVPMusic() {
    LoadMusicSet<PVPLevelMusicClips>("AudioSO/Music/LevelMusicPVP", MusicType::PVPLevelMusic);
}
void AudioController::LoadFTUEMusic() {
    // Uses the PvP set type, so these clips are stored under the PvP keys.
    LoadMusicSet<PVPLevelMusicClips>("AudioSO/Music/LevelMusicFTUECinematic", MusicType::FTUECinematicMusic);
}

// ---- interface sounds ----

void AudioController::PlayUISound(const std::string& clipName, bool bLooping) {
    if (!SfxSettingOn()) return;
    // An unknown name ends here; passed on, it would put a null clip on a source.
    if (Clip* clip = Lookup(UIAudioDict, clipName)) PlayUISound(clip, bLooping);
}

void AudioController::PlayInterfaceSound(const std::string& clipName) {
    if (auto* audio = Instance()) audio->PlayUISound(clipName, false);
}

void AudioController::PlayUISound(Clip* clip, bool bLooping) {
    const int index = GetFreeUIAudioSourceIndex();
    if (index < 0) return;
    Source* s = UIAudioSource[static_cast<std::size_t>(index)].get();
    s->SetClip(clip);
    s->SetLoop(bLooping);
    s->Play();
}

int AudioController::GetFreeUIAudioSourceIndex() const {
    // Null entries are skipped, so the caller can use the returned index without testing the
    // source again.
    for (std::size_t i = 0; i < UIAudioSource.size(); ++i)
        if (UIAudioSource[i] && !UIAudioSource[i]->isPlaying()) return static_cast<int>(i);
    return -1;
}

// Compares the clip's own name, not its table key, so a clip added under another name has to be
// stopped by its own. If several sources play it, they all stop.
void AudioController::StopUISound(const std::string& uiSoundName) {
    for (auto& s : UIAudioSource) {
        if (!s) continue;
        if (uiSoundName.empty())
            s->Stop();
        else if (s->isPlaying() && s->clip() && s->clip()->name() == uiSoundName)
            s->Stop();
    }
}

void AudioController::StopnClearUISound() {
    for (auto& s : UIAudioSource) {
        if (!s) continue;
        s->Stop();
        s->SetClip(nullptr);
    }
}

void AudioController::InitializeMenuAudio(const MenuAudioClips* MenuAudio, bool bClear) {
    // With bClear false the new clips join those already stored, and one with the same name
    // replaces the earlier clip.
    if (bClear) UIAudioDict.clear();
    if (!MenuAudio) return;
    for (const auto& clip : MenuAudio->audioclips)
        if (clip) Store(UIAudioDict, clip.get(), clip->name());
}

void AudioController::ClearMenuAudio(bool ClearPlaying) {
    UIAudioDict.clear();
    if (ClearPlaying) StopnClearUISound();
}

void AudioController::AddUIAudioClip(Clip* clip, const std::string& name) {
    Store(UIAudioDict, clip, name);
}

void AudioController::LoadUISounds() {
    // Clears the table first, so clips added through AddUIAudioClip have to be added after this
    // call.
    InitializeMenuAudio(GeneralUtils::UtilityClass::Load<MenuAudioClips>("AudioSO/UISound/menuclips"), true);
}

// ---- weapon sound ----

void AudioController::PlayWeaponAudio(Clip* clip, bool bLooping) {
    if (!WeaponAudioSource || !clip) return;
    WeaponAudioSource->SetClip(clip);
    WeaponAudioSource->SetLoop(bLooping);
    WeaponAudioSource->Play();
}

engine::Routine AudioController::PlayWeaponAudio(engine::Ref<Clip> startFiringClip,
                                                 engine::Ref<Clip> FireLoopClip) {
    engine::Ref<AudioController> self = this;
    // If a stop raises the count from 3 to 4 during the start clip, the two values differ below
    // and no loop begins.
    const int stops = m_weaponStops;
    if (startFiringClip) {
        PlayWeaponAudio(startFiringClip.get(), false);
        // The loop uses the same source, so starting it earlier would cut the start clip off.
        co_await engine::WaitForSeconds(startFiringClip->length());
    }
    // A weapon that stopped firing during its start clip must not start looping afterwards.
    if (!self || self->m_weaponStops != stops) co_return;
    if (FireLoopClip) self->PlayWeaponAudio(FireLoopClip.get(), true);
}

void AudioController::StopWeaponAudio() {
    // Counted before the checks, so a waiting routine is cancelled even when there is no clip to
    // stop.
    ++m_weaponStops;
    if (!WeaponAudioSource || !WeaponAudioSource->clip()) return;
    WeaponAudioSource->Stop();
    WeaponAudioSource->SetClip(nullptr);
}

void AudioController::StopnClearWeaponAudio() {
    ++m_weaponStops;
    if (!WeaponAudioSource) return;
    if (WeaponAudioSource->isPlaying()) WeaponAudioSource->Stop();
    WeaponAudioSource->SetClip(nullptr);
}

// ---- every source of the loaded scenes ----
// A group the service was not given recognises no source.

void AudioController::StopAllSFX() {
    // Without the test of known, a source with no group would equal an unassigned group, both
    // being null, and would be spared.
    auto is = [](engine::AudioMixerGroup* group, const engine::Ref<engine::AudioMixerGroup>& known) {
        return known && group == known.get();
    };
    for (auto* s : engine::FindObjectsOfType<Source>()) {
        auto* group = s->outputAudioMixerGroup();
        // Whatever lies outside the voice, level-music and interface groups counts as an effect,
        // including sources with no group.
        if (!is(group, VOMixerGroup) && !is(group, LevelMusicMixerGroup) && !is(group, UIMixerGroup))
            s->Stop();
    }
}

void AudioController::StopAllMusic() {
    // With a null group the comparison below would match and stop sources that have no group at
    // all.
    if (!LevelMusicMixerGroup) return;
    for (auto* s : engine::FindObjectsOfType<Source>())
        if (s->outputAudioMixerGroup() == LevelMusicMixerGroup.get()) s->Stop();
}

void AudioController::ResumeAllMusic() {
    if (!LevelMusicMixerGroup) return;
    // The source on the object named AudioSource_Music is left out by exact name, so renaming that
    // object changes what resumes.
    for (auto* s : engine::FindObjectsOfType<Source>())
        if (s->outputAudioMixerGroup() == LevelMusicMixerGroup.get() && s->clip() &&
            s->gameObject()->name() != "AudioSource_Music")
            s->Play();
}

// The MusicAudioSource and UIAudioSource lists are not registered here because Awake fills them
// from the two holder objects, which are.
ENGINE_COMPONENT(AudioController) {
    using C = AudioController;
    type.ExecutionOrder(-90)
        .Field("MasterMixer", &C::MasterMixer)
        .Field("mainSnapShot", &C::mainSnapShot)
        .Field("pauseSnapShot", &C::pauseSnapShot)
        .Field("ftueSnapShot", &C::ftueSnapShot)
        .Field("missionEndSnapShot", &C::missionEndSnapShot)
        .Field("snapShotTransitionTime", &C::snapShotTransitionTime)
        .Field("sfxMixer", &C::sfxMixer)
        .Field("sfxMixerGroup", &C::sfxMixerGroup)
        .Field("VOMixer", &C::VOMixer)
        .Field("VOMixerGroup", &C::VOMixerGroup)
        .Field("LAMixerGroup", &C::LAMixerGroup)
        .Field("HAMixerGroup", &C::HAMixerGroup)
        .Field("LevelMusicMixerGroup", &C::LevelMusicMixerGroup)
        .Field("UIMixerGroup", &C::UIMixerGroup)
        .Field("MusicAudioSourceObj", &C::MusicAudioSourceObj)
        .Field("VOAudioSource", &C::VOAudioSource)
        .Field("WeaponAudioSource", &C::WeaponAudioSource)
        .Field("FTUEVoAudioSource", &C::FTUEVoAudioSource)
        .Field("VOAudioEnqueuedelay", &C::VOAudioEnqueuedelay)
        .Field("UIAudioSourceObj", &C::UIAudioSourceObj)
        .Method("CheckEnqueuedVo", &C::CheckEnqueuedVo)
        .Method("StopWalkie", &C::StopWalkie);
}
