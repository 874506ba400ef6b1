/*
 * Plays sound effects on a pool of sources, and music and ambience on sources of their own, with
 * volume fades run as coroutines. Requests arrive either through the static functions, which
 * forward to the instance in s_this, or through hub events that Awake subscribes to and OnDestroy
 * releases; both end in the same private methods. Effects and ambience obey the controller's sound
 * setting, music the stored mute. Awake must run first, since it fills the source lists that the
 * other methods search.
 */
#include "audio/AudioManagerScript.h"

#include "audio/AudioController.h"
#include "core/events/MessageManagerScript.h"
#include "core/persistence/AudioSettings.h"
#include "missions/MissionManagerScript.h"
#include "plugins/foundation/Debug.h"

using MM = MessageManagerScript;

namespace {

AudioManagerScript* Player() {
    return AudioManagerScript::s_this.get();
}

}  // namespace

void AudioManagerScript::Awake() {
    // The first instance keeps the static slot; a later one still subscribes to the hub events
    // below.
    if (!s_this) s_this = this;
    audioSources.clear();
    for (auto* s : GetComponents<engine::AudioSource>()) audioSources.emplace_back(s);
    if (ambientObject) {
        // Run twice: once to count the existing sources and find a template, and again after the
        // loop so that the list includes the added ones.
        auto gather = [this] {
            ambientSources.clear();
            for (auto* s : ambientObject->GetComponents<engine::AudioSource>())
                ambientSources.emplace_back(s);
        };
        gather();
        engine::AudioSource* first = ambientSources.empty() ? nullptr : ambientSources[0].get();
        // Tops the object up to ambientAudioSources: with 3 wanted and 1 present, two are added.
        // Surplus sources are kept, and stay usable as channels.
        for (int n = static_cast<int>(ambientSources.size()); n < ambientAudioSources; ++n) {
            auto* added = ambientObject->AddComponent<engine::AudioSource>();
            // With no existing source to copy from, the new one keeps its default settings.
            if (!first) continue;
            added->SetVolume(first->volume());
            added->SetLoop(first->loop());
            added->SetPlayOnAwake(first->playOnAwake());
            added->SetPriority(first->priority());
            added->SetPitch(first->pitch());
        }
        gather();
    }
    // The handlers capture this, so each subscription made here needs its matching Unsubscribe,
    // with the same owner and number, in OnDestroy.
    MM::PlayAudioClipEventList.Subscribe(this, 0, [this](MenuAudioClipTypes type, bool looping) {
        Play(ClipOfType(type), looping, VOLUME_DEFAULT_SFX, -1.0f);
    });
    MM::StopAudioClipEventList.Subscribe(this, 0,
                                         [this](MenuAudioClipTypes type) { StopClip(ClipOfType(type)); });
    MM::PlayAmbientClipEventList.Subscribe(this, 0, [this](MenuAudioClipTypes type, int channel) {
        Ambient(ClipOfType(type), channel, VOLUME_DEFAULT_AMBIENT);
    });
    MM::PlayMusicClipEventList.Subscribe(this, 0, [this](MusicTypes type) { Music(type); });
    MM::StopMusicClipEventList.Subscribe(this, 0, [this] { ClearMusicSource(); });
    MM::StopAllSfxEventList.Subscribe(this, 0, [this] { StopAll(); });
    MM::PauseGameEventList.Subscribe(this, 0, [this] { GamePaused(); });
    MM::UnPauseGameEventList.Subscribe(this, 0, [this] { GameUnPaused(); });
    MM::MissionEndEventList.Subscribe(
        this, 0, [this](MissionManagerScript::MissionState state) { MissionEnded(state); });
}

void AudioManagerScript::OnDestroy() {
    MM::PlayAudioClipEventList.Unsubscribe(this, 0);
    MM::StopAudioClipEventList.Unsubscribe(this, 0);
    MM::PlayAmbientClipEventList.Unsubscribe(this, 0);
    MM::PlayMusicClipEventList.Unsubscribe(this, 0);
    MM::StopMusicClipEventList.Unsubscribe(this, 0);
    MM::StopAllSfxEventList.Unsubscribe(this, 0);
    MM::PauseGameEventList.Unsubscribe(this, 0);
    MM::UnPauseGameEventList.Unsubscribe(this, 0);
    MM::MissionEndEventList.Unsubscribe(this, 0);
}

// Looping sounds end for good; one-shots run on.
void AudioManagerScript::GamePaused() {
    // ClearSource also drops the clip, so a loop ended here has nothing left to resume on
    // unpausing.
    for (auto& s : audioSources)
        if (s && s->isPlaying() && s->loop()) ClearSource(s.get());
}

// GamePaused is virtual, so an override of it also changes what happens at mission end.
void AudioManagerScript::MissionEnded(MissionManagerScript::MissionState /*endState*/) {
    GamePaused();
}

// ---- lookups ----

engine::AudioSource* AudioManagerScript::ChooseSource() const {
    for (const auto& s : audioSources)
        if (s && !s->isPlaying()) return s.get();
    // With every source busy the last one is handed out, and Play cuts off its sound.
    return audioSources.empty() ? nullptr : audioSources.back().get();
}

engine::AudioClip* AudioManagerScript::ClipOfType(MenuAudioClipTypes type) const {
    // Types count from 1 and the list from 0, so the list order must follow the enum. With three
    // clips, type 3 gives index 2, while types 0 and 4 give null.
    const int n = static_cast<int>(type);
    return (n >= 1 && n <= static_cast<int>(AudioClips.size())) ? AudioClips[n - 1].get() : nullptr;
}

// Same 1-based mapping as ClipOfType, but into musicClips.
engine::AudioClip* AudioManagerScript::MusicOfType(MusicTypes type) const {
    const int n = static_cast<int>(type);
    return (n >= 1 && n <= static_cast<int>(musicClips.size())) ? musicClips[n - 1].get() : nullptr;
}

// The match is exact and the first clip with the name wins. An empty name finds nothing, even if a
// clip has no name.
engine::AudioClip* AudioManagerScript::ClipNamed(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (const auto& c : AudioClips)
        if (c && c->name() == name) return c.get();
    return nullptr;
}

// ---- sound effects ----

void AudioManagerScript::Play(engine::AudioClip* clip, bool looping, float volume, float spatialBlend) {
    if (!AudioController::SfxSettingOn()) return;
    engine::AudioSource* source = ChooseSource();
    if (!source) return;
    if (source->isPlaying()) source->Stop();
    // Sources are reused, so a blend set here stays on the source for later calls that pass a
    // negative value.
    if (spatialBlend >= 0.0f) source->SetSpatialBlend(spatialBlend);
    source->SetLoop(looping);
    if (!clip) return;
    source->SetClip(clip);
    source->SetVolume(volume);
    source->Play();
}

void AudioManagerScript::StopClip(const engine::AudioClip* clip) {
    // Without this test a null clip would match every source that holds no clip.
    if (!clip) return;
    for (auto& s : audioSources) {
        if (!s || s->clip() != clip) continue;
        s->Stop();
        s->SetLoop(false);
    }
}

// Covers the pool and the ambient channels. The music source is not in this sweep;
// ClearMusicSource handles it.
void AudioManagerScript::StopAll() {
    for (auto& s : audioSources)
        if (s) ClearSource(s.get());
    for (auto& s : ambientSources)
        if (s) ClearSource(s.get());
}

void AudioManagerScript::ClearSource(engine::AudioSource* source) {
    if (!source) return;
    source->Stop();
    const std::string& name = source->gameObject()->name();
    // Music and Ambient never set the loop flag themselves, so clearing it on their sources would
    // make the next track play only once. The test looks for "Ambient" or "Music" in the object's
    // name, case included, so renaming such an object changes this behaviour.
    if (name.find("Ambient") == std::string::npos && name.find("Music") == std::string::npos)
        source->SetLoop(false);
    source->SetClip(nullptr);
}

// ---- music and ambience ----

void AudioManagerScript::Music(MusicTypes type) {
    engine::AudioClip* clip = MusicOfType(type);
    if (!clip || AudioSettings::muteMusic() || !musicSource) return;
    constexpr float target = 0.2f;  // music fades to the ambience level
    // Asking for the track already playing does not restart it. A volume below 0.2 jumps up to it,
    // which also ends a FadeIn still under way, because its loop sees the target reached; a higher
    // volume is left as it is.
    if (musicSource->clip() == clip && musicSource->isPlaying()) {
        if (musicSource->volume() < target) musicSource->SetVolume(target);
        return;
    }
    engine::Debug::Log("sound player: music '" + clip->name() + "' fades in");
    // Fading out first makes sense only while a different track is playing. A stopped or empty
    // source goes straight to the fade-in.
    if (musicSource->clip() != clip && musicSource->clip() && musicSource->isPlaying())
        StartCoroutine(SwitchSounds(clip, musicSource, target));
    else
        PlaySoundWithFadeIn(clip, musicSource.get(), target);
}

void AudioManagerScript::ClearMusicSource() {
    ClearSource(musicSource.get());
}

void AudioManagerScript::Ambient(engine::AudioClip* clip, int ambientChannel, float volume) {
    if (!clip || !AudioController::SfxSettingOn()) return;
    // Channels are indexes into the gathered list, so with two sources only 0 and 1 are valid.
    if (ambientChannel < 0 || ambientChannel >= static_cast<int>(ambientSources.size()) ||
        !ambientSources[ambientChannel]) {
        KVUtils::Diagnostics::Debug::Log("AudioManagerScript: no ambient channel " +
                                         std::to_string(ambientChannel) + " for " + clip->name());
        return;
    }
    engine::AudioSource* channel = ambientSources[ambientChannel].get();
    // Compares the clip alone, not whether it is playing. StopAll clears the clip, so the same
    // ambience can be started again afterwards.
    if (channel->clip() == clip) return;
    engine::Debug::Log("sound player: ambience '" + clip->name() + "' fades in on channel " +
                       std::to_string(ambientChannel));
    if (channel->clip())
        StartCoroutine(SwitchSounds(clip, channel, volume));
    else
        PlaySoundWithFadeIn(clip, channel, volume);
}

// The volume drops to 0 before Play so that the clip is not heard at the old level for a moment.
// The loop flag stays as the source has it.
void AudioManagerScript::PlaySoundWithFadeIn(engine::AudioClip* clip, engine::AudioSource* source,
                                             float target) {
    source->SetVolume(0.0f);
    source->SetClip(clip);
    source->Play();
    StartCoroutine(FadeIn(source, target));
}

engine::Routine AudioManagerScript::FadeIn(engine::Ref<engine::AudioSource> source, float target) {
    if (!source) co_return;
    source->SetVolume(0.0f);
    while (source && source->volume() < target) {
        source->SetVolume(source->volume() + audioSwitchFadeVolumePerSecond * engine::Time::deltaTime());
        co_await engine::WaitForEndOfFrame();
    }
}

// Only lowers the volume: the source is not stopped and keeps its clip, which SwitchSounds then
// replaces.
engine::Routine AudioManagerScript::FadeOut(engine::Ref<engine::AudioSource> source) {
    while (source && source->volume() > 0.0f) {
        source->SetVolume(source->volume() - audioSwitchFadeVolumePerSecond * engine::Time::deltaTime());
        co_await engine::WaitForEndOfFrame();
    }
}

// The fades run one after the other on a single source, not as a crossfade: from 0.2 to 0.2 at
// rate 1.0 takes about 0.4 s. Both references are tested after the wait, since either may have
// gone by then.
engine::Routine AudioManagerScript::SwitchSounds(engine::Ref<engine::AudioClip> soundsIn,
                                                 engine::Ref<engine::AudioSource> source,
                                                 float volumeTarget) {
    co_await FadeOut(source);
    if (source && soundsIn) PlaySoundWithFadeIn(soundsIn.get(), source.get(), volumeTarget);
}

// ---- static forwarders ----

void AudioManagerScript::PlayAudioClipByName(const std::string& clipName, bool looping, float volume,
                                             float spatialBlend) {
    if (auto* p = Player()) p->Play(p->ClipNamed(clipName), looping, volume, spatialBlend);
}

void AudioManagerScript::StopAudioClipByName(const std::string& clipName) {
    if (auto* p = Player()) p->StopClip(p->ClipNamed(clipName));
}

// Looks only at the pool, by the name of the clip each source holds, so it also finds clips passed
// in by pointer that are not in AudioClips. Music and ambient channels are not searched.
bool AudioManagerScript::IsAlreadyPlayingAudioClip(const std::string& clipName) {
    auto* p = Player();
    if (!p) return false;
    for (const auto& s : p->audioSources)
        if (s && s->isPlaying() && s->clip() && s->clip()->name() == clipName) return true;
    return false;
}

void AudioManagerScript::PlayAudioClip(MenuAudioClipTypes clip, float /*volume*/) {
    if (auto* p = Player()) p->Play(p->ClipOfType(clip), false, VOLUME_DEFAULT_SFX, -1.0f);
}

void AudioManagerScript::PlayAudioClipLooping(MenuAudioClipTypes clip) {
    if (auto* p = Player()) p->Play(p->ClipOfType(clip), true, VOLUME_DEFAULT_SFX, -1.0f);
}

// Unlike the overload taking a type, this one uses the caller's volume.
void AudioManagerScript::PlayAudioClip(engine::AudioClip* clip, bool looping, float volume) {
    if (auto* p = Player()) p->Play(clip, looping, volume, -1.0f);
}

void AudioManagerScript::StopAudioClip(MenuAudioClipTypes clip) {
    if (auto* p = Player()) p->StopClip(p->ClipOfType(clip));
}

void AudioManagerScript::StopAllSfx() {
    if (auto* p = Player()) p->StopAll();
}

void AudioManagerScript::PlayMusic(MusicTypes clipType, float /*volume*/) {
    if (auto* p = Player()) p->Music(clipType);
}

void AudioManagerScript::StopMusic() {
    if (auto* p = Player()) p->ClearMusicSource();
}

void AudioManagerScript::PlayAmbient(MenuAudioClipTypes clipType, int ambientChannel, float /*volume*/) {
    if (auto* p = Player()) p->Ambient(p->ClipOfType(clipType), ambientChannel, VOLUME_DEFAULT_AMBIENT);
}

void AudioManagerScript::PlayAmbient(engine::AudioClip* clip, int ambientChannel, float volume) {
    if (auto* p = Player()) p->Ambient(clip, ambientChannel, volume);
}

// The two source lists are not registered because Awake rebuilds them from the objects'
// components.
ENGINE_COMPONENT(AudioManagerScript) {
    using C = AudioManagerScript;
    type.Field("AudioClips", &C::AudioClips)
        .Field("musicClips", &C::musicClips)
        .Field("ambientAudioSources", &C::ambientAudioSources)
        .Field("ambientObject", &C::ambientObject)
        .Field("musicSource", &C::musicSource)
        .Field("audioSwitchFadeVolumePerSecond", &C::audioSwitchFadeVolumePerSecond);
}
