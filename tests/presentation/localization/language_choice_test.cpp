/*
 * Checks how a system language name or an override code becomes a language row, and how the row
 * then decides the font. The two lookups treat unknown input differently: a system name falls back
 * to English, whereas a code gives no value. Row codes are tested separately in both directions,
 * because they also cover the row that no system language selects.
 */
#include "presentation/localization/LanguageChoice.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

namespace tritile {
namespace {

// One expected mapping from the system's name to the row and to the font of that row.
struct SystemCase {
  const char* systemLanguage;
  int langIndex;
  LanguageFont font;
};

// Both Chinese systems read the Traditional row; Russian is drawn with the
// Japanese font; every language without a row falls back to English.
TEST(LanguageChoice, SystemLanguageGivesRowAndFont) {
  const SystemCase cases[] = {
      {"English", 0, LanguageFont::defaultFont},
      {"ChineseSimplified", 2, LanguageFont::defaultFont},
      {"ChineseTraditional", 2, LanguageFont::defaultFont},
      {"Japanese", 3, LanguageFont::japaneseFont},
      {"Korean", 4, LanguageFont::koreanFont},
      {"French", 5, LanguageFont::defaultFont},
      {"Russian", 6, LanguageFont::japaneseFont},
      {"Spanish", 7, LanguageFont::defaultFont},
      {"German", 8, LanguageFont::defaultFont},
      {"Portuguese", 9, LanguageFont::defaultFont},
      {"Italian", 0, LanguageFont::defaultFont},
      {"Chinese", 0, LanguageFont::defaultFont},
      {"Unknown", 0, LanguageFont::defaultFont},
      {"", 0, LanguageFont::defaultFont},
      {"german", 0, LanguageFont::defaultFont},
  };
  for (const SystemCase& c : cases) {
    SCOPED_TRACE(c.systemLanguage);
    const int index = LanguageChoice::LangIndexFromSystemLanguage(c.systemLanguage);
    EXPECT_EQ(index, c.langIndex);
    // The font is asked for with the index just returned, so the two lookups are tested as the
    // chain a caller would use.
    EXPECT_EQ(LanguageChoice::FontOf(index), c.font);
  }
}

TEST(LanguageChoice, NoSystemLanguageReachesTheSimplifiedRow) {
  const char* names[] = {"English", "ChineseSimplified", "ChineseTraditional", "Japanese",
                         "Korean", "French", "Russian", "Spanish", "German", "Portuguese"};
  // The set merges equal results: ten names give nine rows, because both Chinese names yield 2,
  // and row 1 is absent.
  std::set<int> reached;
  for (const char* name : names) reached.insert(LanguageChoice::LangIndexFromSystemLanguage(name));
  EXPECT_EQ(reached, (std::set<int>{0, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(LanguageChoice, OverrideCodesChooseWhatTheMatchingSystemWould) {
  const std::pair<const char*, const char*> codeAndSystem[] = {
      {"en", "English"},  {"zh-Hans", "ChineseSimplified"}, {"zh-Hant", "ChineseTraditional"},
      {"ja", "Japanese"}, {"ko", "Korean"},                 {"fr", "French"},
      {"ru", "Russian"},  {"es", "Spanish"},                {"de", "German"},
      {"pt", "Portuguese"}};
  for (const auto& [code, system] : codeAndSystem) {
    SCOPED_TRACE(code);
    // The left side is an optional, and an empty one never equals an int. An unknown code
    // therefore fails here even for English, whose row is 0.
    EXPECT_EQ(LanguageChoice::LangIndexFromCode(code),
              LanguageChoice::LangIndexFromSystemLanguage(system));
  }
  // Codes must match exactly: upper case, a region suffix, a leading space or a language name is
  // refused. No value, instead of row 0, lets the caller tell a bad code from a choice of English.
  for (const char* bad : {"", "it", "DE", "de-DE", "zh", "English", " de"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(LanguageChoice::LangIndexFromCode(bad), std::nullopt);
  }
}

TEST(LanguageChoice, RowCodesNameEachRowOnce) {
  // The round trip also proves the codes distinct, since two rows sharing one code could not both
  // come back. It includes row 1.
  for (int row = 0; row < LanguageChoice::languageCount; ++row) {
    const std::string code(LanguageChoice::RowCode(row));
    SCOPED_TRACE(code);
    EXPECT_EQ(LanguageChoice::RowOfCode(code), row);
  }
  // Indexes just outside the rows give an empty code, and an index past the end gets the default
  // font, so neither lookup needs a range check first.
  EXPECT_EQ(LanguageChoice::RowCode(-1), "");
  EXPECT_EQ(LanguageChoice::RowCode(10), "");
  EXPECT_EQ(LanguageChoice::FontOf(10), LanguageFont::defaultFont);
}

}  // namespace
}  // namespace tritile
