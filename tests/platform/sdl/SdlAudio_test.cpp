/*
 * Tests sound against a real SDL mixer on the dummy driver, from clip data up to the two players.
 * Clips come in two ways: Now gives an effect at once, while Ready gives a song only when its
 * rendering is done and otherwise leaves it queued. The music player therefore has to be pumped
 * until its song reaches the mixer, and the tests wait for that with a deadline. The players use
 * the shared audio object, so they are local to each test and end before TearDown closes it.
 */
#include "platform/sdl/SdlAudio.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "content/sound/ClipSynthesizer.h"
#include "platform/sdl/SdlEffectsPlayer.h"
#include "platform/sdl/SdlMusicPlayer.h"

namespace tritile::platform {
namespace {

// The dummy driver mixes in real time without a sound card.
class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL looks for the driver's name when audio is opened, so this has to come first.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    audio = SdlAudio::Open(error);
    ASSERT_TRUE(audio) << error;
  }
  void TearDown() override { audio.reset(); }
  std::unique_ptr<SdlAudio> audio;
};

TEST_F(SdlAudioTest, ClipsAreConvertedToTheDeviceFormat) {
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  auto pcm = content::ClipSynthesizer::Synthesize("Sfx/undo");
  ASSERT_TRUE(pcm);
  Mix_Chunk* chunk = audio->clips().Now("Sfx/undo");
  ASSERT_TRUE(chunk);
  // alen counts bytes, so it is divided by the bytes of a sample, the channels and the frequency.
  // With 16 bits, two channels and 44100 Hz, 176400 bytes are one second.
  double seconds = static_cast<double>(chunk->alen) / (SDL_AUDIO_BITSIZE(format) / 8) / channels / frequency;
  EXPECT_NEAR(seconds, pcm->seconds(), 0.01);
  EXPECT_EQ(audio->clips().Now("Sfx/no such clip"), nullptr);
  EXPECT_TRUE(audio->clips().Missing("Sfx/no such clip"));
}

TEST_F(SdlAudioTest, EffectsOverlapLoopUntilStoppedAndStopAllSilencesThem) {
  SdlEffectsPlayer effects(*audio);
  effects.PlayOneShot("Sfx/hint");
  effects.PlayOneShot("Sfx/hint");
  int loop = effects.StartLoop("Sfx/rain");
  int other = effects.StartLoop("Sfx/rain");
  EXPECT_GT(loop, 0);
  // The same clip looped twice must give two handles, or one loop could not be stopped without the
  // other.
  EXPECT_NE(loop, other);
  // -1 counts all channels: two hints and two loops. This relies on the hints still sounding when
  // the count is taken.
  EXPECT_EQ(Mix_Playing(-1), 4);
  effects.StopLoop(loop);
  effects.StopLoop(loop);  // twice is nothing
  EXPECT_EQ(Mix_Playing(-1), 3);
  effects.PlayOneShot("Sfx/no such clip");
  // A clip that does not exist must not take up a channel.
  EXPECT_EQ(Mix_Playing(-1), 3);
  effects.StopAll();
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudioTest, ASongPlaysOnceRenderedAndCountsAsPlayingMeanwhile) {
  SdlMusicPlayer music(*audio);
  EXPECT_FALSE(music.IsPlaying());
  music.Resume();  // no track yet: nothing
  EXPECT_FALSE(music.IsPlaying());
  music.Play("Music/garden", true);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.CurrentClip(), "Music/garden");
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // Asks the mixer itself, as IsPlaying is already true while the song renders. The deadline keeps
  // a song that never starts from hanging the test.
  while (!Mix_Playing(SdlAudio::kMusicChannel) && std::chrono::steady_clock::now() < deadline) {
    music.Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(Mix_Playing(SdlAudio::kMusicChannel));
  EXPECT_TRUE(music.IsPlaying());
  music.Pause();
  EXPECT_FALSE(music.IsPlaying());
  music.Resume();
  EXPECT_TRUE(music.IsPlaying());
  music.Stop();
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_FALSE(Mix_Playing(SdlAudio::kMusicChannel));
  music.Resume();  // a stopped track starts again
  EXPECT_TRUE(music.IsPlaying());
}

// A song holds megabytes: when the music moves to another, the last one is
// freed, and renders again if it comes back.
TEST_F(SdlAudioTest, TheSongTheMusicLeavesIsFreedAndComesBackWhenAskedAgain) {
  SdlMusicPlayer music(*audio);
  // Pumps until the music channel sounds, or gives false after a minute. It returns at once if the
  // channel is already playing, so it proves a change of song only if Play has silenced the one
  // before.
  auto waitUntilPlaying = [&] {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!Mix_Playing(SdlAudio::kMusicChannel) && std::chrono::steady_clock::now() < deadline) {
      music.Pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return Mix_Playing(SdlAudio::kMusicChannel) != 0;
  };
  music.Play("Music/garden", true);
  ASSERT_TRUE(waitUntilPlaying());
  ASSERT_NE(audio->clips().Ready("Music/garden"), nullptr);

  music.Play("Music/lanterns", true);
  // This check has a side effect: asking for a song that is not there queues it for rendering.
  EXPECT_EQ(audio->clips().Ready("Music/garden"), nullptr) << "freed, and queued again by this ask";
  ASSERT_TRUE(waitUntilPlaying());
  EXPECT_EQ(music.CurrentClip(), "Music/lanterns");

  music.Play("Music/garden", true);
  EXPECT_TRUE(music.IsPlaying());
  ASSERT_TRUE(waitUntilPlaying());
  EXPECT_EQ(audio->clips().Ready("Music/lanterns"), nullptr);
}

TEST_F(SdlAudioTest, WhilePausedSongsWaitAndEffectsRenderOnTheSpot) {
  audio->clips().PauseRendering();
  EXPECT_EQ(audio->clips().Ready("Music/teatime"), nullptr) << "queued";
  // Long enough for a renderer that ignored the pause to get some work done. Too short a wait
  // could hide a fault but not cause a false failure.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(audio->clips().Ready("Music/teatime"), nullptr) << "still waiting";
  EXPECT_NE(audio->clips().Now("Sfx/hint"), nullptr);
  audio->clips().ResumeRendering();
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // No music player takes part here, so there is nothing to pump: polling Ready is enough.
  while (!audio->clips().Ready("Music/teatime") && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_NE(audio->clips().Ready("Music/teatime"), nullptr);
}

TEST_F(SdlAudioTest, AReleasedEffectRendersAgainOnTheSpot) {
  ASSERT_NE(audio->clips().Now("Sfx/undo"), nullptr);
  audio->clips().Release("Sfx/undo");
  audio->clips().Release("Sfx/never asked for");  // nothing to free
  // Released is not the same as missing: a clip marked missing would count as one that does not
  // exist, while this one can be made again.
  EXPECT_FALSE(audio->clips().Missing("Sfx/undo"));
  EXPECT_NE(audio->clips().Now("Sfx/undo"), nullptr);
}

}  // namespace
}  // namespace tritile::platform
