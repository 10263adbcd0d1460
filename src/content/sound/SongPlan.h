#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tritile::content {

// The shape of one music loop: tempo, metre, key and the chord of every
// bar. The melody is written from it (SongWriter), the loop rendered from
// both (MusicLoops).
struct SongPlan {
  using Chord = std::array<int, 3>;  // semitones above the key's root

  double bpm = 80.0;
  int beatsPerBar = 4;
  int rootMidi = 60;
  bool minor = false;
  std::vector<Chord> bars;   // one chord per bar; the loop is this many bars
  std::uint32_t seed = 1;    // the melody's dice
  float melodyWidth = 0.0f;  // how far the melody swings left and right, 0..1

  double beatSeconds() const { return 60.0 / bpm; }
  double barSeconds() const { return beatSeconds() * beatsPerBar; }
  double seconds() const { return barSeconds() * static_cast<double>(bars.size()); }
};

}  // namespace tritile::content
