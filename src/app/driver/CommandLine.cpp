/*
 * Splits a command line into words from left to right, each either a run of non-blank characters
 * or a JSON string literal. The calls share one view of the unread text, and each takes its part
 * off the front, so their order matters. Remainder takes all that is left and leaves the line
 * empty.
 */
#include "app/driver/CommandLine.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace tritile {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Length of the JSON string literal at the start of `text`, quotes included.
std::size_t LiteralLength(std::string_view text) {
  // Starts past the opening quote. A backslash skips the character after it, so an escaped quote
  // does not end the literal.
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (text[i] == '"') {
      return i + 1;
    }
  }
  throw std::invalid_argument("unterminated string literal");
}

std::string DecodeLiteral(std::string_view literal) {
  try {
    return nlohmann::json::parse(literal).get<std::string>();
  } catch (const nlohmann::json::exception&) {
    throw std::invalid_argument("bad string literal: " + std::string(literal));
  }
}
}  // namespace

void CommandLine::SkipBlanks() {
  while (!rest_.empty() && IsBlank(rest_.front())) rest_.remove_prefix(1);
}

bool CommandLine::AtEnd() {
  SkipBlanks();
  return rest_.empty();
}

std::optional<std::string> CommandLine::Next() {
  SkipBlanks();
  if (rest_.empty()) return std::nullopt;
  if (rest_.front() == '"') {
    std::size_t length = LiteralLength(rest_);
    std::string word = DecodeLiteral(rest_.substr(0, length));
    rest_.remove_prefix(length);
    return word;
  }
  std::size_t end = 0;
  while (end < rest_.size() && !IsBlank(rest_[end])) ++end;
  std::string word(rest_.substr(0, end));
  rest_.remove_prefix(end);
  return word;
}

std::string CommandLine::Required(std::string_view what) {
  auto word = Next();
  if (!word) throw std::invalid_argument("missing " + std::string(what));
  return *word;
}

std::string CommandLine::Remainder() {
  // Only the one blank that separates the text from the word before it is dropped; further leading
  // blanks belong to the text.
  if (!rest_.empty() && IsBlank(rest_.front())) rest_.remove_prefix(1);
  std::string_view text = rest_;
  rest_ = {};
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
  // Decoded only when a single literal spans the whole text; a quoted word followed by more is
  // returned as written, quotes included.
  if (!text.empty() && text.front() == '"' && LiteralLength(text) == text.size()) {
    return DecodeLiteral(text);
  }
  return std::string(text);
}

}  // namespace tritile
