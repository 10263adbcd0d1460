#pragma once

#include <string>
#include <vector>

#include "platform/draw/FontMeasure.h"

namespace tritile::platform {

// A stretch of a line drawn with one face in one run's colour.
struct TextPiece {
  std::string text;
  int face = -1;
  int run = 0;
  float x = 0.0f;      // pixels from the start of the line
  float width = 0.0f;  // pixels
};

struct TextLine {
  std::vector<TextPiece> pieces;
  float width = 0.0f;
};

// The lines of a label in pixels, at the size it ended up with.
struct TextBlock {
  std::vector<TextLine> lines;
  int pixelSize = 0;
  float lineSkip = 0.0f;
  float ascent = 0.0f;  // of the role's first face: where the baseline sits
  float height() const { return lineSkip * static_cast<float>(lines.size()); }
};

// Breaks coloured runs into lines that fit a width: at blanks, anywhere in
// Chinese and Japanese, always at '\n', inside a word only when the word
// alone is wider than the line. Each character goes to the first face of
// the chain that has it. When the text does not fit the box at the asked
// size it is set smaller, down to half, so a long translation stays inside
// the label it was written for.
class TextLayout {
 public:
  static TextBlock Lay(FontMeasure& fonts, const std::vector<int>& chain, const std::vector<std::string>& runs,
                       int pixelSize, float maxWidth, float maxHeight);
};

}  // namespace tritile::platform
