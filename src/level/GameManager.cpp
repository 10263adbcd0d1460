/*
 * Holds the state of one level and carries it from loading through play to a win, a loss or a
 * quit. A win goes from CheckGameWin through GameWin to the popup; both kinds of loss set their
 * own state and meet in GameLose, and Revive later reads that state to choose the way back. Level
 * numbers and loss counts live in the save store, the cat gift streak in CatGiftRun. Timers delay
 * some steps, so a call may return before its popup shows.
 */
#include "level/GameManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "analytics/ZentuvaReqDataLevelEnd.h"
#include "engine/World.h"
#include "engine/services/Clock.h"
#include "foundation/GlobalVariables.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "home/CatGiftRun.h"
#include "home/CatGiftTuning.h"
#include "home/CatPhotoLevels.h"
#include "home/HomeRun.h"
#include "level/GoldBrickRun.h"
#include "level/Hand.h"
#include "level/LevelAnalytics.h"
#include "level/LevelDebugRun.h"
#include "level/LevelSounds.h"
#include "level/LevelTexts.h"
#include "level/TileClick.h"
#include "level/UnlockQueries.h"
#include "presentation/audio/SoundKeys.h"

namespace tritile {

namespace {

bool IsCatFrameLevel(int level) {
  const auto& levels = CatPhotoLevels::catFrameLevels;
  return std::find(levels.begin(), levels.end(), level) != levels.end();
}

}  // namespace

// Dereferenced without a check, so the world must hold a SaveStore before any method here that
// uses the save is called.
SaveStore& GameManager::save() const { return *world().Get<SaveStore>(); }
void GameManager::PlaySound(const EffectSound& sound) const { PlayLevelSound(world(), sound); }

void GameManager::Awake() {
  On("QuitLevelHomeClicked", [this] { QuitLevelBtnsClicked("home"); });
  On("QuitLevelRestartClicked", [this] { QuitLevelBtnsClicked("restart"); });
  On("QuitLevelPopupConfirmBtnClicked", [this] { QuitLevelPopupConfirmBtnClicked(); });
  On("ReloadCurrentLevelBtnClicked", [this] { ReloadCurrentLevelBtnClicked(); });
}

void GameManager::Start() {
  CheckWired({{"loseContainerText", bool(loseContainerText)},
              {"showGameWinPopup", bool(showGameWinPopup)},
              {"showLosePopup", bool(showLosePopup)},
              {"bombExplodeAnim", bool(bombExplodeAnim)},
              {"catRunAnim", bool(catRunAnim)},
              {"catFrameCovers", !catFrameCovers.empty()},
              {"handScript", bool(handScript)},
              {"languagesScript", bool(languagesScript)}});
  // The quit popup only asks while a cat gift is at stake, and no gift can
  // be won while the feature is switched off.
  if constexpr (CatGiftTuning::enabled) {
    CheckWired({{"quitGiftPopup", bool(quitGiftPopup)}});
  }
  SetState(GameState::loading);
  isShuffling = false;
  // Counted once as the base for CompletionPercent, so the tiles must be in the list before Start
  // runs.
  levelTilesCount = static_cast<int>(allActiveTiles.size());
}

void GameManager::SetState(GameState next) { gameState = next; }

void GameManager::SetGameStateToPlaying() {
  SetState(GameState::playing);
  ResumeLevelMusic(world());
  if (showOnboardingTutorialsOnClick) showOnboardingTutorialsOnClick();
}

void GameManager::LevelLoaded() { SetState(GameState::loaded); }

void GameManager::LockClicksForLightning() { SetState(GameState::lockClick); }

void GameManager::LightningCrushEnded() {
  // If the state has moved on since the lock, for instance to a win, it must not be set back to
  // playing.
  if (gameState != GameState::lockClick) return;
  PlaySound(sounds::crush);
  SetState(GameState::playing);
}

// Handles that have gone empty are not counted, so the number is right even before
// RemoveActiveTile sweeps them out.
int GameManager::CauculateRemainingTilesCount() const {
  return static_cast<int>(std::count_if(allActiveTiles.begin(), allActiveTiles.end(),
                                        [](const auto& t) { return static_cast<bool>(t); }));
}

void GameManager::RemoveActiveTile(const TileClick& tile) {
  std::erase_if(allActiveTiles, [&](const auto& t) { return !t || t.get() == &tile; });
}

void GameManager::CheckGameWin() {
  // The success check keeps a second call from running the win again.
  if (CauculateRemainingTilesCount() > 0 || gameState == GameState::success) return;
  GameWin();
}

void GameManager::GameWin() {
  SetState(GameState::success);
  save().SetInt(keys::CurrentLevelLostTimes, 0);
  // Read now and captured by the timer below, so the popup works with the level that was won even
  // if the save changes during the cat's run.
  int level = save().GetInt(keys::CurrentLevel, 1);
  if (!IsCatFrameLevel(level)) {
    ShowGameWinPopup(level);
    return;
  }
  PlaySound(sounds::catRun);
  if (catRunAnim) catRunAnim->SetActive(true);
  Invoke([this, level] { ShowGameWinPopup(level); }, 2.2f);
}

// Updates the streak and the curtain before showing the popup. It does not raise the level;
// IncreaseCurrentLevel does that.
void GameManager::ShowGameWinPopup(int currentLevel) {
  CatGiftRun& g = *world().Get<CatGiftRun>();
  if (currentLevel >= CatGiftTuning::catGiftStartLevel) {
    // The streak grows by one per win and stops at 3: 0, 1, 2, 3, 3.
    g.catGiftLevel = std::min(g.catGiftLevel + 1, 3);
  }
  if (IsLastLevelOfBackgroundMilestone(world(), currentLevel)) {
    // The last level of a background milestone sets curtain keys 0 to 9 back to "on".
    for (int n = 0; n < 10; ++n) save().SetString(keys::Curtain(n), "on");
  }
  if (showGameWinPopup) showGameWinPopup();
}

void GameManager::GameLoseWithSlotFull() {
  // Set before GameLose, because Revive chooses its branch by this state.
  SetState(GameState::fail);
  GameLose("fail");
}

void GameManager::GameLoseWithBombExplode() {
  SetState(GameState::explode);
  if (bombExplodeAnim) bombExplodeAnim->SetActive(true);
  // The loss is counted and reported 0.8 s later, once the explosion has been hidden.
  Invoke([this] {
    if (bombExplodeAnim) bombExplodeAnim->SetActive(false);
    GameLose("explode");
  }, 0.8f);
}

int GameManager::CompletionPercent() const {
  if (levelTilesCount == 0) return 0;
  // Multiplied before dividing, as whole numbers would otherwise give 0 until the end: 40 tiles
  // with 13 left give 27 * 100 / 40 = 67.
  return (levelTilesCount - CauculateRemainingTilesCount()) * 100 / levelTilesCount;
}

// The common end of both losses: it counts the loss, sends the level's result, fills the text and
// opens the popup. Without a clock the level time is sent as 0.
void GameManager::GameLose(const std::string& loseType) {
  SaveStore& s = save();
  s.SetInt(keys::CurrentLevelLostTimes, s.GetInt(keys::CurrentLevelLostTimes) + 1);
  s.SetInt(keys::PreviousLevel, s.GetInt(keys::CurrentLevel));
  int percent = CompletionPercent();
  std::int64_t levelTime = 0;
  if (auto* clock = world().services().clock) levelTime = ZentuvaReqDataLevelEnd::LevelTime(s, *clock);
  SendLevelEnd(world(), s.GetInt(keys::CurrentLevel), loseType, levelTime, percent);
  if (loseContainerText) loseContainerText->SetText(LoseDescription(languagesScript.get(), percent, loseType));
  PlayLevelEndSound(world(), sounds::gameLose);
  if (showLosePopup) showLosePopup();
}

void GameManager::Revive() {
  if (gameState == GameState::fail) {
    SetState(GameState::reviveFromSlotsFull);
    // After a full slot the last three tiles are undone at 0.7 s and the shuffle follows at 1.1 s,
    // so the undo comes first. After an explosion just the state changes here, and in other states
    // the call does nothing.
    Invoke([this] {
      if (handScript) handScript->UndoLastThreeTiles();
      Invoke([this] {
        if (onReviveShuffle) onReviveShuffle();
      }, 0.4f);
    }, 0.7f);
  } else if (gameState == GameState::explode) {
    SetState(GameState::reviveFromExplode);
  }
}

void GameManager::IncreaseCurrentLevel() {
  SaveStore& s = save();
  // A stored level outside the table counts as its nearest end, so the step
  // never leaves 1..maxLevel nor overflows.
  const int current = std::clamp(s.GetInt(keys::CurrentLevel, 1), 1, GlobalVariables::maxLevel);
  const int next = std::min(current + 1, GlobalVariables::maxLevel);
  s.SetInt(keys::CurrentLevel, next);
  // From level 30 this stores 31 as current and 30 as previous. At maxLevel the current level
  // stays put and previous becomes maxLevel - 1.
  s.SetInt(keys::PreviousLevel, next - 1);
  // Raised but not lowered, so winning an old level again keeps the record.
  if (s.GetInt(keys::HighestLevel) < next) s.SetInt(keys::HighestLevel, next);
}

void GameManager::ReloadCurrentLevel() {
  // A reload leaves previous equal to current, whereas IncreaseCurrentLevel leaves it one below.
  save().SetInt(keys::PreviousLevel, save().GetInt(keys::CurrentLevel));
  world().LoadScene("GameScene");
}

void GameManager::ReloadCurrentLevelBtnClicked() {
  PlaySound(sounds::button);
  ReloadCurrentLevel();
}

// Loads the same scene as a reload but writes nothing to the save, so the level has to be raised
// beforehand.
void GameManager::LoadNextLevel() { world().LoadScene("GameScene"); }

void GameManager::LoadHomeScene(int homePageId) {
  PlaySound(sounds::button);
  HomeRun& g = *world().Get<HomeRun>();
  // The page and the button flag are set before the scene is loaded, so they are in place when the
  // home scene starts.
  g.homeScenePageID = homePageId;
  if (homePageId == 5) g.showBackToGameBtn = true;
  PlayNextLevelMusic(world());
  world().LoadScene("HomeScene");
}

void GameManager::QuitLevelBtnsClicked(const std::string& type) {
  // With a gift streak at stake the popup asks first; without a popup to
  // ask, the player leaves as without a streak.
  if (world().Get<CatGiftRun>()->catGiftLevel > 0 && quitGiftPopup) {
    quitGiftPopup->SetActive(true);
    PlaySound(sounds::button);
    // Kept for QuitLevelPopupConfirmBtnClicked, which gets no argument of its own. There anything
    // but "home" restarts the level, while the direct path below ignores an unknown type.
    quitLevelType = type;
    return;
  }
  if (type == "restart") {
    ReloadCurrentLevel();
  } else if (type == "home") {
    LoadHomeScene(3);
  }
}

void GameManager::QuitLevelPopupConfirmBtnClicked() {
  // Confirming gives up the streak, so the next quit goes ahead without asking unless a new win
  // has raised it.
  world().Get<CatGiftRun>()->catGiftLevel = 0;
  if (quitLevelType == "home") {
    LoadHomeScene(3);
  } else {
    ReloadCurrentLevel();
  }
}

void GameManager::ScanAndActivateBombOnEnabledTiles() {
  for (auto& tile : allActiveTiles) {
    // Disabled tiles are passed over, so the scan has to run again after more tiles become
    // enabled.
    if (tile && !tile->isDisabled) tile->CheckAndActivateBomb();
  }
}

void GameManager::DisableCatFrameCover() {
  if (!IsCatFrameLevel(save().GetInt(keys::CurrentLevel, 1))) return;
  for (auto& cover : catFrameCovers) {
    if (cover) cover->SetActive(false);
  }
}

void GameManager::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["gameState"] = GameStateName(gameState);
  fields["remainingTiles"] = CauculateRemainingTilesCount();
  fields["levelTilesCount"] = levelTilesCount;
  fields["isShuffling"] = isShuffling;
}

}  // namespace tritile
