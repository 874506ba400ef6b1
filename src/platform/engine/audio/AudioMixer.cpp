/*
 * Moves named float parameters between snapshots over time and lets code pin single values on top.
 * Mixers enter a live list when constructed, and a per-frame hook ticks those that are alive. Run
 * state is set up lazily by Start, which the value accessors and transitions call first.
 * Transitions write the snapshot-driven values, while pins sit in a separate map that reads
 * consult first.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"

namespace engine {
namespace {

std::vector<AudioMixer*>& Live() {
    static auto* live = new std::vector<AudioMixer*>;  // outlives mixers held in static caches
    static const WorldHook hook(World::Phase::PostUpdate, [] {
        // Works on a copy, so a mixer constructed during the pass cannot invalidate the loop's
        // iterators.
        auto list = *live;
        for (AudioMixer* m : list)
            if (m->IsAlive()) m->Tick(Time::deltaTime(), Time::unscaledDeltaTime());
    });
    return *live;
}

}  // namespace

AudioMixer::AudioMixer() {
    Live().push_back(this);
}

// Copies the content fields only. Current values, pins and any running transition start fresh, and
// the copy must list itself or it would not be ticked.
AudioMixer::AudioMixer(const AudioMixer& other)
    : DataAsset(other),
      m_parameters(other.m_parameters),
      m_startSnapshot(other.m_startSnapshot),
      m_updateMode(other.m_updateMode),
      m_outputAudioMixerGroup(other.m_outputAudioMixerGroup) {
    Live().push_back(this);
}

AudioMixer::~AudioMixer() {
    auto& v = Live();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(const std::string& subPath) const {
    std::vector<AudioMixerGroup*> out;
    for (auto* g : AudioMixerGroup::All())
        if (g->audioMixer() == this && g->name().find(subPath) != std::string::npos) out.push_back(g);
    return out;
}

// Names need not be unique: the oldest living snapshot of this mixer with that name is returned.
AudioMixerSnapshot* AudioMixer::FindSnapshot(const std::string& name) const {
    for (auto* s : AudioMixerSnapshot::All())
        if (s->audioMixer() == this && s->name() == name) return s;
    return nullptr;
}

// Runs its body once, on first use, and is const because reading a value may trigger it. Later
// edits to m_parameters therefore no longer reach the current values.
void AudioMixer::Start() const {
    if (m_started) return;
    m_started = true;
    m_values = m_parameters;
    if (!m_startSnapshot.empty()) {
        if (AudioMixerSnapshot* s = FindSnapshot(m_startSnapshot)) {
            // The start snapshot overlays the defaults: MasterVolume 0 with a snapshot value of
            // -80 starts at -80. Names the defaults lack are added.
            for (auto& [k, v] : s->m_values) m_values[k] = v;
            m_current = s;
        }
    }
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
    Start();
    // A pin hides the snapshot value without changing it, so transitions go on underneath and
    // ClearFloat reveals wherever they have got to.
    if (auto it = m_pinned.find(name); it != m_pinned.end()) {
        value = it->second;
        return true;
    }
    auto it = m_values.find(name);
    if (it == m_values.end()) return false;
    value = it->second;
    return true;
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
    Start();
    // Names must exist among the current values, whether from the defaults or from a snapshot
    // applied so far.
    if (!m_values.count(name)) return false;
    m_pinned[name] = value;
    return true;
}

bool AudioMixer::ClearFloat(const std::string& name) {
    Start();
    return m_pinned.erase(name) != 0;
}

AudioMixerSnapshot* AudioMixer::currentSnapshot() const {
    Start();
    return m_current.get();
}

float AudioMixer::transitionProgress() const {
    return m_duration > 0 ? std::min(m_elapsed / m_duration, 1.0f) : 1.0f;
}

void AudioMixer::BeginTransition(std::map<std::string, float> target, AudioMixerSnapshot* snapshot,
                                 float seconds) {
    Start();
    m_current = snapshot;
    // Starts from the values as they are now, so interrupting a running transition causes no jump.
    // The target is laid over the same values, which leaves parameters it does not name where they
    // stand.
    m_from = m_values;
    m_to = m_values;
    for (auto& [k, v] : target) m_to[k] = v;
    m_elapsed = 0.0f;
    m_duration = std::max(seconds, 0.0f);
    // Tick ignores a zero duration, so an immediate change has to be applied here.
    if (m_duration == 0.0f) m_values = m_to;
}

void AudioMixer::TransitionTo(AudioMixerSnapshot* snapshot, float seconds) {
    if (!snapshot) return;
    BeginTransition(snapshot->m_values, snapshot, seconds);
}

// Averages each parameter over the snapshots that name it, not over all of them. Values 0 and -80
// with weights 1 and 3 sum to -240, and dividing by 4 gives -60. Surplus entries in the longer
// list are ignored, as are null snapshots and weights of 0 or less.
void AudioMixer::TransitionToSnapshots(const std::vector<AudioMixerSnapshot*>& snapshots,
                                       const std::vector<float>& weights, float seconds) {
    std::map<std::string, float> sum, weight;
    AudioMixerSnapshot* heaviest = nullptr;
    float best = 0.0f;
    for (std::size_t i = 0; i < snapshots.size() && i < weights.size(); ++i) {
        if (!snapshots[i] || weights[i] <= 0.0f) continue;
        for (auto& [k, v] : snapshots[i]->m_values) {
            sum[k] += v * weights[i];
            weight[k] += weights[i];
        }
        // The strict comparison lets the first of equally heavy snapshots become the current one.
        if (weights[i] > best) best = weights[i], heaviest = snapshots[i];
    }
    // Without a usable entry the mixer stays as it is, including any transition under way.
    if (!heaviest) return;
    for (auto& [k, v] : sum) v /= weight[k];
    BeginTransition(std::move(sum), heaviest, seconds);
}

void AudioMixer::Tick(float scaledDelta, float unscaledDelta) {
    // Once elapsed time reaches the duration the values stay put. The tick that gets there still
    // runs, with t capped at 1, so it lands on the target.
    if (!m_started || m_duration <= 0.0f || m_elapsed >= m_duration) return;
    m_elapsed += m_updateMode == AudioMixerUpdateMode::UnscaledTime ? unscaledDelta : scaledDelta;
    float t = transitionProgress();
    for (auto& [k, to] : m_to) {
        // A parameter with no starting value takes its target at once instead of fading up from 0.
        float from = m_from.count(k) ? m_from[k] : to;
        m_values[k] = from + (to - from) * t;
    }
}

ENGINE_COMPONENT(AudioMixer) {
    type.Base<DataAsset>()
        .Field("parameters", &AudioMixer::m_parameters)
        .Field("startSnapshot", &AudioMixer::m_startSnapshot)
        .Field("updateMode", &AudioMixer::m_updateMode)
        .Field("outputAudioMixerGroup", &AudioMixer::m_outputAudioMixerGroup);
}

}  // namespace engine
