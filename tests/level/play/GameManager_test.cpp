/*
 * Plays whole levels in a headless scene to check how a level ends and what is kept afterwards.
 * Taps and time steps drive the game to a win, a loss or an exit; the tests then look at the game
 * state, the visible panels, the saved values and the analytics records. Tables made by hand fix
 * the number of tiles and pictures, so the crushed share or the picture count is known beforehand.
 * Several results appear only some frames after their cause, which is why the tests step the scene
 * before they look.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/input/PointerInput.h"
#include "engine/ui/Text.h"
#include "foundation/SaveKeys.h"
#include "home/CatGiftRun.h"
#include "level/GameManager.h"
#include "level/Hand.h"
#include "level/LevelDebugPanel.h"
#include "levelend/GameEndAnim.h"
#include "level/TileClick.h"
#include "level/Timer.h"
#include "support/LevelScene.h"
#include "platform/headless/RecordingAnalyticsBridge.h"

namespace tritile::testing {
namespace {

// A path that finds nothing counts as not shown, and so does an active object below an inactive
// parent. A false result therefore does not prove that the object exists.
bool Shown(const LevelScene& play, const char* path) {
  engine::GameObject* object = play.world.Find(path);
  return object && object->activeInHierarchy();
}

// The last "g_level_end" record sent to the analytics bridge.
nlohmann::json LastLevelEnd(const LevelScene& play) {
  // Later records overwrite earlier ones. If none was sent the value stays JSON null, which
  // matches none of the expected results.
  nlohmann::json record;
  for (const auto& r : play.services.analytics.records()) {
    if (r.eventName == "g_level_end") record = nlohmann::json::parse(r.jsonData);
  }
  return record;
}

// The ray test comes before the press, so a button covered by something else fails here with its
// path instead of passing the press to the cover. A failed ASSERT leaves this helper only; the
// calling test goes on.
void PressButton(LevelScene& play, const std::string& path) {
  engine::GameObject* button = play.world.Find(path);
  ASSERT_TRUE(button) << path;
  engine::Vec2 point = engine::PointerInput::CanvasPointOf(*button);
  ASSERT_EQ(engine::PointerInput::Raycast(play.world, point).receiver, button) << path;
  play.world.System<engine::PointerInput>(engine::FramePhase::Input).Press(point);
  play.Step(2);
}

TEST(GameManagerWin, ACatFrameLevelOpensTheWinPanelAfterTheCatRunAnyOtherAtOnce) {
  struct Case {
    int level;
    bool catFrame;
  };
  for (Case c : {Case{7, true}, Case{8, false}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    LevelScene play;
    // Six tiles with two pictures make exactly two groups, so after the first crush three tiles
    // are left and the win check can be tried too early.
    play.UseTables(HandMadeTables().Level(c.level, GridLayout(6), 2));
    play.LoadAndWait(c.level);
    EXPECT_EQ(Shown(play, "Canvas/CatFrames/CatFrame1"), c.catFrame);
    EXPECT_EQ(Shown(play, "Canvas/CatFrames/CatFrame1/Cover"), c.catFrame);

    ASSERT_TRUE(play.CrushOneGroup());
    EXPECT_FALSE(Shown(play, "Canvas/CatFrames/CatFrame1/Cover")) << "the first move lifts it";
    EXPECT_EQ(play.game().gameState, GameState::playing);
    play.game().CheckGameWin();
    EXPECT_EQ(play.game().gameState, GameState::playing) << "three tiles are left";

    // The loop ends on an empty board or on a crush that reports false; the wait for the success
    // state below is what decides whether the level was won.
    while (!play.Tiles().empty() && play.CrushOneGroup()) {
    }
    ASSERT_TRUE(play.StepUntil([&] { return play.game().gameState == GameState::success; }, 2));
    EXPECT_EQ(Shown(play, "Canvas/WinPanel"), !c.catFrame);
    EXPECT_EQ(Shown(play, "Canvas/CatRun"), c.catFrame);
    if (c.catFrame) {
      // The two waits bracket the delay of the cat run: the win panel is still hidden 2.1 seconds
      // after success was seen and is up by 2.2.
      play.Seconds(2.1);
      EXPECT_FALSE(Shown(play, "Canvas/WinPanel"));
      play.Seconds(0.1);
      EXPECT_TRUE(Shown(play, "Canvas/WinPanel"));
    }
    EXPECT_EQ(play.world.Find("Canvas/WinPanel/Panel/Headline")->GetComponent<engine::Text>()->text(),
              "Level " + std::to_string(c.level));
    ASSERT_TRUE(play.UntilContinueShown());
    EXPECT_EQ(play.save().GetInt(keys::LevelStars(c.level)), 3) << "won within the first minute";
  }
}

TEST(GameManagerLoss, ALossReportsTheShareOfTilesCrushed) {
  LevelScene play;
  play.UseTables(HandMadeTables().Level(12, GridLayout(90), 12));
  play.LoadAndWait(12);
  ASSERT_EQ(play.game().levelTilesCount, 90);
  // Ten groups are 30 of the 90 tiles, a share of 33.3 percent, which is reported as the whole
  // number 33 in the record and in the panel text.
  for (int group = 0; group < 10; ++group) ASSERT_TRUE(play.CrushOneGroup());
  play.FillBarWithoutGroup();
  ASSERT_TRUE(play.StepUntil([&] { return play.game().gameState == GameState::fail; }));

  nlohmann::json record = LastLevelEnd(play);
  EXPECT_EQ(record["g_level_complete_percent"], 33) << record.dump();
  EXPECT_EQ(record["g_level_result"], "fail");
  EXPECT_EQ(record["g_level_id"], 12);
  EXPECT_TRUE(Shown(play, "Canvas/LosePanel"));
  EXPECT_NE(play.world.Find("Canvas/LosePanel/Panel/ContentTiles/Description")->GetComponent<engine::Text>()->text().find("33"),
            std::string::npos);
}

TEST(GameManagerLoss, OnceTheLevelIsLostTheBoardTakesNoMoreTaps) {
  struct Case {
    const char* how;
    GameState state;
    const char* result;
  };
  for (Case c : {Case{"bomb", GameState::explode, "explode"}, Case{"full bar", GameState::fail, "fail"}}) {
    SCOPED_TRACE(c.how);
    LevelScene play;
    play.UseTables(HandMadeTables().Level(8, GridLayout(30), 10));  // one tile bomb
    play.LoadAndWait(8);
    if (c.state == GameState::explode) {
      play.PickTag(play.TagCounts().begin()->first);  // the first move lights the fuse
      // The limit of 31 seconds leaves the fuse time to burn down after the first move.
      ASSERT_TRUE(play.StepUntil([&] { return play.game().gameState == GameState::explode; }, 31));
    } else {
      play.FillBarWithoutGroup();
      ASSERT_TRUE(play.StepUntil([&] { return play.game().gameState == GameState::fail; }));
    }
    for (TileClick* tile : play.FreeTiles()) {
      // A tile carrying the bomb is passed over, and the loop stops after one ordinary tile,
      // because one refused tap is enough.
      if (tile->CheckTileHasBomb()) continue;
      engine::PointerHit hit = play.Press(*tile);
      EXPECT_NE(hit.receiver, &tile->gameObject());
      EXPECT_EQ(tile->currentState, TileState::origin);
      break;
    }
    // The extra second gives a second loss time to happen. The state and the counter of 1 then
    // show that the level was lost once, not again by the tap or by time passing.
    play.Seconds(1);
    EXPECT_EQ(play.game().gameState, c.state);
    EXPECT_TRUE(Shown(play, "Canvas/LosePanel"));
    EXPECT_EQ(play.save().GetInt(keys::CurrentLevelLostTimes), 1);
    EXPECT_EQ(LastLevelEnd(play)["g_level_result"], c.result);
  }
}

TEST(GameManagerLoss, LossesInARowAreCountedAndAWinClearsThem) {
  LevelScene play;
  play.UseTables(HandMadeTables().Level(12, GridLayout(21), 7));
  play.LoadAndWait(12);
  // Each pass loses, checks the counter and retries, so the count has to survive the reload
  // through the save. From the second loss on the level has six pictures, which still fill seven
  // slots without a group, since two of each would make twelve tiles.
  for (int loss = 1; loss <= 3; ++loss) {
    play.FillBarWithoutGroup();
    ASSERT_TRUE(play.StepUntil([&] { return play.game().gameState == GameState::fail; }));
    EXPECT_EQ(play.save().GetInt(keys::CurrentLevelLostTimes), loss);
    EXPECT_EQ(play.save().GetInt(keys::PreviousLevel), 12);
    PressButton(play, "Canvas/LosePanel/Panel/RetryButton");
    play.Seconds(1);
    ASSERT_TRUE(play.UntilLoaded());
    // After the second loss the level starts with the extra-slot offer.
    play.Seconds(1.5);
    // The offer does not come up on every pass, so it is closed only when it is there; left open
    // it could take the presses meant for the tiles.
    if (play.world.Find("Canvas/UnlockSlotPopup")->activeSelf()) {
      PressButton(play, "Canvas/UnlockSlotPopup/Panel/CloseButton");
    }
    // The lost-level count also makes the level easier: the same 21 tiles are dealt from seven
    // pictures after one loss and from six after two or three.
    EXPECT_EQ(play.TagCounts().size(), loss >= 2 ? 6u : 7u) << "after " << loss << " losses";
  }
  while (!play.Tiles().empty()) ASSERT_TRUE(play.CrushOneGroup());
  ASSERT_TRUE(play.StepUntil([&] { return play.game().gameState == GameState::success; }, 1));
  // The counter stood at 3 before this win, so 0 means it was reset and not merely left unchanged.
  EXPECT_EQ(play.save().GetInt(keys::CurrentLevelLostTimes), 0);
}

TEST(GameManagerLevels, AdvancingStopsAtTheLastLevel) {
  struct Case {
    int current, highest, next, previous, highestAfter;
  };
  LevelScene play;
  play.Load(6);
  // A stored level outside the table (a damaged or hand-edited save) counts
  // as its nearest end: the step neither overflows nor leaves 1..1599.
  constexpr int kLowest = std::numeric_limits<int>::min();
  constexpr int kHighest = std::numeric_limits<int>::max();
  // The next level is the clamped current one plus one, held at 1599, and the previous level is
  // the one just below it. From 5 with highest 9 the result is 6, 5 and 9, as the highest never
  // drops; from 1599 it stays 1599 with 1598 before it.
  for (Case c : {Case{1, 1, 2, 1, 2}, Case{5, 9, 6, 5, 9}, Case{1598, 1598, 1599, 1598, 1599},
                 Case{1599, 1599, 1599, 1598, 1599}, Case{0, 1, 2, 1, 2}, Case{kLowest, 1, 2, 1, 2},
                 Case{kHighest, 1, 1599, 1598, 1599}}) {
    play.save().SetInt(keys::CurrentLevel, c.current);
    play.save().SetInt(keys::HighestLevel, c.highest);
    play.game().IncreaseCurrentLevel();
    SCOPED_TRACE("from " + std::to_string(c.current));
    EXPECT_EQ(play.save().GetInt(keys::CurrentLevel), c.next);
    EXPECT_EQ(play.save().GetInt(keys::PreviousLevel), c.previous);
    EXPECT_EQ(play.save().GetInt(keys::HighestLevel), c.highestAfter);
  }
}

// What tells a replay from a fresh level is the pair of saved numbers: equal after a restart (6
// and 6), different after moving on (6, then 7).
TEST(GameManagerLevels, ARestartIsAReplayAndTheNextLevelIsNot) {
  LevelScene play;
  play.LoadAndWait(6);
  play.game().ReloadCurrentLevel();
  play.Step(2);
  EXPECT_EQ(play.save().GetInt(keys::PreviousLevel), 6);
  EXPECT_EQ(play.save().GetInt(keys::CurrentLevel), 6);
  EXPECT_FALSE(play.Tiles().empty()) << "built again";

  play.debugPanel().WinButtonClicked();
  ASSERT_TRUE(play.UntilContinueShown());
  PressButton(play, "Canvas/WinPanel/Panel/ContinueButton");
  play.Seconds(1);
  EXPECT_EQ(play.world.activeSceneName(), "HomeScene");
  EXPECT_EQ(play.save().GetInt(keys::CurrentLevel), 7);
  EXPECT_EQ(play.save().GetInt(keys::PreviousLevel), 6);
  EXPECT_EQ(play.save().GetInt(keys::HighestLevel), 7);
}

// The settings popup's Home and Restart leave the level at once, also while
// a cat-gift streak runs: the level scene has no popup to ask whether to
// give the streak up, and a press that did nothing would trap the player.
TEST(GameManagerQuit, HomeAndRestartLeaveTheLevelWhetherOrNotAGiftStreakRuns) {
  struct Case {
    int catGiftLevel;
    const char* button;
    const char* sceneAfter;
  };
  const Case cases[] = {
      {0, "HomeButton", "HomeScene"},
      {0, "RestartButton", "GameScene"},
      {2, "HomeButton", "HomeScene"},
      {2, "RestartButton", "GameScene"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " with gift level " + std::to_string(c.catGiftLevel));
    LevelScene play;
    play.LoadAndWait(6);
    play.world.Get<CatGiftRun>()->catGiftLevel = c.catGiftLevel;
    // A restart ends in the scene it began in, so the scene name alone cannot show that anything
    // happened. The handle goes empty once the old controller is destroyed, which proves the level
    // was really left.
    engine::Handle<GameManager> before(play.game());
    PressButton(play, "Canvas/TopBar/SettingsButton");
    PressButton(play, std::string("Canvas/SettingsPopup/Panel/") + c.button);
    EXPECT_EQ(play.world.activeSceneName(), c.sceneAfter);
    EXPECT_FALSE(before) << "the level scene was left";
  }
}

// Where a scene does offer the popup, it asks before the streak is lost,
// and its confirmation leaves the way the press asked.
TEST(GameManagerQuit, AQuitPopupAsksFirstWhileAGiftStreakRuns) {
  LevelScene play;
  play.LoadAndWait(6);
  play.world.Get<CatGiftRun>()->catGiftLevel = 2;
  engine::GameObject& popup = play.world.CreateObject("QuitGiftPopup", play.world.Find("Canvas"));
  // The popup starts hidden so that its being active later can only come from the quit request.
  popup.SetActive(false);
  play.game().quitGiftPopup = popup;

  play.game().QuitLevelBtnsClicked("home");
  play.Step(2);
  EXPECT_TRUE(popup.activeSelf());
  EXPECT_EQ(play.world.activeSceneName(), "GameScene");

  // The confirmation takes no destination, so the controller has to remember "home" from the
  // earlier request. Confirming also ends the streak, which the final check for gift level 0
  // shows.
  play.game().QuitLevelPopupConfirmBtnClicked();
  play.Step(2);
  EXPECT_EQ(play.world.activeSceneName(), "HomeScene");
  EXPECT_EQ(play.world.Get<CatGiftRun>()->catGiftLevel, 0);
}

// A level controller the scene forgot to wire says so when it starts, one
// line per reference, instead of a win or a loss that silently shows
// nothing.
TEST(GameManagerWiring, AnUnwiredControllerNamesEachMissingReference) {
  LevelScene play;
  play.LoadAndWait(6);
  play.errors.Expect("GameManager on Canvas/Unwired: ");
  play.world.CreateObject("Unwired", play.world.Find("Canvas")).AddComponent<GameManager>();
  // Lines logged up to here are thrown away, so the list below holds just what the new component
  // reports when it starts during the next steps.
  play.services.log.TakeNewLines();
  play.Step(2);
  std::vector<std::string> missing;
  for (const std::string& line : play.services.log.TakeNewLines()) {
    // 39 is the length of the prefix tested in the same line, so the rest is the message alone. If
    // the object's name or path changes, the number must change with it.
    if (line.starts_with("[Error] GameManager on Canvas/Unwired: ")) missing.push_back(line.substr(39));
  }
  EXPECT_EQ(missing, (std::vector<std::string>{
                         "loseContainerText is not wired", "showGameWinPopup is not wired", "showLosePopup is not wired",
                         "bombExplodeAnim is not wired", "catRunAnim is not wired", "catFrameCovers is not wired",
                         "handScript is not wired", "languagesScript is not wired"}));
}

}  // namespace
}  // namespace tritile::testing
