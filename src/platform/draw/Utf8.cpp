/*
 * Turns UTF-8 bytes into code points that remember their byte range, and classifies code points
 * for drawing and line breaking.
 */
#include "platform/draw/Utf8.h"

namespace tritile::platform {

std::vector<CodePoint> DecodeUtf8(std::string_view text) {
  std::vector<CodePoint> out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    auto byte = static_cast<unsigned char>(text[i]);
    // Length 0 marks a byte that cannot start a character, such as a stray continuation byte.
    std::size_t length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
    char32_t value = length == 1 ? byte : length == 2 ? (byte & 0x1F) : length == 3 ? (byte & 0x0F) : (byte & 0x07);
    // The length check comes before the loop, so a character cut off at the end is not read past
    // the text.
    bool ok = length > 0 && i + length <= text.size();
    for (std::size_t k = 1; ok && k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) ok = false;
      // Six bits join per byte: E4 B8 AD goes 0x4, 0x138, 0x4E2D.
      value = (value << 6) | (next & 0x3F);
    }
    if (!ok) {
      out.push_back({0xFFFD, i, 1});
      // Stepping one byte lets the next good character through: E4 41 gives U+FFFD, then 'A'.
      ++i;
      continue;
    }
    out.push_back({value, i, length});
    i += length;
  }
  return out;
}

bool IsInvisibleCodePoint(char32_t cp) {
  return cp == ' ' || cp == '\t' || cp == '\n' || cp == '\r' || cp == 0xA0 || cp == 0x200B ||
         cp == 0x200C || cp == 0x200D || cp == 0xFE0E || cp == 0xFE0F || cp == 0x3000;
}

// Hangul syllables (from U+AC00) lie outside these ranges.
bool BreaksAnywhere(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) ||  // CJK radicals, kana, ideographs
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
         (cp >= 0x20000 && cp <= 0x2FFFF);
}

}  // namespace tritile::platform
