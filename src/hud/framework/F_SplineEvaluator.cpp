/*
 * Evaluates a curve along a list of Vector4 nodes at a time from 0 to 1. EvaluatePoint answers for
 * lists of zero, one or two nodes itself and passes longer ones on by type. Both splines need at
 * least four nodes, so three nodes log a message and give a zero vector. Each spline picks a
 * window of four neighbouring nodes and a local position u in it, which a cubic formula then
 * blends.
 */
#include "hud/framework/F_SplineEvaluator.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"

using engine::Vector4;

std::string F_SplineEvaluator::SplineTypeName(SplineType type) {
    switch (type) {
        case SplineType::Default:
            return "Default";
        case SplineType::Approximation:
            return "Approximation";
        case SplineType::Interpolation:
            return "Interpolation";
    }
    return std::to_string(static_cast<int>(type));
}

Vector4 F_SplineEvaluator::EvaluatePoint(SplineType type, const Nodes& nodes, float time, float tension) {
    if (nodes.size() == 2) return Vector4::Lerp(nodes[0], nodes[1], std::clamp(time, 0.0f, 1.0f));
    if (nodes.size() == 1) return nodes[0];
    if (nodes.empty()) return Vector4::zero();
    switch (type) {
        case SplineType::Approximation:
            return ApproximatePoint(nodes, time);
        case SplineType::Interpolation:
            return InterpolatePoint(nodes, time, tension);
        default:
            engine::Debug::LogWarning("SplineType not recognized: " + SplineTypeName(type));
            return Vector4::zero();
    }
}

Vector4 F_SplineEvaluator::ApproximatePoint(const Nodes& nodes, float time) {
    const int n = static_cast<int>(nodes.size());
    if (n < 4) {
        engine::Debug::LogError("Need at least 4 nodes for spline approximation");
        return Vector4::zero();
    }
    // Time 1 is preset to the end of the last window, since the formula below would give i = n -
    // 3, one window too far.
    int i = n - 4;
    float u = 1.0f;
    if (time != 1.0f) {
        // n nodes make n - 3 segments: with 6 nodes and time 0.5, a = 1.5, so i = 1 and u = 0.5,
        // using nodes 1 to 4.
        const float a = static_cast<float>(n - 3) * time;
        i = static_cast<int>(std::floor(a));
        u = a - static_cast<float>(i);
    }
    // A time outside 0..1 is outside the contract; keep the segment inside the list all the same.
    i = std::clamp(i, 0, n - 4);
    return BSplineApproximation(nodes[i], nodes[i + 1], nodes[i + 2], nodes[i + 3], u);
}

Vector4 F_SplineEvaluator::InterpolatePoint(const Nodes& nodes, float time, float tension) {
    const int n = static_cast<int>(nodes.size());
    if (n < 4) {
        engine::Debug::LogError("Need at least 4 nodes for spline interpolation");
        return Vector4::zero();
    }
    if (time == 0.0f) return nodes[1];
    if (time == 1.0f) return nodes[n - 2];
    // The added 1 skips node 0, which only shapes a tangent. With 6 nodes and time 0.5, s = 2.5
    // and b = 2: halfway between nodes 2 and 3, with nodes 1 and 4 shaping the tangents.
    const float s = static_cast<float>(n - 3) * time + 1.0f;
    const int b = std::clamp(static_cast<int>(std::floor(s)), 1, n - 3);
    return HermiteInterpolation(nodes[b - 1], nodes[b], nodes[b + 1], nodes[b + 2], s - static_cast<float>(b),
                                tension);
}

Vector4 F_SplineEvaluator::BSplineApproximation(const Vector4& p0, const Vector4& p1, const Vector4& p2,
                                                const Vector4& p3, float u) {
    const float u2 = u * u;
    const float u3 = u2 * u;
    // The four weights add up to 1 for any u; at u = 0 they are 1/6, 4/6, 1/6 and 0.
    return (-p0 + p1 * 3.0f - p2 * 3.0f + p3) * (u3 / 6.0f) + (p0 - p1 * 2.0f + p2) * (u2 / 2.0f) +
           (-p0 + p2) * (u / 2.0f) + (p0 + p1 * 4.0f + p2) / 6.0f;
}

Vector4 F_SplineEvaluator::HermiteInterpolation(const Vector4& p0, const Vector4& p1, const Vector4& p2,
                                                const Vector4& p3, float u, float tension) {
    // A tension of 0 gives zero tangents, 0.5 the Catmull-Rom curve.
    const Vector4 m1 = (p2 - p0) * tension;
    const Vector4 m2 = (p3 - p1) * tension;
    const float u2 = u * u;
    const float u3 = u2 * u;
    return p1 * Hermite00(u2, u3) + p2 * Hermite01(u2, u3) + m1 * Hermite10(u, u2, u3) +
           m2 * Hermite11(u2, u3);
}
