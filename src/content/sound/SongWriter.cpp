#include "content/sound/SongWriter.h"

#include <algorithm>
#include <array>
#include <span>

#include "content/sound/NoiseSource.h"

namespace tritile::content {
namespace {

constexpr std::array<int, 5> kMajorPentatonic = {0, 2, 4, 7, 9};
constexpr std::array<int, 5> kMinorPentatonic = {0, 3, 5, 7, 10};

// Rhythms of one bar, in beats.
constexpr std::array<std::array<double, 4>, 6> kFourFour = {{
    {1, 1, 1, 1},
    {1.5, 0.5, 1, 1},
    {2, 1, 1, 0},
    {1, 1, 2, 0},
    {1, 0.5, 0.5, 2},
    {3, 1, 0, 0},
}};
constexpr std::array<std::array<double, 4>, 4> kThreeFour = {{
    {1, 1, 1, 0},
    {2, 1, 0, 0},
    {1.5, 0.5, 1, 0},
    {1, 2, 0, 0},
}};

// The melody's range: pentatonic steps from the root an octave up.
constexpr int kLowestStep = 0;
constexpr int kHighestStep = 9;

int StepToMidi(const SongPlan& plan, int step) {
  const auto& scale = plan.minor ? kMinorPentatonic : kMajorPentatonic;
  const int octave = step / 5;
  return plan.rootMidi + 12 + 12 * octave + scale[static_cast<std::size_t>(step % 5)];
}

bool InChord(const SongPlan::Chord& chord, int rootMidi, int midi) {
  for (int tone : chord) {
    if (((midi - rootMidi - tone) % 12 + 12) % 12 == 0) return true;
  }
  return false;
}

// The nearest step to `from` whose note belongs to the chord; `from`
// itself when none is near.
int NearestChordStep(const SongPlan& plan, const SongPlan::Chord& chord, int from) {
  for (int distance = 0; distance <= 1; ++distance) {
    for (int step : {from - distance, from + distance}) {
      if (step >= kLowestStep && step <= kHighestStep &&
          InChord(chord, plan.rootMidi, StepToMidi(plan, step))) {
        return step;
      }
    }
  }
  return from;
}

std::vector<double> BarRhythm(const SongPlan& plan, NoiseSource& dice) {
  std::span<const double> pattern;
  if (plan.beatsPerBar == 3) {
    pattern = kThreeFour[dice.NextBits() % kThreeFour.size()];
  } else {
    pattern = kFourFour[dice.NextBits() % kFourFour.size()];
  }
  std::vector<double> rhythm;
  for (double beats : pattern) {
    if (beats > 0) rhythm.push_back(beats);
  }
  return rhythm;
}

}  // namespace

std::vector<SongWriter::Note> SongWriter::Melody(const SongPlan& plan) {
  NoiseSource dice(plan.seed);
  const int bars = static_cast<int>(plan.bars.size());
  const int returnBar = bars / 2;

  std::vector<Note> melody;
  std::vector<int> steps;  // the scale step of every note, for the return
  int step = 5;
  for (int bar = 0; bar < bars; ++bar) {
    const SongPlan::Chord& chord = plan.bars[static_cast<std::size_t>(bar)];
    const double barStart = static_cast<double>(bar * plan.beatsPerBar);
    if (bar == bars - 1) {
      // Home: the root, held, then silence until the loop comes round.
      melody.push_back(
          {barStart, static_cast<double>(plan.beatsPerBar) / 2.0, StepToMidi(plan, 5)});
      break;
    }
    if (bar >= returnBar && bar < returnBar + 2) {
      // The opening two bars come back halfway: something to recognise.
      const double shift = static_cast<double>(returnBar * plan.beatsPerBar);
      const std::size_t count = melody.size();
      for (std::size_t n = 0; n < count; ++n) {
        const double beat = melody[n].beat + shift;
        if (beat < barStart || beat >= barStart + plan.beatsPerBar) continue;
        melody.push_back({beat, melody[n].beats, melody[n].midi});
        steps.push_back(steps[n]);
        step = steps[n];
      }
      continue;
    }
    double beat = 0.0;
    bool downbeat = true;
    for (double length : BarRhythm(plan, dice)) {
      // Mostly steps to a neighbour, now and then a skip or a repeat, and
      // a pull back towards the middle of the range.
      static constexpr std::array<int, 9> kMoves = {-2, -1, -1, -1, 0, 1, 1, 1, 2};
      int move = kMoves[dice.NextBits() % kMoves.size()];
      if (step >= 8 && move > 0) move = -move;
      if (step <= 2 && move < 0) move = -move;
      step = std::clamp(step + move, kLowestStep, kHighestStep);
      // Long notes and downbeats rest on the chord; passing notes roam.
      if (downbeat || length >= 2.0) step = NearestChordStep(plan, chord, step);
      melody.push_back({barStart + beat, length, StepToMidi(plan, step)});
      steps.push_back(step);
      beat += length;
      downbeat = false;
    }
  }
  return melody;
}

}  // namespace tritile::content
