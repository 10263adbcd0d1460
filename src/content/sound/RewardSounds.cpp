/*
 * Builds the mono reward clips by layering notes, glides and noise into a fresh Signal per call.
 * Start offsets turn lists of notes into runs and arpeggios, and clip lengths leave room for the
 * last note to ring, since Signal drops samples beyond its end. Levels are relative, as nothing is
 * normalised here. Combo alone takes an argument, which picks its pitch.
 */
#include "content/sound/RewardSounds.h"

#include <algorithm>
#include <array>

#include "content/sound/Voices.h"

namespace tritile::content {
namespace {
using Mode = StateVariableFilter::Mode;
}

Signal RewardSounds::Coin() {
  Signal s(1, 0.45);
  Voices::Bell(s, 0.0, 83, 0.12, 0.5f);
  Voices::Bell(s, 0.07, 88, 0.38, 0.6f);
  return s;
}

Signal RewardSounds::CoinCounting() {
  Signal s(1, coinCountingSeconds);
  // Six ticks climbing and falling by a step, each rung out well before
  // the next, so one pass joins the next without a click.
  constexpr std::array<int, 6> ticks = {91, 93, 96, 93, 91, 88};
  // This is the spacing in seconds, not a frequency: 0.48 / 6 = 0.08. Each tick gets 0.064 s,
  // leaving 16 ms before the next one or the loop's end.
  const double pitch = coinCountingSeconds / static_cast<double>(ticks.size());
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    Voices::Ping(s, pitch * static_cast<double>(i), ticks[i], pitch * 0.8, i % 2 == 0 ? 0.55f : 0.45f);
  }
  return s;
}

Signal RewardSounds::GameWinStar() {
  Signal s(1, 0.7);
  Voices::Bell(s, 0.0, 96, 0.6, 0.6f);
  Voices::Bell(s, 0.05, 103, 0.5, 0.3f);
  Voices::Hiss(s, 0.0, 0.4, 0.1f, Mode::HighPass, 6000.0f, 0.0f, 0.2, 101);
  return s;
}

Signal RewardSounds::GameWinSlider() {
  Signal s(1, 0.9);
  // The last of these starts at 7 * 0.06 = 0.42 s, so the clip's 0.9 s must grow if the run does.
  constexpr std::array<int, 8> run = {84, 86, 88, 91, 93, 96, 98, 100};
  for (std::size_t i = 0; i < run.size(); ++i) {
    Voices::Ping(s, 0.06 * static_cast<double>(i), run[i], 0.3, 0.4f);
  }
  Voices::Glide(s, 0.0, 600.0, 1800.0, 0.5, 0.1f);
  return s;
}

Signal RewardSounds::GoldBrickPop() {
  Signal s(1, 0.35);
  Voices::Glide(s, 0.0, 280.0, 900.0, 0.05, 0.7f);
  Voices::Bell(s, 0.03, 93, 0.3, 0.4f);
  return s;
}

Signal RewardSounds::RewardJump() {
  Signal s(1, 0.45);
  Tone jump;
  jump.length = 0.3;
  jump.hz = 300.0;
  jump.endHz = 720.0;
  jump.amp = 0.6f;
  jump.decay = 0.25;
  jump.release = 0.1;
  jump.wave = Tone::Wave::Warm;
  jump.vibratoHz = 9.0f;
  jump.vibratoDepth = 0.04f;
  jump.RenderInto(s);
  // Enters while the rising tone is still sounding, which lasts until 0.3 s.
  Voices::Ping(s, 0.2, 88, 0.22, 0.3f);
  return s;
}

Signal RewardSounds::Popup20Star() {
  Signal s(1, 1.1);
  constexpr std::array<int, 4> arpeggio = {84, 88, 91, 96};
  for (std::size_t i = 0; i < arpeggio.size(); ++i) {
    Voices::Bell(s, 0.08 * static_cast<double>(i), arpeggio[i], 0.7, 0.45f);
  }
  // Three fainter, higher notes continue the arpeggio after its last bell at 0.24 s, fading from
  // 0.12 to 0.08 as they climb.
  Voices::Ping(s, 0.4, 100, 0.3, 0.12f);
  Voices::Ping(s, 0.48, 103, 0.3, 0.1f);
  Voices::Ping(s, 0.56, 108, 0.35, 0.08f);
  return s;
}

Signal RewardSounds::ProgressPopup() {
  Signal s(1, 0.8);
  Voices::Keys(s, 0.0, 79, 0.6, 0.5f);
  Voices::Keys(s, 0.12, 86, 0.65, 0.5f);
  Voices::Ping(s, 0.2, 95, 0.4, 0.15f);
  return s;
}

Signal RewardSounds::ReachGoal() {
  Signal s(1, 0.8);
  Voices::Ping(s, 0.0, 79, 0.1, 0.35f);
  // The chord waits 0.08 s so that the single 79 is heard as a pickup; the 72 below doubles its
  // root an octave down.
  for (int note : {84, 88, 91}) Voices::Bell(s, 0.08, note, 0.7, 0.35f);
  Voices::Keys(s, 0.08, 72, 0.7, 0.3f);
  return s;
}

Signal RewardSounds::UnlockBackgroundAndTheme() {
  Signal s(1, 1.4);
  constexpr std::array<int, 7> arpeggio = {72, 76, 79, 84, 88, 91, 96};
  for (std::size_t i = 0; i < arpeggio.size(); ++i) {
    Voices::Keys(s, 0.07 * static_cast<double>(i), arpeggio[i], 0.8, 0.35f);
  }
  // Repeats the arpeggio's top note 0.08 s after that note starts at 0.42 s.
  Voices::Bell(s, 0.5, 96, 0.9, 0.3f);
  NoiseBurst shimmer;
  shimmer.length = 1.2;
  shimmer.amp = 0.1f;
  shimmer.attack = 0.4;
  shimmer.decay = 0.5;
  shimmer.release = 0.4;
  shimmer.mode = Mode::HighPass;
  shimmer.hz = 6500.0f;
  shimmer.seed = 111;
  shimmer.RenderInto(s);
  return s;
}

Signal RewardSounds::UnlockPuzzle() {
  Signal s(1, 1.1);
  NoiseBurst curtain;
  curtain.length = 0.4;
  curtain.amp = 0.6f;
  curtain.attack = 0.1;
  curtain.decay = 0.2;
  curtain.hz = 400.0f;
  // The band rises from 400 to 3000 Hz over the burst, and the chord enters at 0.3 s, before the
  // burst ends, so the two overlap.
  curtain.endHz = 3000.0f;
  curtain.seed = 112;
  curtain.RenderInto(s);
  for (int note : {77, 81, 84}) Voices::Keys(s, 0.3, note, 0.8, 0.35f);
  return s;
}

Signal RewardSounds::Combo(int combo) {
  // C major pentatonic from C5: nine combos, nine steps.
  constexpr std::array<int, lastCombo - firstCombo + 1> notes = {72, 74, 76, 79, 81,
                                                                 84, 86, 88, 91};
  // Clamping keeps the index inside the table: combo 5 gives index 3, note 79, while 1 plays as 2
  // and 12 as 10. The table's size follows the two constants, so raising lastCombo without adding
  // notes would leave zeros at its end.
  const int index = std::clamp(combo, firstCombo, lastCombo) - firstCombo;
  const double hz = NoteHz(notes[static_cast<std::size_t>(index)]);
  Signal s(1, 0.45);
  // Pure partials, so the first note's pitch is plain to ear and measure
  // alike; the fifth above follows once the first has spoken.
  auto partial = [&s](double start, double partialHz, float amp, double length) {
    Tone t;
    t.start = start;
    t.length = length;
    t.hz = partialHz;
    t.amp = amp;
    t.attack = 0.002;
    t.decay = 0.12;
    t.release = 0.1;
    t.RenderInto(s);
  };
  partial(0.0, hz, 0.6f, 0.3);
  partial(0.0, 2.0 * hz, 0.12f, 0.2);
  // The 1.5 ratio is a pure fifth, and 3.0 is that fifth's own octave, as 2.0 is the first note's.
  // This partial ends at 0.44 s, just within the clip.
  partial(0.08, 1.5 * hz, 0.45f, 0.36);
  partial(0.08, 3.0 * hz, 0.08f, 0.2);
  return s;
}

}  // namespace tritile::content
