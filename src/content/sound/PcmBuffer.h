#pragma once

#include <cstdint>
#include <vector>

namespace tritile::content {

// A rendered clip as the sound card takes it: signed 16-bit samples,
// interleaved when there are two channels (left first).
struct PcmBuffer {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<std::int16_t> samples;

  int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
  double seconds() const { return static_cast<double>(frames()) / sampleRate; }
};

}  // namespace tritile::content
