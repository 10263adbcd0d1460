/*
 * Runs TableChecker::Check on the tables in data/ as they stand, then on copies that each carry
 * one deliberate fault. The untouched tables must give no failure and keep their statistics in
 * bounds, while a faulted copy must fail with a message naming its fault. Both tests read the
 * tables through the fixture's static pointers. The fault cases lean on the first test: if the
 * shipped tables already failed, a faulted copy would fail too, whatever its edit did.
 */
#include "leveldesigner/TableChecker.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "level/LevelTable.h"
#include "level/TileTypesTable.h"

namespace leveldesigner {
namespace {

class TableCheckerTest : public testing::Test {
 protected:
  // Runs once per suite, and TableCheckerFaults inherits it, so the files are loaded again for
  // that suite after the first one's teardown.
  static void SetUpTestSuite() {
    shipped = new tritile::LevelTable();
    shippedTypes = new tritile::TileTypesTable();
    shipped->LoadFile(TRITILE_SOURCE_DIR "/data/levels.txt");
    shippedTypes->LoadFile(TRITILE_SOURCE_DIR "/data/tile_types.txt");
  }
  static void TearDownTestSuite() {
    delete shipped;
    delete shippedTypes;
  }
  // Matches a part of the message, so an expected text may leave out its beginning or end. Other
  // failures in the report don't matter.
  static bool Reports(const TableReport& report, const std::string& text) {
    for (const std::string& failure : report.failures) {
      if (failure.find(text) != std::string::npos) return true;
    }
    return false;
  }
  static inline tritile::LevelTable* shipped = nullptr;
  static inline tritile::TileTypesTable* shippedTypes = nullptr;
};

TEST_F(TableCheckerTest, TheShippedTablePassesWithEveryStatisticInBounds) {
  const TableReport report = TableChecker::Check(*shipped, *shippedTypes);
  for (const std::string& failure : report.failures) ADD_FAILURE() << failure;
  // Without a minimum count, an empty list of statistics would pass the loop below unchecked.
  EXPECT_GE(report.statistics.size(), 10u);
  for (const TableStatistic& stat : report.statistics) EXPECT_TRUE(stat.ok) << stat.name << " " << stat.value;
}

// The name becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct Fault {
  const char* name;
  std::function<void(tritile::LevelTable&, tritile::TileTypesTable&)> apply;
  const char* expected;
};

class TableCheckerFaults : public TableCheckerTest, public testing::WithParamInterface<Fault> {};

TEST_P(TableCheckerFaults, AreFoundAndNamed) {
  // The edit goes to local copies, because the shipped tables are shared with the cases that run
  // afterwards.
  tritile::LevelTable levels = *shipped;
  tritile::TileTypesTable tileTypes = *shippedTypes;
  GetParam().apply(levels, tileTypes);
  const TableReport report = TableChecker::Check(levels, tileTypes);
  EXPECT_FALSE(report.Passed());
  // A failed check alone could come from a side effect of the edit; the text proves that the
  // intended rule spoke.
  EXPECT_TRUE(Reports(report, GetParam().expected)) << "missing: " << GetParam().expected;
}

// Tables are indexed by level number, so mapStr[5] is what "level 5" reports. Cases that append
// add three codes, which leaves the remainder by 3 as it was; only notThree adds a single one.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableCheckerFaults,
    testing::Values(
        Fault{"floating", [](tritile::LevelTable& lv, tritile::TileTypesTable&) { lv.mapStr[5] = "1133,1143,1153,2300,2333,2343"; }, "level 5: tile 2300 rests on no tile"},
        Fault{"offScreen", [](tritile::LevelTable& lv, tritile::TileTypesTable&) { lv.mapStr[700] = "1100,1110,1120,2370,2371,2372"; },
              "level 700: tile 2370 hangs outside the play area"},
        Fault{"repeat", [](tritile::LevelTable& lv, tritile::TileTypesTable&) { lv.mapStr[900] = lv.mapStr[899]; }, "level 900: repeats the layout of level 899"},
        Fault{"twice", [](tritile::LevelTable& lv, tritile::TileTypesTable&) { lv.mapStr[30] += ",1136,1136,1136"; }, "level 30: position 1136 occurs twice"},
        Fault{"order", [](tritile::LevelTable& lv, tritile::TileTypesTable&) { lv.mapStr[40] += ",1100,1110,1120"; }, "level 40: code 1100 is listed after"},
        Fault{"gap", [](tritile::LevelTable& lv, tritile::TileTypesTable&) { lv.mapStr[60] += ",9100,9110,9120"; }, "level 60: layers are not used without gaps"},
        Fault{"pictures", [](tritile::LevelTable&, tritile::TileTypesTable& pictureTable) { pictureTable.tileTypesOfEachLevel[77] = 13; }, "level 77: 13 pictures"},
        Fault{"pool", [](tritile::LevelTable& lv, tritile::TileTypesTable& pictureTable) {
                // Four rows of 8 codes and the last one make 33, a multiple of 3 but only 11
                // groups of three, one fewer than the 12 pictures set below.
                lv.mapStr[1101] = "1100,1110,1120,1130,1140,1150,1160,1170,1101,1111,1121,1131,1141,1151,1161,1171,"
                                 "1102,1112,1122,1132,1142,1152,1162,1172,1103,1113,1123,1133,1143,1153,1163,1173,"
                                 "2300";
                pictureTable.tileTypesOfEachLevel[1101] = 12;
              },
              "level 1101: special tiles and 12 pictures do not fit"},
        Fault{"notThree", [](tritile::LevelTable& lv, tritile::TileTypesTable&) { lv.mapStr[8] += ",2300"; }, "can't be divided by 3!"},
        Fault{"correction", [](tritile::LevelTable& lv, tritile::TileTypesTable&) { lv.centreCorrections[488] = 0.0f; }, "level 488: centre correction"},
        Fault{"mixedKinds", [](tritile::LevelTable& lv, tritile::TileTypesTable&) { lv.mapStr[3] = "1133,1143,1153,2333,2143,2153"; }, "level 3: layer 2 mixes kinds"}),
    [](const testing::TestParamInfo<Fault>& faultInfo) { return std::string(faultInfo.param.name); });

}  // namespace
}  // namespace leveldesigner
