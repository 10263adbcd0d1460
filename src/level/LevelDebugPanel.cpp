/*
 * Carries out the debug buttons by writing straight to the save or to the run's shared data. The
 * level jumps store the new level first and then load the scene again, while winning goes through
 * the level controller.
 */
#include "level/LevelDebugPanel.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/World.h"
#include "foundation/GlobalVariables.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "level/GameManager.h"
#include "level/GoldBrickRun.h"
#include "level/LevelDebugRun.h"
#include "level/LevelSounds.h"
#include "level/UnlockQueries.h"
#include "presentation/audio/SoundKeys.h"

namespace tritile {

namespace {

// Accepts only text that is a number as a whole: "12" passes, while "12a", " 12", an empty field
// and a number too large for int give no value.
std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

SaveStore& LevelDebugPanel::save() const { return *world().Get<SaveStore>(); }

void LevelDebugPanel::Start() {
  CheckWired({{"gameManagerScript", bool(gameManagerScript)}, {"TileLayers", !TileLayers.empty()}});
}

void LevelDebugPanel::NextLevelButton() {
  int current = save().GetInt(keys::CurrentLevel, 1);
  // The stars go to the level being left, so its number is read before the controller moves on.
  save().SetInt(keys::LevelStars(current), 3);
  if (gameManagerScript) gameManagerScript->IncreaseCurrentLevel();
  world().LoadScene("GameScene");
}

void LevelDebugPanel::PreviousLevelButton() {
  // Clamped before stepping back, so a saved number above the last level leads to the one just
  // before the last.
  const int current = std::clamp(save().GetInt(keys::CurrentLevel, 1), 1, GlobalVariables::maxLevel);
  save().SetInt(keys::CurrentLevel, std::max(current - 1, 1));
  world().LoadScene("GameScene");
}

void LevelDebugPanel::GoButtonClicked() {
  auto parsed = ParseInt(inputLevel);
  if (!parsed) return;
  int level = std::clamp(*parsed, 1, GlobalVariables::maxLevel);
  SaveStore& s = save();
  s.SetInt(keys::CurrentLevel, level);
  // The highest level is only ever raised here; jumping back keeps it.
  if (s.GetInt(keys::HighestLevel) < level) s.SetInt(keys::HighestLevel, level);
  RefreshUnlocksForLevel(world(), level);
  // Going to level 5 gives levels 1 to 4 three stars and leaves level 5 as it was.
  for (int n = 1; n < level; ++n) s.SetInt(keys::LevelStars(n), 3);
  world().LoadScene("GameScene");
}

void LevelDebugPanel::ClearButtonClicked() { save().DeleteAll(); }

void LevelDebugPanel::levelDifficultyBtnClicked() {
  auto parsed = ParseInt(levelDifficultyInput);
  if (!parsed) return;
  world().Log("tileTypes input: " + std::to_string(*parsed));
  world().Get<LevelDebugRun>()->tempLevelTileTypes = *parsed < 3 ? 2 : *parsed;
}

void LevelDebugPanel::AddCoinsBtnClicked() {
  PlayLevelSound(world(), sounds::coin);
  // Both balances are overwritten, not added to, so a second press changes nothing.
  save().SetInt(keys::PawCoinCount, 999);
  save().SetInt(keys::Coins, 9900);
}

void LevelDebugPanel::WinButtonClicked() {
  GoldBrickRun& g = *world().Get<GoldBrickRun>();
  // Counts all drawn gold bricks as collected before the win is run.
  if (g.goldBrickCount > 0) g.goldBrickLevelGain = g.goldBrickCount;
  if (gameManagerScript) gameManagerScript->GameWin();
}

// Each press hides one layer, the first in the list that is active and has children.
void LevelDebugPanel::RemoveTileLayer() {
  for (auto& layer : TileLayers) {
    if (layer && layer->childCount() > 0 && layer->activeSelf()) {
      layer->SetActive(false);
      return;
    }
  }
}

}  // namespace tritile
