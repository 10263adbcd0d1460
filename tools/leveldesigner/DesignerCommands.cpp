/*
 * Runs the level designer from the command line and turns the outcome into an exit status: 0 for
 * success, 1 for a failed job, 2 for wrong usage. Run picks the command and the data directory,
 * then hands over to one method per job. Generate designs the table and writes both data files;
 * the other jobs load what is on disk, so they see a new table after Generate has written it.
 * Results go to `out` and complaints to `err`, which are held by reference and must outlive this
 * object.
 */
#include "leveldesigner/DesignerCommands.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <sstream>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>

#include "level/LevelDataError.h"
#include "level/LevelLayoutDecoder.h"
#include "leveldesigner/LayoutRenderer.h"
#include "leveldesigner/LevelDesigner.h"
#include "leveldesigner/PngWriter.h"
#include "leveldesigner/TableChecker.h"

namespace leveldesigner {
namespace {

// Writes through a temporary file so a failed run never leaves half a table.
bool ParseLevelNumber(const std::string& text, int& level) {
  // The whole text has to be a number: "12a", " 12" and an empty string fail because parsing stops
  // early or never starts, and a value too large for int fails through ec. A negative number
  // passes here, so callers check the range themselves.
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
  return ec == std::errc() && ptr == text.data() + text.size();
}

bool WriteFile(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".tmp";
  {
    // The inner scope closes the stream before the rename, so the data has left the program by the
    // time the file takes its final name. A failed flush returns early and leaves the target as it
    // was.
    std::ofstream file(temporary, std::ios::binary);
    file << text;
    if (!file.flush()) return false;
  }
  return std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace

DesignerCommands::DesignerCommands(std::string dir) : DesignerCommands(std::move(dir), std::cout, std::cerr) {}

DesignerCommands::DesignerCommands(std::string dir, std::ostream& output, std::ostream& errors)
    : dataDir(std::move(dir)), out(output), err(errors) {}

int DesignerCommands::Run(const std::vector<std::string>& args) {
  if (args.empty()) return Usage();
  const std::string& command = args[0];
  // The optional directory comes last, so its index depends on how many arguments the command
  // takes before it: render has a level and a file, which puts it at 3, and sheet has one more.
  // Without it the directory given to the constructor is used. The size checks below reject
  // surplus arguments.
  const std::string dir = [&] {
    const size_t at = command == "render" ? 3 : command == "sheet" ? 4 : 1;
    return args.size() > at ? args[at] : dataDir;
  }();
  if (command == "generate" && args.size() <= 2) return Generate(dir);
  if (command == "check" && args.size() <= 2) return Check(dir, false);
  if (command == "stats" && args.size() <= 2) return Check(dir, true);
  if (command == "render" && (args.size() == 3 || args.size() == 4)) {
    int level = 0;
    if (!ParseLevelNumber(args[1], level)) return Usage();
    return Render(level, args[2], dir);
  }
  if (command == "sheet" && (args.size() == 4 || args.size() == 5)) {
    int first = 0, last = 0;
    if (!ParseLevelNumber(args[1], first) || !ParseLevelNumber(args[2], last)) return Usage();
    return Sheet(first, last, args[3], dir);
  }
  return Usage();
}

int DesignerCommands::Usage() {
  err << "usage: tritile-leveldesigner generate [DIR] | check [DIR] | stats [DIR] | render N FILE.png [DIR] | sheet FIRST LAST FILE.png [DIR]\n";
  return 2;
}

int DesignerCommands::Generate(const std::string& dir) {
  DesignedTable table;
  try {
    table = LevelDesigner().Design();
  } catch (const std::exception& error) {
    err << "generate: " << error.what() << '\n';
    return 1;
  }
  // Both texts are built in memory first, so neither file is touched until the whole table has
  // been designed and serialised.
  std::ostringstream levels, tileTypes;
  table.levels.Write(levels);
  table.tileTypes.Write(tileTypes);
  if (!WriteFile(dir + "/" + levelsFile, levels.str()) || !WriteFile(dir + "/" + tileTypesFile, tileTypes.str())) {
    err << "generate: cannot write into " << dir << '\n';
    return 1;
  }
  std::map<std::string, int> shapes;
  // Shape names are indexed by level number, so entry 0 is skipped. The map key is a std::string,
  // which makes equal names share a count even when their pointers differ.
  for (int level = 1; level <= tritile::LevelTable::levelCount; ++level) ++shapes[table.shapeNames[level]];
  out << "wrote " << dir << '/' << levelsFile << " and " << dir << '/' << tileTypesFile << "\nshapes:";
  for (const auto& [name, count] : shapes) out << ' ' << name << ' ' << count;
  out << '\n';
  return 0;
}

int DesignerCommands::Check(const std::string& dir, bool statsOnly) {
  tritile::LevelTable levels;
  tritile::TileTypesTable tileTypes;
  // Load problems do not stop the check: they are collected from both files and passed to the
  // checker. The tile type ones get their file name in front, since the two lists are merged.
  std::vector<tritile::LevelTableIssue> issues = levels.LoadFile(dir + "/" + levelsFile);
  for (tritile::LevelTableIssue& issue : tileTypes.LoadFile(dir + "/" + tileTypesFile)) {
    issue.message = std::string(tileTypesFile) + ": " + issue.message;
    issues.push_back(std::move(issue));
  }
  const TableReport report = TableChecker::Check(levels, tileTypes, issues);
  if (statsOnly) {
    out << std::left << std::setw(44) << "statistic" << std::setw(26) << "value" << "bound\n";
    for (const TableStatistic& stat : report.statistics) {
      out << std::setw(44) << stat.name << std::setw(26) << stat.value << stat.bound
          << (stat.ok ? "" : "   <-- out of bound") << '\n';
    }
    // Statistics are for reading, so a value out of bound is marked in the listing but does not
    // change the exit status.
    return 0;
  }
  for (const std::string& failure : report.failures) out << failure << '\n';
  out << (report.Passed() ? "check passed: " : "check failed: ") << report.failures.size() << " failures\n";
  return report.Passed() ? 0 : 1;
}

int DesignerCommands::Render(int level, const std::string& file, const std::string& dir) {
  tritile::LevelTable levels;
  // Load problems are held back and shown only if the level fails to decode, so trouble elsewhere
  // in the table does not clutter a successful picture. The range test comes before `level` is
  // used as an index.
  const std::vector<tritile::LevelTableIssue> issues = levels.LoadFile(dir + "/" + levelsFile);
  if (level < 1 || level > tritile::LevelTable::levelCount) {
    err << "render: level " << level << " is not 1 to 1600\n";
    return 1;
  }
  try {
    const tritile::DecodedLevel decoded = tritile::LevelLayoutDecoder::Decode(level, levels.mapStr[level]);
    const std::vector<uint8_t> pixels = LayoutRenderer::Render(decoded, levels.CentreCorrection(level));
    if (!PngWriter::Write(file, LayoutRenderer::width, LayoutRenderer::height, pixels)) {
      err << "render: cannot write " << file << '\n';
      return 1;
    }
    out << "level " << level << ": " << decoded.totalTileCount << " tiles on " << decoded.totalLayers
        << " layers -> " << file << '\n';
    return 0;
  } catch (const tritile::LevelDataError& error) {
    err << "render: " << error.what() << '\n';
    for (const tritile::LevelTableIssue& issue : issues) {
      if (issue.level == 0) err << "  " << issue.message << '\n';
    }
    return 1;
  }
}

int DesignerCommands::Sheet(int first, int last, const std::string& file, const std::string& dir) {
  tritile::LevelTable levels;
  levels.LoadFile(dir + "/" + levelsFile);
  first = std::max(first, 1);
  // At most 60 levels fit on a sheet, ten rows of six: asking for 100 to 400 draws 100 to 159. If
  // nothing is left after clamping, as with 1700 to 1800, the usage text is shown.
  last = std::min({last, tritile::LevelTable::levelCount, first + 59});
  if (last < first) return Usage();
  constexpr int shrink = 3, perRow = 6;
  const int cellWidth = LayoutRenderer::width / shrink, cellHeight = LayoutRenderer::height / shrink;
  // Rounds up, so a part-filled last row still gets its space: 7 levels give (7 + 5) / 6 = 2 rows.
  const int count = last - first + 1, rowsOfCells = (count + perRow - 1) / perRow;
  const int sheetWidth = cellWidth * perRow, sheetHeight = cellHeight * rowsOfCells;
  std::vector<uint8_t> sheet(static_cast<size_t>(sheetWidth) * sheetHeight * 3, 0);
  for (int level = first; level <= last; ++level) {
    // Starts as plain grey, which stays in the cell when the level cannot be decoded. The error is
    // reported and the remaining levels are still drawn.
    std::vector<uint8_t> pixels(static_cast<size_t>(LayoutRenderer::width) * LayoutRenderer::height * 3, 90);
    try {
      pixels = LayoutRenderer::Render(tritile::LevelLayoutDecoder::Decode(level, levels.mapStr[level]),
                                      levels.CentreCorrection(level));
    } catch (const tritile::LevelDataError& error) {
      err << "sheet: " << error.what() << '\n';
    }
    const int cellX = (level - first) % perRow * cellWidth, cellY = (level - first) / perRow * cellHeight;
    for (int y = 0; y < cellHeight; ++y) {
      for (int x = 0; x < cellWidth; ++x) {
        // Shrinks by taking one pixel out of each 3 x 3 block, without averaging. `from` indexes
        // the full picture and `to` the sheet; both are multiplied by 3 for the RGB bytes.
        const size_t from = (static_cast<size_t>(y * shrink) * LayoutRenderer::width + x * shrink) * 3;
        const size_t to = (static_cast<size_t>(cellY + y) * sheetWidth + cellX + x) * 3;
        std::copy(pixels.begin() + static_cast<long>(from), pixels.begin() + static_cast<long>(from) + 3,
                  sheet.begin() + static_cast<long>(to));
      }
    }
  }
  if (!PngWriter::Write(file, sheetWidth, sheetHeight, sheet)) {
    err << "sheet: cannot write " << file << '\n';
    return 1;
  }
  out << "levels " << first << " to " << last << " -> " << file << '\n';
  return 0;
}

}  // namespace leveldesigner
