#pragma once

#include <optional>
#include <string_view>

#include "presentation/localization/LanguageFont.h"

namespace tritile {

// The language index (the row of every string table) and its font.
//
//   index  row                  code      system languages that choose it
//   0      English              en        English and every one not below
//   1      Simplified Chinese   zh-Hans   none
//   2      Traditional Chinese  zh-Hant   ChineseSimplified, ChineseTraditional
//   3      Japanese             ja        Japanese
//   4      Korean               ko        Korean
//   5      French               fr        French
//   6      Russian              ru        Russian
//   7      Spanish              es        Spanish
//   8      German               de        German
//   9      Portuguese           pt        Portuguese
//
// The codes name the rows in the string files and are what `--lang` takes.
class LanguageChoice {
 public:
  static constexpr int languageCount = 10;
  static constexpr int english = 0;

  // From Device::SystemLanguage(); unknown names give English.
  static int LangIndexFromSystemLanguage(std::string_view systemLanguage);
  // The language a run-time override (`--lang CODE`) asks for, or nothing
  // for a code not in the table above. "zh-Hans" chooses what a Simplified
  // Chinese system gets, the Traditional row, so an override never shows a
  // row a player cannot reach.
  static std::optional<int> LangIndexFromCode(std::string_view code);
  // The code of a row in the string files; empty outside 0 to 9.
  static std::string_view RowCode(int langIndex);
  // The row a code names in the string files, or nothing.
  static std::optional<int> RowOfCode(std::string_view code);
  // Outside 0 to 9: the default font, as for English.
  static LanguageFont FontOf(int langIndex);
};

}  // namespace tritile
