#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {

// "#RRGGBB" (case-insensitive hex digits) to an opaque colour; nullopt for
// anything else, so callers can fall back to showing the text as written.
std::optional<Color> ParseHexColor(std::string_view text);

// "#RRGGBB" (upper case), the form the markup and the object dump use; the
// dump gives alpha as its own number.
std::string FormatHexColor(Color color);

}  // namespace engine
