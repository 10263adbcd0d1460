#include "content/sound/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tritile::content {

Signal::Signal(int channels, double seconds)
    : channels_(channels),
      frames_(std::max(1, FrameAt(seconds))),
      data_(static_cast<std::size_t>(frames_) * static_cast<std::size_t>(channels), 0.0f) {}

Signal::Gains Signal::Pan(float position) const {
  if (channels_ == 1) return {1.0f, 1.0f};
  const float angle = (std::clamp(position, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> / 4.0f;
  // Centre gives 1 on both sides rather than 0.707, so mono and stereo
  // renders of the same voice sound equally loud before normalising.
  return {std::cos(angle) * std::numbers::sqrt2_v<float>,
          std::sin(angle) * std::numbers::sqrt2_v<float>};
}

void Signal::FadeEdges(double inSeconds, double outSeconds) {
  const int in = std::min(frames_, FrameAt(inSeconds));
  const int out = std::min(frames_, FrameAt(outSeconds));
  for (int f = 0; f < in; ++f) {
    const float g = static_cast<float>(f) / static_cast<float>(in);
    for (int c = 0; c < channels_; ++c) at(f, c) *= g;
  }
  for (int f = 0; f < out; ++f) {
    const float g = static_cast<float>(f) / static_cast<float>(out);
    for (int c = 0; c < channels_; ++c) at(frames_ - 1 - f, c) *= g;
  }
}

void Signal::FoldTailIntoHead(double seconds) {
  const int overlap = std::min(frames_ / 2, FrameAt(seconds));
  const int kept = frames_ - overlap;
  for (int f = 0; f < overlap; ++f) {
    // Equal power: the blend of two unrelated noises keeps its loudness.
    const float t = (static_cast<float>(f) + 0.5f) / static_cast<float>(overlap);
    const float head = std::sin(t * std::numbers::pi_v<float> / 2.0f);
    const float tail = std::cos(t * std::numbers::pi_v<float> / 2.0f);
    for (int c = 0; c < channels_; ++c) at(f, c) = at(f, c) * head + at(kept + f, c) * tail;
  }
  frames_ = kept;
  data_.resize(static_cast<std::size_t>(kept) * static_cast<std::size_t>(channels_));
}

PcmBuffer Signal::ToPcm(float peak) const {
  float loudest = 0.0f;
  for (float v : data_) loudest = std::max(loudest, std::abs(v));
  const float scale = loudest > 0.0f ? peak * 32767.0f / loudest : 0.0f;
  PcmBuffer pcm;
  pcm.sampleRate = sampleRate;
  pcm.channels = channels_;
  pcm.samples.resize(data_.size());
  for (std::size_t i = 0; i < data_.size(); ++i) {
    // Round half away from zero by hand: std::round is a library call, and
    // this runs over every sample of every clip.
    const float v = std::clamp(data_[i] * scale, -32767.0f, 32767.0f);
    pcm.samples[i] = static_cast<std::int16_t>(v + (v < 0.0f ? -0.5f : 0.5f));
  }
  return pcm;
}

}  // namespace tritile::content
