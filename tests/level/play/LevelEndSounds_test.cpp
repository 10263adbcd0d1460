/*
 * Plays a small hand-made level to a win or to a loss, with the effects on or off, and checks what
 * the sound services recorded. The effects switch is saved after the load and before the first
 * move, and the sounds are counted one frame after the game state has changed. The four cases get
 * a scene of their own, so no count carries over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "foundation/SaveKeys.h"
#include "level/GameManager.h"
#include "support/LevelScene.h"

namespace tritile::testing {
namespace {

long Plays(const LevelScene& play, const std::string& clip) {
  const auto& shots = play.services.effects.oneShots();
  return std::count(shots.begin(), shots.end(), clip);
}

// A level closes with its own clip, heard alone: the music and every effect
// stop first. With the effects switched off the clip stays silent and the
// music goes on.
TEST(LevelEndSounds, AWonAndALostLevelEachCloseWithTheirClip) {
  struct Case {
    const char* how;
    bool won;
    bool sfxOn;
  };
  const Case cases[] = {{"won", true, true}, {"lost", false, true},
                        {"won, effects off", true, false}, {"lost, effects off", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    LevelScene play;
    if (c.won) {
      play.UseTables(HandMadeTables().Level(8, GridLayout(6), 2));
      play.LoadAndWait(8);
    } else {
      play.UseTables(HandMadeTables().Level(12, GridLayout(21), 7));
      play.LoadAndWait(12);
    }
    play.save().SetString(keys::SFX, c.sfxOn ? "on" : "off");

    if (c.won) {
      ASSERT_TRUE(play.CrushOneGroup());
      ASSERT_TRUE(play.services.music.IsPlaying()) << "the first move starts the music";
      // Six tiles make two groups of three and one is already gone, so this crushes the second. It
      // also stops when no group can be crushed, so a stuck board fails at the wait below instead
      // of looping on.
      while (!play.Tiles().empty() && play.CrushOneGroup()) {
      }
      ASSERT_TRUE(play.StepUntil([&] { return play.game().gameState == GameState::success; }, 2));
    } else {
      play.FillBarWithoutGroup();
      ASSERT_TRUE(play.services.music.IsPlaying()) << "the first move starts the music";
      ASSERT_TRUE(play.StepUntil([&] { return play.game().gameState == GameState::fail; }));
    }
    play.Step();

    const std::string clip = c.won ? "Sfx/game_win" : "Sfx/game_over";
    const std::string other = c.won ? "Sfx/game_over" : "Sfx/game_win";
    EXPECT_EQ(Plays(play, other), 0);
    if (c.sfxOn) {
      EXPECT_EQ(Plays(play, clip), 1);
      EXPECT_EQ(play.services.effects.oneShots().back(), clip) << "nothing sounds over it";
      EXPECT_EQ(play.services.effects.stopAllCount(), 1);
      EXPECT_FALSE(play.services.music.IsPlaying());
    } else {
      EXPECT_EQ(Plays(play, clip), 0);
      EXPECT_EQ(play.services.effects.stopAllCount(), 0);
      EXPECT_TRUE(play.services.music.IsPlaying());
    }
  }
}

}  // namespace
}  // namespace tritile::testing
