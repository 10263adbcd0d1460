#pragma once

#include <map>
#include <string>

namespace tritile::platform {

// What a tile's picture ("pic/<theme>/<name>") shows: glyphs set in its
// square, colour emoji or, for the card and mahjong themes, characters in
// ink.
struct TilePicture {
  std::string glyphs;
  bool ink = false;  // a "text" theme: glyphs in ink, not emoji
};

// Tile pictures by sprite key.
using TilePictures = std::map<std::string, TilePicture, std::less<>>;

}  // namespace tritile::platform
