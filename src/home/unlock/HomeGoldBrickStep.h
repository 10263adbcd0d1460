#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace tritile {

class HomeStateControl;

// The last step of every popup sequence: the gold bricks the won level
// gained join the saved count of the current stage. A level that gained
// none ends the step at once; otherwise it ends after the delay and the
// bricks' flight.
//
// The slider with its flight and the stage rewards is not drawn yet: the
// count is saved and the step ends when the bricks would have landed.
class HomeGoldBrickStep : public engine::Component {
 public:
  // The brick shows, then flies for about as long again.
  static constexpr float kShowSeconds = 0.8f;
  static constexpr float kFlightSeconds = 0.8f;

  engine::Handle<HomeStateControl> stateControl;

  void RunGoldBrickAnims(float delay);

  std::string TypeName() const override { return "HomeGoldBrickStep"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 private:
  void BricksLanded(int gain);
  void EndStep();
  int landed_ = 0;
};

}  // namespace tritile
