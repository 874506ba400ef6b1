/*
 * Keeps keys sorted by time and computes the curve's value between them. SetKeys sorts a whole
 * list and AddKey inserts in place; the binary searches in AddKey and Evaluate depend on that
 * order. Evaluate first lets WrapTime bring the time into the range of the keys, then blends the
 * two keys around it.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    m_keys = std::move(keys);
    // Keys that share a time are kept here, unlike in AddKey, and stay in the given order. At
    // exactly that time Evaluate uses the last of them.
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto it = std::lower_bound(m_keys.begin(), m_keys.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != m_keys.end() && it->time == key.time) return -1;
    it = m_keys.insert(it, key);
    return static_cast<int>(it - m_keys.begin());
}

int AnimationCurve::AddKey(float time, float value) {
    return AddKey(Keyframe(time, value));
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) return -1;
    // Erased before adding, so that the old key does not block a new one at the same time. The
    // returned index therefore counts the list without the old key.
    m_keys.erase(m_keys.begin() + index);
    int at = AddKey(key);
    return at;
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < length()) m_keys.erase(m_keys.begin() + index);
}

// Needs at least one key; Evaluate returns early for an empty curve.
float AnimationCurve::WrapTime(float time) const {
    const float start = m_keys.front().time, end = m_keys.back().time, span = end - start;
    if (span <= 0.0f) return start;
    // A time inside the range takes the Clamp path, which returns it unchanged.
    const WrapMode mode = time < start ? preWrapMode : time > end ? postWrapMode : WrapMode::Clamp;
    switch (mode) {
        case WrapMode::Loop: {
            float t = std::fmod(time - start, span);
            // fmod keeps the sign of its input: with keys from 0 to 2, time -0.5 gives -0.5, which
            // becomes 1.5.
            if (t < 0.0f) t += span;
            return start + t;
        }
        case WrapMode::PingPong: {
            // A full cycle is there and back, twice the span: with keys from 0 to 2, time 3 is one
            // second into the way back and maps to 1.
            float t = std::fmod(std::fabs(time - start), 2.0f * span);
            return start + (t > span ? 2.0f * span - t : t);
        }
        default:
            return std::clamp(time, start, end);
    }
}

// Between keys k0 and k1, with dt = t1 - t0 and s = (time - t0) / dt:
//   value = h00(s) v0 + h10(s) dt out0 + h01(s) v1 + h11(s) dt in1
//   h00 = 2s^3 - 3s^2 + 1,  h10 = s^3 - 2s^2 + s,  h01 = -2s^3 + 3s^2,  h11 = s^3 - s^2
// An infinite tangent on either side makes the segment a step holding v0.
float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    if (m_keys.size() == 1) return m_keys.front().value;
    const float t = WrapTime(time);
    // Finds the first key later than t, so k0.time <= t < k1.time below; at the last key's time
    // there is none, and the last value is returned.
    auto hi = std::upper_bound(m_keys.begin(), m_keys.end(), t,
                               [](float x, const Keyframe& k) { return x < k.time; });
    if (hi == m_keys.begin()) return m_keys.front().value;
    if (hi == m_keys.end()) return m_keys.back().value;
    const Keyframe& k0 = *(hi - 1);
    const Keyframe& k1 = *hi;
    const float dt = k1.time - k0.time;
    if (dt <= 0.0f) return k1.value;
    // Must come before the polynomial, where an infinite tangent would give infinity or NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    const float s = (t - k0.time) / dt, s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below; the single key makes the curve valueStart
    // everywhere.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // With this slope at both ends the cubic is a straight line: from (0, 0) to (2, 4) the slope
    // is 2, and time 0.5 evaluates to 1.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, 0, slope), Keyframe(timeEnd, valueEnd, slope, 0)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve({Keyframe(timeStart, valueStart, 0, 0), Keyframe(timeEnd, valueEnd, 0, 0)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe(timeStart, value, 0, 0), Keyframe(timeEnd, value, 0, 0)});
}

void from_json(const nlohmann::json& j, AnimationCurve& c) {
    if (j.is_array()) {
        // The bare list form leaves the wrap modes of c as they were.
        c.SetKeys(j.get<std::vector<Keyframe>>());
        return;
    }
    c.SetKeys(j.value("keys", std::vector<Keyframe>{}));
    c.preWrapMode = static_cast<WrapMode>(j.value("preWrapMode", static_cast<int>(WrapMode::ClampForever)));
    c.postWrapMode = static_cast<WrapMode>(j.value("postWrapMode", static_cast<int>(WrapMode::ClampForever)));
}

}  // namespace engine
