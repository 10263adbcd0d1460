/*
 * Converts between colours and their six-digit hex text, one byte per channel; alpha is not part
 * of the text, so parsing sets it to 1.
 */
#include "engine/ui/HexColor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int ToByte(float channel) {
  // Rounding brings a parsed byte back unchanged, and 0.5 becomes 127.5, then 128, written "80".
  // Clamping keeps each channel to two digits.
  return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  float channels[3];
  for (int i = 0; i < 3; ++i) {
    int hi = HexDigit(text[1 + 2 * i]);
    int lo = HexDigit(text[2 + 2 * i]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], 1.0f};
}

std::string FormatHexColor(Color color) {
  // Room for '#', six digits and the terminating null.
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", ToByte(color.r), ToByte(color.g),
                ToByte(color.b));
  return buffer;
}

}  // namespace engine
