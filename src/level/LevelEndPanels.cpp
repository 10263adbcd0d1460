/*
 * Fills and shows the panels at the end of a level and turns their buttons into calls on the game
 * manager. A win goes through ShowGameWinPopup, which stores the stars before it draws them; the
 * button handlers are reached through the events bound in Awake. Scene handles are tested before
 * use, so an unwired part is left out, while the save store must exist.
 */
#include "level/LevelEndPanels.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "engine/ui/Image.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "level/GameManager.h"
#include "level/LevelSounds.h"
#include "level/Timer.h"
#include "presentation/localization/Languages.h"
#include "presentation/audio/SoundKeys.h"

namespace tritile {

void LevelEndPanels::Awake() {
  On("NextLevelClicked", [this] { NextLevelClicked(); });
  On("HomeClicked", [this] { HomeClicked(); });
  On("RetryClicked", [this] { RetryClicked(); });
}

void LevelEndPanels::Start() {
  CheckWired({{"winPanel", bool(winPanel)},
              {"losePanel", bool(losePanel)},
              {"gameManagerScript", bool(gameManagerScript)},
              {"timerScript", bool(timerScript)},
              {"winStars", !winStars.empty()},
              {"winHeadline", bool(winHeadline)}});
}

void LevelEndPanels::ShowGameWinPopup(int currentLevel) {
  SaveStore& save = *world().Get<SaveStore>();
  starsEarned = timerScript ? timerScript->levelStarCount : 0;
  const IntKey key = keys::LevelStars(currentLevel);
  // The saved value only rises: one star after an earlier three leaves three stored, while the
  // panel still shows the one just earned.
  if (starsEarned > save.GetInt(key)) save.SetInt(key, starsEarned);
  // Every star keeps its place; the ones not earned show empty.
  for (std::size_t i = 0; i < winStars.size(); ++i) {
    if (!winStars[i]) continue;
    if (auto* image = winStars[i]->GetComponent<engine::Image>()) {
      // With two stars earned, indexes 0 and 1 get the full sprite and index 2 the empty one.
      image->SetSprite(static_cast<int>(i) < starsEarned ? "ui/star" : "ui/starEmpty");
    }
  }
  if (winHeadline) {
    const Languages* languages = gameManagerScript ? gameManagerScript->languagesScript.get() : nullptr;
    winHeadline->SetText((languages ? languages->TranslateTopLevel() : std::string("Level")) + " " +
                         std::to_string(currentLevel));
  }
  PlayLevelEndSound(world(), sounds::gameWin);
  if (winPanel) winPanel->SetActive(true);
}

void LevelEndPanels::ShowLosePopup(const std::string&) {
  if (losePanel) losePanel->SetActive(true);
}

void LevelEndPanels::NextLevelClicked() {
  if (!gameManagerScript) return;
  PlayLevelSound(world(), sounds::button);
  gameManagerScript->IncreaseCurrentLevel();
  gameManagerScript->LoadNextLevel();
}

void LevelEndPanels::HomeClicked() {
  if (!gameManagerScript) return;
  // Going home after a win raises the level just as NextLevelClicked does; in any other state the
  // number stays as it is.
  if (gameManagerScript->gameState == GameState::success) gameManagerScript->IncreaseCurrentLevel();
  gameManagerScript->LoadHomeScene(3);
}

void LevelEndPanels::RetryClicked() {
  if (gameManagerScript) gameManagerScript->ReloadCurrentLevelBtnClicked();
}

void LevelEndPanels::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["starsEarned"] = starsEarned;
  // An unwired panel reports false.
  fields["winShown"] = winPanel && winPanel->activeSelf();
  fields["loseShown"] = losePanel && losePanel->activeSelf();
}

}  // namespace tritile
