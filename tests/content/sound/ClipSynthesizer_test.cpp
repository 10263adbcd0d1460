/*
 * Renders clips by path and judges the samples by measurement: loudness through Peak and Rms,
 * pitch through EstimatedHz, and length through the buffer's own seconds(). The tests get their
 * buffers through Render, which reports a path that yields no clip. Together they check that the
 * game's clips can be heard without clipping, that no two clips are alike, that combos rise in
 * pitch and that music loops join without a click.
 */
#include "content/sound/ClipSynthesizer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "presentation/audio/MusicTracks.h"
#include "presentation/audio/SoundKeys.h"

namespace tritile::content {
namespace {

constexpr double kFullScale = 32767.0;

// Every clip path the game plays: effects, end clips and music tracks.
std::set<std::string> GameClipPaths() {
  // A set, so a path that stands in more than one list is rendered once.
  std::set<std::string> paths;
  for (const tritile::SoundClip& sound : tritile::sounds::effects) paths.emplace(sound.path);
  for (const tritile::SoundClip& sound : tritile::sounds::levelEnds) paths.emplace(sound.path);
  for (std::string_view track : tritile::MusicTracks::paths) paths.emplace(track);
  return paths;
}

PcmBuffer Render(std::string_view path) {
  std::optional<PcmBuffer> clip = ClipSynthesizer::Synthesize(path);
  EXPECT_TRUE(clip.has_value()) << path;
  // After a failed render the caller gets an empty buffer and can go on, as the failure is already
  // recorded.
  return clip.value_or(PcmBuffer{});
}

double Peak(const PcmBuffer& clip, std::size_t from = 0, std::size_t to = SIZE_MAX) {
  // Plain loops: these run over every sample of every clip, in debug builds.
  const std::int16_t* samples = clip.samples.data();
  // The default end means the whole clip and is cut to its length here. Both bounds count samples,
  // not frames, so a stereo frame takes up two.
  to = std::min(to, clip.samples.size());
  int peak = 0;
  for (std::size_t i = from; i < to; ++i) {
    const int magnitude = samples[i] < 0 ? -samples[i] : samples[i];
    if (magnitude > peak) peak = magnitude;
  }
  return peak / kFullScale;
}

double Rms(const PcmBuffer& clip) {
  const std::int16_t* samples = clip.samples.data();
  const std::size_t count = clip.samples.size();
  double sum = 0.0;
  for (std::size_t i = 0; i < count; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  // An empty clip divides by 1 and gives 0 instead of NaN.
  return std::sqrt(sum / static_cast<double>(count > 0 ? count : 1)) / kFullScale;
}

// Pitch from the zero crossings of the first `seconds` of a mono clip.
double EstimatedHz(const PcmBuffer& clip, double seconds) {
  // A wave crosses zero twice per period, hence the division by 2: 70 crossings in 0.07 s make 500
  // Hz. The clip must last at least that long, or the pitch comes out too low.
  const auto count =
      std::min(clip.samples.size(), static_cast<std::size_t>(seconds * clip.sampleRate));
  int crossings = 0;
  int lastSign = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const int sign = (clip.samples[i] > 0) - (clip.samples[i] < 0);
    // Exact zeros leave lastSign alone, so going from plus through zero to minus counts as one
    // crossing.
    if (sign == 0) continue;
    if (lastSign != 0 && sign != lastSign) ++crossings;
    lastSign = sign;
  }
  return crossings / (2.0 * seconds);
}

TEST(ClipSynthesizerTest, EveryClipTheGameUsesIsAudibleUnclippedAndOfASensibleLength) {
  for (const std::string& path : GameClipPaths()) {
    const PcmBuffer clip = Render(path);
    EXPECT_EQ(clip.sampleRate, 44100) << path;
    EXPECT_TRUE(clip.channels == 1 || clip.channels == 2) << path;
    EXPECT_EQ(clip.samples.size() % static_cast<std::size_t>(std::max(1, clip.channels)), 0u)
        << path;

    EXPECT_GT(Peak(clip), 0.25) << path << " is (nearly) silent";
    EXPECT_GT(Rms(clip), 0.01) << path << " is a lone spike, not a sound";
    EXPECT_LT(Peak(clip), 0.9) << path << " reaches full scale";

    const double seconds = clip.seconds();
    // Music is asked about first because its tracks are loops too and would otherwise fall under
    // the 3 to 12 second range.
    if (path.starts_with("Music/")) {
      EXPECT_TRUE(ClipSynthesizer::IsLoop(path)) << path;
      EXPECT_THAT(seconds, ::testing::AllOf(::testing::Ge(20.0), ::testing::Le(40.0))) << path;
    } else if (ClipSynthesizer::IsLoop(path)) {
      EXPECT_THAT(seconds, ::testing::AllOf(::testing::Ge(3.0), ::testing::Le(12.0))) << path;
    } else {
      EXPECT_THAT(seconds, ::testing::AllOf(::testing::Ge(0.04), ::testing::Le(3.0))) << path;
    }
  }
  EXPECT_FALSE(ClipSynthesizer::Synthesize("Sfx/no_such_clip").has_value());
  EXPECT_FALSE(ClipSynthesizer::Synthesize("").has_value());
}

TEST(ClipSynthesizerTest, NoTwoClipsAreTheSameAndEachRendersTheSameEveryTime) {
  std::map<std::vector<std::int16_t>, std::string> seen;
  for (std::string_view path : ClipSynthesizer::ClipPaths()) {
    PcmBuffer clip = Render(path);
    // The samples are the key, so a clip identical to an earlier one isn't inserted and the
    // iterator points at the earlier one, whose path goes into the message.
    auto [it, fresh] = seen.emplace(std::move(clip.samples), std::string(path));
    EXPECT_TRUE(fresh) << path << " sounds exactly like " << it->second;
  }
  // The noisy ones too: their noise comes from fixed seeds.
  for (std::string_view path : {"Sfx/rain", "Sfx/tile_crush", "Sfx/fan_bomb_explode"}) {
    EXPECT_EQ(Render(path).samples, Render(path).samples) << path;
  }
}

TEST(ClipSynthesizerTest, EachComboSoundsHigherThanTheOneBefore) {
  double previous = 0.0;
  for (int combo = 2; combo <= 10; ++combo) {
    const std::string path = "Sfx/Combo/combo" + std::to_string(combo);
    const PcmBuffer clip = Render(path);
    ASSERT_EQ(clip.channels, 1) << path;
    // Before the second note comes in.
    const double hz = EstimatedHz(clip, 0.07);
    // With previous at 0, combo2 needs only some pitch. Each later one must be over 5 percent
    // higher, which a semitone, about 6 percent, just meets.
    EXPECT_GT(hz, previous * 1.05) << path << " is not a step above combo" << combo - 1;
    previous = hz;
  }
  EXPECT_THAT(previous, ::testing::AllOf(::testing::Gt(1000.0), ::testing::Lt(2500.0)));
}

TEST(ClipSynthesizerTest, MusicLoopsStartAndEndInSilenceSoTheSeamDoesNotClick) {
  for (std::string_view path : tritile::MusicTracks::paths) {
    const PcmBuffer clip = Render(path);
    ASSERT_EQ(clip.channels, 2) << path;
    // 44 frames of two samples, just under a millisecond at 44100 Hz.
    const std::size_t millisecond = 44 * 2;
    const std::size_t n = clip.samples.size();
    // Also keeps n - millisecond from wrapping around, as both are unsigned.
    ASSERT_GT(n, 4 * millisecond);
    EXPECT_LT(Peak(clip, 0, millisecond), 0.01) << path << " starts on a step";
    EXPECT_LT(Peak(clip, n - millisecond, n), 0.01) << path << " ends on a step";
    for (std::size_t channel = 0; channel < 2; ++channel) {
      // Compares the last frame with the first on the same channel, which is the jump heard when
      // the loop starts over.
      const int seam = std::abs(clip.samples[n - 2 + channel] - clip.samples[channel]);
      EXPECT_LT(seam / kFullScale, 0.005) << path << " channel " << channel;
    }
  }
}

}  // namespace
}  // namespace tritile::content
