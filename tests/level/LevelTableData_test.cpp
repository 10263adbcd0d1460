// The shipped level table and picture counts, held to the bounds the game
// and its designers rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "level/LevelLayoutDecoder.h"
#include "level/LevelTable.h"
#include "level/TileTypesTable.h"

namespace tritile {
namespace {

// One tile code split into its decimal parts: 17320 is layer 17, kind 3, column 2, row 0.
struct Code {
  int layer, kind, column, row;
};

// Both files are read once for the whole suite and shared through static members, so tests must
// only read them. A change made by one test would reach the next.
class ShippedTable : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    table = new LevelTable();
    tileTypes = new TileTypesTable();
    // Only the sum of the issues is kept. The first test expects it to be 0, while the others
    // check the contents directly.
    issues = table->LoadFile(TRITILE_SOURCE_DIR "/data/levels.txt").size() +
             tileTypes->LoadFile(TRITILE_SOURCE_DIR "/data/tile_types.txt").size();
  }
  static void TearDownTestSuite() {
    delete table;
    delete tileTypes;
  }
  // Splits a layout without the decoder, so the bounds below are not judged by the code they are
  // meant to check. The level must have a layout, because std::stoi throws on empty text.
  static std::vector<Code> Codes(int level) {
    std::vector<Code> codes;
    const std::string& text = table->mapStr[level];
    for (size_t start = 0; start <= text.size();) {
      // find gives npos after the last code, and min turns that into the end of the text. For
      // "1136,2325" the commas are taken at 4 and 9, start becomes 10, and the loop ends.
      const size_t comma = std::min(text.find(',', start), text.size());
      const int value = std::stoi(text.substr(start, comma - start));
      codes.push_back({value / 1000, value / 100 % 10, value / 10 % 10, value % 10});
      start = comma + 1;
    }
    return codes;
  }
  static inline LevelTable* table = nullptr;
  static inline TileTypesTable* tileTypes = nullptr;
  static inline size_t issues = 0;
};

TEST_F(ShippedTable, LoadsCleanlyWithTheHandDrawnRows) {
  EXPECT_EQ(issues, 0u);
  EXPECT_EQ(table->mapStr[0], "");
  EXPECT_EQ(table->mapStr[1],
            "1136,1146,1125,1135,1145,1155,1124,1134,1144,1154,1123,1133,1143,1153,1132,1142,"
            "2336,2325,2335,2345,2324,2334,2344,2323,2333,2343,2332");
  EXPECT_EQ(table->mapStr[2],
            "1325,1335,1345,1304,1314,1324,1334,1344,1354,1364,1303,1313,1323,1333,1343,1353,1363,"
            "1322,1332,1342,2135,2145,2114,2124,2134,2144,2154,2164,2133,2143");
  EXPECT_EQ(table->mapStr[488],
            "1308,1328,1348,1368,2118,2138,2158,2178,3307,3327,3347,3367,4107,4127,4147,4167,"
            "5306,5326,5346,5366,6116,6136,6156,6176,7305,7325,7345,7365,8105,8125,8145,8165,"
            "9304,9324,9344,9364,10114,10134,10154,10174,11303,11323,11343,11363,12103,12123,"
            "12143,12163,13302,13322,13342,13362,14112,14132,14152,14172,15301,15321,15341,"
            "15361,16101,16121,16141,16161,17300,17320,17340,17360,18101,18121,18141,18161");
  const DecodedLevel level488 = LevelLayoutDecoder::Decode(488, table->mapStr[488]);
  // Level 488 spreads its 72 tiles evenly, four on each of the 18 layers.
  for (const auto& layer : level488.allActiveLayerCords) EXPECT_EQ(layer.size(), 4u);
  EXPECT_EQ(table->CentreCorrection(488), -3.5f);
}

// Checks each level by itself, then totals over the whole table. The totals are tied to the
// shipped content, so a redesign of levels can move them even when every single layout is valid.
TEST_F(ShippedTable, EveryLayoutKeepsTheFormatsBounds) {
  std::set<std::string> distinct;
  long tiles = 0, kindOne = 0, kindThree = 0;
  int sameKindLevels = 0;
  for (int level = 1; level <= LevelTable::levelCount; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    distinct.insert(table->mapStr[level]);
    // An empty layout throws here and stops the test, so the code below can count on at least one
    // tile when it takes the highest layer.
    ASSERT_NO_THROW(LevelLayoutDecoder::Decode(level, table->mapStr[level]));
    const std::vector<Code> codes = Codes(level);
    const int count = static_cast<int>(codes.size());
    tiles += count;
    EXPECT_EQ(count % 3, 0);
    EXPECT_TRUE(count >= 27 && count <= 255) << count;
    std::set<int> positions;
    std::map<int, std::set<int>> kindsOfLayer;
    // Starting at 1 also catches a layer 0. Later codes may stay on a layer or go up, but not
    // return to a lower one.
    int previousLayer = 1;
    for (const Code& code : codes) {
      EXPECT_GE(code.layer, previousLayer) << "listed layer by layer";
      previousLayer = code.layer;
      // The parts are put back together into the full code, and insert reports false when that
      // spot was already taken.
      EXPECT_TRUE(positions.insert(code.layer * 1000 + code.kind * 100 + code.column * 10 + code.row).second);
      EXPECT_TRUE(code.kind == 1 || code.kind == 3);
      EXPECT_TRUE(code.column <= 7 && code.row <= 8);
      kindsOfLayer[code.layer].insert(code.kind);
      (code.kind == 1 ? kindOne : kindThree) += 1;
    }
    const int highest = kindsOfLayer.rbegin()->first;
    // With layers counted from 1, as many different layers as the highest number means none is
    // skipped. Layers 1, 2 and 4 would give 3 against 4.
    EXPECT_EQ(static_cast<int>(kindsOfLayer.size()), highest) << "layers without gaps";
    if (level == 488) {
      EXPECT_EQ(highest, 18);
    } else {
      EXPECT_TRUE(highest >= 2 && highest <= 15) << highest;
    }
    int samePairs = 0;
    for (int layer = 1; layer <= highest; ++layer) {
      // This has to stop the test, since the next line reads the first kind of the set and an
      // empty set has none.
      ASSERT_EQ(kindsOfLayer[layer].size(), 1u) << "layer " << layer << " shares one kind";
      if (layer > 1) samePairs += *kindsOfLayer[layer].begin() == *kindsOfLayer[layer - 1].begin();
    }
    EXPECT_LE(samePairs, 1);
    // Neighbouring layers normally change kind. A level may have one pair that does not, and the
    // whole table has 12 such levels.
    sameKindLevels += samePairs > 0;
    if (level <= 10) {
      EXPECT_TRUE(count >= 27 && count <= 66 && highest <= 4) << count << " on " << highest;
    } else if (level <= 50) {
      EXPECT_TRUE(count >= 48 && count <= 114 && highest <= 5) << count << " on " << highest;
    }
  }
  EXPECT_EQ(distinct.size(), 1600u);
  EXPECT_EQ(Codes(1).size(), 27u);
  EXPECT_EQ(Codes(321).size(), 255u);
  // Allows an average of 90 to 100 tiles a level.
  EXPECT_NEAR(static_cast<double>(tiles) / 1600, 95.0, 5.0);
  EXPECT_NEAR(100.0 * static_cast<double>(kindOne) / static_cast<double>(kindOne + kindThree), 52.0, 2.0);
  EXPECT_EQ(sameKindLevels, 12);
}

// Each level falls in one of three groups: the 47 listed by value, those at 0.5, which are
// counted, and the rest, which must be 0. Exact comparison works because whole and half numbers
// have exact float values.
TEST_F(ShippedTable, CentreCorrectionsMatchTheLevelsThatSitHighOrLow) {
  const std::map<float, std::vector<int>> fixed = {
      {-3.5f, {488, 969}},
      {-3.0f, {1314}},
      {-2.0f, {457, 1099}},
      {-1.5f, {232, 905, 1317}},
      {-1.0f, {150, 250, 499, 910, 1473}},
      {-0.5f, {111, 134, 311, 321, 441, 731, 995, 1039, 1089, 1155, 1588}},
      {1.0f, {222, 273, 439, 677, 684, 886, 1144, 1285, 1355, 1471, 1548}},
      {1.5f, {169, 240, 332, 481, 1138, 1303}},
      {2.0f, {577}},
      {2.5f, {606}},
      {3.0f, {490, 953, 1248}},
      {3.5f, {1130}}};
  // Turned around from value to levels into level to value, for the lookup in the loop.
  std::map<int, float> expected;
  for (const auto& [value, levels] : fixed) {
    for (int level : levels) expected[level] = value;
  }
  std::vector<int> halfRow;
  for (int level = 1; level <= LevelTable::levelCount; ++level) {
    const float correction = table->CentreCorrection(level);
    if (expected.count(level)) {
      EXPECT_EQ(correction, expected[level]) << "level " << level;
    } else if (correction == 0.5f) {
      halfRow.push_back(level);
    } else {
      EXPECT_EQ(correction, 0.0f) << "level " << level;
    }
  }
  // Stops the test on a wrong count, so that taking the first 14 entries below stays within the
  // vector.
  ASSERT_EQ(halfRow.size(), 716u);
  EXPECT_EQ(std::vector<int>(halfRow.begin(), halfRow.begin() + 14),
            (std::vector<int>{2, 3, 4, 6, 9, 11, 13, 15, 16, 18, 20, 22, 23, 24}));
  EXPECT_GE(halfRow.front(), 2);
  EXPECT_LE(halfRow.back(), 1598);
}

TEST_F(ShippedTable, PictureCountsFitEveryDrawOfSpecialTiles) {
  ASSERT_GE(tileTypes->tileTypesOfEachLevel.size(), 1600u);
  for (int level = 1; level <= LevelTable::levelCount; ++level) {
    const int pictures = tileTypes->tileTypesOfEachLevel[level];
    const int tiles = static_cast<int>(Codes(level).size());
    EXPECT_TRUE(pictures >= 3 && pictures <= 12) << "level " << level << ": " << pictures;
    // The largest draws of the shipped rules: fan bombs on 16, 21, 26 ...;
    // lightning on 61 to 70 and on every third level above 70, each taking
    // one picture's place; coins, bombs and question skins mark tiles.
    const int fans = level >= 11 && level % 5 == 1 ? 3 : 0;
    // That is 61, 64, 67 and 70, then 71, 74, 77 and so on.
    const bool lightningLevel = (level >= 61 && level <= 70 && (level - 61) % 3 == 0) ||
                                (level > 70 && (level - 70) % 3 == 1);
    // Lightning levels are tried without and with the lightning tiles. On other levels both rounds
    // are the same.
    for (int lightning : {0, lightningLevel ? 3 : 0}) {
      int drawn = pictures - (fans > 0) - (lightning > 0);
      if (drawn < 3) drawn = 2;
      // Each picture drawn needs three tiles. With 9 pictures, fans and lightning leave 7, so the
      // level needs 3 + 3 + 21 = 27 tiles.
      EXPECT_LE(fans + lightning + 3 * drawn, tiles) << "level " << level;
      const int coins = (tiles <= 50 ? 3 : tiles <= 70 ? 4 : tiles <= 100 ? 5 : 6) - 1;
      // The marks must fit on the tiles left after fans and lightning. With 27 tiles and neither
      // of them, 2 coins give 2 + 2 + 6 = 10.
      EXPECT_LE(coins + 2 + 6, tiles - fans - lightning) << "level " << level;
    }
  }
}

}  // namespace
}  // namespace tritile
