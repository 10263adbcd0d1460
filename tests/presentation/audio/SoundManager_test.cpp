/*
 * Plays catalogue sounds through SoundManager's static calls and checks what the headless effects
 * and music players recorded. The record separates one-shots, loop starts, loops still sounding
 * and stop-all requests, and tests clear it before an action whose effect they want to see alone.
 * Two tables supply the expected key and clip for each sound, split by the call that accepts the
 * type. Tests that change the saved SFX switch while rain is falling step the world afterwards,
 * because the manager follows the switch from frame to frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "foundation/SaveKeys.h"
#include "presentation/audio/AudioSceneFixture.h"
#include "presentation/audio/SoundKeys.h"

namespace tritile {
namespace {

using platform::RecordingMusicPlayer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A catalogued sound with the key and clip it must have.
template <class Sound>
struct KeyAndClip {
  // Points at the catalogue entry itself, so its static type picks the permitted SoundManager
  // call. Key and clip are repeated as literals, which makes a change in the catalogue show up as
  // a mismatch.
  const Sound* sound;
  const char* key;
  const char* clip;
};

// The sound table as the game's design gives it.
constexpr KeyAndClip<EffectSound> kEffects[] = {
    {&sounds::undo, "undo", "Sfx/undo"},
    {&sounds::hint, "hint", "Sfx/hint"},
    {&sounds::shuffle, "shuffle", "Sfx/shuffle"},
    {&sounds::button, "button", "Sfx/button_click"},
    {&sounds::clickTile, "clickTile", "Sfx/tile_on_click"},
    {&sounds::coveredTile, "coveredTile", "Sfx/tile_covered"},
    {&sounds::coin, "coin", "Sfx/coin_spend"},
    {&sounds::crush, "crush", "Sfx/tile_crush"},
    {&sounds::levelPagination, "levelPagination", "Sfx/level_pagination_clicked"},
    {&sounds::unlockBgAndTheme, "unlockBgAndTheme", "Sfx/unlock_bg_and_theme"},
    {&sounds::unlockPuzzle, "unlockPuzzle", "Sfx/unlock_puzzle"},
    {&sounds::gameWinStar, "gameWinStar", "Sfx/game_win_star"},
    {&sounds::gameWinSlider, "gameWinSlider", "Sfx/game_win_slider"},
    {&sounds::goldBrickPop, "goldBrickPop", "Sfx/gold_brick_pop"},
    {&sounds::popup20Star, "popup20Star", "Sfx/popup_20_star"},
    {&sounds::popupOpen, "popupOpen", "Sfx/onboarding_tutorial_open"},
    {&sounds::bombActivate, "bombActivate", "Sfx/bomb_activate"},
    {&sounds::progressPopup, "progressPopup", "Sfx/progress_popup"},
    {&sounds::bonusLevelNewBest, "bonusLevelNewBest", "Sfx/progress_popup"},
    {&sounds::spotlight, "spotlight", "Sfx/spotlight"},
    {&sounds::catRun, "catRun", "Sfx/cat_run"},
    {&sounds::catDropToBtn, "catDropToBtn", "Sfx/cat_drop_to_btn"},
    {&sounds::reachGoal, "reachGoal", "Sfx/reached_goal"},
    {&sounds::combo2, "combo2", "Sfx/Combo/combo2"},
    {&sounds::combo3, "combo3", "Sfx/Combo/combo3"},
    {&sounds::combo4, "combo4", "Sfx/Combo/combo4"},
    {&sounds::combo5, "combo5", "Sfx/Combo/combo5"},
    {&sounds::combo6, "combo6", "Sfx/Combo/combo6"},
    {&sounds::combo7, "combo7", "Sfx/Combo/combo7"},
    {&sounds::combo8, "combo8", "Sfx/Combo/combo8"},
    {&sounds::combo9, "combo9", "Sfx/Combo/combo9"},
    {&sounds::combo10, "combo10", "Sfx/Combo/combo10"},
    {&sounds::fanBombFlying, "fanBombFlying", "Sfx/fan_bomb_flying"},
    {&sounds::fanBombExplode, "fanBombExplode", "Sfx/fan_bomb_explode"},
    {&sounds::tileSmoke, "tileSmoke", "Sfx/tile_smoke"},
    {&sounds::rewardJump, "rewardJump", "Sfx/gold_brick_reward_jump"},
    {&sounds::lightningCharge, "lightningCharge", "Sfx/lightning_charge"},
    {&sounds::lightningStrike, "lightningStrike", "Sfx/lightning_strike"},
    {&sounds::catGiftBagFlyInJump, "catGiftBagFlyInJump", "Sfx/catGift_bag_flyin_jump"},
    {&sounds::readyCount, "readyCount", "Sfx/ChallengeScene/321count"},
    {&sounds::readyGo, "readyGo", "Sfx/ChallengeScene/321go"},
};

// These have a table of their own because EndSound is accepted by StopMusicAndPlaySFX and not by
// PlaySound.
constexpr KeyAndClip<EndSound> kEndClips[] = {
    {&sounds::gameWin, "gameWin", "Sfx/game_win"},
    {&sounds::gameLose, "gameLose", "Sfx/game_over"},
    {&sounds::challengeWin, "challengeWin", "Sfx/ChallengeScene/challenge_win"},
    {&sounds::puzzleWin, "puzzleWin", "Sfx/popup_20_star"},
};

class SoundManagerTest : public testing::AudioSceneFixture {
 protected:
  // The base constructor has registered the scenes by now, so the load can run here. Each test
  // body then begins with a started GameScene, its manager present and its music playing.
  SoundManagerTest() { Load("GameScene"); }
  // The player belongs to the fixture's services, not to a scene, so its record carries on across
  // loads until it is cleared.
  platform::RecordingEffectsPlayer& effects() { return services.effects; }
};

TEST_F(SoundManagerTest, EveryEffectKeyPlaysItsClipOnceWhetherSfxIsOnOrUnset) {
  for (bool unset : {true, false}) {
    // The unset pass has to come first: once a value is saved, the missing-key case can no longer
    // be observed in this store.
    if (!unset) save.SetString(keys::SFX, "on");
    for (const auto& row : kEffects) {
      EXPECT_EQ(row.sound->key, row.key);
      // Without clearing, the clips of earlier rows would still be listed and the single-element
      // match would fail from the second row on.
      effects().ClearRecord();
      SoundManager::PlaySound(world, *row.sound);
      EXPECT_THAT(effects().oneShots(), ElementsAre(row.clip))
          << row.key << (unset ? " (SFX unset)" : "");
      EXPECT_THAT(effects().loops(), IsEmpty()) << row.key;
    }
  }
  // The catalogue has no effects beyond these, and the end keys are not
  // among them.
  std::set<std::string> expected{"rain"};
  // Rain is seeded by hand because it is catalogued as an effect but plays as a loop, so it cannot
  // stand in the one-shot table. Comparing the sets catches a key that is missing as well as one
  // that was added without a row.
  for (const auto& row : kEffects) expected.insert(row.key);
  std::set<std::string> actual;
  for (const SoundClip& sound : sounds::effects) actual.emplace(sound.key);
  EXPECT_EQ(actual, expected);
}

TEST_F(SoundManagerTest, EndKeysStopEffectsAndMusicThenPlayTheirClip) {
  for (const auto& row : kEndClips) {
    EXPECT_EQ(row.sound->key, row.key);
    // The previous row left music and effects stopped, so both are started again to give each end
    // sound something to stop.
    music().PlayNextMusic();
    SoundManager::PlaySound(world, sounds::rain);
    effects().ClearRecord();
    SoundManager::StopMusicAndPlaySFX(world, *row.sound);
    // The count is per row because the record was cleared just before the call. One stop-all
    // request must silence the rain, and the end clip must still be listed as the only one-shot.
    EXPECT_EQ(effects().stopAllCount(), 1) << row.key;
    EXPECT_THAT(effects().PlayingLoops(), IsEmpty()) << row.key;
    EXPECT_THAT(effects().oneShots(), ElementsAre(row.clip)) << row.key;
    EXPECT_EQ(services.music.state(), RecordingMusicPlayer::State::Stopped) << row.key;
  }
}

TEST_F(SoundManagerTest, SwitchedOffEffectsPlayNothingAndLeaveTheMusicRunning) {
  // The music was started by the scene load and has its own switch, so turning effects off must
  // not touch it.
  save.SetString(keys::SFX, "off");
  effects().ClearRecord();
  ASSERT_TRUE(services.music.IsPlaying());
  SoundManager::PlaySound(world, sounds::rain);
  for (const auto& row : kEffects) SoundManager::PlaySound(world, *row.sound);
  // With effects off an end sound does nothing at all: it skips its own clip and also the stopping
  // of effects and music, which the zero stop-all count and the playing track confirm.
  for (const auto& row : kEndClips) SoundManager::StopMusicAndPlaySFX(world, *row.sound);
  // One frame passes before the check, so a rain loop that the manager started late, during its
  // update, would be noticed too.
  world.Step(kFrame);
  EXPECT_THAT(effects().oneShots(), IsEmpty());
  EXPECT_THAT(effects().loops(), IsEmpty());
  EXPECT_EQ(effects().stopAllCount(), 0);
  EXPECT_TRUE(services.music.IsPlaying());
}

TEST_F(SoundManagerTest, OneShotsOverlapWhileTheRainFallsOnceUntilStopped) {
  // Three coins and two rains are requested, with the last coin after the rain. The coins must
  // give three one-shots, while the two rain requests must give one loop.
  SoundManager::PlaySound(world, sounds::coin);
  SoundManager::PlaySound(world, sounds::coin);
  SoundManager::PlaySound(world, sounds::rain);
  SoundManager::PlaySound(world, sounds::rain);
  SoundManager::PlaySound(world, sounds::coin);
  world.Step(kFrame);
  EXPECT_THAT(effects().oneShots(),
              ElementsAre("Sfx/coin_spend", "Sfx/coin_spend", "Sfx/coin_spend"));
  EXPECT_EQ(effects().stopAllCount(), 0) << "a one-shot never cuts another";
  EXPECT_THAT(effects().loops(), ::testing::SizeIs(1)) << "a second rain must not double the first";
  EXPECT_THAT(effects().PlayingLoops(), ElementsAre("Sfx/rain"));

  SoundManager::StopSFX(world);
  world.Step(kFrame);
  EXPECT_THAT(effects().PlayingLoops(), IsEmpty());
  // Stopping does not bar a later request. The loop is sounding straight after the call, with no
  // step in between.
  SoundManager::PlaySound(world, sounds::rain);
  EXPECT_THAT(effects().PlayingLoops(), ElementsAre("Sfx/rain"));
}

TEST_F(SoundManagerTest, RainFallsSilentWhileSfxIsSwitchedOff) {
  SoundManager::PlaySound(world, sounds::rain);
  save.SetString(keys::SFX, "off");
  // The manager notices the switch during its frame, not when the value is saved, so the loop
  // falls silent only after a step.
  world.Step(kFrame);
  EXPECT_THAT(effects().PlayingLoops(), IsEmpty());
  // A second frame with the switch off checks that the silence lasts.
  world.Step(kFrame);
  save.SetString(keys::SFX, "on");
  world.Step(kFrame);
  EXPECT_THAT(effects().PlayingLoops(), ElementsAre("Sfx/rain")) << "the weather still rains";
  // The two loop starts are the original request and the restart when the switch came back on. A
  // larger number would mean that the rain was started again in some other frame.
  EXPECT_THAT(effects().loops(), ::testing::SizeIs(2));

  // Once stopped the rain stays stopped, whatever the switch does.
  SoundManager::StopSFX(world);
  // Going off and on again is what revived the rain above. After StopSFX the wish for rain is
  // gone, so the same sequence must leave it silent.
  save.SetString(keys::SFX, "off");
  world.Step(kFrame);
  save.SetString(keys::SFX, "on");
  world.Step(kFrame);
  EXPECT_THAT(effects().PlayingLoops(), IsEmpty());
}

TEST_F(SoundManagerTest, RainEndsWithItsSceneAndEachSceneSoundsThroughItsOwnManager) {
  SoundManager::PlaySound(world, sounds::rain);
  // The handle turns false once its component is destroyed, which a plain pointer could not show.
  // It proves that the manager now current is a different one.
  engine::Handle<SoundManager> first(SoundManager::Current(world));
  Load("HomeScene");
  EXPECT_FALSE(first);
  ASSERT_NE(SoundManager::Current(world), nullptr);
  // The new scene's manager does not take over the rain, so the loop ends with the manager that
  // was asked for it.
  EXPECT_THAT(effects().PlayingLoops(), IsEmpty());
  effects().ClearRecord();
  SoundManager::PlaySound(world, sounds::button);
  EXPECT_THAT(effects().oneShots(), ElementsAre("Sfx/button_click"));

  Load("Silent");
  effects().ClearRecord();
  // No manager exists here, so the static calls must do nothing. Code that plays or stops a sound
  // therefore needs no check of its own for a current manager.
  SoundManager::PlaySound(world, sounds::button);
  SoundManager::PlaySound(world, sounds::rain);
  SoundManager::StopSFX(world);
  EXPECT_EQ(SoundManager::Current(world), nullptr);
  EXPECT_THAT(effects().oneShots(), IsEmpty());
  EXPECT_THAT(effects().loops(), IsEmpty());
}

}  // namespace
}  // namespace tritile
