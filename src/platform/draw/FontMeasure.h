#pragma once

#include <string>
#include <vector>

namespace tritile::platform {

// What laying out text needs to know of the fonts: which face draws a
// character and how wide and tall its glyphs come out. Faces are numbered
// by the font engine behind it; a chain is the order in which faces are
// asked for a glyph. The desktop answers from its font files, the browser
// from its canvas's text measuring.
class FontMeasure {
 public:
  virtual ~FontMeasure() = default;

  // The face that draws colour emoji; -1 when there is none of its own.
  virtual int EmojiFace() const = 0;
  virtual bool Provides(int face, char32_t cp) = 0;
  // The first face of the chain that has the glyph; -1 when none has.
  virtual int FaceFor(const std::vector<int>& chain, char32_t cp) = 0;
  // Pixels, as the text is drawn at that size.
  virtual float Width(int face, int pixelSize, const std::string& text) = 0;
  // The glyph top above the baseline, in pixels, as drawn.
  virtual float Ascent(int face, int pixelSize) = 0;
  // From one baseline to the next.
  virtual float LineSkip(int face, int pixelSize) = 0;

 protected:
  FontMeasure() = default;
  FontMeasure(const FontMeasure&) = default;
  FontMeasure& operator=(const FontMeasure&) = default;
  FontMeasure(FontMeasure&&) = default;
  FontMeasure& operator=(FontMeasure&&) = default;
};

}  // namespace tritile::platform
