#include "level/TileThemes.h"

#include <fstream>
#include <sstream>

namespace tritile {

namespace {
constexpr const char* kHeader = "tritile-themes";
}

std::vector<LevelTableIssue> TileThemes::LoadFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) return {{0, path, "theme file is missing or unreadable"}};
  return Load(in);
}

std::vector<LevelTableIssue> TileThemes::Load(std::istream& in) {
  std::vector<LevelTableIssue> issues;
  themes_.clear();
  std::string line;
  if (!std::getline(in, line)) return {{0, "", "theme file is empty"}};
  {
    std::istringstream header(line);
    std::string word;
    int version = 0;
    header >> word >> version;
    if (word != kHeader || version != formatVersion) {
      return {{0, line, "not a theme file of version " + std::to_string(formatVersion)}};
    }
  }
  bool ended = false;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first == "end") {
      ended = true;
      break;
    }
    Theme theme;
    try {
      theme.id = std::stoi(first);
    } catch (const std::exception&) {
      issues.push_back({0, line, "theme line does not start with a number"});
      continue;
    }
    std::string kind;
    words >> theme.name >> kind;
    theme.textPictures = kind == "text";
    if (kind != "text" && kind != "emoji") {
      issues.push_back({theme.id, kind, "theme kind must be emoji or text"});
    }
    for (std::string entry; words >> entry;) {
      auto equals = entry.find('=');
      if (equals == std::string::npos || equals == 0 || equals + 1 == entry.size()) {
        issues.push_back({theme.id, entry, "picture must be written name=glyphs"});
        continue;
      }
      theme.pictures.push_back({entry.substr(0, equals), entry.substr(equals + 1)});
    }
    themes_.push_back(std::move(theme));
  }
  if (!ended) issues.push_back({0, "", "theme file ends without its end line (cut short?)"});
  return issues;
}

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
