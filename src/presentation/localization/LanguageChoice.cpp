/*
 * Maps system language names and language codes to a row number, and a row number to its code and
 * font, all from one constant table whose positions are the row numbers. The lookups that choose a
 * language turn Simplified Chinese into the Traditional row, while RowOfCode and RowCode keep the
 * two apart for the string files.
 */
#include "presentation/localization/LanguageChoice.h"

#include <array>

namespace tritile {
namespace {

struct Row {
  std::string_view code;
  std::string_view systemLanguage;  // empty: no system language picks this row
  LanguageFont font;
};

constexpr std::array<Row, LanguageChoice::languageCount> rows = {{
    {"en", "English", LanguageFont::defaultFont},
    {"zh-Hans", "", LanguageFont::defaultFont},
    {"zh-Hant", "ChineseTraditional", LanguageFont::defaultFont},
    {"ja", "Japanese", LanguageFont::japaneseFont},
    {"ko", "Korean", LanguageFont::koreanFont},
    {"fr", "French", LanguageFont::defaultFont},
    {"ru", "Russian", LanguageFont::japaneseFont},
    {"es", "Spanish", LanguageFont::defaultFont},
    {"de", "German", LanguageFont::defaultFont},
    {"pt", "Portuguese", LanguageFont::defaultFont},
}};

constexpr int traditionalChinese = 2;

}  // namespace

int LanguageChoice::LangIndexFromSystemLanguage(std::string_view systemLanguage) {
  // Row 1 names no system language, so without this line the name would fall through to English.
  if (systemLanguage == "ChineseSimplified") return traditionalChinese;
  for (int i = 0; i < languageCount; ++i) {
    // Without the check for empty, an empty name would match row 1.
    if (!rows[i].systemLanguage.empty() && rows[i].systemLanguage == systemLanguage) return i;
  }
  return english;
}

std::optional<int> LanguageChoice::LangIndexFromCode(std::string_view code) {
  const std::optional<int> row = RowOfCode(code);
  // An empty optional never equals 1, so an unknown code stays nothing.
  if (row == 1) return traditionalChinese;
  return row;
}

std::string_view LanguageChoice::RowCode(int langIndex) {
  if (langIndex < 0 || langIndex >= languageCount) return {};
  return rows[langIndex].code;
}

std::optional<int> LanguageChoice::RowOfCode(std::string_view code) {
  for (int i = 0; i < languageCount; ++i) {
    if (rows[i].code == code) return i;
  }
  return std::nullopt;
}

LanguageFont LanguageChoice::FontOf(int langIndex) {
  if (langIndex < 0 || langIndex >= languageCount) return LanguageFont::defaultFont;
  return rows[langIndex].font;
}

}  // namespace tritile
