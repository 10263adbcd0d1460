#pragma once

#include <vector>

#include "content/sound/SongPlan.h"

namespace tritile::content {

// Writes a gentle pentatonic melody over a plan's chords: small steps,
// chord tones on the downbeats, a phrase that comes back, and a last bar
// that settles on the root and leaves room for the loop to breathe.
class SongWriter {
 public:
  struct Note {
    double beat = 0.0;   // from the start of the loop
    double beats = 1.0;  // written length
    int midi = 72;
  };

  static std::vector<Note> Melody(const SongPlan& plan);
};

}  // namespace tritile::content
