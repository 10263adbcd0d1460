#pragma once

#include <optional>
#include <string_view>

namespace tritile::platform {

// What the window draws with: SDL's own software renderer into the
// window's pixels, or SDL's accelerated renderer (OpenGL).
enum class RendererKind { software, accelerated };

// "software" or "accelerated", as --renderer and TRITILE_RENDERER take them.
std::optional<RendererKind> RendererKindFromName(std::string_view name);
const char* RendererKindName(RendererKind kind);

}  // namespace tritile::platform
