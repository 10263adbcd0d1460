/*
 * Turns a label into the text a player reads and into named fields for a JSON description. The
 * description carries the raw text with its markup, while the plain text is parsed anew from the
 * runs on each call.
 */
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include "engine/ui/HexColor.h"

namespace engine {
namespace {

const char* AlignmentName(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::UpperLeft: return "upperLeft";
    case TextAlignment::UpperCenter: return "upperCenter";
    case TextAlignment::UpperRight: return "upperRight";
    case TextAlignment::MiddleLeft: return "middleLeft";
    case TextAlignment::MiddleCenter: return "middleCenter";
    case TextAlignment::MiddleRight: return "middleRight";
    case TextAlignment::LowerLeft: return "lowerLeft";
    case TextAlignment::LowerCenter: return "lowerCenter";
    case TextAlignment::LowerRight: return "lowerRight";
  }
  // Reached only by a value outside the named ones, such as one made by a cast; leaving out a
  // default case lets compilers warn when a new alignment has no name.
  return "middleCenter";
}

}  // namespace

std::string Text::PlainText() const {
  std::string plain;
  for (const TextRun& run : Runs()) plain += run.text;
  return plain;
}

void Text::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["text"] = text_;
  fields["fontRole"] = fontRole_;
  fields["fontSize"] = fontSize_;
  fields["alignment"] = AlignmentName(alignment_);
  fields["color"] = FormatHexColor(color());
  fields["alpha"] = color().a;
}

}  // namespace engine
