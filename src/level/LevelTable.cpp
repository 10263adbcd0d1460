#include "level/LevelTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

#include "foundation/DataFileProblem.h"
#include "level/LevelDataError.h"
#include "level/LevelEntryFile.h"
#include "level/LevelLayoutDecoder.h"

namespace tritile {
namespace {

constexpr int entryCount = LevelTable::levelCount + 1;

// Corrections are whole or half rows; anything else is a typo, not a value.
bool ParseCorrection(std::string_view text, float& value) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double parsed = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
  if (ec != std::errc() || ptr != end || std::fabs(parsed) > 9.5) return false;
  if (std::fabs(parsed * 2 - std::round(parsed * 2)) > 1e-9) return false;
  value = static_cast<float>(parsed);
  return true;
}

std::string FormatCorrection(float value) {
  if (value == 0.0f) return "0";
  std::ostringstream text;
  text << (value > 0 ? "+" : "") << value;
  return text.str();
}

// Two tiles on one spot: one hides the other for good and the count of
// places no longer matches the board. Each spot given more than once is
// named once, as its layout code and in words.
std::vector<std::string> RepeatedPositions(const DecodedLevel& decoded) {
  std::vector<std::string> repeated;
  for (int layer = 1; layer <= DecodedLevel::maxLayers; ++layer) {
    std::vector<int> cords = decoded.LayerCords(layer);
    std::sort(cords.begin(), cords.end());
    for (std::size_t i = 1; i < cords.size(); ++i) {
      if (cords[i] != cords[i - 1] || (i >= 2 && cords[i] == cords[i - 2])) continue;
      const int value = cords[i];
      repeated.push_back("tile position " + std::to_string(layer * 1000 + value) + " (layer " +
                         std::to_string(layer) + ", column " + std::to_string(value % 100 / 10) +
                         ", row " + std::to_string(value % 10) + ") is given more than once");
    }
  }
  return repeated;
}

}  // namespace

LevelTable::LevelTable() : mapStr(entryCount), centreCorrections(entryCount, 0.0f) {}

std::vector<LevelTableIssue> LevelTable::LoadFile(const std::string& path) {
  // A missing or empty table is said so plainly: left unsaid, every level
  // would later fail with an unrelated complaint about its empty layout.
  if (auto problem = DataFileProblem(path)) return {{0, "", *problem}};
  std::ifstream in(path, std::ios::binary);
  return Load(in);
}

std::vector<LevelTableIssue> LevelTable::Load(std::istream& in) {
  const std::string header = std::string(headerWord) + " " + std::to_string(formatVersion);
  return LevelEntryFile::Read(
      in, header, "level table", levelCount,
      [this](int level, const std::vector<std::string_view>& fields, const std::string& line,
             std::vector<LevelTableIssue>& issues) {
        if (fields.size() < 2 || fields.size() > 3) {
          issues.push_back({level, line, "expected \"<level> <centre correction> <layout>\""});
          return;
        }
        // A mistyped correction only shifts the level; its layout still plays.
        float correction = 0.0f;
        if (!ParseCorrection(fields[1], correction)) {
          issues.push_back({level, std::string(fields[1]),
                            "the centre correction is not a whole or half row; 0 is used"});
          correction = 0.0f;
        }
        std::string layout = fields.size() == 3 ? std::string(fields[2]) : std::string();
        if (level == 0) {
          if (!layout.empty()) issues.push_back({0, line, "entry 0 must stay empty"});
          return;
        }
        try {
          for (std::string& repeated : RepeatedPositions(LevelLayoutDecoder::Decode(level, layout))) {
            issues.push_back({level, "", std::move(repeated)});
          }
        } catch (const LevelDataError& error) {
          issues.push_back({level, layout, error.what()});
        }
        SetLevel(level, std::move(layout), correction);
      });
}

void LevelTable::Write(std::ostream& out) const {
  out << headerWord << ' ' << formatVersion << '\n';
  out << "# <level> <centre correction in rows> <layout: layer*1000 + kind*100 + column*10 + row>\n";
  for (int level = 0; level < entryCount; ++level) {
    out << level << ' ' << FormatCorrection(centreCorrections[level]);
    if (!mapStr[level].empty()) out << ' ' << mapStr[level];
    out << '\n';
  }
  out << "end " << entryCount << '\n';
}

float LevelTable::CentreCorrection(int level) const {
  if (level < 0 || level >= entryCount) return 0.0f;
  return centreCorrections[level];
}

void LevelTable::SetLevel(int level, std::string layout, float correction) {
  if (level < 1 || level > levelCount) return;
  mapStr[level] = std::move(layout);
  centreCorrections[level] = correction;
}

}  // namespace tritile
