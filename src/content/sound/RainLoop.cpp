/*
 * Renders half a second more rain than the loop needs, then folds the surplus into the start. Two
 * low-passed noises at the sides, a centred rumble and 140 random drops all go into the clip
 * before the fold, so each layer crosses the seam.
 */
#include "content/sound/RainLoop.h"

#include "content/sound/NoiseSource.h"
#include "content/sound/Voices.h"

namespace tritile::content {

Signal RainLoop::Render() {
  constexpr double fold = 0.5;
  Signal s(2, seconds + fold);
  // Each side its own noise, so the rain surrounds rather than sits in the
  // middle.
  for (float side : {-1.0f, 1.0f}) {
    NoiseBurst hiss;
    hiss.length = seconds + fold;
    hiss.amp = 0.5f;
    hiss.attack = 0.001;
    hiss.decay = 0.0;
    hiss.release = 0.001;
    hiss.mode = StateVariableFilter::Mode::LowPass;
    hiss.hz = 2500.0f;
    hiss.pan = side;
    hiss.seed = side < 0 ? 201u : 202u;
    hiss.RenderInto(s);
  }
  NoiseBurst rumble;
  rumble.length = seconds + fold;
  // NoiseBurst's correction multiplies this by sqrt(1000 / 400), about 1.58, while the 2500 Hz
  // hiss is cut to 0.63 of its amp.
  rumble.amp = 0.35f;
  rumble.attack = 0.001;
  rumble.decay = 0.0;
  rumble.release = 0.001;
  rumble.mode = StateVariableFilter::Mode::LowPass;
  rumble.hz = 400.0f;
  rumble.seed = 203;
  rumble.RenderInto(s);

  // One generator supplies start, pitch, level and pan in turn, so adding or reordering a draw
  // changes the drops that follow.
  NoiseSource scatter(204);
  for (int drop = 0; drop < 140; ++drop) {
    const double at = scatter.Unit() * (seconds + fold - 0.05);
    Tone t;
    t.start = at;
    t.length = 0.03;
    t.hz = NoteHz(84.0 + 16.0 * scatter.Unit());
    t.amp = 0.05f + 0.08f * scatter.Unit();
    t.attack = 0.001;
    t.decay = 0.008;
    t.release = 0.01;
    t.pan = scatter.Next();
    t.RenderInto(s);
  }
  // The clip shrinks from 6.5 s to 6 s. Its new first frame is almost purely the one that followed
  // the new last frame, so playback continues across the repeat.
  s.FoldTailIntoHead(fold);
  return s;
}

}  // namespace tritile::content
