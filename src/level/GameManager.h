#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "level/GameState.h"
#include "presentation/audio/SoundKey.h"

namespace tritile {

class Languages;
class SaveStore;
class TileClick;
class Hand;

// The level controller: the state every component of the level consults,
// win and loss, the outcome in the saved progress, and the way out of the
// level scene.
class GameManager : public engine::Component {
 public:
  std::vector<engine::Handle<TileClick>> allActiveTiles;
  int levelTilesCount = 0;
  // Read by every component of the level; only this class changes it.
  GameState gameState = GameState::loading;
  bool isShuffling = false;
  std::string quitLevelType;

  engine::Handle<engine::Text> loseContainerText;
  // The end panels: the win panel with its reward sequence, the lose panel
  // with its revives. The level scene wires them in.
  std::function<void()> showGameWinPopup;
  std::function<void()> showLosePopup;
  engine::Handle<engine::GameObject> bombExplodeAnim;
  engine::Handle<engine::GameObject> catRunAnim;
  std::vector<engine::Handle<engine::GameObject>> catFrameCovers;
  engine::Handle<engine::GameObject> quitGiftPopup;
  engine::Handle<Hand> handScript;
  engine::Handle<Languages> languagesScript;

  void SetGameStateToPlaying();
  // The layers have flown in; the level waits for the first move.
  void LevelLoaded();
  // A lightning group began its crush: taps wait for the strike.
  void LockClicksForLightning();
  // A crush ended; if it was the lightning's, play goes on.
  void LightningCrushEnded();
  void CheckGameWin();
  int CauculateRemainingTilesCount() const;
  void GameWin();
  void ShowGameWinPopup(int currentLevel);
  void GameLoseWithSlotFull();
  void GameLoseWithBombExplode();
  void GameLose(const std::string& loseType);
  // Grants a revive after a loss (the ad or coin payment is the caller's).
  void Revive();
  // The board shuffle a revive from a full bar ends with.
  std::function<void()> onReviveShuffle;
  // The tutorials that start on the first move, asked each time play starts.
  std::function<void()> showOnboardingTutorialsOnClick;
  void IncreaseCurrentLevel();
  void ReloadCurrentLevel();
  void ReloadCurrentLevelBtnClicked();
  void LoadNextLevel();
  void LoadHomeScene(int homePageId);
  void QuitLevelBtnsClicked(const std::string& type);
  void QuitLevelPopupConfirmBtnClicked();
  void ScanAndActivateBombOnEnabledTiles();
  void DisableCatFrameCover();
  // Removes a tile from the level's remaining tiles (its crush has begun).
  void RemoveActiveTile(const TileClick& tile);
  // The completion percent of the level, in whole percent.
  int CompletionPercent() const;

  std::string TypeName() const override { return "GameManager"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetState(GameState next);
  SaveStore& save() const;
  void PlaySound(const EffectSound& sound) const;
};

}  // namespace tritile
