#include "level/LevelDebugPanel.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/World.h"
#include "foundation/GlobalVariables.h"
#include "foundation/SaveStore.h"
#include "level/GameManager.h"
#include "level/LevelSounds.h"
#include "level/UnlockQueries.h"

namespace tritile {

namespace {

std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

SaveStore& LevelDebugPanel::save() const { return *world().Get<SaveStore>(); }
GlobalVariables& LevelDebugPanel::globals() const { return *world().Get<GlobalVariables>(); }

void LevelDebugPanel::Start() {
  CheckWired({{"gameManagerScript", bool(gameManagerScript)}, {"TileLayers", !TileLayers.empty()}});
}

void LevelDebugPanel::NextLevelButton() {
  int current = save().GetInt("CurrentLevel", 1);
  save().SetInt("Level" + std::to_string(current) + "Stars", 3);
  if (gameManagerScript) gameManagerScript->IncreaseCurrentLevel();
  world().LoadScene("GameScene");
}

void LevelDebugPanel::PreviousLevelButton() {
  save().SetInt("CurrentLevel", std::max(save().GetInt("CurrentLevel", 1) - 1, 1));
  world().LoadScene("GameScene");
}

void LevelDebugPanel::GoButtonClicked() {
  auto parsed = ParseInt(inputLevel);
  if (!parsed) return;
  int level = std::clamp(*parsed, 1, GlobalVariables::maxLevel);
  SaveStore& s = save();
  s.SetInt("CurrentLevel", level);
  if (s.GetInt("HighestLevel") < level) s.SetInt("HighestLevel", level);
  RefreshUnlocksForLevel(world(), level);
  for (int n = 1; n < level; ++n) s.SetInt("Level" + std::to_string(n) + "Stars", 3);
  world().LoadScene("GameScene");
}

void LevelDebugPanel::ClearButtonClicked() { save().DeleteAll(); }

void LevelDebugPanel::levelDifficultyBtnClicked() {
  auto parsed = ParseInt(levelDifficultyInput);
  if (!parsed) return;
  world().Log("tileTypes input: " + std::to_string(*parsed));
  globals().tempLevelTileTypes = *parsed < 3 ? 2 : *parsed;
}

void LevelDebugPanel::AddCoinsBtnClicked() {
  PlayLevelSound(world(), "coin");
  save().SetInt("PawCoinCount", 999);
  save().SetInt("Coins", 9900);
}

void LevelDebugPanel::WinButtonClicked() {
  GlobalVariables& g = globals();
  if (g.goldBrickCount > 0) g.goldBrickLevelGain = g.goldBrickCount;
  if (gameManagerScript) gameManagerScript->GameWin();
}

void LevelDebugPanel::RemoveTileLayer() {
  for (auto& layer : TileLayers) {
    if (layer && layer->childCount() > 0 && layer->activeSelf()) {
      layer->SetActive(false);
      return;
    }
  }
}

}  // namespace tritile
