/*
 * Simulates playback by moving clocks forward, with no sound output. Attached sources that have
 * something to play sit in a shared list, and a per-frame hook advances them by unscaled time and
 * drops those that have finished. Starting a clip or one-shot adds the source to the list; removal
 * or destruction takes it off at once, while Stop leaves that to the next pass. Each source runs a
 * main clip, optionally delayed, beside independent one-shots.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/rendering/LiveScene.h"

namespace engine {
namespace {

// Playback ends within this of the clip's length (frame times do not add up exactly).
constexpr float kEndSlack = 1e-5f;

// False without a game object or scene, and for scenes flagged as assets, so enabling a source
// there does not start it.
bool InLoadedScene(const Component* c) {
    const SceneData* s = c->gameObject() ? c->gameObject()->scene() : nullptr;
    return s && !s->isAssets;
}

}  // namespace

std::vector<AudioSource*>& AudioSource::Sounding() {
    static auto* list = new std::vector<AudioSource*>;  // outlives sources torn down at exit
    // Made with the first source's attachment, which places the pass among the frame's hooks.
    static const WorldHook hook(World::Phase::PostUpdate, [] {
        const float dt = Time::unscaledDeltaTime();
        // Advancing calls nothing outside the source, so no source comes or goes during the pass; one whose
        // playback ended leaves the list.
        auto& sounding = *list;
        // Compacts the list in place, in order. If the middle of three sources ends, the third
        // moves to slot 1 and the list shrinks to two.
        std::size_t kept = 0;
        for (AudioSource* s : sounding) {
            // A source whose scene does not run keeps its place and resumes where it was.
            if (s->HasPlayback() && RunsInLoadedScene(s)) s->Advance(dt);
            if (s->HasPlayback())
                sounding[kept++] = s;
            else
                s->m_sounding.on = false;
        }
        sounding.resize(kept);
    });
    return *list;
}

void AudioSource::ListIfSounding() {
    // The flag prevents a second entry, which would advance the source twice per frame. A source
    // started before attachment is left out here and picked up by OnAttached.
    if (!m_live.on || m_sounding.on || !HasPlayback()) return;
    m_sounding.on = true;
    Sounding().push_back(this);
}

void AudioSource::Unlist() {
    if (!m_sounding.on) return;
    m_sounding.on = false;
    auto& v = Sounding();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

AudioSource::~AudioSource() {
    // Ensures the shared list holds no pointer to a destroyed source; harmless if removal has
    // already happened.
    OnRemoved();
}

void AudioSource::OnAttached() {
    // Called for its side effect of registering the frame hook, even when this source has nothing
    // to play yet.
    Sounding();
    m_live.on = true;
    ListIfSounding();
}

void AudioSource::OnRemoved() {
    m_live.on = false;
    Unlist();
}

void AudioSource::OnEnabledChanged(bool enabled) {
    if (!enabled) {
        Stop();
        return;
    }
    if (m_playOnAwake && m_clip && InLoadedScene(this)) Play();
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
}
void AudioSource::SetSpatialBlend(float blend) {
    m_spatialBlend = std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::Play() {
    PlayDelayed(0.0f);
}

void AudioSource::PlayDelayed(float delaySeconds) {
    // Restarts from the beginning if already started or paused, but a stopped source keeps its
    // position, so SetTime followed by Play begins there.
    if (m_playing || m_paused) m_time = 0.0f;
    m_paused = false;
    if (!m_clip) {
        m_playing = false;
        return;
    }
    m_playing = true;
    m_delay = std::max(delaySeconds, 0.0f);
    ListIfSounding();
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (!IsPresent(clip)) return;
    m_oneShots.push_back({clip, volumeScale, 0.0f});
    ListIfSounding();
}

void AudioSource::Pause() {
    // Pausing an idle source does nothing. One flag covers the main clip and the one-shots, so
    // they pause and resume together.
    if (m_playing || !m_oneShots.empty()) m_paused = true;
}

void AudioSource::UnPause() {
    m_paused = false;
}

// Also drops one-shots and any pending delay. The shared list is not touched, as the next frame
// pass removes sources without playback.
void AudioSource::Stop() {
    m_playing = false;
    m_paused = false;
    m_delay = 0.0f;
    m_time = 0.0f;
    m_oneShots.clear();
}

bool AudioSource::isPlaying() const {
    return !m_paused && ((m_playing && m_clip) || !m_oneShots.empty());
}

void AudioSource::SetTime(float seconds) {
    // Without a clip the length is 0, so the time can only be 0.
    float len = m_clip ? m_clip->length() : 0.0f;
    m_time = std::clamp(seconds, 0.0f, len);
}

float AudioSource::effectiveVolume() const {
    return m_mute ? 0.0f : m_volume * AudioListener::volume();
}

void AudioSource::Advance(float seconds) {
    if (m_paused || seconds <= 0.0f) return;
    if (!m_playing && m_oneShots.empty()) return;  // stopped: nothing to advance (most sources wait so)
    if (AudioListener::pause() && !m_ignoreListenerPause) return;
    // Pitch scales speed by its magnitude, so -2 runs forward at double speed and 0 holds the
    // position.
    const float step = seconds * std::fabs(m_pitch);
    for (auto& shot : m_oneShots) shot.time += step;
    // One-shots ignore the main clip's delay and loop setting; one whose clip has gone is dropped
    // as well.
    m_oneShots.erase(
        std::remove_if(m_oneShots.begin(), m_oneShots.end(),
                       [](const OneShot& s) { return !s.clip || s.time >= s.clip->length() - kEndSlack; }),
        m_oneShots.end());
    if (!m_playing) return;
    AudioClip* c = m_clip.get();
    if (!c) {
        m_playing = false;
        return;
    }
    float run = seconds;
    if (m_delay > 0.0f) {
        // The delay runs in real time, unaffected by pitch. With 0.3 s to wait and frames of 0.2
        // s, the second frame leaves -0.1, so the clip plays for the remaining 0.1 s of it.
        m_delay -= seconds;
        if (m_delay > 0.0f) return;
        run = -m_delay;
        m_delay = 0.0f;
    }
    m_time += run * std::fabs(m_pitch);
    const float len = c->length();
    if (m_time < len - kEndSlack) return;
    // A looping clip of length 0 ends like any other, which also keeps fmod from dividing by zero.
    if (m_loop && len > 0.0f) {
        // Carries the overshoot into the next round: 2.5 s into a 2 s clip becomes 0.5.
        m_time = std::fmod(m_time, len);
        // A time within the slack just below the length counts as the end, but fmod leaves it
        // unchanged, so it is wrapped to 0 here.
        if (m_time > len - kEndSlack) m_time = 0.0f;
    } else {
        m_playing = false;
        // Back to the start, so the next Play does not begin at the end.
        m_time = 0.0f;
    }
}

ENGINE_COMPONENT(AudioSource) {
    type.Base<SwitchableComponent>()
        .Field("clip", &AudioSource::m_clip)
        .Field("loop", &AudioSource::m_loop)
        .Field("volume", &AudioSource::m_volume)
        .Field("pitch", &AudioSource::m_pitch)
        .Field("spatialBlend", &AudioSource::m_spatialBlend)
        .Field("mute", &AudioSource::m_mute)
        .Field("playOnAwake", &AudioSource::m_playOnAwake)
        .Field("priority", &AudioSource::m_priority)
        .Field("ignoreListenerPause", &AudioSource::m_ignoreListenerPause)
        .Field("outputAudioMixerGroup", &AudioSource::m_outputAudioMixerGroup);
}

}  // namespace engine
