#pragma once

#include <gtest/gtest.h>

#include "platform/math/math.h"

/// For `EXPECT_TRUE`: whether two points are within a distance of each other.
inline testing::AssertionResult isNear(platform::Vec3 actual, platform::Vec3 expected,
                                       float tolerance = 1e-3f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.x << ", " << actual.y << ", " << actual.z << " is not "
                                       << expected.x << ", " << expected.y << ", " << expected.z;
}
