/*
 * Checks that the cache reads the string files again after a change and otherwise hands back the
 * tables and issues of its earlier read. The loads work on a temporary copy of the shipped
 * strings, and each step builds on the files the step before left, so their order matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/ContentFiles.h"
#include "presentation/localization/LanguageChoice.h"
#include "presentation/localization/StringTablesCache.h"
#include "support/TempFolder.h"

namespace tritile {
namespace {

// The text to replace must be present: replace throws on the npos of a failed find.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

void Write(const std::filesystem::path& file, const std::string& text) {
  // The temporary stream closes at the end of the statement, so the text is written out before the
  // next load.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Worlds built one after another read the tables again only when a file
// changed, and each gets the issues of the read it copies.
TEST(StringTablesCache, AChangedFileIsReadAgainAndEveryCopyBringsTheIssuesOfItsRead) {
  tests::TempFolder content;
  std::filesystem::copy(engine::ContentFiles::Root() / "strings", content.path() / "strings");
  const std::filesystem::path catGift = content.path() / "strings" / "catGift.txt";
  const std::filesystem::path bonus = content.path() / "strings" / "bonus.txt";
  const std::string shipped = tests::TempFolder::Read(catGift.string());
  auto japanese = [](const StringTables& t) { return t.catGift.Get(*LanguageChoice::RowOfCode("ja"), 0); };

  std::vector<StringTableIssue> issues;
  EXPECT_EQ(japanese(*StringTablesCache::Load(content.path(), issues)), "連勝中！");
  EXPECT_TRUE(issues.empty());

  // Old and new text are both four characters of three bytes, so the file keeps its size and
  // comparing sizes alone would miss the change.
  Write(catGift, Replaced(shipped, "0 ja 連勝中！", "0 ja 三連勝！"));
  EXPECT_EQ(japanese(*StringTablesCache::Load(content.path(), issues)), "三連勝！")
      << "a changed file is read again";
  Write(bonus, "not a string table\n");
  for (int load = 0; load < 2; ++load) {
    SCOPED_TRACE(load == 0 ? "read" : "from the cache");
    // Cleared so that the count below belongs to this load. In the second round no file has
    // changed, and the issue has to come with the cached tables.
    issues.clear();
    const auto tables = StringTablesCache::Load(content.path(), issues);
    EXPECT_EQ(japanese(*tables), "三連勝！");
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].file, "strings/bonus.txt");
  }

  issues.clear();
  EXPECT_EQ(japanese(*StringTablesCache::Load(engine::ContentFiles::Root(), issues)), "連勝中！")
      << "another content folder is another set of files";
  EXPECT_TRUE(issues.empty());
}

}  // namespace
}  // namespace tritile
