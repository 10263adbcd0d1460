/*
 * Renders the three closing clips as mono Signals. Both wins run a quick rising figure into a held
 * chord of Horn notes with a bass note and bells, while the loss steps downward alone until a low
 * Horn joins its last note.
 */
#include "content/sound/EndSounds.h"

#include <array>

#include "content/sound/Voices.h"

namespace tritile::content {
namespace {

// A soft brass-like held note: warm partials, a slow swell and a little
// vibrato once it has settled.
void Horn(Signal& s, double start, double midi, double length, float amp) {
  Tone t;
  t.start = start;
  t.length = length;
  t.hz = NoteHz(midi);
  t.amp = amp;
  t.attack = 0.02;
  // Fall and release scale with the note: at 1.75 s they are 1.4 and 0.525 s, so short and long
  // notes keep the same shape.
  t.decay = length * 0.8;
  t.release = length * 0.3;
  t.wave = Tone::Wave::Warm;
  t.vibratoHz = 5.0f;
  t.vibratoDepth = 0.004f;
  t.RenderInto(s);
}

}  // namespace

Signal EndSounds::GameWin() {
  Signal s(1, 2.4);
  constexpr std::array<int, 4> pickup = {79, 84, 88, 91};
  for (std::size_t i = 0; i < pickup.size(); ++i)
    Horn(s, 0.12 * static_cast<double>(i), pickup[i], 0.3, 0.4f);
  // The chord enters at 0.55 while the last pickup note, begun at 0.36, still sounds until 0.66,
  // so the two join without a gap.
  for (int note : {84, 88, 91, 96}) Horn(s, 0.55, note, 1.75, 0.28f);
  Horn(s, 0.55, 60, 1.7, 0.35f);
  Voices::Bell(s, 0.55, 96, 0.8, 0.25f);
  Voices::Bell(s, 0.7, 103, 0.7, 0.15f);
  return s;
}

Signal EndSounds::GameOver() {
  Signal s(1, 2.0);
  // Four falling half steps, the last one held and wavering: sorry, not
  // scolding.
  constexpr std::array<int, 4> fall = {76, 75, 74, 73};
  for (std::size_t i = 0; i < fall.size(); ++i) {
    const bool last = i + 1 == fall.size();
    Tone t;
    t.start = 0.35 * static_cast<double>(i);
    // Notes start 0.35 s apart, so 0.33 leaves a short breath between them; the last runs from
    // 1.05 to 1.95.
    t.length = last ? 0.9 : 0.33;
    t.hz = NoteHz(fall[i]);
    t.amp = 0.5f;
    t.attack = 0.03;
    t.decay = last ? 0.6 : 0.0;
    t.release = last ? 0.4 : 0.08;
    t.wave = Tone::Wave::Triangle;
    t.vibratoHz = last ? 5.5f : 0.0f;
    t.vibratoDepth = last ? 0.012f : 0.0f;
    t.RenderInto(s);
  }
  // Starts with the last falling note, two octaves below it; 1.05 is 3 * 0.35 and must follow any
  // change of spacing.
  Horn(s, 1.05, 49, 0.9, 0.25f);
  return s;
}

Signal EndSounds::ChallengeWin() {
  Signal s(1, 2.6);
  constexpr std::array<int, 6> run = {77, 79, 81, 84, 86, 89};
  for (std::size_t i = 0; i < run.size(); ++i)
    Voices::Keys(s, 0.08 * static_cast<double>(i), run[i], 0.4, 0.4f);
  for (int note : {77, 81, 84, 89}) Horn(s, 0.55, note, 1.95, 0.26f);
  Horn(s, 0.55, 53, 1.9, 0.35f);
  Voices::Bell(s, 0.6, 101, 0.8, 0.2f);
  Voices::Thump(s, 0.55, 110.0, 70.0, 0.4, 0.5f);
  return s;
}

}  // namespace tritile::content
