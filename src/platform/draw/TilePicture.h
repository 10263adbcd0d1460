#pragma once

#include <map>
#include <string>

#include "engine/Math.h"

namespace tritile::platform {

// What a tile's picture ("pic/<theme>/<name>") shows: glyphs set in its
// square, colour emoji or, for the card and mahjong themes, characters in
// ink.
struct TilePicture {
  std::string glyphs;
  bool ink = false;  // a "text" theme: glyphs in ink, not emoji

  // The ink the glyphs take, in the colours a player knows them in: red
  // hearts and diamonds, a red centre and a green fortune among the honour
  // tiles, the rest in a dark ink.
  engine::Color InkColour() const;
};

// Tile pictures by sprite key.
using TilePictures = std::map<std::string, TilePicture, std::less<>>;

}  // namespace tritile::platform
