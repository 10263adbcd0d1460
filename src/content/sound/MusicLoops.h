#pragma once

#include <string_view>

#include "content/sound/Signal.h"
#include "content/sound/SongPlan.h"

namespace tritile::content {

// The background tracks: a melody on soft keys over a triangle pad and a
// round bass, with a light stereo echo. Each loop starts from silence and
// fades back to it, so it repeats without a click.
class MusicLoops {
 public:
  static SongPlan Garden();
  static SongPlan Teatime();
  static SongPlan Lanterns();

  static Signal Render(const SongPlan& plan);
};

}  // namespace tritile::content
