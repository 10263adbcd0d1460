#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"

namespace tritile {

// The star timer of a main level: counts 300 seconds down from the scene's
// start, whatever the level state, and turns what is left into 0 to 3 stars.
// Every crushed group buys six seconds back. It stands still while a popup
// that pauses play is open (engine::Modal::PlayPaused).
class Timer : public engine::Component {
 public:
  float maxTime = 300;
  float threeStarTime = 240;
  float twoStarTime = 150;
  float oneStarTime = 60;
  float timeLeft = 300;
  engine::Handle<engine::Image> timerBar;
  std::array<engine::Handle<engine::GameObject>, 3> stars;
  int levelStarCount = 3;

  void IncreaseTime(float increaseTime);

  std::string TypeName() const override { return "Timer"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Start() override;
  void Update(float dt) override;

 private:
  void ShowStars();
};

}  // namespace tritile
