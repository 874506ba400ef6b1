#pragma once
#include <gtest/gtest.h>

#include "engine/math/Vector3.h"

namespace mathtest {

/// Each coordinate of `actual` within `tolerance` of `expected`'s, both vectors printed on a miss.
inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected,
                       float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual.ToString() << " vs " << expected.ToString();
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual.ToString() << " vs " << expected.ToString();
}

}  // namespace mathtest
