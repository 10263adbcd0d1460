#pragma once

#include <utility>

namespace tritile::platform {

// The sizes pictures and text are made at. Sizes are rounded to a few steps,
// so a picture or a label that grows in an animation is made a handful of
// times, not once per frame.
class SpriteSizing {
 public:
  // The size step at or above `pixels` (16 to 2048), four steps an octave.
  static int Bucket(float pixels);
  // The pixels a painted picture is painted at when drawn about that large:
  // each side's bucket, the whole kept below kLargestPaint.
  static std::pair<int, int> PaintSize(float pixelWidth, float pixelHeight);
  // The pixel size a label is set at before any shrinking to fit: exact up
  // to 20, then in steps of about a sixteenth.
  static int QuantizedPixelSize(float pixels);

  // The most pixels one painted picture gets.
  static constexpr double kLargestPaint = 600000.0;
};

}  // namespace tritile::platform
