#pragma once
#include <cmath>
#include <initializer_list>
#include <limits>
#include <type_traits>

namespace engine {

/// Scalar maths in the engine's conventions: angles in degrees, clamped interpolation, C#-style overloads
/// (a mix of int and float arguments computes in float, all-int arguments stay int).
class Mathf {
    template <class A, class B>
    using Num = std::conditional_t<std::is_integral_v<A> && std::is_integral_v<B>, int, float>;

public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    /// The smallest positive float (a denormal), as the engine defines it.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    template <class V, class L, class H>
    requires std::is_arithmetic_v<V> && std::is_arithmetic_v<L> && std::is_arithmetic_v<H>
    static constexpr auto Clamp(V value, L min, H max) {
        using T = Num<Num<V, L>, H>;
        T v = static_cast<T>(value), lo = static_cast<T>(min), hi = static_cast<T>(max);
        return v < lo ? lo : (v > hi ? hi : v);
    }
    static constexpr float Clamp01(float value) {
        return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
    }

    template <class A, class B>
    requires std::is_arithmetic_v<A> && std::is_arithmetic_v<B>
    static constexpr auto Min(A a, B b) {
        using T = Num<A, B>;
        return static_cast<T>(a) < static_cast<T>(b) ? static_cast<T>(a) : static_cast<T>(b);
    }
    template <class A, class B>
    requires std::is_arithmetic_v<A> && std::is_arithmetic_v<B>
    static constexpr auto Max(A a, B b) {
        using T = Num<A, B>;
        return static_cast<T>(a) > static_cast<T>(b) ? static_cast<T>(a) : static_cast<T>(b);
    }
    /// Of a list; an empty list gives 0.
    static float Min(std::initializer_list<float> values);
    static int Min(std::initializer_list<int> values);
    static float Max(std::initializer_list<float> values);
    static int Max(std::initializer_list<int> values);

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    /// Where value lies between a and b, clamped to [0,1]; 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    /// Lerp along the shorter way round the circle (degrees).
    static float LerpAngle(float a, float b, float t);
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    /// Shortest signed difference target - current in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target);
    static float SmoothStep(float from, float to, float t);
    /// Critically damped spring towards target; never overshoots it.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    /// t wrapped into [0, length).
    static float Repeat(float t, float length);
    /// t bounced back and forth in [0, length].
    static float PingPong(float t, float length);
    /// Equal within a small relative tolerance.
    static bool Approximately(float a, float b);

    /// 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    static float Abs(float f) { return std::fabs(f); }
    static int Abs(int value) { return value < 0 ? -value : value; }

    /// Halves round to the even neighbour.
    static float Round(float f);
    /// The ToInt forms saturate at the int range; NaN gives 0.
    static int RoundToInt(float f) { return ToInt(Round(f)); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    static int FloorToInt(float f) { return ToInt(std::floor(f)); }
    static int CeilToInt(float f) { return ToInt(std::ceil(f)); }

    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Sin(float radians) { return std::sin(radians); }
    static float Cos(float radians) { return std::cos(radians); }
    static float Tan(float radians) { return std::tan(radians); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Exp(float power) { return std::exp(power); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }

    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    /// The smallest power of two >= value (0 for values <= 0).
    static int NextPowerOfTwo(int value);
    /// The power of two nearest to value (ties go up).
    static int ClosestPowerOfTwo(int value);

    /// Smooth 2D gradient noise in [0,1], 0.5 near integer lattice points.
    static float PerlinNoise(float x, float y);
    /// sRGB transfer curve.
    static float GammaToLinearSpace(float value);
    static float LinearToGammaSpace(float value);

private:
    /// A whole-valued float to int without undefined behaviour for huge values or NaN.
    static int ToInt(float whole) {
        if (std::isnan(whole)) return 0;
        if (whole >= 2147483648.0f) return std::numeric_limits<int>::max();
        if (whole <= -2147483648.0f) return std::numeric_limits<int>::min();
        return static_cast<int>(whole);
    }
};

}  // namespace engine
