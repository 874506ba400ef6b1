#pragma once
#include <string>
#include <vector>

#include "engine/math/Vector4.h"

/// Smooth curves through a track's keyframes for the panel animator; all four components alike.
class F_SplineEvaluator {
public:
    enum class SplineType : int { Default = 0, Approximation = 1, Interpolation = 2 };
    using Nodes = std::vector<engine::Vector4>;

    /// Two nodes interpolate linearly whatever the type; three or more follow the type.
    static engine::Vector4 EvaluatePoint(SplineType type, const Nodes& nodes, float time, float tension);
    /// Uniform cubic B-spline through the control points (it passes through none of them).
    static engine::Vector4 ApproximatePoint(const Nodes& nodes, float time);
    /// Cardinal Hermite spline from node 1 to node n - 2.
    static engine::Vector4 InterpolatePoint(const Nodes& nodes, float time, float tension);
    static engine::Vector4 BSplineApproximation(const engine::Vector4& p0, const engine::Vector4& p1,
                                                const engine::Vector4& p2, const engine::Vector4& p3,
                                                float u);
    static engine::Vector4 HermiteInterpolation(const engine::Vector4& p0, const engine::Vector4& p1,
                                                const engine::Vector4& p2, const engine::Vector4& p3, float u,
                                                float tension);
    static float Hermite00(float u2, float u3) { return 2.0f * u3 - 3.0f * u2 + 1.0f; }
    static float Hermite01(float u2, float u3) { return 3.0f * u2 - 2.0f * u3; }
    static float Hermite10(float u, float u2, float u3) { return u3 - 2.0f * u2 + u; }
    static float Hermite11(float u2, float u3) { return u3 - u2; }

    static std::string SplineTypeName(SplineType type);
};
