/*
 * Turns colour markup into runs in one pass. The parser jumps from one '<' to the next, keeps the
 * open colours on a stack and hands each piece of text to RunBuilder, which joins it to the
 * previous run when the colours match.
 */
#include "engine/ui/ColorRuns.h"

#include "engine/ui/HexColor.h"

namespace engine {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

class RunBuilder {
 public:
  void Append(std::string_view text, Color color) {
    if (text.empty()) return;
    if (!runs_.empty() && runs_.back().color == color) {
      runs_.back().text += text;
    } else {
      runs_.push_back({std::string(text), color});
    }
  }
  std::vector<TextRun> Take() { return std::move(runs_); }

 private:
  std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> ParseColorRuns(std::string_view text, Color baseColor) {
  RunBuilder runs;
  // The base colour stays at the bottom: a closing tag pops only when something lies above it, so
  // back() is always valid.
  std::vector<Color> stack{baseColor};
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t lt = text.find('<', pos);
    if (lt == std::string_view::npos) {
      runs.Append(text.substr(pos), stack.back());
      break;
    }
    runs.Append(text.substr(pos, lt - pos), stack.back());
    std::string_view rest = text.substr(lt);

    if (rest.starts_with(kClose) && stack.size() > 1) {
      stack.pop_back();
      pos = lt + kClose.size();
      continue;
    }
    if (rest.starts_with(kOpen)) {
      std::size_t gt = rest.find('>');
      if (gt != std::string_view::npos) {
        auto color = ParseHexColor(rest.substr(kOpen.size(), gt - kOpen.size()));
        if (color) {
          color->a = baseColor.a;
          stack.push_back(*color);
          // gt counts from the '<', not from the start of the text. In "a<color=#FF0000>b", lt is
          // 1 and gt is 14, so scanning resumes at 16, the "b".
          pos = lt + gt + 1;
          continue;
        }
      }
    }
    // Not a tag we understand: the '<' is ordinary text.
    runs.Append(text.substr(lt, 1), stack.back());
    pos = lt + 1;
  }
  return runs.Take();
}

}  // namespace engine
