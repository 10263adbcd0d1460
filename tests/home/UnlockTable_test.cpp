// Loading the unlock table: the committed file, and what a slip in it
// reports. Every broken case is the committed file with one edit, so the
// cases stay true when the content is retuned.
#include "home/UnlockTable.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tritile {
namespace {

const char* const shippedFile = TRITILE_SOURCE_DIR "/data/unlocks/unlocks.txt";

// A file that cannot be opened gives an empty vector rather than an error, so each caller has to
// notice missing lines itself. getline drops the line breaks and Joined puts them back.
std::vector<std::string> ShippedLines() {
  std::ifstream in(shippedFile);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Every line gets a line break, the last one too. A replacement that holds a line break itself
// therefore becomes two lines of the file, which the "text after the end" case relies on.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

struct BrokenCase {
  const char* what;
  // The spacing counts: "milestone  1" with two spaces cannot match "milestone 10".
  const char* linePrefix;   // the first line starting with this is replaced
  const char* replacement;  // nullptr deletes the line
  // Deleting a line moves the next one up to its number, so a gap is reported with shift 0:
  // without milestone 30, milestone 31 stands on that line. Deleting "end" gives -1, the line
  // before it.
  int lineShift;            // the issue's line relative to the replaced one
  const char* message;      // text the first issue's message contains
};

class BrokenTable : public testing::TestWithParam<BrokenCase> {};

// Makes one edit, loads the result from memory and checks the first issue only. Loading is all or
// nothing: one bad line must leave the table empty.
TEST_P(BrokenTable, ReportsTheLineAndLoadsNothing) {
  const BrokenCase& c = GetParam();
  std::vector<std::string> lines = ShippedLines();
  int replaced = 0;
  // The search ends at the first match because replaced, a line number counted from 1, is then no
  // longer 0. The loop also never goes on over a vector that erase has just shortened.
  for (size_t i = 0; i < lines.size() && replaced == 0; ++i) {
    if (lines[i].rfind(c.linePrefix, 0) != 0) continue;
    replaced = static_cast<int>(i) + 1;
    if (c.replacement) {
      lines[i] = c.replacement;
    } else {
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // If the content no longer has such a line, the case stops here with the prefix named, instead
  // of failing below because an unedited file raised no issue.
  ASSERT_NE(replaced, 0) << "no line starts with \"" << c.linePrefix << "\"";

  std::istringstream in(Joined(lines));
  UnlockTable table;
  const std::vector<UnlockTableIssue> issues = table.Load(in);
  // This has to stop the test, since the next lines read issues[0].
  ASSERT_FALSE(issues.empty());
  EXPECT_EQ(issues[0].line, replaced + c.lineShift) << issues[0].message;
  EXPECT_NE(issues[0].message.find(c.message), std::string::npos) << issues[0].message;
  EXPECT_TRUE(table.empty());
  EXPECT_TRUE(table.bgDatabase.empty());
  EXPECT_TRUE(table.themeMilestoneID.empty());
}

// Two cases are reported one line below the edit. Moving background 6 up to milestone 3 is legal
// by itself, and only the following line, with background 5, breaks the order.
INSTANTIATE_TEST_SUITE_P(
    OneEdit, BrokenTable,
    testing::Values(
        BrokenCase{"unknown version", "tritile-unlocks", "tritile-unlocks 2", 0, "unknown header"},
        BrokenCase{"first milestone late", "milestone  1", "milestone  1   12 theme   4", 0,
                   "first milestone must end at level 10"},
        BrokenCase{"levels fall back", "milestone  9", "milestone  9   75 bg      8", 0,
                   "not after milestone 8"},
        BrokenCase{"background span", "milestone 24", "milestone 24  395 bg     17", 0,
                   "spans 10, 20, 30 or 50"},
        BrokenCase{"theme twice", "milestone  6", "milestone  6   60 theme   4", 0,
                   "theme 4 is already unlocked by milestone 1"},
        BrokenCase{"background out of order", "milestone  3", "milestone  3   30 bg      6", 1,
                   "background 5 comes after background 6"},
        BrokenCase{"open background granted", "milestone  4", "milestone  4   40 bg      2", 0,
                   "no background 2 to unlock"},
        BrokenCase{"no coins", "milestone  2", "milestone  2   20 gold     0", 0,
                   "at least one coin"},
        BrokenCase{"unknown reward", "milestone  2", "milestone  2   20 coins   50", 0,
                   "expected \"milestone <k>"},
        BrokenCase{"milestone missing", "milestone 30", nullptr, 0,
                   "milestone 31 out of order, expected milestone 30"},
        BrokenCase{"road too short", "milestone 61", "milestone 61 1590 gold  200", 0,
                   "before the last level 1599"},
        BrokenCase{"picture missing", "background  7", nullptr, 0,
                   "background 8 out of order, expected background 7"},
        BrokenCase{"picture key missing", "theme  3", "theme  3", 0,
                   "expected \"theme <id> <picture key>\""},
        BrokenCase{"unknown word", "background 12", "backdrop 12 bg/12", 0,
                   "unknown line \"backdrop\""},
        BrokenCase{"cut short", "end", nullptr, -1, "without its end line"},
        BrokenCase{"text after the end", "end", "end\nmilestone 62 1700 gold 200", 1,
                   "text after the end line"}),
    [](const testing::TestParamInfo<BrokenCase>& suite) {
      // Test names may hold only letters, digits and underscores, so "theme twice" becomes
      // "theme_twice". The texts in what must stay different after this change.
      std::string name;
      for (const char* p = suite.param.what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

// Puts two unrelated slips in one file, a reward of no coins and a theme without its picture key.
// A count of exactly 2 shows that reading goes on after the first slip and that neither causes a
// follow-up issue.
TEST(UnlockTable, ReportsEveryProblemOfAFileNotJustTheFirst) {
  std::vector<std::string> lines = ShippedLines();
  for (std::string& line : lines) {
    if (line.rfind("milestone  2", 0) == 0) line = "milestone  2   20 gold     0";
    if (line.rfind("theme 15", 0) == 0) line = "theme 15";
  }
  std::istringstream in(Joined(lines));
  UnlockTable table;
  EXPECT_EQ(table.Load(in).size(), 2u);
}

TEST(UnlockTable, AMissingOrEmptyFileIsReportedAsAWhole) {
  UnlockTable table;
  const auto missing = table.LoadFile("/nonexistent/unlocks.txt");
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0].line, 0);
  EXPECT_TRUE(table.empty());

  std::istringstream nothing("");
  const auto empty = table.Load(nothing);
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_EQ(empty[0].line, 0);
}

TEST(UnlockTable, CommentsBlankLinesAndSpacingDoNotChangeWhatIsRead) {
  UnlockTable shipped;
  ASSERT_TRUE(shipped.LoadFile(shippedFile).empty());
  std::vector<std::string> lines = ShippedLines();
  // The header is copied as it stands, and only later lines are respaced. Reading lines[0] is
  // sound because the load asserted above found no issues.
  std::vector<std::string> respaced = {lines[0]};
  for (size_t i = 1; i < lines.size(); ++i) {
    std::string line = lines[i];
    // Squeeze runs of spaces to one tab and move comments to lines of their own.
    const size_t comment = line.find(" #");
    if (comment != std::string::npos) {
      // Skipping two characters drops the space and the "#", which is then put back in front:
      // "theme 15 x # note" gives the line "# note" and leaves "theme 15 x".
      respaced.push_back("#" + line.substr(comment + 2));
      line.resize(comment);
    }
    std::istringstream words(line);
    std::string word, joined;
    while (words >> word) joined += (joined.empty() ? "" : "\t") + word;
    respaced.push_back(joined);
    respaced.emplace_back("");
  }
  std::istringstream in(Joined(respaced));
  UnlockTable reread;
  // Fields are compared only after a load without issues, since a failed load would leave reread
  // empty.
  EXPECT_TRUE(reread.Load(in).empty());
  EXPECT_EQ(reread.milestoneLevel, shipped.milestoneLevel);
  EXPECT_EQ(reread.milestoneRewards, shipped.milestoneRewards);
  EXPECT_EQ(reread.bgDatabase, shipped.bgDatabase);
  EXPECT_EQ(reread.unlockThemeImagesDatabase, shipped.unlockThemeImagesDatabase);
}

}  // namespace
}  // namespace tritile
