/*
 * Holds the time, speed, weight and fade of one clip as plain data; nothing here moves the
 * playhead. The public setters only store values, while Animation, as a friend, also reaches the
 * name, clip, fresh flag and fade fields.
 */
#pragma once
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"

namespace engine {

/// One clip's playhead inside an Animation.
class AnimationState {
public:
    const std::string& name() const { return m_name; }
    AnimationClip* clip() const { return m_clip.get(); }
    float length() const { return m_clip ? m_clip->length() : 0.0f; }
    float time() const { return m_time; }
    // Negative times become 0, but there is no upper limit, so the time may lie past the length.
    void SetTime(float t) { m_time = t < 0.0f ? 0.0f : t; }
    /// time / length (0 for an empty clip).
    float normalizedTime() const { return length() > 0.0f ? m_time / length() : 0.0f; }
    // For a clip of length 2, 0.25 sets 0.5 seconds; with no clip the time becomes 0.
    void SetNormalizedTime(float t) { SetTime(t * length()); }
    float speed() const { return m_speed; }
    void SetSpeed(float s) { m_speed = s; }
    float weight() const { return m_weight; }
    void SetWeight(float w) { m_weight = w; }
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool v) { m_enabled = v; }
    bool loop() const { return m_loop; }
    void SetLoop(bool v) { m_loop = v; }

private:
    friend class Animation;
    std::string m_name;
    Ref<AnimationClip> m_clip;
    float m_time = 0.0f;
    float m_speed = 1.0f;
    float m_weight = 0.0f;
    bool m_enabled = false;
    // Separate from the clip's own flag: SetLoop leaves the clip unchanged.
    bool m_loop = false;
    bool m_fresh = false;     // no step taken since it started
    float m_fadeRate = 0.0f;  // weight per second towards m_fadeTarget
    float m_fadeTarget = 1.0f;
};

}  // namespace engine
