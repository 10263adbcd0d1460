/*
 * Feeds small theme texts to the loader and compares the complete list of problems it returns,
 * worded as a reader of the log would see them. Loading does not stop at a bad theme line, so one
 * text can show several problems in file order.
 */
#include "level/TileThemes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tritile {
namespace {

std::vector<std::string> Described(const std::string& text) {
  std::istringstream in(text);
  TileThemes themes;
  std::vector<std::string> lines;
  // The file name is passed in when an issue is described, since a stream has none; the issue
  // itself supplies the line number.
  for (const LevelTableIssue& issue : themes.Load(in))
    lines.push_back(issue.Describe("themes.txt"));
  return lines;
}

// Each problem names the file, its line and the theme it concerns, never a
// level: themes are not levels.
TEST(TileThemes, ProblemsNameTheLineAndTheTheme) {
  const std::string text =
      "tritile-themes 1\n"
      "# comment\n"
      "1 fruit emoji apple=A pear=P\n"
      "2 cards pictures ace=A\n"
      "3 jewels emoji ring= gem=G\n"
      "4x bad emoji a=b\n"
      "1 again emoji x=y\n"
      "end 4\n";
  const std::vector<std::string> expected = {
      "themes.txt:4: theme 2: the kind must be emoji or text (\"pictures\")",
      "themes.txt:5: theme 3: a picture must be written name=glyphs (\"ring=\")",
      "themes.txt:6: the line does not start with a theme number (\"4x bad emoji a=b\")",
      "themes.txt:7: theme 1: given twice; the first is used",
  };
  EXPECT_EQ(Described(text), expected);
}

TEST(TileThemes, AWrongHeaderOrAMissingEndIsReportedWithItsLine) {
  // A wrong header yields this one issue even though the lines below it are well formed.
  EXPECT_EQ(Described("tritile-themes 2\n1 fruit emoji a=b\nend 1\n"),
            std::vector<std::string>{"themes.txt:1: not a theme file of version 1, expected "
                                     "\"tritile-themes 1\" (\"tritile-themes 2\")"});
  EXPECT_EQ(Described("tritile-themes 1\n1 fruit emoji a=b\n"),
            std::vector<std::string>{
                "themes.txt:2: the theme file ends without its end line (cut short?)"});
}

TEST(TileThemes, AFileThatCannotBeReadIsSaidSoLikeEveryDataFile) {
  TileThemes themes;
  const auto issues = themes.LoadFile("/nonexistent/themes.txt");
  ASSERT_EQ(issues.size(), 1u);
  EXPECT_EQ(issues[0].Describe("/nonexistent/themes.txt"), "/nonexistent/themes.txt: missing");
  EXPECT_TRUE(themes.themes().empty());
}

}  // namespace
}  // namespace tritile
