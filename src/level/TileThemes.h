#pragma once

#include <string>
#include <vector>

#include "level/LevelTableIssue.h"

namespace tritile {

// The fifteen tile themes: each a list of pictures. A picture's name is the
// tag of its tiles (equal tags match); its glyphs are what the renderer
// draws on the face: a colour emoji, or for "text" themes (cards, mahjong)
// characters in the theme's ink.
//
// File format (data/themes.txt): "tritile-themes 1", then
// "<id> <name> <kind> <picture>=<glyphs> ..." per theme ('#' lines are
// comments), then "end <count>".
class TileThemes {
 public:
  static constexpr int formatVersion = 1;
  static constexpr int themeCount = 15;

  struct Picture {
    std::string name;
    std::string glyphs;
  };
  struct Theme {
    int id = 0;
    std::string name;
    bool textPictures = false;
    std::vector<Picture> pictures;
  };

  std::vector<LevelTableIssue> LoadFile(const std::string& path);
  std::vector<LevelTableIssue> Load(std::istream& in);

  // Theme 1 for an id outside 1 to 15, as the game's fallback is fruit.
  const Theme& ThemeOrFruit(int id) const;
  const std::vector<Theme>& themes() const { return themes_; }
  // The sprite key of a picture ("pic/fruit/apple").
  static std::string SpriteKey(const Theme& theme, const Picture& picture);

 private:
  std::vector<Theme> themes_;
  Theme empty_;
};

}  // namespace tritile
