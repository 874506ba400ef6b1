#pragma once
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

/// A 4x4 transform in column-major storage (m[column * 4 + row]); vectors are columns, so M * v and
/// A * B applies B first. Projections follow OpenGL clip conventions (view looks down -z, depth in [-1, 1]).
struct Matrix4x4 {
    float m[16] = {};

    constexpr Matrix4x4() = default;
    /// From four columns.
    Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3);

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity() {
        Matrix4x4 r;
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
        return r;
    }

    float& operator()(int row, int column) { return m[column * 4 + row]; }
    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
    /// The element at index (column-major).
    float& operator[](int index) { return m[index]; }
    constexpr float operator[](int index) const { return m[index]; }

    // Named elements, mRC = row R, column C.
    float& m00() { return m[0]; }
    float& m10() { return m[1]; }
    float& m20() { return m[2]; }
    float& m30() { return m[3]; }
    float& m01() { return m[4]; }
    float& m11() { return m[5]; }
    float& m21() { return m[6]; }
    float& m31() { return m[7]; }
    float& m02() { return m[8]; }
    float& m12() { return m[9]; }
    float& m22() { return m[10]; }
    float& m32() { return m[11]; }
    float& m03() { return m[12]; }
    float& m13() { return m[13]; }
    float& m23() { return m[14]; }
    float& m33() { return m[15]; }
    constexpr float m00() const { return m[0]; }
    constexpr float m10() const { return m[1]; }
    constexpr float m20() const { return m[2]; }
    constexpr float m30() const { return m[3]; }
    constexpr float m01() const { return m[4]; }
    constexpr float m11() const { return m[5]; }
    constexpr float m21() const { return m[6]; }
    constexpr float m31() const { return m[7]; }
    constexpr float m02() const { return m[8]; }
    constexpr float m12() const { return m[9]; }
    constexpr float m22() const { return m[10]; }
    constexpr float m32() const { return m[11]; }
    constexpr float m03() const { return m[12]; }
    constexpr float m13() const { return m[13]; }
    constexpr float m23() const { return m[14]; }
    constexpr float m33() const { return m[15]; }

    /// Translation, then rotation, then scale applied to a point: T * R * S.
    static Matrix4x4 TRS(const Vector3& pos, const Quaternion& q, const Vector3& s);
    void SetTRS(const Vector3& pos, const Quaternion& q, const Vector3& s) { *this = TRS(pos, q, s); }
    static Matrix4x4 Translate(const Vector3& vector);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& vector);
    /// Vertical field of view in degrees.
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4x4 Frustum(float left, float right, float bottom, float top, float zNear, float zFar);
    /// Places an object at from with its forward towards to (an object-to-world transform, not a view
    /// matrix).
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);

    /// The inverse; a singular matrix gives zero().
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const { return *this == identity(); }
    /// The rotation part with scale removed.
    Quaternion rotation() const;
    /// Lengths of the basis columns (x negated for a mirroring matrix); exact only without shear.
    Vector3 lossyScale() const;
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    Vector4 GetColumn(int index) const;
    void SetColumn(int index, const Vector4& column);
    Vector4 GetRow(int index) const;
    void SetRow(int index, const Vector4& row);

    /// A full projective transform of the point, divided by w.
    Vector3 MultiplyPoint(const Vector3& point) const;
    /// An affine transform of the point (the bottom row is ignored).
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    /// The 3x3 part only: directions, no translation.
    Vector3 MultiplyVector(const Vector3& vector) const;

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(const Vector4& v) const;
    /// Column by column with Vector4's approximate equality.
    bool operator==(const Matrix4x4& o) const;
    bool operator!=(const Matrix4x4& o) const { return !(*this == o); }

    /// Four tab-separated rows.
    std::string ToString() const;
};

}  // namespace engine
