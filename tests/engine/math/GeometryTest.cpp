/*
 * Checks planes, boxes, rectangles and integer vectors against results that can be worked out by
 * hand. The cases lean on the edges: rays that start inside or run parallel, points exactly on a
 * border, negative sizes and duplicate keys. Box and rectangle differ at the border, since a box
 * contains its maximum corner and a rectangle does not contain its maximum edge.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/RectInt.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"

using namespace engine;

TEST(Plane, RaycastFindsTheCrossingAhead) {
    Plane ground(Vector3::up(), Vector3(0, 2, 0));
    // The distance is minus the dot product of normal and point, so a plane facing up at height 2
    // has -2.
    EXPECT_FLOAT_EQ(ground.distance, -2.0f);
    float enter = -1;
    ASSERT_TRUE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3(0, -2, 0)), enter));
    // The ray's direction is brought to length 1, so the result is the 8 units travelled and not 4
    // steps of length 2.
    EXPECT_FLOAT_EQ(enter, 8.0f);
    ASSERT_TRUE(ground.Raycast(Ray(Vector3(0, 5, 0), Vector3(3, -3, 0)), enter));
    // The ray drops 3 units at 45 degrees, so it travels 3 * sqrt(2).
    EXPECT_NEAR(enter, 3.0f * std::sqrt(2.0f), 1e-5f);
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3::up()), enter));  // behind
    // A miss still writes the output: the signed distance for a plane behind the ray, and 0 for a
    // parallel one.
    EXPECT_FLOAT_EQ(enter, -8.0f);
    EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3::right()), enter));  // parallel
    EXPECT_EQ(enter, 0.0f);

    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint(Vector3(4, -1, 4)), -3.0f);
    EXPECT_FALSE(ground.GetSide(Vector3(4, -1, 4)));
    EXPECT_EQ(ground.ClosestPointOnPlane(Vector3(4, 7, 4)), Vector3(4, 2, 4));
    Plane three(Vector3(0, 1, 0), Vector3(0, 1, 1), Vector3(1, 1, 0));  // clockwise seen from above
    EXPECT_EQ(three.normal, Vector3::up());
    EXPECT_FLOAT_EQ(three.distance, -1.0f);
}

TEST(Bounds, RayTestEntersFacesAndMissesAround) {
    // Centre and size, so the box spans -1 to 1 in x and y and 4 to 6 in z.
    Bounds box(Vector3(0, 0, 5), Vector3(2, 2, 2));
    float distance = -1;
    // The distance of a case is compared only when a hit is expected.
    struct Case {
        Vector3 origin, direction;
        bool hit;
        float distance;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, true, 4.0f},
        {{0, 0, 10}, {0, 0, -1}, true, 4.0f},
        {{0, 0, 5}, {1, 0, 0}, true, 0.0f},    // from inside
        {{0, 0, 0}, {0, 0, -1}, false, 0.0f},  // pointing away
        {{2, 0, 0}, {0, 0, 1}, false, 0.0f},   // passes beside
        {{-5, 0, 5}, {1, 0, 0}, true, 4.0f},   // axis-parallel with zero y, z direction
        {{-5, 1.5f, 5}, {1, 0, 0}, false, 0.0f},
        {{-3, -3, 2}, {1, 1, 1}, true, 3.4641016f},  // through the corner region diagonally
    };
    // In the diagonal case each axis must advance 2 units to reach the corner (-1, -1, 4), so the
    // distance is 2 * sqrt(3) = 3.4641.
    for (const Case& c : cases) {
        EXPECT_EQ(box.IntersectRay(Ray(c.origin, c.direction), distance), c.hit) << c.origin.ToString();
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-4f) << c.origin.ToString();
        }
    }
}

TEST(Bounds, GrowsMeasuresAndOverlaps) {
    // An empty box at the origin still counts as a point, so the origin stays inside as the box
    // grows.
    Bounds b(Vector3::zero(), Vector3::zero());
    b.Encapsulate(Vector3(1, 2, 3));
    b.Encapsulate(Vector3(-1, 0, 0));
    EXPECT_EQ(b.min(), Vector3(-1, 0, 0));
    EXPECT_EQ(b.max(), Vector3(1, 2, 3));
    EXPECT_TRUE(b.Contains(Vector3(1, 2, 3)));
    EXPECT_FALSE(b.Contains(Vector3(1.01f, 2, 3)));
    // The amount is added to the whole size, 1 on each side: (2, 2, 3) becomes (4, 4, 5).
    b.Expand(2.0f);
    EXPECT_EQ(b.size(), Vector3(4, 4, 5));
    Bounds other(Vector3(10, 0, 0), Vector3(2, 2, 2));
    EXPECT_FALSE(b.Intersects(other));
    b.Encapsulate(other);
    EXPECT_TRUE(b.Intersects(other));
    EXPECT_EQ(b.max().x, 11.0f);
    Bounds unit(Vector3::zero(), Vector3(2, 2, 2));
    EXPECT_EQ(unit.ClosestPoint(Vector3(5, 0.5f, -5)), Vector3(1, 0.5f, -1));
    // The nearest point is on the face at x = 1, so the gap is 3 and its square 9. Inside the box
    // the result is 0.
    EXPECT_FLOAT_EQ(unit.SqrDistance(Vector3(4, 0, 0)), 9.0f);
    EXPECT_EQ(unit.SqrDistance(Vector3(0.5f, 0, 0)), 0.0f);
}

TEST(Rect, EdgesContainmentAndOverlap) {
    Rect r(10, 20, 30, 40);
    EXPECT_EQ(r.xMax(), 40.0f);
    EXPECT_EQ(r.center(), Vector2(25, 40));
    EXPECT_TRUE(r.Contains(Vector2(10, 20)));
    EXPECT_FALSE(r.Contains(Vector2(40, 30)));  // max edge is outside
    // The first rectangle ends at (40, 60), so the two share a 1 by 1 corner.
    EXPECT_TRUE(r.Overlaps(Rect(39, 59, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(40, 20, 5, 5)));  // touching only
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
    // Moves the left edge and keeps the right one at 40, so the width grows from 30 to 40.
    r.SetXMin(0);
    EXPECT_EQ(r, Rect(0, 20, 40, 40));
    // Negative sizes make it reach from 10 back to 5. A point inside counts only when the second
    // argument allows inverted rectangles.
    Rect mirrored(10, 10, -5, -5);
    EXPECT_FALSE(mirrored.Contains(Vector3(7, 7, 0)));
    EXPECT_TRUE(mirrored.Contains(Vector3(7, 7, 0), true));

    RectInt cells(0, 0, 4, 3);
    // Four columns and three rows starting at 0 make (3, 2) the last cell.
    EXPECT_TRUE(cells.Contains(Vector2Int(3, 2)));
    EXPECT_FALSE(cells.Contains(Vector2Int(4, 2)));
    EXPECT_TRUE(cells.Overlaps(RectInt(3, 2, 1, 1)));
}

TEST(IntVectors, RoundWidenAndPrint) {
    // 2.5 is a tie and goes to the even 2, while -1.6 goes to the nearer -2.
    EXPECT_EQ(Vector2Int::RoundToInt(Vector2(2.5f, -1.6f)), Vector2Int(2, -2));
    EXPECT_EQ(Vector3Int::FloorToInt(Vector3(-0.5f, 1.9f, 3)), Vector3Int(-1, 1, 3));
    Vector3 wide = Vector3Int(1, 2, 3);
    EXPECT_EQ(wide, Vector3(1, 2, 3));
    EXPECT_EQ(Vector3Int(1, -2, 3).ToString(), "(1, -2, 3)");
    EXPECT_FLOAT_EQ(Vector2Int::Distance(Vector2Int(0, 0), Vector2Int(3, 4)), 5.0f);
    Vector2Int v(9, -9);
    v.Clamp(Vector2Int(0, 0), Vector2Int(5, 5));
    EXPECT_EQ(v, Vector2Int(5, 0));
    // The repeated vector is dropped, and the one with its coordinates reversed stays a separate
    // key.
    std::unordered_set<Vector3Int> cells{{1, 2, 3}, {3, 2, 1}, {1, 2, 3}};
    EXPECT_EQ(cells.size(), 2u);
}
