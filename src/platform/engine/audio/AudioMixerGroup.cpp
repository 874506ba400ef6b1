/*
 * Tracks every mixer group in a process-wide list, so a mixer can find its groups without owning
 * them. Constructors add to the list and the destructor removes, and the link runs from group to
 * mixer.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"

namespace engine {
namespace {

std::vector<AudioMixerGroup*>& LiveMixerGroups() {
    static auto* live = new std::vector<AudioMixerGroup*>;  // outlives groups held in static caches
    return *live;
}

}  // namespace

AudioMixerGroup::AudioMixerGroup() {
    LiveMixerGroups().push_back(this);
}

// Delegates to the default constructor, which does the listing; adding it here as well would list
// the group twice.
AudioMixerGroup::AudioMixerGroup(std::string name, AudioMixer* mixer) : AudioMixerGroup() {
    SetName(std::move(name));
    m_audioMixer = mixer;
}

// A copy has its own address and needs its own entry, or All would miss it.
AudioMixerGroup::AudioMixerGroup(const AudioMixerGroup& other)
    : DataAsset(other), m_audioMixer(other.m_audioMixer) {
    LiveMixerGroups().push_back(this);
}

AudioMixerGroup::~AudioMixerGroup() {
    auto& v = LiveMixerGroups();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

// Returns a separate vector, so callers may create or destroy groups without disturbing their
// iteration.
std::vector<AudioMixerGroup*> AudioMixerGroup::All() {
    std::vector<AudioMixerGroup*> out;
    for (auto* g : LiveMixerGroups())
        if (g->IsAlive()) out.push_back(g);
    return out;
}

AudioMixer* AudioMixerGroup::audioMixer() const {
    return m_audioMixer.get();
}
void AudioMixerGroup::SetAudioMixer(AudioMixer* mixer) {
    m_audioMixer = mixer;
}

ENGINE_COMPONENT(AudioMixerGroup) {
    type.Base<DataAsset>().Field("audioMixer", &AudioMixerGroup::m_audioMixer);
}

}  // namespace engine
