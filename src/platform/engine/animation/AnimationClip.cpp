/*
 * Moves a playhead along a clip and sends the events it passes. Step is static and keeps nothing
 * between calls, so the caller holds the playhead and the fresh flag. It cuts a move into
 * stretches at each loop end and hands them to Fire, which sends the events inside each one.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop) : m_length(length), m_loop(loop) {
    SetName(std::move(name));
}

void AnimationClip::AddEvent(const AnimationEvent& e) {
    // Events with equal times stay in the order they were added, since the new one goes after
    // them.
    auto it = std::upper_bound(m_events.begin(), m_events.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    m_events.insert(it, e);
}

void AnimationClip::Fire(GameObject* target, float from, float to, bool includeFrom) const {
    auto events = m_events;  // a receiver may change the clip
    for (const auto& e : events) {
        if (!IsPresent(target)) return;
        // The start is normally left out because the step that ended there has already sent its
        // events.
        if ((includeFrom ? e.time >= from : e.time > from) && e.time <= to) e.Send(target, name());
    }
}

float AnimationClip::Step(const AnimationClip* clip, float length, bool loop, float time, float delta,
                          bool fresh, GameObject* target, bool& ended) {
    ended = false;
    if (delta < 0.0f) delta = 0.0f;
    float to = time + delta;
    if (loop && length > 0.0f) {
        if (clip) clip->Fire(target, time, std::min(to, length), fresh);
        // With length 1, time 0.9 and delta 1.3, this sends (0.9, 1], then [0, 1], then [0, 0.2],
        // and the result is 0.2. The cap bounds the work of a huge delta; fmod then folds what is
        // left into the loop.
        for (int wraps = 0; to >= length && wraps < 1000; ++wraps) {
            to -= length;
            if (clip) clip->Fire(target, 0.0f, std::min(to, length), true);
        }
        return std::fmod(std::max(to, 0.0f), length);
    }
    // Frame times summed in floats can stop a hair short of the length: the clip ends there, so its events
    // up to the length itself are due.
    const bool reached = to >= length - 1e-5f;
    if (clip) clip->Fire(target, time, reached ? length : to, fresh);
    if (reached) {
        ended = true;
        return length;
    }
    return to;
}

ENGINE_COMPONENT(AnimationClip) {
    type.Base<DataAsset>()
        .Field("length", &AnimationClip::m_length)
        .Field("frameRate", &AnimationClip::m_frameRate)
        .Field("loop", &AnimationClip::m_loop)
        .Field("events", &AnimationClip::m_events);
}

}  // namespace engine
