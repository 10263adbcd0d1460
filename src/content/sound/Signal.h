#pragma once

#include <cstddef>
#include <vector>

#include "content/sound/PcmBuffer.h"

namespace tritile::content {

// A clip while it is being rendered: floating-point frames, one or two
// channels interleaved, all voices added into it.
class Signal {
 public:
  static constexpr int sampleRate = 44100;

  Signal(int channels, double seconds);

  int channels() const { return channels_; }
  int frames() const { return frames_; }
  static int FrameAt(double seconds) { return static_cast<int>(seconds * sampleRate + 0.5); }

  // Adds one mono sample with precomputed channel gains; frames outside the
  // clip are dropped, so a voice may run past the end.
  void Add(int frame, float value, float leftGain, float rightGain) {
    if (frame < 0 || frame >= frames_) return;
    if (channels_ == 1) {
      data_[frame] += value * leftGain;
    } else {
      data_[2 * frame] += value * leftGain;
      data_[2 * frame + 1] += value * rightGain;
    }
  }
  // The interleaved samples from `frame` on, for voices that write
  // straight into the clip.
  float* frameData(int frame) {
    return data_.data() + static_cast<std::ptrdiff_t>(frame) * channels_;
  }
  float& at(int frame, int channel) { return data_[frame * channels_ + channel]; }
  float at(int frame, int channel) const { return data_[frame * channels_ + channel]; }

  // Equal-power gains for a position from -1 (left) to 1 (right); a mono
  // clip takes the left gain, which is 1 at every position.
  struct Gains {
    float left = 1.0f;
    float right = 1.0f;
  };
  Gains Pan(float position) const;

  // Linear ramps from and to silence, so that a clip never starts or stops
  // on a step.
  void FadeEdges(double inSeconds, double outSeconds);
  // Blends the last `seconds` into the first ones and drops them, so the
  // clip repeats without a seam.
  void FoldTailIntoHead(double seconds);
  // Scales so the loudest sample sits at `peak` of full scale, then rounds
  // to 16 bits. Silence stays silence.
  PcmBuffer ToPcm(float peak) const;

 private:
  int channels_;
  int frames_;
  std::vector<float> data_;
};

}  // namespace tritile::content
