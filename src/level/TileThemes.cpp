/*
 * Reads the theme list from text and looks themes up by id. LoadFile checks the file and hands its
 * stream to Load, which fills themes_ line by line and collects problems instead of stopping at
 * the first bad line. ThemeOrFruit then searches that list from the front, so its answers depend
 * on the last load.
 */
#include "level/TileThemes.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "foundation/DataFileProblem.h"

namespace tritile {

namespace {
constexpr const char* kHeader = "tritile-themes";
}

// The old themes go first, so a file that fails the check leaves an empty list, not the previous
// one.
std::vector<LevelTableIssue> TileThemes::LoadFile(const std::string& path) {
  themes_.clear();
  if (auto problem = DataFileProblem(path)) return {{0, "", *problem}};
  std::ifstream in(path, std::ios::binary);
  return Load(in);
}

// Issues name the theme by its id and the line it is on; level stays 0, as
// a theme is not a level.
std::vector<LevelTableIssue> TileThemes::Load(std::istream& in) {
  std::vector<LevelTableIssue> issues;
  themes_.clear();
  std::string line;
  int lineNumber = 1;
  if (!std::getline(in, line)) return {{0, "", "empty"}};
  {
    std::istringstream header(line);
    std::string word;
    int version = 0;
    header >> word >> version;
    // A missing or unreadable version number fails this test too, as it leaves version at 0.
    if (word != kHeader || version != formatVersion) {
      return {{0, line,
               "not a theme file of version " + std::to_string(formatVersion) + ", expected \"" +
                   kHeader + " " + std::to_string(formatVersion) + "\"",
               1}};
    }
  }
  bool ended = false;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;
    auto issue = [&](const std::string& subject, std::string text, const std::string& message) {
      issues.push_back({0, std::move(text), subject + message, lineNumber});
    };
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first == "end") {
      ended = true;
      break;
    }
    Theme theme;
    // The whole word must be the number: "3x" parses as 3 but stops before the x, so the line is
    // refused. A line of blanks gives an empty word and is refused as well.
    const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), theme.id);
    if (error != std::errc() || end != first.data() + first.size() || theme.id < 1) {
      issue("", line, "the line does not start with a theme number");
      continue;
    }
    const std::string subject = "theme " + std::to_string(theme.id) + ": ";
    // A duplicate is reported but still stored below; the front-to-back search in ThemeOrFruit
    // keeps it from being found.
    for (const Theme& earlier : themes_) {
      if (earlier.id == theme.id) issue(subject, "", "given twice; the first is used");
    }
    std::string kind;
    words >> theme.name >> kind;
    theme.textPictures = kind == "text";
    // An unknown kind is only reported: the theme stays and counts as emoji, since textPictures is
    // true for "text" alone.
    if (kind != "text" && kind != "emoji") issue(subject, kind, "the kind must be emoji or text");
    for (std::string entry; words >> entry;) {
      // The first '=' splits the entry, so glyphs may hold one themselves: "eq==" gives the name
      // "eq" and the glyph "=". A bad entry is dropped and the rest of the theme is kept.
      auto equals = entry.find('=');
      if (equals == std::string::npos || equals == 0 || equals + 1 == entry.size()) {
        issue(subject, entry, "a picture must be written name=glyphs");
        continue;
      }
      theme.pictures.push_back({entry.substr(0, equals), entry.substr(equals + 1)});
    }
    themes_.push_back(std::move(theme));
  }
  if (!ended) issues.push_back({0, "", "the theme file ends without its end line (cut short?)", lineNumber});
  return issues;
}

// The reference points into themes_ and is good only until the next load. With neither the id nor
// theme 1 loaded, the caller gets an empty theme with id 0 and no pictures.
const TileThemes::Theme& TileThemes::ThemeOrFruit(int id) const {
  for (const Theme& theme : themes_) {
    if (theme.id == id) return theme;
  }
  for (const Theme& theme : themes_) {
    if (theme.id == 1) return theme;
  }
  return empty_;
}

std::string TileThemes::SpriteKey(const Theme& theme, const Picture& picture) {
  return "pic/" + theme.name + "/" + picture.name;
}

}  // namespace tritile
