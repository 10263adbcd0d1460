/*
 * Renders eight beats, tick and tock in turn, as a mono loop; each beat lays a filtered noise
 * click over a short bell-like tone.
 */
#include "content/sound/BombTicking.h"

#include "content/sound/NoiseBurst.h"
#include "content/sound/Tone.h"

namespace tritile::content {

Signal BombTicking::Render() {
  Signal s(1, seconds);
  // Each beat ends well before the next, so the loop has no seam to hide.
  constexpr int kBeats = 8;
  for (int n = 0; n < kBeats; ++n) {
    // 4.0 / 8 puts a beat every 0.5 s. The last starts at 3.5 and is over by 3.56, so the repeat
    // brings the next tick on time. kBeats must stay even, or two ticks would meet at the loop
    // point.
    const double beat = n * seconds / kBeats;
    const bool tick = n % 2 == 0;
    NoiseBurst click;
    click.start = beat;
    click.length = 0.03;
    click.amp = tick ? 0.6f : 0.45f;
    click.attack = 0.0005;
    click.decay = 0.008;
    click.release = 0.01;
    click.mode = StateVariableFilter::Mode::BandPass;
    click.hz = tick ? 3200.0f : 2400.0f;
    click.resonance = 3.0f;
    click.seed = 71u + static_cast<unsigned>(n);
    click.RenderInto(s);

    Tone body;
    body.start = beat;
    body.length = 0.06;
    body.hz = NoteHz(tick ? 88 : 83);
    body.amp = tick ? 0.35f : 0.25f;
    body.attack = 0.001;
    body.decay = 0.015;
    body.release = 0.02;
    body.wave = Tone::Wave::Bell;
    body.fmRatio = 3.5f;
    body.fmIndex = 1.2f;
    body.RenderInto(s);
  }
  return s;
}

}  // namespace tritile::content
