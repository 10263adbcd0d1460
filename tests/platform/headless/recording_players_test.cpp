/*
 * Checks the sound effect and music players that keep a record of what they were asked to play.
 * The effects player notes one-shots and gives each loop an id, by which it is stopped later. The
 * music player holds one track that is stopped, playing or paused, and records each start from the
 * beginning. Both records are bounded, so long runs are covered as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/RecordingEffectsPlayer.h"
#include "platform/headless/RecordingMusicPlayer.h"

namespace tritile::platform {
namespace {

using Clips = std::vector<std::string>;

TEST(RecordingEffectsPlayerTest, OneShotsOverlapAndLoopsStopOneByOneOrAllTogether) {
  RecordingEffectsPlayer effects;
  effects.PlayOneShot("Sfx/coin_spend");
  effects.PlayOneShot("Sfx/coin_spend");
  const int rain = effects.StartLoop("Sfx/rain");
  const int counting = effects.StartLoop("Sfx/counting");
  EXPECT_NE(rain, counting);
  EXPECT_GT(rain, 0);
  EXPECT_EQ(effects.oneShots(), (Clips{"Sfx/coin_spend", "Sfx/coin_spend"}));
  EXPECT_EQ(effects.PlayingLoops(), (Clips{"Sfx/rain", "Sfx/counting"}));

  effects.StopLoop(counting);
  // Stopping a loop twice, or an id that was not handed out, must leave the other loops playing.
  effects.StopLoop(counting);
  effects.StopLoop(999);
  EXPECT_EQ(effects.PlayingLoops(), (Clips{"Sfx/rain"}));

  effects.StopAll();
  EXPECT_TRUE(effects.PlayingLoops().empty());
  EXPECT_EQ(effects.stopAllCount(), 1);
  EXPECT_EQ(effects.loops().size(), 2u);  // the record keeps stopped loops
}

TEST(RecordingEffectsPlayerTest, IdsStayUniqueAfterTheRecordIsCleared) {
  RecordingEffectsPlayer effects;
  const int old = effects.StartLoop("Sfx/rain");
  effects.ClearRecord();
  const int fresh = effects.StartLoop("Sfx/rain");
  // If clearing the record restarted the ids, the old id would equal the fresh one and this call
  // would stop the new loop.
  effects.StopLoop(old);
  EXPECT_NE(old, fresh);
  EXPECT_EQ(effects.PlayingLoops(), (Clips{"Sfx/rain"}));
}

// A long run keeps the latest records only, and never a loop still playing.
TEST(RecordingEffectsPlayerTest, TheRecordStaysBoundedAndKeepsEveryLoopThatPlays) {
  RecordingEffectsPlayer effects;
  constexpr std::size_t kKept = RecordingEffectsPlayer::kKeptRecords;
  // Started first, this is the oldest record and would be the first to go if trimming ignored that
  // it still plays.
  const int rain = effects.StartLoop("Sfx/rain");
  for (std::size_t i = 0; i < 5 * kKept; ++i) {
    effects.PlayOneShot("Sfx/click_tile");
    // Each pass leaves a finished loop, which may be dropped.
    effects.StopLoop(effects.StartLoop("Sfx/bomb_ticking"));
  }
  effects.PlayOneShot("Sfx/last");
  EXPECT_LE(effects.oneShots().size(), 2 * kKept);
  EXPECT_EQ(effects.oneShots().back(), "Sfx/last");
  // The extra one is the rain loop, which is kept on top of the bound because it plays.
  EXPECT_LE(effects.loops().size(), 2 * kKept + 1);
  EXPECT_EQ(effects.PlayingLoops(), (Clips{"Sfx/rain"}));
  // The id must still find its loop after all the trimming.
  effects.StopLoop(rain);
  EXPECT_TRUE(effects.PlayingLoops().empty());

  RecordingMusicPlayer music;
  for (std::size_t i = 0; i < 5 * RecordingMusicPlayer::kKeptStarts; ++i) music.Play("Music/" + std::to_string(i), true);
  EXPECT_LE(music.starts().size(), 2 * RecordingMusicPlayer::kKeptStarts);
  // The clips are numbered from 0, so the latest start is one less than the number of plays.
  EXPECT_EQ(music.starts().back(), "Music/" + std::to_string(5 * RecordingMusicPlayer::kKeptStarts - 1));
}

TEST(RecordingEffectsPlayerTest, VolumeAndMuteChangeNothingThatPlays) {
  RecordingEffectsPlayer effects;
  effects.StartLoop("Sfx/rain");
  effects.SetVolume(0.25f);
  effects.SetMuted(true);
  EXPECT_FLOAT_EQ(effects.volume(), 0.25f);
  EXPECT_TRUE(effects.muted());
  EXPECT_EQ(effects.PlayingLoops(), (Clips{"Sfx/rain"}));
}

TEST(RecordingMusicPlayerTest, PauseKeepsThePlaceStopForgetsIt) {
  using State = RecordingMusicPlayer::State;
  RecordingMusicPlayer music;
  // Resuming with nothing to resume must neither play nor record a start.
  music.Resume();  // no track yet
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(music.CurrentClip(), "");

  music.Play("Music/song2", true);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_TRUE(music.looping());
  music.Pause();
  EXPECT_EQ(music.state(), State::Paused);
  music.Resume();  // continues: no new start
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.starts(), (Clips{"Music/song2"}));

  music.Stop();
  // Were the state to become Paused here, the next Resume would continue the track instead of
  // recording a new start.
  music.Pause();  // a stopped track stays stopped
  EXPECT_EQ(music.state(), State::Stopped);
  music.Resume();  // starts again from the beginning
  music.Resume();  // already playing
  // Of the two Resume calls only the first adds a start.
  EXPECT_EQ(music.starts(), (Clips{"Music/song2", "Music/song2"}));

  music.Play("Music/song1", false);
  // Play replaces the running track without a Stop in between.
  EXPECT_EQ(music.CurrentClip(), "Music/song1");
  EXPECT_FALSE(music.looping());
  EXPECT_EQ(music.starts(), (Clips{"Music/song2", "Music/song2", "Music/song1"}));
}

TEST(RecordingMusicPlayerTest, VolumeAndMuteKeepTheTrackPlaying) {
  RecordingMusicPlayer music;
  music.Play("Music/song1", true);
  music.SetMuted(true);
  music.SetVolume(0.5f);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_TRUE(music.muted());
  EXPECT_FLOAT_EQ(music.volume(), 0.5f);
}

}  // namespace
}  // namespace tritile::platform
