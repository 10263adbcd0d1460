/*
 * Checks the loaded string tables cell by cell, through a fixture that loads them afresh before
 * each test. ForEachText walks the catalog, whose entries point at a member of StringTables, and
 * hands each row and column to a check, so a table added to the catalog is covered without a new
 * test. The last test does without the fixture: it loads from a folder that does not exist and
 * compares the outcome with default-built tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ContentFiles.h"
#include "engine/ui/ColorRuns.h"
#include "presentation/localization/StringTables.h"
#include "presentation/localization/Utf8Text.h"

namespace tritile {
namespace {

// The string files the game ships with, as every scene reads them.
class ShippedStrings : public ::testing::Test {
 protected:
  // A bad file does not fail the set-up. What the load finds lands in issues, and
  // LoadWithoutIssues turns each entry into a failure.
  void SetUp() override { tables = StringTables::Load(engine::ContentFiles::Root(), issues); }

  template <class Fn>
  void ForEachText(Fn&& fn) const {
    for (const StringTables::Entry& entry : StringTables::Catalog()) {
      const LanguageTable& table = tables.*entry.table;
      for (int row = 0; row < LanguageChoice::languageCount; ++row) {
        for (int column = 0; column < table.columnCount(); ++column) {
          // The trace lasts until the end of the loop body, so a failure inside fn names its
          // table, column and language.
          SCOPED_TRACE(std::string(entry.name) + " column " + std::to_string(column) + " " +
                       std::string(LanguageChoice::RowCode(row)));
          fn(table, row, column);
        }
      }
    }
  }

  std::vector<StringTableIssue> issues;
  StringTables tables;
};

// The search resumes one character past each hit: in "a\nb\n" a line break is found at 1 and 3,
// then nothing, which gives 2.
size_t Count(const std::string& text, std::string_view what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

TEST_F(ShippedStrings, LoadWithoutIssues) {
  for (const StringTableIssue& issue : issues) ADD_FAILURE() << issue.Describe();
}

TEST_F(ShippedStrings, EveryTextIsNonEmptyUtf8) {
  ForEachText([](const LanguageTable& table, int row, int column) {
    const std::string& text = table.Get(row, column);
    EXPECT_FALSE(text.empty());
    EXPECT_TRUE(Utf8Text::IsValid(text)) << text;
  });
}

// A translation that drops or adds a colour mark paints the wrong words; one
// that adds a line break overflows its label.
TEST_F(ShippedStrings, TranslationsKeepTheEnglishMarksAndLineBreaks) {
  ForEachText([](const LanguageTable& table, int row, int column) {
    const std::string& text = table.Get(row, column);
    const std::string& english = table.Get(LanguageChoice::english, column);
    EXPECT_EQ(Count(text, "<color="), Count(english, "<color=")) << text;
    EXPECT_EQ(Count(text, "</color>"), Count(english, "</color>")) << text;
    EXPECT_EQ(Count(text, "\n"), Count(english, "\n")) << text;
    const auto runs = engine::ParseColorRuns(text, engine::Color::White());
    const auto englishRuns = engine::ParseColorRuns(english, engine::Color::White());
    // Compares whether both texts split into several runs, not how many, since word order may move
    // a coloured word to the start or the end.
    EXPECT_EQ(runs.size() > 1, englishRuns.size() > 1) << text;
  });
}

TEST_F(ShippedStrings, StartReadsInEveryLanguage) {
  // The index is the table row, so the list needs one entry per language in row order. Row 8 is
  // German, which also reads "Start".
  const std::vector<std::string> start = {"Start",     "开始",  "開始",  "スタート", "게임 시작",
                                          "Commencer", "Старт", "Jugar", "Start",    "Início"};
  for (int row = 0; row < LanguageChoice::languageCount; ++row) {
    EXPECT_EQ(tables.homeLangs.Get(row, 0), start[row]) << row;
  }
}

TEST_F(ShippedStrings, PiggyClaimsNameTheirStageCoinsInEveryLanguage) {
  for (int row = 0; row < LanguageChoice::languageCount; ++row) {
    // rfind with position 0 tests the start of the text alone. The line break in the pattern pins
    // the whole number: "3000\n" would not match.
    EXPECT_EQ(tables.piggyLang.Get(row, 2).rfind("300\n", 0), 0u) << row;
    EXPECT_EQ(tables.piggyLang.Get(row, 3).rfind("450\n", 0), 0u) << row;
  }
  EXPECT_EQ(tables.piggyLang.Get(0, 2), "300\nclaim");
  EXPECT_EQ(tables.piggyLang.Get(0, 3), "450\nclaim");
}

TEST(StringTables, WithoutFilesEveryTableReadsInEnglishAndEachFileIsReported) {
  std::vector<StringTableIssue> issues;
  const StringTables tables = StringTables::Load("/nonexistent/content", issues);
  EXPECT_EQ(issues.size(), StringTables::Catalog().size());
  const StringTables english;
  for (const StringTables::Entry& entry : StringTables::Catalog()) {
    const LanguageTable& table = tables.*entry.table;
    ASSERT_EQ(table.columnCount(), static_cast<int>(entry.english.size())) << entry.name;
    for (int column = 0; column < table.columnCount(); ++column) {
      // Row 8 must fall back to row 0 of the same column in tables that never saw a file.
      EXPECT_EQ(table.Get(8, column), (english.*entry.table).Get(0, column)) << entry.name;
    }
  }
  EXPECT_EQ(tables.piggyLang.Get(8, 2), "300\nclaim");
}

}  // namespace
}  // namespace tritile
