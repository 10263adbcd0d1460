#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

// A stretch of text drawn in one colour.
struct TextRun {
  std::string text;
  Color color;
  bool operator==(const TextRun&) const = default;
};

// Splits text with <color=#RRGGBB>...</color> markup into runs. Runs outside
// any tag use `baseColor`; a tagged run takes the tag's colour with the base
// colour's alpha, so fading a text fades its coloured words too. Tags nest;
// an open tag that is never closed colours the rest of the text. Anything
// that is not a well-formed tag (a bad colour, a stray </color>, another tag
// name, a lone '<') stays in the text literally: a typo in a string table
// must show up on screen, not crash or swallow words. Neighbouring runs of
// the same colour are merged and empty runs dropped.
//
// Only ASCII bytes are looked at, so UTF-8 text passes through untouched.
std::vector<TextRun> ParseColorRuns(std::string_view text, Color baseColor);

}  // namespace engine
