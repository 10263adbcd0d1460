#pragma once

#include <string>
#include <vector>

#include "engine/ui/ColorRuns.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Where the text sits inside the object's rectangle.
enum class TextAlignment {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// A label. The text is UTF-8 and may colour words with <color=#RRGGBB>
// markup (see ParseColorRuns). The font role is a key ("default", "title")
// that the renderer maps to a font file. Labels let presses through by
// default, so the text on a button never hides the button.
class Text : public Graphic {
 public:
  Text() : Graphic(false) {}
  explicit Text(std::string text) : Graphic(false), text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  const std::string& fontRole() const { return fontRole_; }
  void SetFontRole(std::string role) { fontRole_ = std::move(role); }
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }

  // The text split into coloured runs, markup removed.
  std::vector<TextRun> Runs() const { return ParseColorRuns(text_, color()); }
  // What the player reads: the runs joined.
  std::string PlainText() const;

  std::string TypeName() const override { return "Text"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 private:
  std::string text_;
  std::string fontRole_ = "default";
  float fontSize_ = 36.0f;
  TextAlignment alignment_ = TextAlignment::MiddleCenter;
};

}  // namespace engine
