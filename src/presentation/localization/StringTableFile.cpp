/*
 * Fills one language table from a text file, line by line. The header and the table line come
 * first, and a wrong header or table name abandons the whole table. After them each text line
 * passes a chain of checks, where a failure costs only that one text, and at the end the gaps are
 * listed per language. Problems are appended to the caller's list. The table is written in one
 * place only, after the last check, so a refused text leaves the cell as it was.
 */
#include "presentation/localization/StringTableFile.h"

#include <array>
#include <charconv>
#include <fstream>
#include <istream>
#include <optional>

#include "foundation/DataFileProblem.h"
#include "presentation/localization/Utf8Text.h"

namespace tritile {
namespace {

// Holds references only, so it must not outlive the file name and the issue list given to Read.
struct Reader {
  const std::string& file;
  std::vector<StringTableIssue>& issues;

  void Issue(int line, std::string message) const {
    issues.push_back({file, line, std::move(message)});
  }
};

// The whole word must be the number. from_chars stops at the first character that does not fit, so
// "12x" leaves ptr short of the end and gives nothing, as do an empty word, a leading '+' and a
// value too large for int.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// Splits off the text up to the next space; `rest` keeps what follows it.
std::string_view NextWord(std::string_view& rest) {
  // Only one space is consumed, so a text keeps its own leading spaces: after the first two words
  // of "3 en  x2" the rest is " x2". Without a space the whole rest is the word and nothing
  // remains.
  const size_t space = rest.find(' ');
  const std::string_view word = rest.substr(0, space);
  rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
  return word;
}

// Undoes the "\n" and "\\" escapes; nothing for any other backslash.
std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // A backslash at the very end has nothing to escape, and the read below would run past the
    // text.
    if (i + 1 == text.size()) return std::nullopt;
    // Moving past the escaped character here keeps the second of two backslashes from starting an
    // escape of its own.
    const char next = text[++i];
    if (next == 'n') {
      out += '\n';
    } else if (next == '\\') {
      out += '\\';
    } else {
      return std::nullopt;
    }
  }
  return out;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

std::string StringTableFile::RelativePath(std::string_view tableName) {
  return "strings/" + std::string(tableName) + ".txt";
}

void StringTableFile::ReadFile(const std::filesystem::path& contentRoot, std::string_view tableName,
                               LanguageTable& table, std::vector<StringTableIssue>& issues) {
  const std::string file = RelativePath(tableName);
  if (auto problem = DataFileProblem(contentRoot / file)) {
    issues.push_back({file, 0, *problem + "; the whole table is shown in English"});
    return;
  }
  // Binary mode hands over the line ends as stored on every platform; Read drops the '\r' itself.
  std::ifstream in(contentRoot / file, std::ios::binary);
  Read(in, file, tableName, table, issues);
}

void StringTableFile::Read(std::istream& in, const std::string& file, std::string_view tableName,
                           LanguageTable& table, std::vector<StringTableIssue>& issues) {
  const Reader reader{file, issues};
  const std::string header = std::string(headerWord) + " " + std::to_string(formatVersion);
  std::string line;
  int lineNumber = 0;
  // Skipped comments and empty lines are counted too, so the number in an issue matches the line
  // in the file. The views cut from `line` below point into its buffer and are valid only until
  // the next call.
  auto nextLine = [&]() -> bool {
    while (std::getline(in, line)) {
      ++lineNumber;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty() && line.front() != '#') return true;
    }
    return false;
  };

  // For an empty file lineNumber is still 0 here, so the issue names the file without a line.
  if (!nextLine() || line != header) {
    reader.Issue(lineNumber, "expected the header " + Quoted(header) +
                                 "; the whole table is shown in English");
    return;
  }
  const int columns = table.columnCount();
  const std::string tableLine = "table " + std::string(tableName) + " " + std::to_string(columns);
  if (!nextLine()) {
    reader.Issue(lineNumber, "expected " + Quoted(tableLine) + "; the whole table is shown in English");
    return;
  }
  {
    std::string_view rest = line;
    const std::string_view word = NextWord(rest);
    const std::string_view name = NextWord(rest);
    if (word != "table" || name != tableName) {
      reader.Issue(lineNumber, "expected " + Quoted(tableLine) + ", found " + Quoted(line) +
                                   "; the whole table is shown in English");
      return;
    }
    // Compared as text, so "08" or a trailing space is reported as well. Reading goes on
    // regardless, because every column number is checked against the table's own count further
    // down.
    if (rest != std::to_string(columns)) {
      reader.Issue(lineNumber, "the table has " + std::to_string(columns) + " columns, not " +
                                   Quoted(rest) + "; other columns are ignored");
    }
  }

  // Records for each language and column whether a line named it, usable or not. The check for
  // second texts and the list of gaps both rely on it.
  std::array<std::vector<bool>, LanguageChoice::languageCount> given;
  for (auto& row : given) row.assign(columns, false);
  while (nextLine()) {
    std::string_view rest = line;
    const std::optional<int> column = ParseInt(NextWord(rest));
    const std::string_view code = NextWord(rest);
    const std::optional<int> row = LanguageChoice::RowOfCode(code);
    if (!column) {
      reader.Issue(lineNumber, "expected \"<column> <code> <text>\", found " + Quoted(line));
      continue;
    }
    if (*column < 0 || *column >= columns) {
      reader.Issue(lineNumber, "no column " + std::to_string(*column) + " in this table");
      continue;
    }
    if (!row) {
      reader.Issue(lineNumber, "unknown language code " + Quoted(code));
      continue;
    }
    if (given[*row][*column]) {
      reader.Issue(lineNumber, "a second " + std::string(code) + " text for column " +
                                   std::to_string(*column) + "; the first one is kept");
      continue;
    }
    // Marked before the text itself is checked: a refused text then gets its own issue without
    // being listed as missing too, and a later line for the same cell still counts as a second
    // one.
    given[*row][*column] = true;
    const std::optional<std::string> text = Unescape(rest);
    if (!text || text->empty()) {
      reader.Issue(lineNumber, text ? "the text is empty; English is shown"
                                    : "a backslash other than \\n or \\\\; English is shown");
      continue;
    }
    if (!Utf8Text::IsValid(*text)) {
      reader.Issue(lineNumber, "the text is not valid UTF-8; English is shown");
      continue;
    }
    if (*row == LanguageChoice::english) {
      if (*text != table.Get(LanguageChoice::english, *column)) {
        reader.Issue(lineNumber, "the English text differs from the game's " +
                                     Quoted(table.Get(LanguageChoice::english, *column)) +
                                     ", which is kept");
      }
      continue;
    }
    table.Set(*row, *column, *text);
  }

  // English is included, so a file lacking an English line is reported although no label changes
  // by it.
  for (int row = 0; row < LanguageChoice::languageCount; ++row) {
    std::string missing;
    for (int column = 0; column < columns; ++column) {
      if (given[row][column]) continue;
      missing += (missing.empty() ? "" : ", ") + std::to_string(column);
    }
    // One issue covers all gaps of a language. A comma in the list means two or more columns: a
    // gap at 2 gives "column 2", gaps at 2 and 5 give "columns 2, 5".
    if (!missing.empty()) {
      reader.Issue(0, "no " + std::string(LanguageChoice::RowCode(row)) + " text for column" +
                          (missing.find(',') == std::string::npos ? " " : "s ") + missing +
                          "; English is shown");
    }
  }
}

}  // namespace tritile
