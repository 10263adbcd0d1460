#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tritile::platform {

// A code point of a UTF-8 text and where its bytes are.
struct CodePoint {
  char32_t value = 0;
  std::size_t offset = 0;
  std::size_t length = 0;
};

// Decodes UTF-8; a broken byte reads as U+FFFD and takes one byte, so a
// bad string shows a replacement mark instead of losing the rest.
std::vector<CodePoint> DecodeUtf8(std::string_view text);

// Code points that draw nothing by themselves (blanks, line breaks, the
// emoji variation selectors and joiners): no font needs a glyph for them.
bool IsInvisibleCodePoint(char32_t cp);

// Scripts written without blanks, where a line may break between any two
// characters (Chinese, Japanese kana, full-width forms).
bool BreaksAnywhere(char32_t cp);

}  // namespace tritile::platform
