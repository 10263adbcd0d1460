#include "level/TilePlacement.h"

#include <gtest/gtest.h>

namespace tritile {
namespace {

struct PlacementCase {
  int kind;
  engine::Vec2 expected;
};

class TilePlacementKinds : public testing::TestWithParam<PlacementCase> {};

// Column 2, row 5 with the centre at 4.5: half a row above the centre.
TEST_P(TilePlacementKinds, OffsetsByKind) {
  EXPECT_EQ(TilePlacement::LocalPosition(GetParam().kind, 2, 5, 4.5f), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TilePlacementKinds,
                         testing::Values(PlacementCase{1, {-186, 76}}, PlacementCase{2, {-244, 137}},
                                         PlacementCase{3, {-122, 137}},
                                         // Any other digit places like kind 3.
                                         PlacementCase{0, {-122, 137}}, PlacementCase{7, {-122, 137}}));

TEST(TilePlacement, NeighbouringKindsOverlapByHalfATile) {
  // A kind-1 tile lies 64 left of and 61 below the kind-3 tile of the same
  // column and row: that is how one tile covers the corners of four.
  const engine::Vec2 one = TilePlacement::LocalPosition(1, 3, 4, 4.0f);
  const engine::Vec2 three = TilePlacement::LocalPosition(3, 3, 4, 4.0f);
  EXPECT_EQ(three - one, engine::Vec2(64, 61));
  EXPECT_EQ(TilePlacement::LocalPositionOfCord(334, 4.0f), three);
}

}  // namespace
}  // namespace tritile
