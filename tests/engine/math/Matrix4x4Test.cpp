/*
 * Checks the 4x4 matrix: its storage order, how it is built from position, rotation and scale and
 * taken apart again, and its projections. Points are sent through the matrices and compared with
 * places worked out by hand. Matrices act on column vectors, so in a product the rightmost factor
 * applies first and translation sits in the last column.
 */
#include <gtest/gtest.h>

#include "engine/math/ExpectNear.h"
#include "engine/math/Matrix4x4.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;
using mathtest::ExpectNear;

TEST(Matrix4x4, StorageIsColumnMajor) {
    Matrix4x4 t = Matrix4x4::Translate(Vector3(1, 2, 3));
    // The element at row r and column c is stored at r + 4 * c, so row 0 of column 3 is index 12.
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t.m13(), 2.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(t.GetRow(2), Vector4(0, 0, 1, 3));
    // A row is spread over the storage at indices 3, 7, 11 and 15, so the last value lands in
    // m[15].
    t.SetRow(3, Vector4(0, 0, 0, 2));
    EXPECT_EQ(t.m[15], 2.0f);
}

TEST(Matrix4x4, TrsAppliesScaleThenRotationThenTranslation) {
    Matrix4x4 m = Matrix4x4::TRS(Vector3(10, 0, 0), Quaternion::Euler(0, 90, 0), Vector3(2, 2, 2));
    // Forward (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved to (12, 0, 0).
    ExpectNear(m.MultiplyPoint3x4(Vector3::forward()), Vector3(12, 0, 0));
    ExpectNear(m.MultiplyPoint(Vector3::forward()), Vector3(12, 0, 0));
    // A direction takes the scale and rotation but not the translation.
    ExpectNear(m.MultiplyVector(Vector3::forward()), Vector3(2, 0, 0));
    EXPECT_EQ(m, Matrix4x4::Translate(Vector3(10, 0, 0)) * Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)) *
                     Matrix4x4::Scale(Vector3(2, 2, 2)));
}

TEST(Matrix4x4, TrsInverseRoundTripsAndDecomposes) {
    struct Case {
        Vector3 pos, euler, scale;
    };
    const Case cases[] = {{{1, 2, 3}, {10, 20, 30}, {1, 1, 1}},
                          {{-5, 0, 7}, {80, -45, 170}, {2, 0.5f, 3}},
                          {{0, 100, 0}, {0, 0, 0}, {0.1f, 0.1f, 0.1f}},
                          {{3, -3, 3}, {-30, 200, 10}, {-1, 2, 1}}};
    // The last case mirrors one axis, so its determinant is negative: -1 * 2 * 1 = -2.
    for (const Case& c : cases) {
        Quaternion q = Quaternion::Euler(c.euler);
        Matrix4x4 m = Matrix4x4::TRS(c.pos, q, c.scale);
        Matrix4x4 inv = m.inverse();
        EXPECT_TRUE((m * inv).isIdentity()) << (m * inv).ToString();
        Vector3 p(0.3f, -4, 9);
        ExpectNear(inv.MultiplyPoint(m.MultiplyPoint(p)), p, 1e-3f);
        // A rotation has determinant 1 and translation adds nothing, which leaves the product of
        // the scales.
        EXPECT_NEAR(m.determinant(), c.scale.x * c.scale.y * c.scale.z, 1e-3f);
        Vector3 scale = m.lossyScale();
        ExpectNear(scale, c.scale);
        // Position, rotation and scale read back from the matrix must fit together, so they are
        // checked by building it again.
        EXPECT_EQ(Matrix4x4::TRS(m.GetPosition(), m.rotation(), scale), m);
        // For the mirrored case the rotation itself is not compared; the rebuilt matrix covers it.
        if (c.scale.x > 0) {
            EXPECT_EQ(m.rotation(), q);
        }
    }
    // A scale of 0 on one axis cannot be undone, and the inverse is then the zero matrix.
    EXPECT_EQ(Matrix4x4::Scale(Vector3(1, 0, 1)).inverse(), Matrix4x4::zero());
    EXPECT_EQ(
        Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(5, 6, 7), Vector3::one()).transpose().transpose(),
        Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(5, 6, 7), Vector3::one()));
}

TEST(Matrix4x4, PerspectiveMatchesOpenGlConventions) {
    Matrix4x4 p = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000);
    // The height factor is 1 / tan(30 degrees) = 1.732051, and dividing it by 16/9 gives 0.974279
    // for the width.
    EXPECT_NEAR(p(0, 0), 0.974279f, 1e-5f);
    EXPECT_NEAR(p(1, 1), 1.732051f, 1e-5f);
    EXPECT_NEAR(p(2, 2), -1.000600f, 1e-5f);
    EXPECT_NEAR(p(2, 3), -0.600180f, 1e-5f);
    // This copies -z into w, so the divide in MultiplyPoint shrinks things with distance.
    EXPECT_EQ(p(3, 2), -1.0f);
    EXPECT_EQ(p(3, 3), 0.0f);
    // The view looks along negative z: the near plane lands at -1 and the far plane at +1.
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, -0.3f)).z, -1.0f, 1e-4f);
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, -1000)).z, 1.0f, 1e-4f);
    // The top edge of the view at distance d is at d * tan(30 degrees).
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 10 * std::tan(30.0f * 3.14159265f / 180), -10)).y, 1.0f, 1e-4f);

    // The arguments are left, right, bottom, top, near and far. The two points below are opposite
    // corners of that box and must land on opposite corners of the unit cube.
    Matrix4x4 o = Matrix4x4::Ortho(-2, 6, -1, 3, 1, 11);
    ExpectNear(o.MultiplyPoint(Vector3(-2, -1, -1)), Vector3(-1, -1, -1));
    ExpectNear(o.MultiplyPoint(Vector3(6, 3, -11)), Vector3(1, 1, 1));
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingTheTarget) {
    // The result places an object in the world, it is not a view matrix: one unit ahead in local
    // space becomes one unit from (1, 1, 1) towards the target.
    Matrix4x4 m = Matrix4x4::LookAt(Vector3(1, 1, 1), Vector3(1, 1, 11), Vector3::up());
    ExpectNear(m.MultiplyPoint3x4(Vector3::forward()), Vector3(1, 1, 2));
    Matrix4x4 side = Matrix4x4::LookAt(Vector3::zero(), Vector3(5, 0, 0), Vector3::up());
    ExpectNear(side.MultiplyVector(Vector3::forward()), Vector3::right());
    ExpectNear(side.MultiplyVector(Vector3::up()), Vector3::up());
}
