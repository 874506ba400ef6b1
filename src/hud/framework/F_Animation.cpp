/*
 * Computes the value of an animation track at a given progress. Setup stores the base pose and
 * measures the distances between neighbouring keyframes; GetKeyframeAtTime then eases the
 * progress, picks the two frames around it, blends them and applies the base. The distances are
 * cached in the track, so a change to its frames needs RefreshSegments before the next
 * distance-weighted sample.
 */
#include "hud/framework/F_Animation.h"

#include <algorithm>
#include <cmath>

using engine::AnimationCurve;
using engine::Keyframe;
using engine::Vector3;
using engine::Vector4;

namespace {

AnimationCurve Keys(std::vector<Keyframe> keys) {
    return AnimationCurve(std::move(keys));
}

/// Turns the direction at a constant angular rate while the length changes linearly.
Vector3 SlerpVectors(const Vector3& a, const Vector3& b, float t) {
    const float la = a.magnitude();
    const float lb = b.magnitude();
    const float length = la + (lb - la) * t;
    // A vector without length has no direction to turn, so the blend is linear.
    if (la < 1e-6f || lb < 1e-6f) return Vector3::LerpUnclamped(a, b, t);
    const Vector3 da = a / la;
    const Vector3 db = b / lb;
    // Rounding can push the dot product just past 1 or -1, where acos returns NaN.
    const float dot = std::clamp(Vector3::Dot(da, db), -1.0f, 1.0f);
    const float angle = std::acos(dot);
    // For nearly parallel directions the turning axis below would be normalised from almost zero.
    if (angle < 1e-5f) return Vector3::LerpUnclamped(da, db, t).normalized() * length;
    Vector3 axisDir;
    if (std::fabs(dot + 1.0f) < 1e-6f) {
        // Opposite directions: turn about any axis at right angles to the first.
        Vector3 other = std::fabs(da.x) < 0.9f ? Vector3::right() : Vector3::up();
        axisDir = Vector3::Cross(da, other).normalized();
        axisDir = Vector3::Cross(axisDir, da).normalized();
    } else {
        // The part of db at right angles to da. With two perpendicular unit vectors, the cosine
        // and sine mix below keeps unit length.
        axisDir = (db - da * dot).normalized();
    }
    const float theta = angle * t;
    return (da * std::cos(theta) + axisDir * std::sin(theta)) * length;
}

}  // namespace

const AnimationCurve F_Animation::tweenLinear = Keys({{0, 0, 1, 1}, {1, 1, 1, 1}});
const AnimationCurve F_Animation::tweenEaseIn = Keys({{0, 0, 0, 0}, {1, 1, 2, 2}});
const AnimationCurve F_Animation::tweenEaseOut = Keys({{0, 0, 2, 2}, {1, 1, 0, 0}});
const AnimationCurve F_Animation::tweenEaseInOut = Keys({{0, 0, 0, 0}, {1, 1, 0, 0}});
const AnimationCurve F_Animation::tweenFastInOut = Keys({{0, 0, 2, 2}, {1, 1, 2, 2}});
// Rises to 1 at half time and falls back to 0, so a play along this curve ends on its first frame.
const AnimationCurve F_Animation::tweenBell = Keys({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});

// A null transform returns before the segments are measured and leaves the base values as they
// were.
void F_Animation::Setup(engine::Transform* transform) {
    baseTransform = transform;
    if (!transform) return;
    Setup(transform->localPosition(), transform->localScale(), transform->forward());
}

void F_Animation::Setup(const Vector3& position, const Vector3& scale, const Vector3& forward) {
    basePosition = position;
    baseScale = scale;
    baseForward = forward;
    for (auto* track : {&animPosition, &animRotation, &animScale, &animColor}) RefreshSegments(*track);
}

// Frames at x = 0, 3 and 4 give segments 3 and 1 and a total of 4. Clearing first lets it run
// repeatedly on the same track.
void F_Animation::RefreshSegments(AnimationProperty& track) {
    track.segments.clear();
    track.segmentsTotal = 0.0f;
    for (std::size_t k = 1; k < track.frames.size(); ++k) {
        const float length = (track.frames[k] - track.frames[k - 1]).magnitude();
        track.segments.push_back(length);
        track.segmentsTotal += length;
    }
}

F_Animation::AnimationProperty& F_Animation::Track(AnimationType type) {
    return const_cast<AnimationProperty&>(static_cast<const F_Animation*>(this)->Track(type));
}

const F_Animation::AnimationProperty& F_Animation::Track(AnimationType type) const {
    switch (type) {
        case AnimationType::Position:
            return animPosition;
        case AnimationType::Rotation:
            return animRotation;
        case AnimationType::Scale:
            return animScale;
        // Color and any value outside the enum share this track.
        default:
            return animColor;
    }
}

Vector4 F_Animation::MultiplyVector4(const Vector4& a, const Vector4& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
}

const AnimationCurve& F_Animation::GetTween(TweenType type) {
    switch (type) {
        case TweenType::Linear:
            return tweenLinear;
        case TweenType::EaseIn:
            return tweenEaseIn;
        case TweenType::EaseOut:
            return tweenEaseOut;
        case TweenType::EaseInOut:
            return tweenEaseInOut;
        case TweenType::FastInOut:
            return tweenFastInOut;
        case TweenType::Bell:
            return tweenBell;
    }
    // Reached only by a value outside the enum. The empty curve is static because the caller
    // receives a reference.
    engine::Debug::LogError("TweenType " + std::to_string(static_cast<int>(type)) + " not found.");
    static const AnimationCurve empty;
    return empty;
}

Vector4 F_Animation::GetFrame(AnimationType type, int index) const {
    const auto& frames = Track(type).frames;
    // An index outside the list yields zero instead of reading past the frames.
    if (index < 0 || index >= static_cast<int>(frames.size())) return Vector4::zero();
    switch (type) {
        case AnimationType::Position:
            return frames[index] + Vector4(basePosition.value_or(Vector3::zero()));
        case AnimationType::Rotation:
        case AnimationType::Scale:
        case AnimationType::Color:
            return frames[index];
    }
    return Vector4::zero();
}

Vector4 F_Animation::GetKeyframeAtTime(AnimationType type, float progress) const {
    const float e = GetTween(tweenType).Evaluate(progress);
    const AnimationProperty& track = Track(type);
    const bool isScale = type == AnimationType::Scale;
    // Rotation and colour keep a zero base, so their frames act as absolute values.
    Vector4 base = Vector4::zero();
    if (type == AnimationType::Position) base = Vector4(basePosition.value_or(Vector3::zero()));
    if (isScale) base = Vector4(baseScale.value_or(Vector3::one()));

    const auto& frames = track.frames;
    const int n = static_cast<int>(frames.size());
    if (track.splineType != F_SplineEvaluator::SplineType::Default) {
        // A spline needs at least four points; with fewer, the base alone is returned.
        if (n < 4) return base;
        return base + F_SplineEvaluator::EvaluatePoint(track.splineType, frames, e, 1.0f);
    }
    if (n == 0) return base;
    if (n == 1) return isScale ? MultiplyVector4(base, frames[0]) : base + frames[0];

    int i = 0;
    int next = 0;
    float f = 0.0f;
    if (weightKeyframesEqually) {
        // With 3 frames and e = 0.75, a is 1.5: halfway from frame 1 to frame 2. At e = 1 both
        // indices are 2, which holds the last frame.
        const float a = e * static_cast<float>(n - 1);
        i = std::clamp(static_cast<int>(std::floor(a)), 0, n - 1);
        next = std::min(i + 1, n - 1);
        f = a - static_cast<float>(i);
    } else {
        // Time is shared by distance. With segments 3 and 1 and e = 0.9, a is 3.6; the second
        // segment covers 3 to 4, so f is 0.6.
        const float a = e * track.segmentsTotal;
        const int segs = static_cast<int>(track.segments.size());
        float sum = 0.0f;
        // Starting from the last segment catches a value of a beyond the total.
        i = segs - 1;
        for (int s = 0; s < segs; ++s) {
            sum += track.segments[s];
            if (a <= sum) {
                i = s;
                break;
            }
        }
        // Two or more frames without segments means they were never measured; the first frame is
        // held.
        if (i < 0) return isScale ? MultiplyVector4(base, frames[0]) : base + frames[0];
        const float seg = track.segments[i];
        // An exact hit on a segment's end is its last frame, except at 0, which is the start even
        // when the first segment has no length.
        if (a == sum)
            f = a == 0.0f ? 0.0f : 1.0f;
        else
            f = seg > 0.0f ? (a - (sum - seg)) / seg : 0.0f;
        next = i + 1;
    }
    f = std::clamp(f, 0.0f, 1.0f);
    Vector4 value;
    // Angles are blended as a vector, direction and length apart. Halfway from (90, 0, 0) to (0,
    // 90, 0) this gives about (63.6, 63.6, 0), where a linear blend gives (45, 45, 0).
    if (type == AnimationType::Rotation) {
        value = Vector4(SlerpVectors(Vector3(frames[i].x, frames[i].y, frames[i].z),
                                     Vector3(frames[next].x, frames[next].y, frames[next].z), f));
    } else {
        value = Vector4::LerpUnclamped(frames[i], frames[next], f);
    }
    return isScale ? MultiplyVector4(value, base) : base + value;
}
