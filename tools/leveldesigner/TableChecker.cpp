/*
 * Checks a level table against the rules it must keep and gathers the findings as failures and
 * statistics. Check first takes over the problems met while loading, then CheckTable walks through
 * the levels. For each one CheckLevel decodes the text and tests codes, layers, tile count and
 * pictures, with CheckGeometry looking at symmetry, support and position. The facts come back to
 * CheckTable, which adds them up and holds the totals against bounds for the whole table. A broken
 * rule is recorded and the run goes on where it can.
 */
#include "leveldesigner/TableChecker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "level/LevelDataError.h"
#include "level/LevelLayoutDecoder.h"
#include "level/TilePlacement.h"
#include "leveldesigner/FixedLevelData.h"
#include "leveldesigner/LayerGrid.h"
#include "leveldesigner/LayoutMetrics.h"
#include "leveldesigner/SpecialTileQuota.h"
#include "leveldesigner/StartButtonLook.h"
#include "leveldesigner/TileCell.h"

namespace leveldesigner {
namespace {

constexpr int levelCount = tritile::LevelTable::levelCount;
constexpr int pictureCeiling = 12;

// Numbers with a fixed count of decimals, and an explicit sign when asked.
std::string Format(double value, int decimals, bool sign = false) {
  // snprintf cuts a text that does not fit and still ends it with a zero. The decimals fill the
  // star in the format: 0.5 with one decimal and a sign becomes "+0.5".
  char text[64];
  if (sign) {
    std::snprintf(text, sizeof text, "%+.*f", decimals, value);
  } else {
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
  }
  return text;
}

std::string FormatSigned1(double value) { return Format(value, 1, true); }
std::string FormatSigned2(double value) { return Format(value, 2, true); }
std::string Format1(double value) { return Format(value, 1); }
std::string FormatPercent(double value) { return Format(value, 1) + " %"; }

// What CheckLevel hands back for the totals. The other fields mean something only when `decoded`
// is true.
struct LevelFacts {
  bool decoded = false;
  int tiles = 0;
  int layers = 0;
  int sameKindPairs = 0;
  bool symmetric = false;
};

// Meant for a single run: the report and the kind counts only grow, so a second CheckTable on the
// same object would count everything twice. It keeps references to both tables, which must outlive
// it.
class Checker {
 public:
  Checker(const tritile::LevelTable& levelTable, const tritile::TileTypesTable& tileTypeTable)
      : levels(levelTable), tileTypes(tileTypeTable) {}

  // Level 0 stands for the table as a whole and gets no "level" prefix.
  void Fail(int level, const std::string& message) {
    report.failures.push_back((level > 0 ? "level " + std::to_string(level) + ": " : "") + message);
  }

  // A statistic out of bounds is listed twice, here with its value and again among the failures.
  void Stat(const std::string& name, const std::string& value, const std::string& bound, bool ok) {
    report.statistics.push_back({name, value, bound, ok});
    if (!ok) Fail(0, name + " is " + value + ", expected " + bound);
  }

  LevelFacts CheckLevel(int level);
  void CheckTable();
  TableReport report;

 private:
  void CheckGeometry(int level, const std::vector<TileCell>& cells, int highest, LevelFacts& facts);

  const tritile::LevelTable& levels;
  const tritile::TileTypesTable& tileTypes;
  // Tiles of each kind over all decoded levels, added up by CheckLevel and turned into shares at
  // the end of CheckTable.
  long kindOne = 0;
  long kindThree = 0;
};

// Rebuilds each layer as a grid and compares it with the one below, then tests where the tiles
// land on the board. `cells` must come from a level that decodes, since the text is decoded again
// here.
void Checker::CheckGeometry(int level, const std::vector<TileCell>& cells, int highest,
                            LevelFacts& facts) {
  std::vector<LayerGrid> grids;
  for (int layer = 1; layer <= highest; ++layer) {
    int kind = -1;
    for (const TileCell& cell : cells) {
      if (cell.layer != layer) continue;
      // A grid has one kind for the whole layer, so a mixed layer ends the geometry check:
      // symmetry stays false, and support, position and centring are not tested.
      if (kind >= 0 && cell.kind != kind) {
        Fail(level, "layer " + std::to_string(layer) + " mixes kinds");
        return;
      }
      kind = cell.kind;
    }
    LayerGrid grid(kind);
    for (const TileCell& cell : cells) {
      if (cell.layer == layer) grid.Set(cell.column, cell.row);
    }
    grids.push_back(grid);
  }
  facts.symmetric = true;
  for (size_t i = 0; i < grids.size(); ++i) {
    facts.symmetric = facts.symmetric && grids[i].IsMirrorSymmetric();
    // The bottom layer has nothing below it to compare with.
    if (i == 0) continue;
    if (grids[i].Kind() == grids[i - 1].Kind()) ++facts.sameKindPairs;
    for (const TileCell& cell : cells) {
      // Grids count from 0 and layers from 1, so grids[i] holds layer i + 1.
      if (cell.layer == static_cast<int>(i) + 1 &&
          grids[i].SupportFrom(grids[i - 1], cell.column, cell.row) == 0) {
        // Puts the position back into its code: layer 2, kind 3, column 4, row 5 reads 2345.
        Fail(level, "tile " + std::to_string(cell.layer * 1000 + cell.kind * 100 + cell.column * 10 +
                                             cell.row) +
                        " rests on no tile of the layer below");
      }
    }
  }
  const tritile::DecodedLevel decoded = tritile::LevelLayoutDecoder::Decode(level, levels.mapStr[level]);
  const float centre = decoded.bottomCenterY + levels.CentreCorrection(level);
  for (const TileCell& cell : cells) {
    const engine::Vec2 p = tritile::TilePlacement::LocalPosition(cell.kind, cell.column, cell.row, centre);
    // p is the tile's centre, so half a tile is added on each side. The comparisons are strict,
    // and a tile that just touches the border passes.
    if (p.x - BoardGeometry::tileHalf < BoardGeometry::playLeft ||
        p.x + BoardGeometry::tileHalf > BoardGeometry::playRight ||
        p.y - BoardGeometry::tileHalf < BoardGeometry::playBottom ||
        p.y + BoardGeometry::tileHalf > BoardGeometry::playTop) {
      Fail(level, "tile " + std::to_string(cell.layer * 1000 + cell.kind * 100 + cell.column * 10 + cell.row) +
                      " hangs outside the play area");
    }
  }
  // What is still missing after the table's correction: a layout that needs 0.4 but is given 0.5
  // is left at -0.10.
  const float offset = LayoutMetrics::CentringOffset(cells) - levels.CentreCorrection(level);
  if (std::fabs(offset) > LayoutMetrics::centringTolerance) {
    Fail(level, "centre correction " + FormatSigned1(levels.CentreCorrection(level)) +
                    " leaves the layout " + FormatSigned2(offset) + " rows off centre");
  }
}

// Tests one level on its own and adds its tiles to the kind counts. A text that does not decode
// yields one failure and empty facts, because nothing after it could be measured.
LevelFacts Checker::CheckLevel(int level) {
  LevelFacts facts;
  const std::string& text = levels.mapStr[level];
  tritile::DecodedLevel decoded;
  try {
    decoded = tritile::LevelLayoutDecoder::Decode(level, text);
  } catch (const tritile::LevelDataError& error) {
    Fail(level, error.what());
    return facts;
  }
  facts.decoded = true;
  const std::vector<TileCell> cells = TileCell::FromDecoded(decoded);
  facts.tiles = decoded.totalTileCount;
  const int highest = LayoutMetrics::HighestLayer(cells);
  facts.layers = highest;

  // The decoded lists are sorted by layer, so order and repeats are read
  // from the text itself.
  std::set<int> positions;
  int previousLayer = 0;
  size_t start = 0;
  // The last code has no comma and ends at the text's size, which puts `start` one past it and
  // stops the loop. For "1123,1145" start goes 0, 5, 10.
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    const int code = std::stoi(text.substr(start, comma - start));
    // Dividing by 1000 leaves the layer. Equal layers may follow each other, only a step down is a
    // failure.
    if (code / 1000 < previousLayer) Fail(level, "code " + std::to_string(code) + " is listed after a higher layer");
    previousLayer = code / 1000;
    if (!positions.insert(code).second) Fail(level, "position " + std::to_string(code) + " occurs twice");
    start = comma + 1;
  }

  std::set<int> layersUsed;
  for (const TileCell& cell : cells) {
    layersUsed.insert(cell.layer);
    if (cell.kind == 1) ++kindOne;
    else if (cell.kind == 3) ++kindThree;
    else Fail(level, "kind " + std::to_string(cell.kind) + " is not used in the table");
  }
  // The set drops repeats, so its size equals the highest layer only if none is skipped: layers 1,
  // 2 and 4 give 3 against 4.
  if (static_cast<int>(layersUsed.size()) != highest) Fail(level, "layers are not used without gaps from 1");
  // Level 488 is the one exception to the limit of 15 layers and has its own exact form instead.
  if (level == 488) {
    if (highest != 18) Fail(level, "must reach layer 18");
    for (int layer = 1; layer <= 18; ++layer) {
      if (decoded.LayerCords(layer).size() != 4) Fail(level, "every one of its 18 layers holds four codes");
    }
  } else if (highest < 2 || highest > 15) {
    Fail(level, "highest layer " + std::to_string(highest) + ", expected 2 to 15");
  }
  if (facts.tiles < 27 || facts.tiles > 255) Fail(level, std::to_string(facts.tiles) + " tiles, expected 27 to 255");
  // The early levels have to meet these narrower limits on top of the general ones.
  if (level <= 10 && (facts.tiles < 27 || facts.tiles > 66 || highest > 4)) {
    Fail(level, "levels 1 to 10 have 27 to 66 tiles on 2 to 4 layers");
  }
  if (level > 10 && level <= 50 && (facts.tiles < 48 || facts.tiles > 114 || highest > 5)) {
    Fail(level, "levels 11 to 50 have 48 to 114 tiles on 2 to 5 layers");
  }
  CheckGeometry(level, cells, highest, facts);
  // Needs the pairs counted by CheckGeometry. A pair must be there exactly when the fixed data
  // lists the level, and never more than one.
  if ((facts.sameKindPairs > 0) != FixedLevelData::HasSameKindPair(level) || facts.sameKindPairs > 1) {
    Fail(level, std::to_string(facts.sameKindPairs) + " pairs of neighbouring layers share a kind");
  }

  const int pictures = tileTypes.tileTypesOfEachLevel[level];
  // The range is tested first, so the costlier question of special tiles is asked only for a
  // permitted count.
  if (pictures < 3 || pictures > pictureCeiling) {
    Fail(level, std::to_string(pictures) + " pictures, expected 3 to " + std::to_string(pictureCeiling));
  } else if (!SpecialTileQuota::PicturesFit(level, facts.tiles, pictures)) {
    Fail(level, "special tiles and " + std::to_string(pictures) + " pictures do not fit into " +
                    std::to_string(facts.tiles) + " tiles");
  }
  return facts;
}

// Runs the checks that need more than one level: repeats, centre corrections, totals and averages.
// The statistics must come after the loop, which fills the sums they use.
void Checker::CheckTable() {
  if (static_cast<int>(tileTypes.tileTypesOfEachLevel.size()) < levelCount) {
    Fail(0, "the picture count table has fewer than 1600 entries");
    return;
  }
  if (!levels.mapStr[0].empty()) Fail(0, "entry 0 must stay empty");
  for (int level : FixedLevelData::HandDrawnLevels()) {
    if (levels.mapStr[level] != FixedLevelData::HandDrawnRow(level)) Fail(level, "differs from its hand-drawn row");
  }
  std::map<std::string, int> seen;
  // Three measures in the order tiles, layers, pictures, each with its values grouped by look;
  // `measures` further down must keep the same order.
  std::map<StartButtonLook, std::vector<double>> byLook[3];
  long tiles = 0;
  int fewest = 1000, most = 0, fewestLevel = 0, mostLevel = 0, symmetric = 0, sameKindLevels = 0;
  int halfRow = 0;
  for (int level = 1; level <= levelCount; ++level) {
    // emplace keeps the first entry, so a repeat names the earliest level with that layout, and
    // the size of `seen` ends up as the number of different layouts.
    const auto [it, fresh] = seen.emplace(levels.mapStr[level], level);
    if (!fresh) Fail(level, "repeats the layout of level " + std::to_string(it->second));
    const LevelFacts facts = CheckLevel(level);
    // Already reported by CheckLevel; its empty facts would otherwise pull the fewest tiles down
    // to 0.
    if (!facts.decoded) continue;
    tiles += facts.tiles;
    // Strict comparisons keep the lowest level number when several levels tie.
    if (facts.tiles < fewest) fewest = facts.tiles, fewestLevel = level;
    if (facts.tiles > most) most = facts.tiles, mostLevel = level;
    symmetric += facts.symmetric;
    sameKindLevels += facts.sameKindPairs > 0;
    // The last level is left out of the means by look.
    if (level < levelCount) {
      byLook[0][LookOfLevel(level)].push_back(facts.tiles);
      byLook[1][LookOfLevel(level)].push_back(facts.layers);
      byLook[2][LookOfLevel(level)].push_back(tileTypes.tileTypesOfEachLevel[level]);
    }
    bool fixed = false;
    // `fixed` tells whether the level has a prescribed correction. If so the table must match it
    // exactly; if not, only 0 and 0.5 are allowed, and both have an exact float form, so comparing
    // with == works.
    const float expected = FixedLevelData::Correction(level, fixed);
    const float correction = levels.CentreCorrection(level);
    if (fixed && correction != expected) {
      Fail(level, "centre correction " + FormatSigned1(correction) + ", expected " + FormatSigned1(expected));
    } else if (!fixed && correction == 0.5f) {
      ++halfRow;
      if (level < FixedLevelData::halfRowFirst || level > FixedLevelData::halfRowLast) {
        Fail(level, "only levels 2 to 1598 may sit half a row low");
      }
    } else if (!fixed && correction != 0.0f) {
      Fail(level, "centre correction " + FormatSigned1(correction) + ", expected 0 or +0.5");
    }
  }
  // Checked in both directions up to the last listed level: with a list of 4 and 9, level 4 must
  // sit half a row low and levels 5 to 8 must not. The list has to be ascending and not empty,
  // since back() sets the end.
  const std::vector<int>& first = FixedLevelData::FirstHalfRowLevels();
  for (int level = 2; level <= first.back(); ++level) {
    const bool expected = std::find(first.begin(), first.end(), level) != first.end();
    if ((levels.CentreCorrection(level) == 0.5f) != expected) {
      Fail(level, expected ? "is one of the first levels half a row low" : "must not sit half a row low");
    }
  }

  const double average = static_cast<double>(tiles) / levelCount;
  const double share = 100.0 * static_cast<double>(kindOne) / static_cast<double>(kindOne + kindThree);
  Stat("layouts", std::to_string(seen.size()) + " different", "1600 different", seen.size() == levelCount);
  Stat("fewest tiles", std::to_string(fewest) + " (level " + std::to_string(fewestLevel) + ")", "27 (level 1)",
       fewest == 27 && levels.mapStr[1].size() > 0 && fewestLevel == 1);
  Stat("most tiles", std::to_string(most) + " (level " + std::to_string(mostLevel) + ")", "255 (level 321)",
       most == 255 && mostLevel == 321);
  Stat("average tiles", Format1(average), "about 95 (90 to 100)", average >= 90 && average <= 100);
  Stat("kind 1 share", FormatPercent(share), "about 52 % (50 to 54)", share >= 50 && share <= 54);
  // The two shares add up to 100, so 50 to 54 for kind 1 is the same test as 46 to 50 for kind 3.
  Stat("kind 3 share", FormatPercent(100 - share), "about 48 % (46 to 50)", share >= 50 && share <= 54);
  Stat("levels with a same-kind pair", std::to_string(sameKindLevels), "12", sameKindLevels == 12);
  Stat("levels half a row low", std::to_string(halfRow), "716", halfRow == FixedLevelData::halfRowLevelCount);
  // Cross-multiplied to stay in whole numbers: of 1600 levels, 1200 are just enough, as 4800
  // equals 4800.
  Stat("mirror-symmetric levels", FormatPercent(100.0 * symmetric / levelCount), "most (at least 75 %)",
       symmetric * 4 >= levelCount * 3);
  const char* measures[3] = {"tiles", "layers", "pictures"};
  for (int m = 0; m < 3; ++m) {
    double mean[3] = {};
    for (StartButtonLook look : {StartButtonLook::normal, StartButtonLook::hard, StartButtonLook::superHard}) {
      const std::vector<double>& values = byLook[m][look];
      double sum = 0;
      for (double v : values) sum += v;
      // The enum value is the index, so the order normal, hard, superHard matters here. An empty
      // hard or super hard group counts as 0 and therefore fails the strict rise below.
      mean[static_cast<int>(look)] = values.empty() ? 0 : sum / static_cast<double>(values.size());
    }
    Stat(std::string("mean ") + measures[m] + " normal / hard / super hard",
         Format1(mean[0]) + " / " + Format1(mean[1]) + " / " + Format1(mean[2]),
         "rising", mean[0] < mean[1] && mean[1] < mean[2]);
  }
}

}  // namespace

TableReport TableChecker::Check(const tritile::LevelTable& levels, const tritile::TileTypesTable& tileTypes,
                                const std::vector<tritile::LevelTableIssue>& loadIssues) {
  Checker checker(levels, tileTypes);
  for (const tritile::LevelTableIssue& issue : loadIssues) {
    // Loading problems come first in the report, and the quoted text is cut to 60 characters
    // because a level's text can be long.
    checker.Fail(issue.level, issue.message + (issue.text.empty() ? "" : ": \"" + issue.text.substr(0, 60) + "\""));
  }
  checker.CheckTable();
  return checker.report;
}

}  // namespace leveldesigner
