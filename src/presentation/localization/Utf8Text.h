#pragma once

#include <string_view>

namespace tritile {

// The renderer takes label texts as UTF-8; a string file saved in another
// encoding must be caught when it is read, not drawn as garbage.
class Utf8Text {
 public:
  // Well-formed UTF-8: no stray continuation bytes, no overlong forms, no
  // surrogates, nothing above U+10FFFF.
  static bool IsValid(std::string_view text);
};

}  // namespace tritile
