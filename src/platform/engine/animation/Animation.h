#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

/// Plays clips by name. Playheads advance with scaled time after the frame's Update callbacks; a clip that
/// does not loop stops at its end; events in the clips call methods on this object by name.
class Animation : public SwitchableComponent {
public:
    Animation() = default;
    Animation(const Animation& other);
    ~Animation() override;

    /// The default clip (played automatically when enabled, if playAutomatically).
    AnimationClip* clip() const { return m_clip.get(); }
    void SetClip(AnimationClip* clip) { m_clip = clip; }
    bool playAutomatically() const { return m_playAutomatically; }
    void SetPlayAutomatically(bool v) { m_playAutomatically = v; }

    void AddClip(AnimationClip* clip, const std::string& newName);
    void RemoveClip(const std::string& name);
    int GetClipCount() const;
    /// The state of a clip by name, nullptr when there is none.
    AnimationState* GetState(const std::string& name);
    AnimationState* operator[](const std::string& name) { return GetState(name); }

    /// Plays the default clip; false without one.
    bool Play();
    /// Plays the named clip at once, stopping the others; false (and a warning) for an unknown name.
    bool Play(const std::string& name);
    /// Fades the named clip in and every other out over `fadeLength` seconds.
    void CrossFade(const std::string& name, float fadeLength = 0.3f);
    void Stop();
    void Stop(const std::string& name);
    void Rewind(const std::string& name);
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const;

    /// Advances every playing state (the engine calls it each frame).
    void Advance(float deltaTime);

    Ref<AnimationClip> m_clip;
    std::vector<Ref<AnimationClip>> m_clips;
    bool m_playAutomatically = true;

protected:
    void OnAttached() override;
    void OnRemoved() override;
    void OnEnabledChanged(bool enabled) override;

private:
    void EnsureStates();
    void Start(AnimationState& s);
    std::deque<AnimationState> m_states;
    bool m_statesBuilt = false;
};

}  // namespace engine
