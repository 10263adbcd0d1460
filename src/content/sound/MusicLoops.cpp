/*
 * Turns chord plans into finished stereo loops. The plan makers only fill in a SongPlan; Render
 * lays down pad and bass bar by bar, adds the melody that SongWriter derives from the same plan,
 * then applies echo and fade. Those last two steps depend on order: the echo reads the complete
 * mix, and the fade must follow it to silence the echo's tail.
 */
#include "content/sound/MusicLoops.h"

#include <algorithm>

#include "content/sound/SongWriter.h"
#include "content/sound/Tone.h"
#include "content/sound/Voices.h"

namespace tritile::content {
namespace {

// Chords in semitones above the root of a major key ...
constexpr SongPlan::Chord I = {0, 4, 7};
// The chord's root comes first, because Render takes chord[0] for the bass. Values may exceed 12,
// since SongWriter compares notes modulo an octave.
constexpr SongPlan::Chord ii = {2, 5, 9};
constexpr SongPlan::Chord IV = {5, 9, 12};
constexpr SongPlan::Chord V = {7, 11, 14};
constexpr SongPlan::Chord vi = {9, 12, 16};
// ... and of a minor one.
constexpr SongPlan::Chord i = {0, 3, 7};
constexpr SongPlan::Chord III = {3, 7, 10};
constexpr SongPlan::Chord iv = {5, 8, 12};
constexpr SongPlan::Chord VI = {8, 12, 15};
constexpr SongPlan::Chord VII = {10, 14, 17};

void AddPad(Signal& s, const SongPlan& plan, double start, double length,
            const SongPlan::Chord& chord) {
  constexpr std::array<float, 3> pans = {-0.5f, 0.0f, 0.5f};
  for (std::size_t k = 0; k < chord.size(); ++k) {
    Tone t;
    t.start = start;
    t.length = length;
    t.hz = NoteHz(plan.rootMidi + chord[k]);
    t.amp = 0.09f;
    t.attack = 0.35;
    t.decay = 0.0;
    t.release = 0.6;
    t.wave = Tone::Wave::Triangle;
    t.pan = pans[k];
    t.RenderInto(s);
  }
}

void AddBass(Signal& s, double start, double length, int midi) {
  Tone t;
  t.start = start;
  t.length = length;
  t.hz = NoteHz(midi);
  t.amp = 0.25f;
  t.attack = 0.01;
  t.decay = 0.6;
  t.release = 0.2;
  t.wave = Tone::Wave::Warm;
  t.RenderInto(s);
}

// A feedback echo that crosses sides on every repeat.
void AddEcho(Signal& s, double delaySeconds, float feedback) {
  const int delay = Signal::FrameAt(delaySeconds);
  // Running forwards in place makes this feed back: the frame read already holds earlier echoes.
  // With feedback 0.28, a left sample of 1 returns right at 0.28, then left at about 0.078. The
  // clip must have two channels.
  for (int f = delay; f < s.frames(); ++f) {
    s.at(f, 0) += feedback * s.at(f - delay, 1);
    s.at(f, 1) += feedback * s.at(f - delay, 0);
  }
}

}  // namespace

SongPlan MusicLoops::Garden() {
  SongPlan plan;
  plan.bpm = 80.0;
  plan.beatsPerBar = 4;
  plan.rootMidi = 60;  // C major
  // SongWriter repeats the melody of bars 0 and 1 from bar bars / 2, so the chords at 6 and 7
  // match the opening I, vi. Twelve bars of four 0.75 s beats last 36 s.
  plan.bars = {I, vi, IV, V, ii, V, I, vi, IV, ii, V, I};
  plan.seed = 0x6A7D3E11u;
  plan.melodyWidth = 0.25f;
  return plan;
}

SongPlan MusicLoops::Teatime() {
  SongPlan plan;
  plan.bpm = 90.0;
  plan.beatsPerBar = 3;
  plan.rootMidi = 55;  // G major, a waltz
  plan.bars = {I, I, IV, V, vi, IV, V, V, I, I, IV, IV, ii, V, I, I};
  plan.seed = 0x1EA71E5Bu;
  plan.melodyWidth = 0.35f;
  return plan;
}

SongPlan MusicLoops::Lanterns() {
  SongPlan plan;
  plan.bpm = 96.0;
  plan.beatsPerBar = 4;
  plan.rootMidi = 57;  // A minor
  // This flag only selects the melody's scale; the chords have to be taken from the minor set
  // separately.
  plan.minor = true;
  plan.bars = {i, VI, III, VII, iv, VII, i, VI, III, iv, VII, i};
  plan.seed = 0x1A2B7E25u;
  plan.melodyWidth = 0.3f;
  return plan;
}

Signal MusicLoops::Render(const SongPlan& plan) {
  Signal s(2, plan.seconds());
  const double beat = plan.beatSeconds();
  const double bar = plan.barSeconds();
  const int bars = static_cast<int>(plan.bars.size());

  for (int b = 0; b < bars; ++b) {
    const SongPlan::Chord& chord = plan.bars[static_cast<std::size_t>(b)];
    const double start = b * bar;
    const bool last = b == bars - 1;
    // Pads overlap into the next bar so chords melt into each other; the
    // last bar lets go early, so the loop ends in silence.
    AddPad(s, plan, start, last ? bar * 0.5 : bar + 0.5, chord);
    // One octave below the pad's root: for IV in Garden, 60 - 12 + 5 = 53.
    const int root = plan.rootMidi - 12 + chord[0];
    AddBass(s, start, last ? beat * 2.0 : beat * 1.8, root);
    // The fifth answers on beat three. Adding 7 fits each chord defined above, but would miss a
    // diminished or augmented one.
    if (plan.beatsPerBar == 4 && !last) AddBass(s, start + 2 * beat, beat * 1.8, root + 7);
  }

  const std::vector<SongWriter::Note> melody = SongWriter::Melody(plan);
  float side = plan.melodyWidth;
  for (const SongWriter::Note& note : melody) {
    // Notes ring past their written length by 0.35 s; only bars shorter than 1.4 s reduce that.
    const double ring = std::min(0.35, bar * 0.25);
    Voices::Keys(s, note.beat * beat, note.midi, note.beats * beat + ring, 0.32f, side);
    side = -side;
  }

  AddEcho(s, beat * 0.75, 0.28f);
  s.FadeEdges(0.005, 0.4);
  return s;
}

}  // namespace tritile::content
