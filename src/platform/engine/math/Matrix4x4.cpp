/*
 * Builds 4x4 transforms, takes them apart again and applies them to points and vectors. The
 * factories start from the identity or from all zeros and fill elements through the (row, column)
 * accessor, which hides the column-major layout. LookAt rests on TRS and TRS on Rotate; going the
 * other way, rotation divides out the signed lengths from lossyScale. Determinant and inverse go
 * to glm by byte copy, so the layout of m must keep matching glm::mat4.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Both are column-major 4x4 floats, so the bytes carry over as they are.
glm::mat4 ToGlm(const Matrix4x4& a) {
    glm::mat4 g;
    std::memcpy(&g[0][0], a.m, sizeof a.m);
    return g;
}

Matrix4x4 FromGlm(const glm::mat4& g) {
    Matrix4x4 a;
    std::memcpy(a.m, &g[0][0], sizeof a.m);
    return a;
}

}  // namespace

Matrix4x4::Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3) {
    SetColumn(0, c0);
    SetColumn(1, c1);
    SetColumn(2, c2);
    SetColumn(3, c3);
}

Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& q, const Vector3& s) {
    // Scaling the columns of the rotation gives R * S without a matrix product, and the position
    // is written afterwards so that it stays unscaled. Without rotation, s = (2, 1, 1) and pos =
    // (5, 0, 0) take the point (1, 0, 0) to x = 2 + 5 = 7.
    Matrix4x4 r = Rotate(q);
    for (int row = 0; row < 3; ++row) {
        r(row, 0) *= s.x;
        r(row, 1) *= s.y;
        r(row, 2) *= s.z;
    }
    r(0, 3) = pos.x;
    r(1, 3) = pos.y;
    r(2, 3) = pos.z;
    return r;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
    Matrix4x4 r = identity();
    r(0, 3) = v.x;
    r(1, 3) = v.y;
    r(2, 3) = v.z;
    return r;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
    // The element formulas hold only for unit length. A quarter turn about y has y = w = 0.7071,
    // so yy = wy = 0.5, giving r(0, 0) = 0 and r(0, 2) = 1: +z turns to +x.
    Quaternion q = Quaternion::Normalize(rotation);
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r = identity();
    r(0, 0) = 1.0f - 2.0f * (yy + zz);
    r(0, 1) = 2.0f * (xy - wz);
    r(0, 2) = 2.0f * (xz + wy);
    r(1, 0) = 2.0f * (xy + wz);
    r(1, 1) = 1.0f - 2.0f * (xx + zz);
    r(1, 2) = 2.0f * (yz - wx);
    r(2, 0) = 2.0f * (xz - wy);
    r(2, 1) = 2.0f * (yz + wx);
    r(2, 2) = 1.0f - 2.0f * (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& v) {
    Matrix4x4 r;
    r(0, 0) = v.x;
    r(1, 1) = v.y;
    r(2, 2) = v.z;
    r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    // f is the cotangent of half the vertical angle, so 90 degrees gives 1. The -1 in the bottom
    // row puts -z into w: a point at z = -zNear gets clip z = -zNear and w = zNear, hence depth
    // -1.
    float f = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    float depth = zNear - zFar;
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    r(2, 2) = (zFar + zNear) / depth;
    r(2, 3) = 2.0f * zFar * zNear / depth;
    r(3, 2) = -1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r = identity();
    // Each axis is scaled to length 2 and shifted to centre on 0: left = 0 and right = 10 give
    // scale 0.2 and offset -1, so x = 10 maps to 1. Opposite bounds must differ.
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::Frustum(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r;
    r(0, 0) = 2.0f * zNear / (right - left);
    r(1, 1) = 2.0f * zNear / (top - bottom);
    r(0, 2) = (right + left) / (right - left);
    r(1, 2) = (top + bottom) / (top - bottom);
    r(2, 2) = -(zFar + zNear) / (zFar - zNear);
    r(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
    r(3, 2) = -1.0f;
    return r;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

Matrix4x4 Matrix4x4::inverse() const {
    float det = determinant();
    // Only an exactly zero or non-finite determinant is turned away before glm divides by it; a
    // tiny one, such as 1e-9 for a uniform scale of 0.001, still inverts.
    if (det == 0.0f || !std::isfinite(det)) return zero();
    return FromGlm(glm::inverse(ToGlm(*this)));
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) r(col, row) = (*this)(row, col);
    }
    return r;
}

float Matrix4x4::determinant() const {
    return glm::determinant(ToGlm(*this));
}

Quaternion Matrix4x4::rotation() const {
    Vector3 scale = lossyScale();
    // Dividing by the signed scale takes a mirror out of the basis, since FromBasis can only
    // express a pure rotation. Scale (1, -1, 1) reads back as (-1, 1, 1) with a half turn about z,
    // which multiplies out to the same matrix.
    auto column = [&](int c, float s) {
        return s == 0.0f ? Vector3::zero() : Vector3((*this)(0, c), (*this)(1, c), (*this)(2, c)) / s;
    };
    Vector3 r = column(0, scale.x), u = column(1, scale.y), f = column(2, scale.z);
    // A flattened axis leaves no full basis, so the rotation is rebuilt from forward and up, with
    // a default axis for whichever of them is zero.
    if (r == Vector3::zero() || u == Vector3::zero() || f == Vector3::zero()) {
        return Quaternion::LookRotation(f == Vector3::zero() ? Vector3::forward() : f,
                                        u == Vector3::zero() ? Vector3::up() : u);
    }
    return Quaternion::FromBasis(r, u, f);
}

Vector3 Matrix4x4::lossyScale() const {
    Vector3 s(Vector3(m[0], m[1], m[2]).magnitude(), Vector3(m[4], m[5], m[6]).magnitude(),
              Vector3(m[8], m[9], m[10]).magnitude());
    // The triple product is the determinant of the 3x3 part, negative when handedness flips. The
    // columns don't reveal which axis was mirrored, so x carries the sign by convention.
    float det3 = Vector3::Dot(Vector3(m[0], m[1], m[2]),
                              Vector3::Cross(Vector3(m[4], m[5], m[6]), Vector3(m[8], m[9], m[10])));
    if (det3 < 0.0f) s.x = -s.x;
    return s;
}

Vector4 Matrix4x4::GetColumn(int index) const {
    // The mask wraps index into 0..3, so 4 means column 0 and -1 means column 3.
    const float* c = &m[(index & 3) * 4];
    return {c[0], c[1], c[2], c[3]};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
    float* c = &m[(index & 3) * 4];
    c[0] = column.x;
    c[1] = column.y;
    c[2] = column.z;
    c[3] = column.w;
}

Vector4 Matrix4x4::GetRow(int index) const {
    int r = index & 3;
    return {(*this)(r, 0), (*this)(r, 1), (*this)(r, 2), (*this)(r, 3)};
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
    int r = index & 3;
    (*this)(r, 0) = row.x;
    (*this)(r, 1) = row.y;
    (*this)(r, 2) = row.z;
    (*this)(r, 3) = row.w;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    Vector4 v = *this * Vector4(p, 1.0f);
    if (v.w == 0.0f) return v.xyz();  // a point at infinity has no finite image
    return v.xyz() / v.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    return MultiplyVector(p) + GetPosition();
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float sum = 0.0f;
            // The sum goes into a separate r, so a = a * b still reads the old elements
            // throughout.
            for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * o(k, col);
            r(row, col) = sum;
        }
    }
    return r;
}

Vector4 Matrix4x4::operator*(const Vector4& v) const {
    Vector4 r;
    for (int row = 0; row < 4; ++row) {
        r[row] =
            (*this)(row, 0) * v.x + (*this)(row, 1) * v.y + (*this)(row, 2) * v.z + (*this)(row, 3) * v.w;
    }
    return r;
}

bool Matrix4x4::operator==(const Matrix4x4& o) const {
    for (int c = 0; c < 4; ++c) {
        if (GetColumn(c) != o.GetColumn(c)) return false;
    }
    return true;
}

std::string Matrix4x4::ToString() const {
    std::string out;
    char line[128];
    for (int r = 0; r < 4; ++r) {
        std::snprintf(line, sizeof line, "%.5f\t%.5f\t%.5f\t%.5f\n", (*this)(r, 0), (*this)(r, 1),
                      (*this)(r, 2), (*this)(r, 3));
        out += line;
    }
    return out;
}

}  // namespace engine
