#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/localization/LanguageTable.h"
#include "presentation/localization/StringTableIssue.h"

namespace tritile {

// Reads one string table from its file, strings/<table name>.txt.
//
// Format (UTF-8, one item per line, '\n' or "\r\n" line ends):
//   tritile-strings 1              header with the format version
//   table <name> <columns>         the table this file holds
//   <column> <code> <text>         one text: column number, language code
//                                  (LanguageChoice.h), then the rest of the
//                                  line; "\n" in it is a line break and
//                                  "\\" a backslash
//   # ...                          comments and empty lines, anywhere
//
// Every column needs a text in each of the ten languages. The English texts
// are the game's own (EnglishStrings) and are only checked: a translator
// sees them beside the translations, but fixing one means fixing the game.
// Reading never throws; each problem becomes an issue and the text it
// concerns stays as the table held it before, in English.
class StringTableFile {
 public:
  static constexpr std::string_view headerWord = "tritile-strings";
  static constexpr int formatVersion = 1;

  // "strings/<tableName>.txt"
  static std::string RelativePath(std::string_view tableName);

  // Reads contentRoot / RelativePath(tableName) into `table`.
  static void ReadFile(const std::filesystem::path& contentRoot, std::string_view tableName,
                       LanguageTable& table, std::vector<StringTableIssue>& issues);
  // `file` names the source in the issues.
  static void Read(std::istream& in, const std::string& file, std::string_view tableName,
                   LanguageTable& table, std::vector<StringTableIssue>& issues);
};

}  // namespace tritile
