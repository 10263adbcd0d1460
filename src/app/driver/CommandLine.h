#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tritile {

// Reads the words of one driver command. A word is either a run of
// non-blank characters or a JSON string literal ("two words\n"), so keys and
// texts with blanks, quotes or line breaks can be written on one line.
class CommandLine {
 public:
  explicit CommandLine(std::string_view line) : rest_(line) {}

  // The next word, or nothing at the end of the line. Throws
  // std::invalid_argument on a broken string literal.
  std::optional<std::string> Next();
  std::string Required(std::string_view what);
  // Everything after the next blank, verbatim; a single JSON string literal
  // is decoded instead.
  std::string Remainder();
  bool AtEnd();

 private:
  void SkipBlanks();
  std::string_view rest_;
};

}  // namespace tritile
