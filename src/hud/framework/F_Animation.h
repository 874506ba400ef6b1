/*
 * Holds the data of a keyframe animation and the functions that sample it. Setup must first supply
 * the base pose and measure the tracks; after that a value can be asked for at any progress, and
 * nothing here advances time. F_Animator does the timing and writes the sampled values to the
 * object. The easing curves are shared by all animations.
 */
#pragma once
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "hud/framework/F_SplineEvaluator.h"

/// One named animation of an `F_Animator`: position, rotation, scale and colour tracks of keyframes, played
/// for `duration` after `delay` along one easing curve. Position keys are offsets from the base position,
/// scale keys factors of the base scale.
class F_Animation {
public:
    enum class TweenType : int {
        Linear = 0,
        EaseIn = 1,
        EaseOut = 2,
        EaseInOut = 3,
        FastInOut = 4,
        Bell = 5
    };
    enum class AnimationType : int { Position = 0, Rotation = 1, Scale = 2, Color = 3 };

    /// One track.
    struct AnimationProperty {
        // When false, F_Animator leaves the matching property of the object untouched.
        bool animate = false;
        std::vector<engine::Vector4> frames;
        // Distances between neighbouring frames, one fewer than the frames. Derived by
        // RefreshSegments and out of date once frames change.
        std::vector<float> segments;
        float segmentsTotal = 0.0f;
        // Any value but Default samples a spline through the frames and ignores the segments.
        F_SplineEvaluator::SplineType splineType = F_SplineEvaluator::SplineType::Default;

        // Leaves out the segment lengths and their total, which RefreshSegments derives from the
        // frames.
        static auto ContentFields() {
            return std::make_tuple(std::pair{"animate", &AnimationProperty::animate},
                                   std::pair{"frames", &AnimationProperty::frames},
                                   std::pair{"splineType", &AnimationProperty::splineType});
        }
    };

    std::string animationName;
    // With 0, a play goes straight to its end pose.
    float duration = 1.0f;
    float delay = 0.0f;
    TweenType tweenType = TweenType::Linear;
    // True gives every pair of neighbouring frames the same share of time; false shares it by
    // distance. Steps of 3 and 1 split the eased progress 50/50 or 75/25.
    bool weightKeyframesEqually = false;
    // Keeps the target's own red, green and blue and writes only the alpha.
    bool animateAlphaOnly = false;
    // Colours the children from animColor's frames, even when animColor.animate is false.
    bool animateChildrenColor = false;
    AnimationProperty animPosition;
    AnimationProperty animRotation;
    AnimationProperty animScale;
    AnimationProperty animColor;
    // Empty until Setup; sampling then counts it as zero, and an empty baseScale as one.
    std::optional<engine::Vector3> basePosition;
    std::optional<engine::Vector3> baseScale;
    std::optional<engine::Vector3> baseForward;
    engine::Ref<engine::Transform> baseTransform;
    bool showGizmosInEditor = true;
    bool expandInEditor = false;
    engine::AnimationCurve curve;

    static inline const engine::Color colorPosition{0.8f, 0.8f, 1.0f, 1.0f};
    static inline const engine::Color colorRotation{1.0f, 0.8f, 0.8f, 1.0f};
    static const engine::AnimationCurve tweenLinear;
    static const engine::AnimationCurve tweenEaseIn;
    static const engine::AnimationCurve tweenEaseOut;
    static const engine::AnimationCurve tweenEaseInOut;
    static const engine::AnimationCurve tweenFastInOut;
    static const engine::AnimationCurve tweenBell;

    F_Animation() = default;
    explicit F_Animation(std::string name) : animationName(std::move(name)) {}

    // Takes the transform's present pose as the base, so an offset already applied to it becomes
    // part of the base.
    void Setup(engine::Transform* transform);
    // For a caller that has worked out the base pose itself, as F_Animator does before its first
    // play.
    void Setup(const engine::Vector3& position, const engine::Vector3& scale, const engine::Vector3& forward);
    static void RefreshSegments(AnimationProperty& track);

    AnimationProperty& Track(AnimationType type);
    const AnimationProperty& Track(AnimationType type) const;
    /// The track's value at progress 0..1 (eased, relative to the base).
    engine::Vector4 GetKeyframeAtTime(AnimationType type, float progress) const;
    engine::Vector4 GetFrame(AnimationType type, int index) const;
    static engine::Vector4 MultiplyVector4(const engine::Vector4& a, const engine::Vector4& b);
    /// The shared easing curve; an unknown type logs an error and gives an empty curve (always 0).
    static const engine::AnimationCurve& GetTween(TweenType type);

    // The base pose is not listed, since Setup takes it from the live object.
    static auto ContentFields() {
        return std::make_tuple(
            std::pair{"animationName", &F_Animation::animationName},
            std::pair{"duration", &F_Animation::duration}, std::pair{"delay", &F_Animation::delay},
            std::pair{"tweenType", &F_Animation::tweenType},
            std::pair{"weightKeyframesEqually", &F_Animation::weightKeyframesEqually},
            std::pair{"animateAlphaOnly", &F_Animation::animateAlphaOnly},
            std::pair{"animateChildrenColor", &F_Animation::animateChildrenColor},
            std::pair{"animPosition", &F_Animation::animPosition},
            std::pair{"animRotation", &F_Animation::animRotation},
            std::pair{"animScale", &F_Animation::animScale}, std::pair{"animColor", &F_Animation::animColor});
    }
};
