#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tritile {

// The look of the home start button for the next level.
enum class StartButtonLook { normal, hard, superHard };

// The home scene's controller: first-start defaults, the coin counters, the
// start button and its three looks, and the once-a-day routine.
class HomeManager : public engine::Component {
 public:
  engine::Handle<engine::Text> coinText;
  engine::Handle<engine::Text> pawCoinText;
  engine::Handle<engine::Image> startButtonImage;
  engine::Handle<engine::GameObject> normalStartButton;
  engine::Handle<engine::GameObject> hardStartButton;
  engine::Handle<engine::GameObject> superHardStartButton;
  std::string normalIcon = "ui/buttonGreen";
  std::string hardIcon = "ui/buttonRed";
  std::string superHardIcon = "ui/buttonPurple";

  // Writes the first-start value of every missing saved key. Runs when the
  // controller is created, before any component of the scene starts.
  void WriteFirstStartDefaults();
  void UpdateHomeSceneCoinBulletins(int newCoinCount);
  void UpdateHomeScenePawCoinBulletins();
  void SetStartBtn();
  void SetStartBtnHardState();
  void SetHardStartBtn();
  void SetSuperHardStartBtn();
  void ResetChallengeLevel();
  void HomeSceneStartButtonClicked();

  // Which look the start button takes for a highest level.
  static StartButtonLook LookForLevel(int highestLevel);

  std::string TypeName() const override { return "HomeManager"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Coroutine OnceEveryDay();
  void ShowLook(StartButtonLook look);
  StartButtonLook look_ = StartButtonLook::normal;
};

}  // namespace tritile
