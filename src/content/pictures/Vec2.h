#pragma once

#include "engine/Math.h"

namespace tritile::content {

// Painters place every point with the engine's vector, so a picture's
// geometry and the scene's read alike.
using engine::Vec2;

}  // namespace tritile::content
