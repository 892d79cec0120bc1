/*
 * Checks that uniting two rects, in either order, gives the smallest rect around both, and that a
 * rect without area is ignored wherever it lies.
 */
#include "engine/scene/geometry.h"

#include <gtest/gtest.h>

using engine::Rect;

TEST(Geometry, AUnitedRectHoldsBothAndAnEmptyOneAddsNothing) {
  struct Case {
    Rect first;
    Rect second;
    Rect united;
  };
  for (const auto& [first, second, united] : {
           // Vertically -5 to 5 joins 0 to 10, giving -5 to 10, a height of 15.
           Case{{0, 0, 10, 10}, {5, -5, 10, 10}, {0, -5, 15, 15}},
           Case{{0, 0, 10, 10}, {2, 2, 3, 3}, {0, 0, 10, 10}},
           Case{{0, 0, 10, 10}, {100, 100, 0, 0}, {0, 0, 10, 10}},
           Case{{100, 100, 0, 5}, {0, 0, 10, 10}, {0, 0, 10, 10}},
       }) {
    EXPECT_EQ(first.united(second), united);
    EXPECT_EQ(second.united(first), united);
  }
}
