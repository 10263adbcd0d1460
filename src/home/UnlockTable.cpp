/*
 * Reads the unlock table from text and checks it on the way. Load compares the header, splits the
 * following lines into words and hands them to a Reader, which appends to the table's lists
 * directly and collects issues under the current line number. Finish then checks what can be
 * judged only on the whole, such as totals and ids left without a milestone. A single issue is
 * enough for Load to empty the table again.
 */
#include "home/UnlockTable.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <istream>
#include <optional>
#include <string_view>

#include "foundation/DataFileProblem.h"
#include "foundation/GlobalVariables.h"

namespace tritile {
namespace {

constexpr int firstMilestoneLastLevel = 10;

// The whole word must be a number: for "12x" the parse stops at the x, ptr differs from end and
// the result is false. Numbers too large for 32 bits fail through ec. On failure value may still
// have been written, so callers must not use it.
bool ParseInt(std::string_view text, std::int32_t& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

std::optional<MilestoneType> ParseType(std::string_view word) {
  if (word == "theme") return MilestoneType::theme;
  if (word == "bg") return MilestoneType::bg;
  if (word == "gold") return MilestoneType::gold;
  return std::nullopt;
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t';
}

// The words of a line, without a comment: '#' at the start of the line or
// after a space begins one, so a picture key may still contain '#'.
std::vector<std::string_view> Words(std::string_view line) {
  for (size_t i = 0; i < line.size(); ++i) {
    // "sky#2" stays whole, while "sky #2" is cut to "sky ".
    if (line[i] == '#' && (i == 0 || IsSpace(line[i - 1]))) {
      line = line.substr(0, i);
      break;
    }
  }
  // The words are views into the caller's line and last only until that text changes, so whatever
  // is kept must be copied.
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    const size_t start = i;
    while (i < line.size() && !IsSpace(line[i])) ++i;
    // Spaces at the end of a line leave start at its end, and without this test they would add an
    // empty word.
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// The jigsaw over a locked background opens one piece at a time, and its
// steps exist only for these spans.
bool IsBackgroundSpan(int span) {
  return span == 10 || span == 20 || span == 30 || span == 50;
}

// Reads the lines after the header into `table`. Once a list is out of
// order its later lines are skipped, so one slip gives one message instead
// of one per following line.
class Reader {
 public:
  Reader(UnlockTable& into, std::vector<UnlockTableIssue>& found) : table(into), issues(found) {
    // Entry 0 is filled in up front, so the size of a list is also the next number expected in it.
    // The two id lists get their full length at once, with 0 standing for "unlocked by no
    // milestone".
    table.milestoneLevel = {0};
    table.milestoneRewards = {MilestoneReward{}};
    table.bgDatabase = {""};
    table.unlockThemeImagesDatabase = {""};
    table.bgMilestoneID.assign(UnlockTable::backgroundCount + 1, 0);
    table.themeMilestoneID.assign(UnlockTable::themeCount + 1, 0);
  }

  // Needs at least one word; Load skips blank and comment lines before calling it.
  void Line(int number, const std::vector<std::string_view>& words) {
    line = number;
    if (words[0] == "milestone") {
      Milestone(words);
    } else if (words[0] == "background") {
      Picture(words, table.bgDatabase, UnlockTable::backgroundCount, "background", bgBroken);
    } else if (words[0] == "theme") {
      Picture(words, table.unlockThemeImagesDatabase, UnlockTable::themeCount, "theme",
              themeBroken);
    } else {
      Report("unknown line \"" + std::string(words[0]) +
             "\", expected milestone, background, theme or end");
    }
  }

  // The checks on the whole table, reported on `at` (the end line, or the
  // last line of a file cut short).
  void Finish(int at) {
    line = at;
    // After a break in the milestone list the totals and missing unlocks would just repeat the
    // consequences of that one slip, so they are not checked.
    if (!milestonesBroken) {
      const int count = static_cast<int>(table.milestoneLevel.size()) - 1;
      if (count != UnlockTable::milestoneCount) {
        Report(fmt::format("{} milestones, expected {}", count, UnlockTable::milestoneCount));
      } else if (table.milestoneLevel.back() < GlobalVariables::maxLevel) {
        // Points this one message at the last milestone's own line; the unlock checks below report
        // on the end line again.
        line = lastMilestoneLine;
        Report(fmt::format("the last milestone ends at level {}, before the last level {}",
                           table.milestoneLevel.back(), GlobalVariables::maxLevel));
        line = at;
      }
      CheckAllUnlocked(table.themeMilestoneID, UnlockTable::firstUnlockableThemeID, "theme");
      CheckAllUnlocked(table.bgMilestoneID, UnlockTable::firstUnlockableBgID, "background");
    }
    CheckCount(table.bgDatabase, UnlockTable::backgroundCount, "backgrounds", bgBroken);
    CheckCount(table.unlockThemeImagesDatabase, UnlockTable::themeCount, "themes", themeBroken);
  }

 private:
  void Report(std::string message) { issues.push_back({line, std::move(message)}); }

  void Milestone(const std::vector<std::string_view>& words) {
    if (milestonesBroken) return;
    std::int32_t k = 0, level = 0, reward = 0;
    // The type is parsed only when there are exactly five words. An empty type ends the condition
    // below before it reads any other word, so a short line is never indexed past its end.
    const std::optional<MilestoneType> type =
        words.size() == 5 ? ParseType(words[3]) : std::nullopt;
    if (!type || !ParseInt(words[1], k) || !ParseInt(words[2], level) ||
        !ParseInt(words[4], reward)) {
      Report("expected \"milestone <k> <last level> <theme|bg|gold> <reward>\"");
      milestonesBroken = true;
      return;
    }
    // With milestones 1 to 4 stored the size is 5, counting entry 0, so milestone 5 must come
    // next.
    const int expected = static_cast<int>(table.milestoneLevel.size());
    if (k != expected) {
      Report(
          expected > UnlockTable::milestoneCount
              ? fmt::format("milestone {}: there are {} milestones", k, UnlockTable::milestoneCount)
              : fmt::format("milestone {} out of order, expected milestone {}", k, expected));
      milestonesBroken = true;
      return;
    }
    const std::int32_t previous = table.milestoneLevel.back();
    // Unlike a wrong number, a wrong level does not stop the list: the numbering still holds, so
    // the following lines can be checked. The level is stored all the same and becomes the next
    // line's previous one.
    if (level <= previous) {
      Report(fmt::format("milestone {} ends at level {}, not after milestone {} (level {})", k,
                         level, k - 1, previous));
    }
    // The challenge opens at level 10 right after the first theme, and the
    // milestone page puts the first card at the height of level 10.
    if (k == 1 && level != firstMilestoneLastLevel) {
      Report(fmt::format("the first milestone must end at level {}", firstMilestoneLastLevel));
    }
    switch (*type) {
      case MilestoneType::theme:
        Unlock(reward, UnlockTable::firstUnlockableThemeID, UnlockTable::themeCount, lastTheme,
               table.themeMilestoneID, "theme");
        break;
      case MilestoneType::bg:
        Unlock(reward, UnlockTable::firstUnlockableBgID, UnlockTable::backgroundCount, lastBg,
               table.bgMilestoneID, "background");
        // A background milestone ending at level 60 after one ending at 40 spans 20 and passes;
        // ending at 55 it would span 15 and be reported.
        if (!IsBackgroundSpan(level - previous)) {
          Report(fmt::format("a background milestone spans 10, 20, 30 or 50 levels, this one {}",
                             level - previous));
        }
        break;
      case MilestoneType::gold:
        if (reward <= 0) Report("a gold milestone gives at least one coin");
        break;
    }
    // Appended after the switch, because Unlock takes the current milestone's number from the size
    // of this list.
    table.milestoneLevel.push_back(level);
    table.milestoneRewards.push_back({*type, reward});
    lastMilestoneLine = line;
  }

  // Each id is unlocked once, in rising order: the catch-up unlocking walks
  // the ids upwards and stops at the first one not yet due.
  void Unlock(std::int32_t id, int first, int count, int& lastUnlocked,
              std::vector<std::int32_t>& milestoneOf, const char* what) {
    // The range test must come first, since the next branch uses id as an index. Gaps pass here: 4
    // followed by 6 is accepted, and the absent 5 is reported by CheckAllUnlocked at the end.
    if (id < first || id > count) {
      Report(fmt::format("no {} {} to unlock: milestones unlock {}s {} to {}", what, id, what,
                         first, count));
    } else if (milestoneOf[static_cast<size_t>(id)] != 0) {
      Report(fmt::format("{} {} is already unlocked by milestone {}", what, id,
                         milestoneOf[static_cast<size_t>(id)]));
    } else if (id < lastUnlocked) {
      Report(fmt::format("{} {} comes after {} {}: ids are unlocked in rising order", what, id,
                         what, lastUnlocked));
    } else {
      // The current milestone is not in the list yet: for milestone 3 it holds entries 0, 1 and 2,
      // so its size is 3.
      milestoneOf[static_cast<size_t>(id)] = static_cast<std::int32_t>(table.milestoneLevel.size());
      lastUnlocked = id;
    }
  }

  void CheckAllUnlocked(const std::vector<std::int32_t>& milestoneOf, int first, const char* what) {
    // Starts at the first unlockable id, because the ones below it keep their 0 on purpose.
    for (size_t id = static_cast<size_t>(first); id < milestoneOf.size(); ++id) {
      if (milestoneOf[id] == 0) Report(fmt::format("{} {} is unlocked by no milestone", what, id));
    }
  }

  // Backgrounds and themes share this code but each has its own broken flag, so a slip in one list
  // does not silence the checks on the other.
  void Picture(const std::vector<std::string_view>& words, std::vector<std::string>& list,
               int count, const char* what, bool& broken) {
    if (broken) return;
    std::int32_t id = 0;
    if (words.size() != 3 || !ParseInt(words[1], id)) {
      Report(fmt::format("expected \"{} <id> <picture key>\"", what));
      broken = true;
      return;
    }
    const int expected = static_cast<int>(list.size());
    if (id != expected) {
      Report(expected > count
                 ? fmt::format("{} {}: there are {} of them", what, id, count)
                 : fmt::format("{} {} out of order, expected {} {}", what, id, what, expected));
      broken = true;
      return;
    }
    // Copies the key out of the line, whose text is overwritten by the next read.
    list.emplace_back(words[2]);
  }

  // Entry 0 is not counted, so 35 backgrounds make a list of 36. A broken list is passed over, as
  // it is short because of the slip already reported.
  void CheckCount(const std::vector<std::string>& list, int count, const char* what, bool broken) {
    if (broken || static_cast<int>(list.size()) - 1 == count) return;
    Report(fmt::format("{} {}, expected {}", list.size() - 1, what, count));
  }

  UnlockTable& table;
  std::vector<UnlockTableIssue>& issues;
  int line = 0;
  int lastMilestoneLine = 0;
  int lastTheme = 0;
  int lastBg = 0;
  bool milestonesBroken = false;
  bool bgBroken = false;
  bool themeBroken = false;
};

}  // namespace

std::vector<UnlockTableIssue> UnlockTable::LoadFile(const std::filesystem::path& path) {
  if (auto problem = DataFileProblem(path)) {
    *this = UnlockTable();
    return {{0, *problem}};
  }
  // Binary mode keeps line ends as they are in the file. They must be a plain newline, since a
  // carriage return would stay in the header text and make it differ.
  std::ifstream in(path, std::ios::binary);
  return Load(in);
}

std::vector<UnlockTableIssue> UnlockTable::Load(std::istream& in) {
  *this = UnlockTable();
  const std::string header = fmt::format("{} {}", headerWord, formatVersion);
  std::string text;
  if (!std::getline(in, text)) return {{0, "the unlock table is empty"}};
  // The header has to match to the character, without trailing spaces or a comment. Returning here
  // leaves the table empty, as it was cleared above.
  if (text != header) return {{1, "unknown header \"" + text + "\", expected \"" + header + "\""}};

  std::vector<UnlockTableIssue> issues;
  Reader reader(*this, issues);
  int number = 1;
  int endLine = 0;
  while (std::getline(in, text)) {
    // Counted before blank lines are skipped, so that issues carry the line numbers an editor
    // shows.
    ++number;
    const std::vector<std::string_view> words = Words(text);
    if (words.empty()) continue;
    // Blank lines and comments after the end line never get this far and are allowed. The first
    // real text there is reported once and ends the reading.
    if (endLine != 0) {
      issues.push_back({number, "text after the end line"});
      break;
    }
    if (words[0] == "end") {
      if (words.size() != 1) issues.push_back({number, "nothing follows \"end\" on its line"});
      endLine = number;
    } else {
      reader.Line(number, words);
    }
  }
  if (endLine == 0) issues.push_back({number, "the table stops here without its end line"});
  reader.Finish(endLine != 0 ? endLine : number);
  // The reader has been filling this very object, so a table with any issue must be emptied here,
  // including issues added by Finish.
  if (!issues.empty()) *this = UnlockTable();
  return issues;
}

}  // namespace tritile
