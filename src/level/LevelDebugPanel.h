#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace tritile {

class GameManager;
class SaveStore;

// The level scene's debug buttons: jump between levels, win at once, fill
// the purse, wipe the save, hide a layer of tiles.
class LevelDebugPanel : public engine::Component {
 public:
  engine::Handle<GameManager> gameManagerScript;
  // The panel's text fields.
  std::string inputLevel;
  std::string levelDifficultyInput;
  std::vector<engine::Handle<engine::GameObject>> TileLayers;

  void NextLevelButton();
  void PreviousLevelButton();
  void GoButtonClicked();
  void ClearButtonClicked();
  void levelDifficultyBtnClicked();
  void AddCoinsBtnClicked();
  void WinButtonClicked();
  void RemoveTileLayer();

  std::string TypeName() const override { return "LevelDebugPanel"; }

 protected:
  void Start() override;

 private:
  SaveStore& save() const;
};

}  // namespace tritile
