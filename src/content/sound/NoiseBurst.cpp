#include "content/sound/NoiseBurst.h"

#include <algorithm>
#include <cmath>

#include "content/sound/Envelope.h"
#include "content/sound/NoiseSource.h"
#include "content/sound/SineTable.h"

namespace tritile::content {

void NoiseBurst::RenderInto(Signal& signal) const {
  const SineTable& sine = SineTable::Get();
  Envelope envelope(attack, decay, length, release);
  NoiseSource noise(seed);
  StateVariableFilter filter(mode, resonance);
  const int first = Signal::FrameAt(start);
  const int count = envelope.length();
  const Signal::Gains gains = signal.Pan(pan);
  const float sweep = endHz > 0.0f ? static_cast<float>(std::pow(endHz / hz, 1.0 / count)) : 1.0f;
  const std::uint32_t flutterStep = SineTable::Step(flutterHz);
  std::uint32_t flutterPhase = 0;
  // Locals, not fields: stores into the clip's floats could alias them.
  const float gain = amp;
  const float flutter = flutterDepth;
  const StateVariableFilter::Mode shape = mode;
  float cutoff = hz;
  float level = 1.0f;
  for (int i = 0; i < count; ++i) {
    // Retuning every few samples is inaudible and spares the arithmetic.
    if ((i & 7) == 0) {
      filter.SetCutoff(cutoff);
      // Narrow bands pass less of the noise's power; make a burst about as
      // loud at 200 Hz as at 2 kHz so recipes can mix them by ear.
      if (shape != StateVariableFilter::Mode::HighPass)
        level = std::sqrt(1000.0f / std::max(cutoff, 50.0f));
    }
    cutoff *= sweep;
    float value = filter.Process(noise.Next()) * level * envelope.Next() * gain;
    if (flutter > 0.0f) {
      value *= 1.0f - flutter * 0.5f * (1.0f + sine.At(flutterPhase));
      flutterPhase += flutterStep;
    }
    signal.Add(first + i, value, gains.left, gains.right);
  }
}

}  // namespace tritile::content
