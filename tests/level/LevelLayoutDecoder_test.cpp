/*
 * Checks that the decoder turns a comma-separated list of tile codes into positions per layer,
 * tile and layer totals, and the vertical range of layer 1. The last three digits of a code are
 * the position and the digits before them the layer, so 1136 is position 136 on layer 1, at column
 * 3 and row 6. Good layouts are compared with values worked out by hand. Bad ones must throw a
 * LevelDataError with the exact message and the level that was passed in.
 */
#include "level/LevelLayoutDecoder.h"

#include <gtest/gtest.h>

#include <string>

#include "level/LevelDataError.h"
#include "level/TilePlacement.h"

namespace tritile {
namespace {

// Sixteen codes on layer 1 and eleven on layer 2, 27 in all, which divides by 3 as a layout must.
const char* const levelOne =
    "1136,1146,1125,1135,1145,1155,1124,1134,1144,1154,1123,1133,1143,1153,1132,1142,"
    "2336,2325,2335,2345,2324,2334,2344,2323,2333,2343,2332";

TEST(LevelLayoutDecoder, DecodesLevelOneAndPlacesItsFirstCodes) {
  const DecodedLevel level = LevelLayoutDecoder::Decode(1, levelOne);
  EXPECT_EQ(level.totalTileCount, 27);
  EXPECT_EQ(level.totalLayers, 2);
  ASSERT_EQ(level.allActiveLayerCords.size(), 18u);
  EXPECT_EQ(level.LayerCords(1).size(), 16u);
  EXPECT_EQ(level.LayerCords(2).size(), 11u);
  // The layer digit is gone and the listed order is kept, so the first code 1136 is 136 here and
  // the last, 2332, is 332.
  EXPECT_EQ(level.LayerCords(1).front(), 136);
  EXPECT_EQ(level.LayerCords(2).back(), 332);
  EXPECT_FLOAT_EQ(level.bottomMinY, 2.0f);
  EXPECT_FLOAT_EQ(level.bottomMaxY, 6.0f);
  // Layer 1 uses rows 2 to 6, and the centre is their middle, (2 + 6) / 2.
  EXPECT_FLOAT_EQ(level.bottomCenterY, 4.0f);
  EXPECT_EQ(TilePlacement::LocalPositionOfCord(level.LayerCords(1).front(), level.bottomCenterY),
            engine::Vec2(-58, 268));
  // Both codes checked are at column 3 and row 6. The shift of 64 and 61 between them comes from
  // the hundreds digit, 1 against 3.
  EXPECT_EQ(TilePlacement::LocalPositionOfCord(level.LayerCords(2).front(), level.bottomCenterY),
            engine::Vec2(6, 329));
}

TEST(LevelLayoutDecoder, FiveDigitCodesGoToLayersTenAndUp) {
  const DecodedLevel level = LevelLayoutDecoder::Decode(5, "1114,2314,10114,18300,2325,1115");
  EXPECT_EQ(level.LayerCords(10), std::vector<int>{114});
  EXPECT_EQ(level.LayerCords(18), std::vector<int>{300});
  EXPECT_EQ(level.LayerCords(2), (std::vector<int>{314, 325}));
  // The total is the highest layer used, not the number of filled ones: only layers 1, 2, 10 and
  // 18 hold tiles here.
  EXPECT_EQ(level.totalLayers, 18);
  // Only layer 1 sets the vertical range.
  EXPECT_FLOAT_EQ(level.bottomMinY, 4.0f);
  EXPECT_FLOAT_EQ(level.bottomMaxY, 5.0f);
}

// Three codes on layer 1 alone still report two layers. Rows 0, 8 and 4 put the centre at 4.
TEST(LevelLayoutDecoder, ASingleLayerStillCountsTwo) {
  const DecodedLevel level = LevelLayoutDecoder::Decode(3, "1100,1178,1134");
  EXPECT_EQ(level.totalLayers, 2);
  EXPECT_FLOAT_EQ(level.bottomCenterY, 4.0f);
}

struct BadLayout {
  const char* text;
  const char* message;
};

class LevelLayoutDecoderRejects : public testing::TestWithParam<BadLayout> {};

TEST_P(LevelLayoutDecoderRejects, WithTheLevelAndTheOffendingText) {
  try {
    LevelLayoutDecoder::Decode(42, GetParam().text);
    FAIL() << "accepted " << GetParam().text;
  } catch (const LevelDataError& error) {
    EXPECT_EQ(std::string(error.what()), GetParam().message);
    // The tile count message does not name the level, so the number is checked on the error as
    // well.
    EXPECT_EQ(error.Level(), 42);
  }
}

// The count is checked before the single codes: a trailing comma makes a fourth, empty code, and
// the total of 4 is what gets reported. The other bad codes therefore stand in lists of three.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelLayoutDecoderRejects,
    testing::Values(
        BadLayout{"1136,1146", "Total tile count: 2 can't be divided by 3!"},
        BadLayout{"", "Level 42 has no layout"},
        BadLayout{"1136,1146,1156,", "Total tile count: 4 can't be divided by 3!"},
        BadLayout{"1136,11a6,1146", "Level 42: tile code \"11a6\" is not a number"},
        BadLayout{"1136,,1146", "Level 42: tile code \"\" is not a number"},
        BadLayout{"1136, 1146,1156", "Level 42: tile code \" 1146\" is not a number"},
        BadLayout{"1136,-1146,1156", "Level 42: tile code \"-1146\" is not a number"},
        BadLayout{"1136,123456,1156", "Level 42: tile code \"123456\" is not a number"},
        BadLayout{"1136,19136,1156", "Level 42: tile code \"19136\" has a layer outside 1 to 18"},
        BadLayout{"1136,0136,1156", "Level 42: tile code \"0136\" has a layer outside 1 to 18"},
        BadLayout{"1136,01136,1156", "Level 42: tile code \"01136\" has a leading zero"},
        BadLayout{"1136,1186,1156", "Level 42: tile code \"1186\" has a column outside 0 to 7"},
        BadLayout{"1136,1139,1156", "Level 42: tile code \"1139\" has a row outside 0 to 8"}));

}  // namespace
}  // namespace tritile
