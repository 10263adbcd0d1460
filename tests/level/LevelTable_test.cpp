/*
 * Checks how the level table is written to text and read back, and what loading reports when that
 * text is damaged. Most tests fill a table in memory, write it to a string, change one place in it
 * and load the result into a fresh table. They then compare the issues, with their line, level and
 * text, and also the entries that should have survived. Unlike an unknown header, which refuses
 * the whole file, a bad entry costs only itself. The table of picture counts gets the same round
 * trip and cut at the end.
 */
#include "level/LevelTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "level/LevelDataError.h"
#include "level/LevelLayoutDecoder.h"
#include "level/TileTypesTable.h"

namespace tritile {
namespace {

// A full table of small, distinct layouts: level n puts three tiles on
// layer 1 at columns 0 to 2 of row n mod 9, then one more layer of three
// tiles on distinct spots.
LevelTable SmallTable() {
  // Level 12, for example, has row 3 and gives "1103,1113,1123,2313,2363,2353". The first code of
  // layer 2 moves over columns 0 to 4 only, so it cannot land on the fixed columns 5 and 6.
  LevelTable table;
  for (int level = 1; level <= LevelTable::levelCount; ++level) {
    const int row = level % 9;
    std::string text = "11" + std::to_string(0) + std::to_string(row) + ",111" + std::to_string(row) +
                       ",112" + std::to_string(row);
    text += "," + std::to_string(2000 + 300 + (level / 9 % 5) * 10 + row) + ",2" + "36" +
            std::to_string(row) + ",2" + "35" + std::to_string(row);
    // No level gets 0, the value used when a correction is refused, so a correction lost on the
    // way would show.
    table.SetLevel(level, text, level % 2 ? 0.5f : -1.5f);
  }
  return table;
}

std::string Written(const LevelTable& table) {
  std::ostringstream out;
  table.Write(out);
  return out.str();
}

TEST(LevelTable, WritesAndLoadsEveryEntryUnchanged) {
  const LevelTable original = SmallTable();
  std::istringstream in(Written(original));
  LevelTable loaded;
  EXPECT_TRUE(loaded.Load(in).empty());
  EXPECT_EQ(loaded.mapStr, original.mapStr);
  EXPECT_EQ(loaded.centreCorrections, original.centreCorrections);
  // Levels 1 to 1600 are their own index, and entry 0 stays empty.
  EXPECT_EQ(loaded.mapStr.size(), 1601u);
  EXPECT_EQ(loaded.mapStr[0], "");
  EXPECT_EQ(loaded.CentreCorrection(7), 0.5f);
  EXPECT_EQ(loaded.CentreCorrection(8), -1.5f);
}

TEST(LevelTable, AMissingOrEmptyFileIsSaidSoAndLeavesAnEmptyTable) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tritile_levels_empty";
  std::filesystem::create_directories(folder);
  const std::filesystem::path empty = folder / "levels.txt";
  // Opening and closing the stream is enough to leave a file of no bytes.
  std::ofstream(empty).close();
  const struct {
    std::string path;
    const char* message;
  } cases[] = {{"/nonexistent/levels.txt", "missing"},
               {empty.string(), "empty"},
               {folder.string(), "is a folder, not a file"}};
  for (const auto& file : cases) {
    LevelTable table;
    const auto issues = table.LoadFile(file.path);
    ASSERT_EQ(issues.size(), 1u) << file.path;
    // Level 0 marks an issue of the file as a whole.
    EXPECT_EQ(issues[0].level, 0);
    EXPECT_EQ(issues[0].message, file.message);
    EXPECT_EQ(issues[0].text, "");
    EXPECT_EQ(table.mapStr.size(), 1601u);
    // The table keeps its full size with empty layouts, so reading a level is still in range and
    // the error comes when it is decoded.
    EXPECT_THROW(LevelLayoutDecoder::Decode(5, table.mapStr[5]), LevelDataError);
  }
  std::filesystem::remove_all(folder);
}

TEST(LevelTable, AnUnknownVersionIsRefusedWhole) {
  std::string text = Written(SmallTable());
  // Only the header changes and every entry below stays valid, so the empty level 1 shows that
  // nothing was read after the refusal.
  text.replace(0, text.find('\n'), "tritile-level-table 2");
  std::istringstream in(text);
  LevelTable table;
  const auto issues = table.Load(in);
  ASSERT_EQ(issues.size(), 1u);
  EXPECT_EQ(issues[0].text, "tritile-level-table 2");
  EXPECT_EQ(table.mapStr[1], "");
}

TEST(LevelTable, ATruncatedFileKeepsWhatItHolds) {
  const LevelTable original = SmallTable();
  const std::string text = Written(original);
  // Cut in the middle of the line of level 700.
  const size_t cut = text.find("\n700 ") + 12;
  std::istringstream in(text.substr(0, cut));
  LevelTable table;
  const auto issues = table.Load(in);
  ASSERT_FALSE(issues.empty());
  EXPECT_NE(issues.back().message.find("ends early"), std::string::npos);
  // Level 700 was begun, so the next one expected, 701, is named as the place where the file ends.
  // This issue comes last, after anything reported for the broken line itself.
  EXPECT_EQ(issues.back().level, 701);
  // Stops before 700, whose layout was cut short.
  for (int level = 1; level < 700; ++level) ASSERT_EQ(table.mapStr[level], original.mapStr[level]);
  EXPECT_EQ(table.mapStr[701], "");
}

TEST(LevelTable, ABadEntryIsReportedAndTheRestStaysUsable) {
  const LevelTable original = SmallTable();
  std::string text = Written(original);
  // The line breaks at both ends make the match cover the whole line of level 12, and keep it from
  // matching 112 or 1012.
  const std::string good = "\n12 " + std::string("-1.5 ") + original.mapStr[12] + "\n";
  const size_t at = text.find(good);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, good.size(), "\n12 -1.5 1102,1112,1122,2312,23x2,2352\n");
  const std::string badCorrection = "\n13 +0.5 ";
  // 0.3 is neither a whole nor a half row. Only the correction is spoiled here, and the layout
  // behind it stays good.
  text.replace(text.find(badCorrection), badCorrection.size(), "\n13 +0.3 ");
  std::istringstream in(text);
  LevelTable table;
  const auto issues = table.Load(in);
  ASSERT_EQ(issues.size(), 2u);
  EXPECT_EQ(issues[0].level, 12);
  EXPECT_EQ(issues[0].text, "1102,1112,1122,2312,23x2,2352");
  EXPECT_EQ(issues[0].message, "Level 12: tile code \"23x2\" is not a number");
  // Level n is on line n + 3, after the header, the comment and entry 0.
  EXPECT_EQ(issues[0].line, 15);
  EXPECT_EQ(issues[1].line, 16);
  // The offending text comes last, in quotes and brackets, after the file, line, level and
  // message.
  EXPECT_EQ(issues[1].Describe("levels.txt"),
            "levels.txt:16: level 13: the centre correction is not a whole or half row; 0 is used "
            "(\"+0.3\")");
  EXPECT_EQ(issues[1].level, 13);
  EXPECT_EQ(issues[1].text, "+0.3");
  // A refused correction does not take the layout with it: the tiles are kept and only the
  // correction falls back to 0.
  EXPECT_EQ(table.mapStr[13], original.mapStr[13]);
  EXPECT_EQ(table.CentreCorrection(13), 0.0f);
  // The broken layout is kept as written, so its level fails when built.
  EXPECT_THROW(LevelLayoutDecoder::Decode(12, table.mapStr[12]), LevelDataError);
  EXPECT_EQ(table.mapStr[11], original.mapStr[11]);
  EXPECT_EQ(table.mapStr[14], original.mapStr[14]);
  EXPECT_EQ(table.mapStr[1600], original.mapStr[1600]);
}

// Two tiles on one spot of a layer: the level still loads (and plays, one
// tile under the other), but the designer is told where.
TEST(LevelTable, ATilePositionGivenTwiceIsReportedWithItsLineLevelAndPlace) {
  std::string text = Written(SmallTable());
  const size_t at = text.find("\n40 ");
  const size_t end = text.find('\n', at + 1);
  // The new line has nine codes, so the tile count is fine and the repeats are the only fault. The
  // line break behind it is left alone, which keeps all line numbers.
  text.replace(at, end - at, "\n40 0 1104,1114,1104,2304,2314,2304,2314,1124,1134");
  std::istringstream in(text);
  LevelTable table;
  const auto issues = table.Load(in);
  // One issue for each repeated spot: 1104, 2304 and 2314.
  ASSERT_EQ(issues.size(), 3u);
  EXPECT_EQ(issues[0].Describe("levels.txt"),
            "levels.txt:43: level 40: tile position 1104 (layer 1, column 0, row 4) is given more "
            "than once");
  EXPECT_EQ(issues[1].message, "tile position 2304 (layer 2, column 0, row 4) is given more than once");
  EXPECT_EQ(issues[2].message, "tile position 2314 (layer 2, column 1, row 4) is given more than once");
  EXPECT_EQ(table.mapStr[40], "1104,1114,1104,2304,2314,2304,2314,1124,1134");
}

TEST(LevelTable, OutOfOrderAndRepeatedLinesAreReported) {
  std::string text = Written(SmallTable());
  const size_t line5 = text.find("\n5 ");
  const size_t line6 = text.find("\n6 ");
  // The piece starts with its own line break and ends before the next one, so it can be inserted
  // in front of "\n9 " as a whole line.
  const std::string five = text.substr(line5, line6 - line5);
  text.insert(text.find("\n9 "), five);  // level 5 again after level 8
  std::istringstream in(text);
  LevelTable table;
  const auto issues = table.Load(in);
  ASSERT_EQ(issues.size(), 1u);
  EXPECT_EQ(issues[0].level, 5);
  EXPECT_NE(issues[0].message.find("expected level 9"), std::string::npos);
}

TEST(TileTypesTable, WritesLoadsAndReportsATruncatedFile) {
  TileTypesTable original;
  for (int level = 1; level <= TileTypesTable::levelCount; ++level) {
    // Gives counts from 3 to 12.
    original.tileTypesOfEachLevel[level] = 3 + level % 10;
  }
  std::ostringstream out;
  original.Write(out);
  std::istringstream whole(out.str());
  TileTypesTable loaded;
  EXPECT_TRUE(loaded.Load(whole).empty());
  EXPECT_EQ(loaded.tileTypesOfEachLevel, original.tileTypesOfEachLevel);

  const std::string text = out.str();
  std::istringstream cut(text.substr(0, text.find("\n900 ")));
  TileTypesTable partial;
  const auto issues = partial.Load(cut);
  ASSERT_EQ(issues.size(), 1u);
  EXPECT_EQ(issues[0].level, 900);
  EXPECT_EQ(partial.tileTypesOfEachLevel[899], original.tileTypesOfEachLevel[899]);
  // Counts that were not read hold the fallback instead of 0.
  EXPECT_EQ(partial.tileTypesOfEachLevel[900], TileTypesTable::fallbackCount);
}

}  // namespace
}  // namespace tritile
