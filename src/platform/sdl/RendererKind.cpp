/*
 * Converts between renderer kinds and their names; the match is exact and case-sensitive, so
 * "Software" or an empty name gives nothing.
 */
#include "platform/sdl/RendererKind.h"

namespace tritile::platform {

std::optional<RendererKind> RendererKindFromName(std::string_view name) {
  if (name == "software") return RendererKind::software;
  if (name == "accelerated") return RendererKind::accelerated;
  return std::nullopt;
}

const char* RendererKindName(RendererKind kind) {
  return kind == RendererKind::software ? "software" : "accelerated";
}

}  // namespace tritile::platform
