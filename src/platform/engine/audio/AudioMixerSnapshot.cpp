/*
 * Holds a named set of parameter values and hands itself to its mixer when asked to transition.
 * Live snapshots are kept in a process-wide list, which constructors and the destructor maintain
 * and mixers search by owner and name. The mixer copies the values when a transition begins, so
 * later edits to a snapshot do not alter one already running.
 */
#include "engine/audio/AudioMixerSnapshot.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"

namespace engine {
namespace {

std::vector<AudioMixerSnapshot*>& LiveSnapshots() {
    static auto* live = new std::vector<AudioMixerSnapshot*>;  // outlives snapshots held in static caches
    return *live;
}

}  // namespace

AudioMixerSnapshot::AudioMixerSnapshot() {
    LiveSnapshots().push_back(this);
}

// Listing happens in the delegated default constructor, so this body only fills in the fields.
AudioMixerSnapshot::AudioMixerSnapshot(std::string name, AudioMixer* mixer,
                                       std::map<std::string, float> values)
    : AudioMixerSnapshot() {
    SetName(std::move(name));
    m_audioMixer = mixer;
    m_values = std::move(values);
}

// The copy belongs to the same mixer and, if it keeps the same name, sits behind the original in
// lookups because it is listed later.
AudioMixerSnapshot::AudioMixerSnapshot(const AudioMixerSnapshot& other)
    : DataAsset(other), m_audioMixer(other.m_audioMixer), m_values(other.m_values) {
    LiveSnapshots().push_back(this);
}

AudioMixerSnapshot::~AudioMixerSnapshot() {
    auto& v = LiveSnapshots();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

// The mixer does the timing; without one nothing changes apart from the logged warning.
void AudioMixerSnapshot::TransitionTo(float timeToReach) {
    if (AudioMixer* m = m_audioMixer.get())
        m->TransitionTo(this, timeToReach);
    else
        Debug::LogWarning("AudioMixerSnapshot '" + name() + "' has no mixer");
}

// Keeps creation order, which decides the winner when a mixer looks up a duplicated name.
std::vector<AudioMixerSnapshot*> AudioMixerSnapshot::All() {
    std::vector<AudioMixerSnapshot*> out;
    for (auto* s : LiveSnapshots())
        if (s->IsAlive()) out.push_back(s);
    return out;
}

AudioMixer* AudioMixerSnapshot::audioMixer() const {
    return m_audioMixer.get();
}
void AudioMixerSnapshot::SetAudioMixer(AudioMixer* mixer) {
    m_audioMixer = mixer;
}

ENGINE_COMPONENT(AudioMixerSnapshot) {
    type.Base<DataAsset>()
        .Field("audioMixer", &AudioMixerSnapshot::m_audioMixer)
        .Field("values", &AudioMixerSnapshot::m_values);
}

}  // namespace engine
