#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "foundation/SaveKeys.h"
#include "presentation/audio/AudioSceneFixture.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/audio/SoundTable.h"

namespace tritile {
namespace {

using platform::RecordingMusicPlayer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct KeyAndClip {
  const char* key;
  const char* clip;
};

// The sound table as the game's design gives it.
constexpr KeyAndClip kEffects[] = {
    {"undo", "Sfx/undo"},
    {"hint", "Sfx/hint"},
    {"shuffle", "Sfx/shuffle"},
    {"button", "Sfx/button_click"},
    {"clickTile", "Sfx/tile_on_click"},
    {"coin", "Sfx/coin_spend"},
    {"crush", "Sfx/tile_crush"},
    {"levelPagination", "Sfx/level_pagination_clicked"},
    {"unlockBgAndTheme", "Sfx/unlock_bg_and_theme"},
    {"unlockPuzzle", "Sfx/unlock_puzzle"},
    {"gameWinStar", "Sfx/game_win_star"},
    {"gameWinSlider", "Sfx/game_win_slider"},
    {"goldBrickPop", "Sfx/gold_brick_pop"},
    {"popup20Star", "Sfx/popup_20_star"},
    {"popupOpen", "Sfx/onboarding_tutorial_open"},
    {"bombActivate", "Sfx/bomb_activate"},
    {"progressPopup", "Sfx/progress_popup"},
    {"bonusLevelNewBest", "Sfx/progress_popup"},
    {"spotlight", "Sfx/spotlight"},
    {"catRun", "Sfx/cat_run"},
    {"catDropToBtn", "Sfx/cat_drop_to_btn"},
    {"reachGoal", "Sfx/reached_goal"},
    {"combo2", "Sfx/Combo/combo2"},
    {"combo3", "Sfx/Combo/combo3"},
    {"combo4", "Sfx/Combo/combo4"},
    {"combo5", "Sfx/Combo/combo5"},
    {"combo6", "Sfx/Combo/combo6"},
    {"combo7", "Sfx/Combo/combo7"},
    {"combo8", "Sfx/Combo/combo8"},
    {"combo9", "Sfx/Combo/combo9"},
    {"combo10", "Sfx/Combo/combo10"},
    {"fanBombFlying", "Sfx/fan_bomb_flying"},
    {"fanBombExplode", "Sfx/fan_bomb_explode"},
    {"tileSmoke", "Sfx/tile_smoke"},
    {"rewardJump", "Sfx/gold_brick_reward_jump"},
    {"lightningCharge", "Sfx/lightning_charge"},
    {"lightningStrike", "Sfx/lightning_strike"},
    {"catGiftBagFlyInJump", "Sfx/catGift_bag_flyin_jump"},
    {"readyCount", "Sfx/ChallengeScene/321count"},
    {"readyGo", "Sfx/ChallengeScene/321go"},
};

constexpr KeyAndClip kEndClips[] = {
    {"gameWin", "Sfx/game_win"},
    {"gameLose", "Sfx/game_over"},
    {"challengeWin", "Sfx/ChallengeScene/challenge_win"},
    {"puzzleWin", "Sfx/popup_20_star"},
};

class SoundManagerTest : public testing::AudioSceneFixture {
 protected:
  SoundManagerTest() { Load("GameScene"); }
  platform::RecordingEffectsPlayer& effects() { return services.effects; }
};

TEST_F(SoundManagerTest, EveryEffectKeyPlaysItsClipOnceWhetherSfxIsOnOrUnset) {
  for (bool unset : {true, false}) {
    if (!unset) save.SetString(keys::SFX, "on");
    for (const KeyAndClip& row : kEffects) {
      effects().ClearRecord();
      SoundManager::PlaySound(world, row.key);
      EXPECT_THAT(effects().oneShots(), ElementsAre(row.clip))
          << row.key << (unset ? " (SFX unset)" : "");
      EXPECT_THAT(effects().loops(), IsEmpty()) << row.key;
    }
  }
  // The table has no keys beyond these, and the end keys are not effects.
  std::set<std::string> expected{"rain"};
  for (const KeyAndClip& row : kEffects) expected.insert(row.key);
  std::set<std::string> actual;
  for (const SoundTable::Entry& entry : SoundTable::Effects()) actual.emplace(entry.key);
  EXPECT_EQ(actual, expected);
  effects().ClearRecord();
  for (const char* key : {"gameWin", "puzzleWin", "Coin", "", "combo1", "combo11"})
    SoundManager::PlaySound(world, key);
  EXPECT_THAT(effects().oneShots(), IsEmpty());
  EXPECT_EQ(sounds::crush.key, "crush");
}

TEST_F(SoundManagerTest, EndKeysStopEffectsAndMusicThenPlayTheirClip) {
  for (const KeyAndClip& row : kEndClips) {
    music().PlayNextMusic();
    SoundManager::PlaySound(world, "rain");
    effects().ClearRecord();
    SoundManager::StopMusicAndPlaySFX(world, row.key);
    EXPECT_EQ(effects().stopAllCount(), 1) << row.key;
    EXPECT_THAT(effects().PlayingLoops(), IsEmpty()) << row.key;
    EXPECT_THAT(effects().oneShots(), ElementsAre(row.clip)) << row.key;
    EXPECT_EQ(services.music.state(), RecordingMusicPlayer::State::Stopped) << row.key;
  }
  music().PlayNextMusic();
  effects().ClearRecord();
  SoundManager::StopMusicAndPlaySFX(world, "coin");  // an effect key, not an end key
  EXPECT_THAT(effects().oneShots(), IsEmpty());
  EXPECT_EQ(effects().stopAllCount(), 1);
  EXPECT_EQ(services.music.state(), RecordingMusicPlayer::State::Stopped);
}

TEST_F(SoundManagerTest, SwitchedOffEffectsPlayNothingAndLeaveTheMusicRunning) {
  save.SetString(keys::SFX, "off");
  effects().ClearRecord();
  ASSERT_TRUE(services.music.IsPlaying());
  SoundManager::PlaySound(world, "rain");
  for (const KeyAndClip& row : kEffects) SoundManager::PlaySound(world, row.key);
  for (const KeyAndClip& row : kEndClips) SoundManager::StopMusicAndPlaySFX(world, row.key);
  world.Step(kFrame);
  EXPECT_THAT(effects().oneShots(), IsEmpty());
  EXPECT_THAT(effects().loops(), IsEmpty());
  EXPECT_EQ(effects().stopAllCount(), 0);
  EXPECT_TRUE(services.music.IsPlaying());
}

TEST_F(SoundManagerTest, OneShotsOverlapWhileTheRainFallsOnceUntilStopped) {
  SoundManager::PlaySound(world, "coin");
  SoundManager::PlaySound(world, "coin");
  SoundManager::PlaySound(world, "rain");
  SoundManager::PlaySound(world, "rain");
  SoundManager::PlaySound(world, "coin");
  world.Step(kFrame);
  EXPECT_THAT(effects().oneShots(),
              ElementsAre("Sfx/coin_spend", "Sfx/coin_spend", "Sfx/coin_spend"));
  EXPECT_EQ(effects().stopAllCount(), 0) << "a one-shot never cuts another";
  EXPECT_THAT(effects().loops(), ::testing::SizeIs(1)) << "a second rain must not double the first";
  EXPECT_THAT(effects().PlayingLoops(), ElementsAre("Sfx/rain"));

  SoundManager::StopSFX(world);
  world.Step(kFrame);
  EXPECT_THAT(effects().PlayingLoops(), IsEmpty());
  SoundManager::PlaySound(world, "rain");
  EXPECT_THAT(effects().PlayingLoops(), ElementsAre("Sfx/rain"));
}

TEST_F(SoundManagerTest, RainFallsSilentWhileSfxIsSwitchedOff) {
  SoundManager::PlaySound(world, "rain");
  save.SetString(keys::SFX, "off");
  world.Step(kFrame);
  EXPECT_THAT(effects().PlayingLoops(), IsEmpty());
  world.Step(kFrame);
  save.SetString(keys::SFX, "on");
  world.Step(kFrame);
  EXPECT_THAT(effects().PlayingLoops(), ElementsAre("Sfx/rain")) << "the weather still rains";
  EXPECT_THAT(effects().loops(), ::testing::SizeIs(2));

  // Once stopped the rain stays stopped, whatever the switch does.
  SoundManager::StopSFX(world);
  save.SetString(keys::SFX, "off");
  world.Step(kFrame);
  save.SetString(keys::SFX, "on");
  world.Step(kFrame);
  EXPECT_THAT(effects().PlayingLoops(), IsEmpty());
}

TEST_F(SoundManagerTest, RainEndsWithItsSceneAndEachSceneSoundsThroughItsOwnManager) {
  SoundManager::PlaySound(world, "rain");
  engine::Handle<SoundManager> first(SoundManager::Current(world));
  Load("HomeScene");
  EXPECT_FALSE(first);
  ASSERT_NE(SoundManager::Current(world), nullptr);
  EXPECT_THAT(effects().PlayingLoops(), IsEmpty());
  effects().ClearRecord();
  SoundManager::PlaySound(world, "button");
  EXPECT_THAT(effects().oneShots(), ElementsAre("Sfx/button_click"));

  Load("Silent");
  effects().ClearRecord();
  SoundManager::PlaySound(world, "button");
  SoundManager::PlaySound(world, "rain");
  SoundManager::StopSFX(world);
  EXPECT_EQ(SoundManager::Current(world), nullptr);
  EXPECT_THAT(effects().oneShots(), IsEmpty());
  EXPECT_THAT(effects().loops(), IsEmpty());
}

}  // namespace
}  // namespace tritile
