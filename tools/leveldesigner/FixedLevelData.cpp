/*
 * Holds the level data that is set by hand and looks it up by level number. Each table is a
 * function-local static, built on first use and then shared, so the returned references and
 * pointers stay valid while the program runs. The designer asks here first and falls back on its
 * seed for what is not listed.
 */
#include "leveldesigner/FixedLevelData.h"

#include <algorithm>
#include <map>
#include <utility>

namespace leveldesigner {
namespace {

// Kept exactly as first drawn: the opening two levels and the 18-layer
// staircase of level 488.
const std::map<int, const char*>& HandDrawnRows() {
  // Each number reads as layer, kind, column, row: 2336 is layer 2, kind 3, column 3, row 6. These
  // rows skip the designer's tile count repair, so they must already hold a multiple of three:
  // level 1 has 16 + 11 = 27 tiles, level 488 has 18 layers of 4, which is 72.
  static const std::map<int, const char*> rows = {
      {1, "1136,1146,1125,1135,1145,1155,1124,1134,1144,1154,1123,1133,1143,1153,1132,1142,"
          "2336,2325,2335,2345,2324,2334,2344,2323,2333,2343,2332"},
      {2, "1325,1335,1345,1304,1314,1324,1334,1344,1354,1364,1303,1313,1323,1333,1343,1353,1363,"
          "1322,1332,1342,2135,2145,2114,2124,2134,2144,2154,2164,2133,2143"},
      {488, "1308,1328,1348,1368,2118,2138,2158,2178,3307,3327,3347,3367,4107,4127,4147,4167,"
            "5306,5326,5346,5366,6116,6136,6156,6176,7305,7325,7345,7365,8105,8125,8145,8165,"
            "9304,9324,9344,9364,10114,10134,10154,10174,11303,11323,11343,11363,12103,12123,"
            "12143,12163,13302,13322,13342,13362,14112,14132,14152,14172,15301,15321,15341,"
            "15361,16101,16121,16141,16161,17300,17320,17340,17360,18101,18121,18141,18161"},
  };
  return rows;
}

const std::map<int, float>& FixedCorrections() {
  static const std::map<int, float> corrections = [] {
    std::map<int, float> table;
    // Grouped by value for easy editing, then turned into a map from level to value. A level
    // listed twice would take the value of the later group.
    const std::vector<std::pair<float, std::vector<int>>> groups = {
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
        {3.5f, {1130}},
    };
    for (const auto& [value, levels] : groups) {
      for (int level : levels) table[level] = value;
    }
    return table;
  }();
  return corrections;
}


}  // namespace

const char* FixedLevelData::HandDrawnRow(int level) {
  const auto it = HandDrawnRows().find(level);
  return it == HandDrawnRows().end() ? nullptr : it->second;
}

const std::vector<int>& FixedLevelData::HandDrawnLevels() {
  static const std::vector<int> levels = [] {
    std::vector<int> list;
    // The map is ordered by key, so the list comes out ascending.
    for (const auto& entry : HandDrawnRows()) list.push_back(entry.first);
    return list;
  }();
  return levels;
}

float FixedLevelData::Correction(int level, bool& fixed) {
  const auto it = FixedCorrections().find(level);
  // `fixed` tells a listed level from an unlisted one, which also returns 0; the caller may then
  // still give it the half-row correction.
  fixed = it != FixedCorrections().end();
  return fixed ? it->second : 0.0f;
}

// The levels that sit half a row low and were chosen by hand; the designer
// picks the rest of them from its seed.
const std::vector<int>& FixedLevelData::FirstHalfRowLevels() {
  // Keep this ascending: the designer starts its own draw at the level after the last entry. The
  // list's length is taken off halfRowLevelCount, so 14 entries here leave 702 to be drawn.
  static const std::vector<int> levels = {2, 3, 4, 6, 9, 11, 13, 15, 16, 18, 20, 22, 23, 24};
  return levels;
}

const std::vector<int>& FixedLevelData::SameKindPairLevels() {
  static const std::vector<int> levels = {97, 233, 358, 412, 566, 645, 778, 851, 1001, 1176, 1333, 1522};
  return levels;
}

bool FixedLevelData::HasSameKindPair(int level) {
  const std::vector<int>& levels = SameKindPairLevels();
  return std::find(levels.begin(), levels.end(), level) != levels.end();
}

}  // namespace leveldesigner
