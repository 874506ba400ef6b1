/*
 * Plays named clips on a game object and fades between them by weight. The clip list becomes a set
 * of AnimationState entries when first needed; Play, CrossFade and Stop only change the flags,
 * weights and fade rates of these, and Advance then moves time and weight forward. An object is in
 * the list of advanced components from OnAttached until OnRemoved.
 */
#include "engine/animation/Animation.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/rendering/LiveScene.h"

namespace engine {
namespace {

std::vector<Animation*>& Live() {
    return AdvancedEachFrame<Animation, World::Phase::PostUpdate>();
}

}  // namespace

// Copies the states together with m_statesBuilt, so clips added or removed at run time carry over
// and are not rebuilt. The copy is not in the Live list until its own OnAttached.
Animation::Animation(const Animation& other)
    : SwitchableComponent(other),
      m_clip(other.m_clip),
      m_clips(other.m_clips),
      m_playAutomatically(other.m_playAutomatically),
      m_states(other.m_states),
      m_statesBuilt(other.m_statesBuilt) {}

// Removing an absent pointer does nothing, so this is harmless after an earlier OnRemoved and
// keeps a dead pointer out of the list.
Animation::~Animation() {
    OnRemoved();
}

void Animation::OnAttached() {
    Live().push_back(this);
}

void Animation::OnRemoved() {
    auto& v = Live();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

// Disabling resets all states, so enabling again starts the default clip from the beginning rather
// than resuming. Nothing starts by itself in a scene marked isAssets.
void Animation::OnEnabledChanged(bool enabled) {
    if (!enabled) {
        Stop();
        return;
    }
    const SceneData* s = gameObject() ? gameObject()->scene() : nullptr;
    if (m_playAutomatically && m_clip && s && !s->isAssets) Play();
}

// Builds the states once, so a removed clip does not come back. The first clip with a given name
// wins, and m_clip adds a state only if the list has none of that name.
void Animation::EnsureStates() {
    if (m_statesBuilt) return;
    m_statesBuilt = true;
    auto add = [this](AnimationClip* c) {
        if (!c) return;
        for (auto& s : m_states)
            if (s.m_name == c->name()) return;
        AnimationState st;
        st.m_name = c->name();
        st.m_clip = c;
        st.m_loop = c->isLooping();
        m_states.push_back(st);
    };
    for (auto& c : m_clips) add(c.get());
    add(m_clip.get());
}

// The state is keyed by newName, not by the clip's own name. Reusing a name swaps the clip but
// keeps the state's time, weight and enabled flag.
void Animation::AddClip(AnimationClip* clip, const std::string& newName) {
    EnsureStates();
    if (!clip) return;
    for (auto& s : m_states) {
        if (s.m_name == newName) {
            s.m_clip = clip;
            s.m_loop = clip->isLooping();
            return;
        }
    }
    AnimationState st;
    st.m_name = newName;
    st.m_clip = clip;
    st.m_loop = clip->isLooping();
    m_states.push_back(st);
}

void Animation::RemoveClip(const std::string& name) {
    EnsureStates();
    m_states.erase(
        std::remove_if(m_states.begin(), m_states.end(), [&](auto& s) { return s.m_name == name; }),
        m_states.end());
}

int Animation::GetClipCount() const {
    const_cast<Animation*>(this)->EnsureStates();
    return static_cast<int>(m_states.size());
}

// The result points into m_states, so do not keep it across AddClip or RemoveClip.
AnimationState* Animation::GetState(const std::string& name) {
    EnsureStates();
    for (auto& s : m_states)
        if (s.m_name == name) return &s;
    return nullptr;
}

// Only a stopped state goes back to time 0; playing one that already runs lets it continue.
void Animation::Start(AnimationState& s) {
    if (!s.m_enabled) {
        s.m_time = 0.0f;
        s.m_fresh = true;
    }
    s.m_enabled = true;
}

bool Animation::Play() {
    return m_clip ? Play(m_clip->name()) : false;
}

bool Animation::Play(const std::string& name) {
    AnimationState* target = GetState(name);
    if (!target) {
        Debug::LogWarning("The animation state " + name +
                          " could not be played because it couldn't be found!");
        return false;
    }
    for (auto& s : m_states) {
        if (&s == target) continue;
        s.m_enabled = false;
        s.m_weight = 0.0f;
        s.m_time = 0.0f;
        s.m_fadeRate = 0.0f;
        s.m_fadeTarget = 1.0f;
    }
    Start(*target);
    target->m_weight = 1.0f;
    target->m_fadeRate = 0.0f;
    target->m_fadeTarget = 1.0f;
    return true;
}

void Animation::CrossFade(const std::string& name, float fadeLength) {
    AnimationState* target = GetState(name);
    if (!target) {
        Debug::LogWarning("The animation state " + name +
                          " could not be played because it couldn't be found!");
        return;
    }
    // Also keeps the divisions below away from zero.
    if (fadeLength <= 0.0f) {
        Play(name);
        return;
    }
    for (auto& s : m_states) {
        if (&s == target || !s.m_enabled) continue;
        s.m_fadeTarget = 0.0f;
        // The rate depends on the current weight, so fades of any size end together: over 0.5
        // seconds a weight of 1 falls at 2 per second and a weight of 0.5 at 1 per second.
        s.m_fadeRate = std::max(s.m_weight, 0.0f) / fadeLength;
    }
    Start(*target);
    target->m_fadeTarget = 1.0f;
    target->m_fadeRate = (1.0f - target->m_weight) / fadeLength;
}

void Animation::Stop() {
    EnsureStates();
    for (auto& s : m_states) {
        s.m_enabled = false;
        s.m_time = 0.0f;
        s.m_weight = 0.0f;
    }
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* s = GetState(name)) {
        s->m_enabled = false;
        s->m_time = 0.0f;
        s->m_weight = 0.0f;
    }
}

void Animation::Rewind(const std::string& name) {
    if (AnimationState* s = GetState(name)) s->m_time = 0.0f;
}

// Needs no EnsureStates: before the states are built nothing can be playing.
bool Animation::IsPlaying(const std::string& name) const {
    for (auto& s : m_states)
        if (s.m_name == name) return s.m_enabled;
    return false;
}

bool Animation::isPlaying() const {
    return std::any_of(m_states.begin(), m_states.end(), [](auto& s) { return s.m_enabled; });
}

void Animation::Advance(float deltaTime) {
    EnsureStates();
    auto life = lifeToken();
    // Goes by index because an animation event inside Step may add or remove states, which would
    // break an iterator.
    for (std::size_t i = 0; i < m_states.size(); ++i) {
        AnimationState& s = m_states[i];
        if (!s.m_enabled) continue;
        if (s.m_fadeRate > 0.0f) {
            float step = s.m_fadeRate * deltaTime;
            // The clamp lands exactly on the target, which makes the equality test below reliable.
            // With rate 2 and a frame of 0.1 seconds, a weight of 0.1 fading out goes to 0, not to
            // -0.1.
            s.m_weight = s.m_fadeTarget > s.m_weight ? std::min(s.m_weight + step, s.m_fadeTarget)
                                                     : std::max(s.m_weight - step, s.m_fadeTarget);
            if (s.m_weight == s.m_fadeTarget) s.m_fadeRate = 0.0f;
        }
        bool ended = false;
        const bool fresh = s.m_fresh;
        s.m_fresh = false;
        float t = AnimationClip::Step(s.clip(), s.length(), s.m_loop, s.m_time, deltaTime * s.m_speed, fresh,
                                      gameObject(), ended);
        if (!life->alive || i >= m_states.size()) return;  // an event destroyed the object or removed clips
        // Fetched again because s may refer to moved storage after an event. The new time is
        // stored only now, so it cannot overwrite the reset of a state that an event stopped.
        AnimationState& after = m_states[i];
        if (!after.m_enabled) continue;  // an event stopped it
        after.m_time = t;
        if (ended || (after.m_fadeTarget == 0.0f && after.m_weight <= 0.0f)) {
            after.m_enabled = false;
            after.m_time = 0.0f;
            after.m_weight = 0.0f;
            // Restores the default target; a leftover 0 would mark the state as fading out.
            after.m_fadeTarget = 1.0f;
        }
    }
}

ENGINE_COMPONENT(Animation) {
    type.Base<SwitchableComponent>()
        .Field("clip", &Animation::m_clip)
        .Field("clips", &Animation::m_clips)
        .Field("playAutomatically", &Animation::m_playAutomatically);
}

}  // namespace engine
