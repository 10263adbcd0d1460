#include "content/sound/Tone.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/sound/Envelope.h"
#include "content/sound/SineTable.h"

namespace tritile::content {
namespace {

constexpr double kStepPerHz = 4294967296.0 / Signal::sampleRate;

// A phase offset of `radians`, for frequency modulation: one per sample.
std::uint32_t OffsetOf(float radians) {
  return static_cast<std::uint32_t>(
      static_cast<std::int64_t>(radians * (4294967296.0f / 6.2831853f)));
}

// The voice's loop, built once per wave and per kind of pitch (steady or
// moving), so the sample loop holds no decisions.
template <Tone::Wave kWave, bool kMoving>
void Run(const Tone& tone, Signal& signal, int first, int count) {
  const SineTable& sine = SineTable::Get();
  Envelope envelope(tone.attack, tone.decay, tone.length, tone.release);
  const Signal::Gains gains = signal.Pan(tone.pan);
  const double glide = tone.endHz > 0.0 ? std::pow(tone.endHz / tone.hz, 1.0 / count) : 1.0;
  const std::uint32_t vibratoStep = SineTable::Step(tone.vibratoHz);
  // Locals, not the tone's fields: stores into the clip's floats could
  // alias them, and the compiler would reload them on every sample.
  const auto fmRatio = static_cast<double>(tone.fmRatio);
  const float fmIndex = tone.fmIndex;
  const float vibratoDepth = tone.vibratoDepth;
  const float left = gains.left * tone.amp;
  const float right = gains.right * tone.amp;
  const int channels = signal.channels();

  double stepNow = tone.hz * kStepPerHz;
  auto step = static_cast<std::uint32_t>(stepNow);
  auto modStep = static_cast<std::uint32_t>(stepNow * fmRatio);
  std::uint32_t phase = 0;
  std::uint32_t modPhase = 0;
  std::uint32_t vibratoPhase = 0;

  // A voice that starts before the clip runs silently up to it; frames past
  // the clip's end are not run at all.
  const int last = std::min(count, signal.frames() - first);
  float* out = signal.frameData(0);
  for (int i = 0; i < last; ++i) {
    const float env = envelope.Next();
    if constexpr (kMoving) {
      double wobble = 1.0;
      if (vibratoDepth > 0.0f) {
        wobble += vibratoDepth * sine.At(vibratoPhase);
        vibratoPhase += vibratoStep;
      }
      step = static_cast<std::uint32_t>(static_cast<std::int64_t>(stepNow * wobble));
      modStep = static_cast<std::uint32_t>(static_cast<std::int64_t>(stepNow * wobble * fmRatio));
      stepNow *= glide;
    }
    float value;
    if constexpr (kWave == Tone::Wave::Sine) {
      value = sine.At(phase);
    } else if constexpr (kWave == Tone::Wave::Warm) {
      value = sine.At(phase) + 0.25f * sine.At(phase * 2) + 0.08f * sine.At(phase * 3);
    } else if constexpr (kWave == Tone::Wave::Triangle) {
      const float t = static_cast<float>(phase) * (1.0f / 4294967296.0f);
      value = t < 0.5f ? 4.0f * t - 1.0f : 3.0f - 4.0f * t;
    } else {
      value = sine.At(phase + OffsetOf(fmIndex * env * sine.At(modPhase)));
      modPhase += modStep;
    }
    phase += step;
    const int frame = first + i;
    if (frame < 0) continue;
    const float v = value * env;
    if (channels == 1) {
      out[frame] += v * left;
    } else {
      out[2 * frame] += v * left;
      out[2 * frame + 1] += v * right;
    }
  }
}

template <Tone::Wave kWave>
void RunWave(const Tone& tone, Signal& signal, int first, int count) {
  const bool moving = tone.endHz > 0.0 || (tone.vibratoDepth > 0.0f && tone.vibratoHz > 0.0f);
  if (moving) {
    Run<kWave, true>(tone, signal, first, count);
  } else {
    Run<kWave, false>(tone, signal, first, count);
  }
}

}  // namespace

double NoteHz(double midiNote) {
  return 440.0 * std::exp2((midiNote - 69.0) / 12.0);
}

void Tone::RenderInto(Signal& signal) const {
  const int first = Signal::FrameAt(start);
  const int count = std::max(1, Signal::FrameAt(length));
  switch (wave) {
    case Wave::Sine:
      RunWave<Wave::Sine>(*this, signal, first, count);
      break;
    case Wave::Warm:
      RunWave<Wave::Warm>(*this, signal, first, count);
      break;
    case Wave::Triangle:
      RunWave<Wave::Triangle>(*this, signal, first, count);
      break;
    case Wave::Bell:
      RunWave<Wave::Bell>(*this, signal, first, count);
      break;
  }
}

}  // namespace tritile::content
