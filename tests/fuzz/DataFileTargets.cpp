// The readers of the game's data files and of one level's layout text: any
// bytes must give issues, never a crash, and what they keep must be usable.
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "FuzzTarget.h"
#include "home/UnlockTable.h"
#include "level/LevelDataError.h"
#include "level/LevelLayoutDecoder.h"
#include "level/LevelTable.h"
#include "level/TilePlacement.h"
#include "level/TileThemes.h"
#include "presentation/localization/LanguageTable.h"
#include "presentation/localization/StringTableFile.h"
#include "presentation/localization/Utf8Text.h"

namespace tritile::fuzz {
namespace {

// The start of a shipped data file (all of it when short), as a seed.
std::string DataFileStart(std::string_view relative, std::size_t lines) {
  // Opened in binary so the seed keeps the bytes of the file. If it can't be opened, the first
  // getline fails and the seed is empty.
  std::ifstream in(std::string(TRITILE_SOURCE_DIR) + "/data/" + std::string(relative),
                   std::ios::binary);
  std::string text;
  std::string line;
  // getline removes the line break, so it is put back, also after a last line that had none. The
  // count is tested first, so no line is read beyond the limit.
  for (std::size_t n = 0; n < lines && std::getline(in, line); ++n) text += line + "\n";
  return text;
}

// Every issue must be describable: the report is what a designer reads.
template <class Issues>
void DescribeAll(const Issues& issues) {
  // Works for any list whose entries have a message, so the level and theme readers share it
  // although their issue types may differ.
  for (const auto& issue : issues) {
    if (issue.message.empty()) Fail("an issue without a message");
  }
}

// Checks what the decoder accepted: grid positions, finite coordinates, and totals that match the
// tiles found by walking the layers, which count from 1.
void CheckDecoded(const DecodedLevel& decoded) {
  int tiles = 0;
  for (int layer = 1; layer <= DecodedLevel::maxLayers; ++layer) {
    for (const int cord : decoded.LayerCords(layer)) {
      ++tiles;
      // The last two digits are limited separately: 781 % 100 / 10 = 8 is too large, while 778
      // with 7 and 8 just fits. The hundreds digit may be anything from 0 to 9.
      if (cord < 0 || cord > 999 || cord % 100 / 10 > 7 || cord % 10 > 8)
        Fail("a tile off the grid");
      const engine::Vec2 at = TilePlacement::LocalPositionOfCord(cord, decoded.bottomCenterY);
      if (!std::isfinite(at.x) || !std::isfinite(at.y)) Fail("a tile placed at no finite spot");
    }
  }
  // Counting the tiles again catches a total that drifted from the layers. It must also be a
  // multiple of three.
  if (tiles != decoded.totalTileCount || tiles % 3 != 0) Fail("the tile count does not add up");
  if (decoded.totalLayers < 2 || decoded.totalLayers > DecodedLevel::maxLayers)
    Fail("layers out of range");
}

}  // namespace

// The first byte gives level byte * 7 - 100, from -100 to 1685, so numbers below zero are tried
// too. In the seeds that byte is a literal of its own, because a hex escape would swallow the
// digits of the layout after it. The last seed is such a byte with an empty layout.
FuzzTarget LevelLayoutTarget() {
  return {
      "layout",
      [](std::string_view input) {
        // The first byte picks the level, so the messages' numbers vary too.
        const int level = input.empty() ? 1 : static_cast<unsigned char>(input[0]) * 7 - 100;
        try {
          // An empty input is passed on as it is, because substr(1) on it would throw
          // out_of_range. Only LevelDataError counts as a refusal; another exception leaves the
          // target uncaught.
          CheckDecoded(LevelLayoutDecoder::Decode(level, input.empty() ? input : input.substr(1)));
        } catch (const LevelDataError& error) {
          if (std::string_view(error.what()).empty()) Fail("a refusal without a reason");
        }
      },
      {"\x01"
       "1102,1112,1122",
       "\x05"
       "1000,1010,1020,2101,2111,2121,18787,18777,18767",
       "\x02"
       "1108,1118,1128,10307,10317,10327",
       "\x03"
       ""},
      {",", "1", "18", "1000", "2345", "0", "00", "999"}};
}

// Loads a level table from any text and checks that it can still be indexed by level number
// afterwards, whether or not issues were found. The first seed takes 40 lines of the real file and
// adds the "end" line that such a cut loses.
FuzzTarget LevelTableTarget() {
  return {"levels",
          [](std::string_view input) {
            std::istringstream in{std::string(input)};
            LevelTable table;
            const auto issues = table.Load(in);
            DescribeAll(issues);
            // The text is thrown away; the call is made so that building it runs on odd input too.
            for (const auto& issue : issues) (void)issue.Describe("levels.txt");
            // One entry more than there are levels, since the level number is the index and 0 has
            // a place as well. Load must keep this size even for a file it rejects.
            if (table.mapStr.size() != LevelTable::levelCount + 1u) Fail("the table lost entries");
            for (int level = 0; level <= LevelTable::levelCount; ++level) {
              if (!std::isfinite(table.CentreCorrection(level)))
                Fail("a correction that is no number");
            }
          },
          {DataFileStart("levels.txt", 40) + "end 1601\n",
           "tritile-level-table 1\n0 0\n1 +0.5 1102,1112,1122\n2 -1 "
           "2304,2314,2324,1100,1110,1120\nend 1601\n"},
          {"\n", " ", "tritile-level-table 1\n", "end 1601", "+0.5", "-9.5", "1102,", "#"}};
}

// Loads themes from any text and then asks for every id, including some outside the range. A
// failed load must still leave themes that can be drawn.
FuzzTarget ThemesTarget() {
  return {"themes",
          [](std::string_view input) {
            std::istringstream in{std::string(input)};
            TileThemes themes;
            DescribeAll(themes.Load(in));
            // Runs from -1 to one past themeCount, so the lookup has to answer with a usable theme
            // for ids that have none.
            for (int id = -1; id <= TileThemes::themeCount + 1; ++id) {
              const TileThemes::Theme& theme = themes.ThemeOrFruit(id);
              for (const auto& picture : theme.pictures) {
                // Tested before SpriteKey is called, so the key is built from a picture known to
                // have a name and glyphs.
                if (picture.name.empty() || picture.glyphs.empty())
                  Fail("a picture without a name or glyphs");
                (void)TileThemes::SpriteKey(theme, picture);
              }
            }
          },
          {DataFileStart("themes.txt", 200)},
          {"\n", " ", "=", "tritile-themes 1\n", "end 15", " emoji ", " text "}};
}

// Reads a string table over four English texts and checks each cell for valid, non-empty text. The
// fragments include cut UTF-8 sequences, such as the first two bytes of a three-byte character,
// which must not reach a shown text.
FuzzTarget StringsTarget() {
  return {
      "strings",
      [](std::string_view input) {
        static constexpr std::array<std::string_view, 4> english = {"Shop", "Buy", "Free", "Close"};
        LanguageTable table{english};
        std::vector<StringTableIssue> issues;
        std::istringstream in{std::string(input)};
        // The issues are appended to the caller's list, and the table is filled in place, so it is
        // examined below even when the reading went wrong.
        StringTableFile::Read(in, "strings/boosterLang.txt", "boosterLang", table, issues);
        for (const auto& issue : issues) (void)issue.Describe();
        // Whatever the file held, every text shown is valid UTF-8 and not empty.
        for (int row = 0; row < 10; ++row) {
          // Four columns, one for each English text above; the two must change together.
          for (int column = 0; column < 4; ++column) {
            const std::string& text = table.Get(row, column);
            if (text.empty() || !Utf8Text::IsValid(text)) Fail("a text that cannot be shown");
          }
        }
      },
      {DataFileStart("strings/boosterLang.txt", 100)},
      {"\n", " ", "\\n", "\\\\", "\\", "tritile-strings 1\n", "table boosterLang 4\n", "0 en ",
       "3 ja ", "\xc3", "\xe2\x82", "\r\n"}};
}

// Loads unlock data from any text. An empty table without issues is accepted; what may not happen
// is issues beside loaded entries, since part of the unlocks would then be missing.
FuzzTarget UnlocksTarget() {
  return {"unlocks",
          [](std::string_view input) {
            std::istringstream in{std::string(input)};
            UnlockTable table;
            const auto issues = table.Load(in);
            for (const auto& issue : issues) {
              if (issue.message.empty()) Fail("an issue without a message");
            }
            // All or nothing: a file with problems leaves the table empty.
            if (!issues.empty() && !table.empty()) Fail("a broken unlock file was half loaded");
          },
          {DataFileStart("unlocks/unlocks.txt", 400)},
          {"\n", " ", "milestone ", "background ", "theme ", "gold ", "bg ", "end\n"}};
}

}  // namespace tritile::fuzz
