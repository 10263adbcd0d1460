/*
 * Runs the string table reader over text in memory and over files in a temporary folder. Most
 * tests take the valid text of CompleteFile, spoil one place with Replace and pass it to ReadText,
 * which returns the table together with the issues found. The table starts out with the built-in
 * English, so a cell that the reader refuses or never reaches still reads in English. The line
 * numbers expected in issues follow from the layout CompleteFile writes; a change there shifts
 * them.
 */
#include "presentation/localization/StringTableFile.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/TempFolder.h"

namespace tritile {
namespace {

// Column 1 holds a real backslash and a real line break, the two characters the file writes as
// escapes.
constexpr std::array<std::string_view, 2> english = {"Start", "Back\\slash\nline"};

// A complete file for a two-column table: every language's text is its code
// and the column ("de 1"), so a test can tell each cell apart.
std::string CompleteFile() {
  std::string text = "tritile-strings 1\n# test table\ntable sample 2\n";
  for (int column = 0; column < 2; ++column) {
    text += "\n";
    for (int row = 0; row < LanguageChoice::languageCount; ++row) {
      const std::string code(LanguageChoice::RowCode(row));
      // Row 0 has to repeat the game's own English, because a differing text is reported as an
      // issue. Four backslashes in this literal are two in the file and one once read.
      const std::string cell = row == 0 ? (column == 0 ? "Start" : "Back\\\\slash\\nline")
                                        : code + " " + std::to_string(column);
      text += std::to_string(column) + " " + code + " " + cell + "\n";
    }
  }
  return text;
}

// Changes the first match only. A text that is not found fails the test here and comes back
// unchanged, instead of making replace throw on npos.
std::string Replace(std::string text, std::string_view from, std::string_view to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

struct Result {
  LanguageTable table{english};
  std::vector<StringTableIssue> issues;
};

// The path is just a name for the issues, as the text comes from memory. "sample" has to match the
// table line of the text, or the whole text is refused.
Result ReadText(const std::string& text) {
  Result result;
  std::istringstream in(text);
  StringTableFile::Read(in, "strings/sample.txt", "sample", result.table, result.issues);
  return result;
}

std::string AllIssues(const std::vector<StringTableIssue>& issues) {
  std::string all;
  for (const auto& issue : issues) all += issue.Describe() + "\n";
  return all;
}

TEST(StringTableFile, ReadsEveryLanguageAndUndoesEscapes) {
  const Result result = ReadText(CompleteFile());
  EXPECT_TRUE(result.issues.empty()) << AllIssues(result.issues);
  EXPECT_EQ(result.table.Get(0, 1), "Back\\slash\nline");
  for (int row = 1; row < LanguageChoice::languageCount; ++row) {
    const std::string code(LanguageChoice::RowCode(row));
    EXPECT_EQ(result.table.Get(row, 0), code + " 0");
    EXPECT_EQ(result.table.Get(row, 1), code + " 1");
  }
}

TEST(StringTableFile, WindowsLineEndsReadTheSame) {
  std::string text;
  // A reader that left the carriage return on the line would give "de 1\r" below.
  for (char c : CompleteFile()) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const Result result = ReadText(text);
  EXPECT_TRUE(result.issues.empty()) << AllIssues(result.issues);
  EXPECT_EQ(result.table.Get(8, 1), "de 1");
}

struct ProblemCase {
  const char* name;
  const char* from;
  const char* to;
  int line;             // of the issue; 0 for a whole-file note
  const char* message;  // part of the issue's text
  int row, column;      // a cell that must read in English
};

// One problem spoils one text, never its neighbours: the text reads in
// English and the issue says where and why.
TEST(StringTableFile, AProblemCostsOnlyItsTextAndIsReported) {
  const ProblemCase cases[] = {
      {"missing translation", "1 de de 1\n", "", 0, "no de text for column 1", 8, 1},
      {"not UTF-8", "0 fr fr 0", "0 fr caf\xE9", 10, "not valid UTF-8", 5, 0},
      {"empty text", "0 ja ja 0", "0 ja ", 8, "empty", 3, 0},
      {"unknown escape", "0 ko ko 0", "0 ko ko\\t0", 9, "backslash", 4, 0},
      {"unknown code", "0 pt pt 0", "0 pt-BR pt 0", 14, "unknown language code \"pt-BR\"", 9, 0},
      {"column outside the table", "1 ru ru 1", "2 ru ru 1", 22, "no column 2", 6, 1},
      {"not a column number", "0 es es 0", "x es es 0", 12, "expected \"<column> <code> <text>\"", 7, 0},
      {"English changed", "0 en Start", "0 en Begin", 5, "differs from the game's \"Start\"", 0, 0},
  };
  for (const ProblemCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Result result = ReadText(Replace(CompleteFile(), c.from, c.to));
    bool found = false;
    for (const StringTableIssue& issue : result.issues) {
      // One match is enough, because the expected issue may stand beside others: turning "1 ru"
      // into "2 ru" also leaves Russian without a text for column 1.
      found |= issue.line == c.line && issue.message.find(c.message) != std::string::npos;
    }
    EXPECT_TRUE(found) << AllIssues(result.issues);
    EXPECT_EQ(result.table.Get(c.row, c.column), english[c.column]);
    // Its neighbours still read as translated.
    const int otherRow = c.row == 2 ? 3 : 2;
    // The neighbour is taken from the same column and never from row 0, whose cells hold the
    // English texts instead of code and column.
    EXPECT_EQ(result.table.Get(otherRow, c.column),
              std::string(LanguageChoice::RowCode(otherRow)) + " " + std::to_string(c.column));
  }
}

TEST(StringTableFile, ASecondTextForACellKeepsTheFirst) {
  const Result result = ReadText(CompleteFile() + "0 de zweiter Text\n");
  ASSERT_EQ(result.issues.size(), 1u) << AllIssues(result.issues);
  EXPECT_EQ(result.issues[0].line, 26);
  EXPECT_EQ(result.table.Get(8, 0), "de 0");
}

TEST(StringTableFile, AFileForAnotherTableOrFormatIsRefusedWhole) {
  // The first two cases spoil the format line, the last two the table line. "table tips 2" is well
  // formed but names another table than the one ReadText asks for.
  const std::pair<const char*, const char*> cases[] = {
      {"tritile-strings 1", "tritile-strings 2"},
      {"tritile-strings 1", "strings 1"},
      {"table sample 2", "table tips 2"},
      {"table sample 2", "sample 2"},
  };
  for (const auto& [from, to] : cases) {
    SCOPED_TRACE(to);
    const Result result = ReadText(Replace(CompleteFile(), from, to));
    // A refused file gives a single issue, not one more for each cell left without a text.
    ASSERT_EQ(result.issues.size(), 1u) << AllIssues(result.issues);
    EXPECT_NE(result.issues[0].message.find("whole table is shown in English"), std::string::npos);
    for (int row = 0; row < LanguageChoice::languageCount; ++row) {
      EXPECT_EQ(result.table.Get(row, 0), "Start");
    }
  }
  EXPECT_EQ(ReadText("").issues.size(), 1u);
}

TEST(StringTableFile, AWrongColumnCountIsReportedButTheColumnsThereAreRead) {
  const Result result = ReadText(Replace(CompleteFile(), "table sample 2", "table sample 3"));
  ASSERT_EQ(result.issues.size(), 1u) << AllIssues(result.issues);
  EXPECT_EQ(result.issues[0].line, 3);
  EXPECT_EQ(result.table.Get(8, 1), "de 1");
}

// A file that is not there, a folder in its place or an empty file: said in
// the same words as for every other data file, naming the file.
TEST(StringTableFile, AFileThatCannotBeReadIsSaidSoAndLeavesTheTableInEnglish) {
  const tests::TempFolder content;
  std::filesystem::create_directories(content.path() / "strings" / "folder.txt");
  // Opening the stream creates the file and closing it at once leaves it empty. Nothing creates
  // sample.txt, which makes it the missing one.
  std::ofstream(content.path() / "strings" / "empty.txt").close();
  const struct {
    const char* table;
    const char* described;
  } cases[] = {
      {"sample", "strings/sample.txt: missing; the whole table is shown in English"},
      {"folder", "strings/folder.txt: is a folder, not a file; the whole table is shown in English"},
      {"empty", "strings/empty.txt: empty; the whole table is shown in English"},
  };
  for (const auto& c : cases) {
    LanguageTable table{english};
    std::vector<StringTableIssue> issues;
    // The table name picks the file: "folder" stands for strings/folder.txt below the content
    // path.
    StringTableFile::ReadFile(content.path(), c.table, table, issues);
    ASSERT_EQ(issues.size(), 1u) << c.table;
    EXPECT_EQ(issues[0].Describe(), c.described);
    EXPECT_EQ(table.Get(8, 0), "Start");
  }
}

TEST(LanguageTable, RowsOutsideTheLanguagesReadInEnglishColumnsOutsideAsEmpty) {
  // Valid here are rows 0 to 9 and columns 0 and 1. Set drops a text outside them. Get answers a
  // bad row with the English of that column, but a bad column has no English to fall back on and
  // reads as empty.
  LanguageTable table{english};
  table.Set(8, 0, "Los");
  table.Set(10, 0, "ignored");
  table.Set(8, 2, "ignored");
  EXPECT_EQ(table.Get(8, 0), "Los");
  EXPECT_EQ(table.Get(10, 0), "Start");
  EXPECT_EQ(table.Get(-1, 0), "Start");
  EXPECT_EQ(table.Get(8, 2), "");
  EXPECT_EQ(table.Get(8, -1), "");
}

}  // namespace
}  // namespace tritile
