#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"

namespace tritile {

class GameManager;
class Timer;

// The panels that end a main level: the win panel keeps the level's best
// stars and leads on to the next level or home; the lose panel offers a
// retry or the way home. The full reward sequence (treasure slider, coins,
// photos, revive offers) builds on these.
class LevelEndPanels : public engine::Component {
 public:
  engine::Handle<engine::GameObject> winPanel;
  engine::Handle<engine::GameObject> losePanel;
  engine::Handle<GameManager> gameManagerScript;
  engine::Handle<Timer> timerScript;
  // Stars shown on the win panel, one object per star.
  std::vector<engine::Handle<engine::GameObject>> winStars;
  // The win panel's headline: the level just won.
  engine::Handle<engine::Text> winHeadline;

  void ShowGameWinPopup(int currentLevel);
  void ShowLosePopup(const std::string& loseType);
  void NextLevelClicked();
  void HomeClicked();
  void RetryClicked();

  int starsEarned = 0;

  std::string TypeName() const override { return "LevelEndPanels"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace tritile
