#pragma once
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/content/DataAsset.h"

namespace engine {

class GameObject;

/// An animation by name; its length, looping and events come from content ({"type": "AnimationClip",
/// "length": 1, "loop": false, "events": [{"time": 0.5, "functionName": "Fire"}]}). No curves are sampled.
class AnimationClip : public DataAsset {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop = false);

    float length() const { return m_length; }
    void SetLength(float seconds) { m_length = seconds; }
    float frameRate() const { return m_frameRate; }
    bool isLooping() const { return m_loop; }
    void SetLooping(bool loop) { m_loop = loop; }
    const std::vector<AnimationEvent>& events() const { return m_events; }
    /// Adds an event, keeping events in time order.
    void AddEvent(const AnimationEvent& e);

    /// Moves a playhead at `time` on by `delta` over a clip of `length`, sending the events passed
    /// (those at `time` too when `fresh`) to `target`. Returns the new time; a playhead that does not loop
    /// stops at `length` and sets `ended`.
    static float Step(const AnimationClip* clip, float length, bool loop, float time, float delta, bool fresh,
                      GameObject* target, bool& ended);

    float m_length = 0.0f;
    float m_frameRate = 30.0f;
    bool m_loop = false;
    std::vector<AnimationEvent> m_events;

private:
    void Fire(GameObject* target, float from, float to, bool includeFrom) const;
};

}  // namespace engine
