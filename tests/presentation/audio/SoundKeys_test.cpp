/*
 * Checks the sound catalogue itself, without a running world. Compile-time checks tie each sound
 * type to the SoundManager call that accepts it, and the tests then walk the catalogue to confirm
 * that clips can be rendered, keys are unique and combo lengths map to the right entries.
 */
#include "presentation/audio/SoundKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "content/sound/ClipSynthesizer.h"
#include "presentation/audio/SoundManager.h"

namespace tritile {
namespace {

using content::ClipSynthesizer;

// How a sound is played is part of its type.
template <class Sound>
concept PlayableAsEffect = requires(engine::World& world, const Sound& sound) {
  // The call is only tested for whether it compiles and never runs, so a wrong pairing stops the
  // build instead of failing a test.
  SoundManager::PlaySound(world, sound);
};
template <class Sound>
concept PlayableAsLevelEnd = requires(engine::World& world, const Sound& sound) {
  SoundManager::StopMusicAndPlaySFX(world, sound);
};
static_assert(PlayableAsEffect<EffectSound> && !PlayableAsLevelEnd<EffectSound>);
static_assert(PlayableAsLevelEnd<EndSound> && !PlayableAsEffect<EndSound>);
static_assert(!PlayableAsEffect<LoopSound> && !PlayableAsLevelEnd<LoopSound>);

// Copies the three typed lists into their common SoundClip form, so one loop can cover sounds that
// different calls play.
std::vector<SoundClip> EveryCataloguedSound() {
  std::vector<SoundClip> all(sounds::effects.begin(), sounds::effects.end());
  all.insert(all.end(), sounds::levelEnds.begin(), sounds::levelEnds.end());
  all.insert(all.end(), sounds::loops.begin(), sounds::loops.end());
  return all;
}

// Code can name a sound only through the catalogue, so this covers every
// sound the game plays: each one must come out of the synthesiser as a
// real, audible clip, and the loops as loops.
TEST(SoundKeysTest, EveryCataloguedSoundRendersAsAnAudibleClip) {
  for (const SoundClip& sound : EveryCataloguedSound()) {
    const std::optional<content::PcmBuffer> clip = ClipSynthesizer::Synthesize(sound.path);
    ASSERT_TRUE(clip.has_value()) << sound.key << ": no clip at " << sound.path;
    int peak = 0;
    // Widening the sample to int first lets the lowest 16-bit value, -32768, have a positive
    // absolute value.
    for (const std::int16_t sample : clip->samples) peak = std::max(peak, std::abs(int{sample}));
    // The integer division gives 8191, so the loudest sample must reach at least 8192.
    EXPECT_GT(peak, 32767 / 4) << sound.key << " is (nearly) silent";
  }
  EXPECT_TRUE(ClipSynthesizer::IsLoop(sounds::rain.path));
  for (const SoundClip& loop : sounds::loops)
    EXPECT_TRUE(ClipSynthesizer::IsLoop(loop.path)) << loop.key;
}

TEST(SoundKeysTest, KeysAreUniqueAndSharedClipsAreTheDesignedOnes) {
  std::set<std::string_view> keys;
  for (const SoundClip& sound : EveryCataloguedSound()) {
    EXPECT_TRUE(keys.insert(sound.key).second) << sound.key;
  }
  // Uniqueness holds for keys, not for paths: these two pairs have different keys but deliberately
  // play the same clip.
  EXPECT_EQ(sounds::bonusLevelNewBest.path, sounds::progressPopup.path);
  EXPECT_EQ(sounds::puzzleWin.path, sounds::popup20Star.path);
}

TEST(SoundKeysTest, EachComboChainFromTwoToTenHasItsOwnClip) {
  // Chains 1 and 11 lie just outside the range and give a null pointer, so a caller has to test
  // the result before playing it.
  EXPECT_EQ(sounds::Combo(1), nullptr);
  EXPECT_EQ(sounds::Combo(11), nullptr);
  for (int chain = 2; chain <= 10; ++chain) {
    const EffectSound* combo = sounds::Combo(chain);
    ASSERT_NE(combo, nullptr) << chain;
    EXPECT_EQ(combo->key, "combo" + std::to_string(chain));
    EXPECT_EQ(combo->path, "Sfx/Combo/combo" + std::to_string(chain));
  }
}

}  // namespace
}  // namespace tritile
