#pragma once
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/animation/Keyframe.h"
#include "engine/animation/WrapMode.h"

namespace engine {

/// A value over time given by keys; cubic Hermite between neighbouring keys.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// The curve's value at `time`, wrapped by the pre- and post-wrap modes; 0 for a curve without keys.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return m_keys; }
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(m_keys.size()); }
    const Keyframe& operator[](int index) const { return m_keys[static_cast<std::size_t>(index)]; }
    /// Inserts a key in time order; -1 when a key already sits at that time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value);
    /// Replaces key `index`, re-sorting; the key's new index.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);

    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

private:
    float WrapTime(float time) const;
    std::vector<Keyframe> m_keys;
};

/// Content form: {"keys": [...], "preWrapMode": n, "postWrapMode": n} or just the list of keys.
void from_json(const nlohmann::json& j, AnimationCurve& c);

}  // namespace engine
